/*
 * Publishes its own game object through a static reference as it wakes, then deactivates it, so it
 * starts hidden. The reference is cleared whenever the engine resets its statics.
 */
#include "screens/VulnerableIndicator.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

engine::Ref<engine::GameObject> VulnerableIndicator::instance;

namespace {
const engine::ClassRegistration<VulnerableIndicator> registration{"VulnerableIndicator"};
const engine::Statics::Registration reset{"VulnerableIndicator", [] { VulnerableIndicator::instance.Reset(); }};
}  // namespace

void VulnerableIndicator::Awake() {
    instance = GetGameObject();
    GetGameObject()->SetActive(false);
}

}  // namespace zorvik
