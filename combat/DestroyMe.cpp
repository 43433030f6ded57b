/*
 * Destroys its own object from inside Awake unless the editor is running; the immediate call does
 * not wait for the frame's end.
 */
#include "combat/DestroyMe.h"

#include "engine/io/Application.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DestroyMe> registration{"DestroyMe"};
}  // namespace

void DestroyMe::Awake() {
    if (!engine::Application::IsEditor()) engine::Object::DestroyImmediate(GetGameObject());
}

}  // namespace zorvik
