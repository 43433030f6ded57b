#include "combat/Weapon.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Weapon> registration{"Weapon"};

void Collect(engine::Transform* transform, std::vector<engine::Ref<engine::Transform>>& into) {
    into.emplace_back(transform);
    for (engine::Transform* child : transform->Children()) Collect(child, into);
}
}  // namespace

void Weapon::Awake() {
    weaponTransforms.clear();
    Collect(GetTransform(), weaponTransforms);
    if (hidden) Show();
    hidden = false;
    ammo = ammoMax;
    triggerAction = zorvik::TriggerAction::Released;
    primaryTriggerActive = secondaryTriggerActive = true;
}

void Weapon::OnTriggerPressed(const engine::Ray& aimRay, const TargetingInfo& targetingInfo) {
    triggerAction = zorvik::TriggerAction::Pressed;
    onTriggerPressed.Raise(aimRay, targetingInfo);
}

void Weapon::OnTriggerHeld(const engine::Ray& aimRay, const TargetingInfo& targetingInfo) {
    triggerAction = zorvik::TriggerAction::Held;
    onTriggerHeld.Raise(aimRay, targetingInfo);
}

void Weapon::OnTriggerReleased(const engine::Ray& aimRay, const TargetingInfo& targetingInfo) {
    triggerAction = zorvik::TriggerAction::Released;
    onTriggerReleased.Raise(aimRay, targetingInfo);
}

void Weapon::OnCancelTrigger() {
    triggerAction = zorvik::TriggerAction::Released;
    onTriggerCanceled.Raise();
}

bool Weapon::WillFire(zorvik::TriggerAction action) const {
    switch (triggerType) {
        case zorvik::TriggerType::TriggerPressed: return action == zorvik::TriggerAction::Pressed;
        case zorvik::TriggerType::TriggerReleased: return action == zorvik::TriggerAction::Released;
        case zorvik::TriggerType::TriggerPressedAndHeld: return true;
    }
    return false;
}

void Weapon::Reloading(const bool value) {
    if (reloading == value) return;
    reloading = value;
    onReloadingChanged.Raise();
}

void Weapon::EndReload() {
    Reloading(false);
    ammo = ammoMax;
    onReloadComplete.Raise();
}

}  // namespace zorvik
