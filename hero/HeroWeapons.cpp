#include "hero/Hero.h"

#include "combat/Weapon.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/HeroAnimationHelper.h"

namespace zorvik {

void Hero::UpdateWeapon(bool /*newWeaponAnimation*/) {}

void Hero::CancelWeaponTrigger() {}

void Hero::DetachWeaponsToHero() {}

void Hero::ReseatWeaponsAfterSwap() { SetWeaponHands(); }

void Hero::SetHeldWeaponMirror() {}

void Hero::ChangeWeaponFromTemplate(zorvik::Weapon* /*weaponTemplate*/, bool /*newWeaponAnimation*/) {}

void Hero::ChangeWeapon(engine::GameObject* /*weaponObject*/, bool /*newWeaponAnimation*/) {}

void Hero::OverrideWeapon(engine::GameObject* /*weaponObject*/, bool /*newWeaponAnimation*/) {}

void Hero::RemoveOverrideWeapon() {}

void Hero::SetWeapon(zorvik::Weapon* /*newWeapon*/, bool /*newWeaponAnimation*/) {}

zorvik::Weapon* Hero::Weapon() const { return weapon.Get(); }

zorvik::Weapon* Hero::CurrentWeaponTemplate() const { return currentWeaponTemplate.Get(); }

bool Hero::IsGrenadeActive() const { return grenadeInstance.Get() != nullptr; }

zorvik::Weapon* Hero::ActiveWeapon() const { return grenadeInstance ? grenadeInstance.Get() : weapon.Get(); }

bool Hero::WeaponHidden() const { return true; }

void Hero::WeaponHidden(bool /*value*/) {}

bool Hero::GetSwitchHands() const { return mirror < 0.0f; }

engine::Transform* Hero::GetPrimaryHand() const { return GetSwitchHands() ? leftHand.Get() : rightHand.Get(); }

engine::Transform* Hero::GetSecondaryHand() const { return GetSwitchHands() ? rightHand.Get() : leftHand.Get(); }

void Hero::SetWeaponHands(zorvik::Weapon* /*handWeapon*/) {}

void Hero::SetWeaponHands() {}

void Hero::StartReload() {}

void Hero::CancelReload() {}

void Hero::CompleteReload() {}

void Hero::EndReloadAniamtion() {}

void Hero::OnWeaponFired(Projectile* /*projectile*/) {}

void Hero::ActivateGrenade() {}

void Hero::DeactivateGrenade() {
    if (engine::Animator* model = animator.Get())
        model->SetInteger(HeroAnimationHelper::Hash(HeroAnimationProperty::GrenadeState), 0);
    zorvik::Weapon* grenade = grenadeInstance.Get();
    if (!grenade) return;
    grenade->GetTransform()->SetParent(nullptr, true);
    engine::Object::Destroy(grenade->GetGameObject());
    grenadeInstance.Reset();
    onGrenadeDeactivated.Raise();
}

void Hero::OnThrowGrenade() {}

void Hero::OnThrowOver(Projectile* /*projectile*/) {}

void Hero::GrenadeProximityWarning() { onGrenadeProximity.Raise(); }

void Hero::OnDangerBulletInProximity(Projectile* projectile, const bool willImpact) {
    onDangerBulletInProximity.Raise(projectile, willImpact);
}

void Hero::CheckCloseShave(const engine::Vector3& /*point*/) {}

void Hero::Excitement() {}

void Hero::DelayedExcitement(float /*seconds*/) {}

void Hero::ScreamEmotion() {}

void Hero::OnEffortEmotion() {}

void Hero::OnChickensEmotion() {}

void Hero::OnSurpriseEmotion() {}

void Hero::OnFootstep(int index) {
    if (Grounded() || isKinematic) onFootstep.Raise(index);
}

void Hero::AutomaticWeaponTutorial() {}

}  // namespace zorvik
