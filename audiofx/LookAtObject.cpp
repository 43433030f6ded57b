/*
 * Turns the object toward its target on waking in play and again at every update, doing nothing
 * while there is no target. A target assigned beforehand wins over the tag, which is looked up
 * only in Awake.
 */
#include "audiofx/LookAtObject.h"

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "engine/io/Application.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LookAtObject> registration{"LookAtObject"};
}  // namespace

void LookAtObject::Awake() {
    if (!engine::Application::IsPlaying()) return;
    if (!target && !targetTag.empty()) target = CachedUniqueTagObjectMap::GetObject(targetTag);
    Turn();
}

void LookAtObject::Update() { Turn(); }

void LookAtObject::Turn() {
    const engine::GameObject* targetObject = target.Get();
    if (!targetObject) return;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 own = transform->GetPosition();
    const engine::Vector3 at = targetObject->GetTransform()->GetPosition();
    // Reversed, it looks at the target's mirror image through its own position: from x 1 with the
    // target at x 4, it faces x -2.
    transform->LookAt(reverse ? own - (at - own) : at);
}

}  // namespace zorvik
