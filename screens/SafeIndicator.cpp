/*
 * Publishes its game object through a static reference when it wakes, then switches it off.
 */
#include "screens/SafeIndicator.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

engine::Ref<engine::GameObject> SafeIndicator::instance;

namespace {
const engine::ClassRegistration<SafeIndicator> registration{"SafeIndicator"};
const engine::Statics::Registration reset{"SafeIndicator", [] { SafeIndicator::instance.Reset(); }};
}  // namespace

void SafeIndicator::Awake() {
    // Stored before the switch-off, so Instance() can still reach the object while it is inactive.
    instance = GetGameObject();
    GetGameObject()->SetActive(false);
}

}  // namespace zorvik
