/*
 * Runs the weapon display and the upgrade counter badge. Show puts the weapon on both mounts and
 * starts a clip on the animator; for a self-closing display it also starts Dismiss, which reads
 * the item that Show has just stored. Placement is separate: SetAnchor records where the glide
 * begins, and Place works out the pose anew on each LateUpdate. The badge keeps no count of its
 * own and asks the loadout again whenever currency or the hint objective changes.
 */
#include "items/WeaponUpgradePopup.h"

#include "core/runtime/ObjectPoolManager.h"
#include "core/util/ToStringExtensions.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "items/WeaponUIMount.h"
#include "missions/Objective.h"
#include "screens/MapObjectives.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
using P = WeaponUpgradePopup;
const engine::ClassRegistration<WeaponUpgradePopup> registration{"WeaponUpgradePopup", [](auto& c) {
    c.Field("weapon", &P::weapon)
        .Field("blueprint", &P::blueprint)
        .Field("Animator", &P::Animator)
        .Field("unlock", &P::unlock)
        .Field("upgrade", &P::upgrade)
        .Field("screenFlash", &P::screenFlash)
        .Field("currentAnchor", &P::currentAnchor)
        .Method("ScreenFlash", &P::ScreenFlash);
}};

using B = WeaponsUpgradeBadge;
const engine::ClassRegistration<WeaponsUpgradeBadge> badgeRegistration{"WeaponsUpgradeBadge", [](auto& c) {
    c.Field("counter", &B::counter).Field("activation", &B::activation).Field("armouryObjectiveHint", &B::armouryObjectiveHint);
}};

// Reduces a rotation to its heading in degrees, so a tilted anchor never tilts the display.
float Yaw(const engine::Quaternion& rotation) { return rotation.EulerAngles().y; }
}  // namespace

// Unlocking replaces the popup on top of the menu stack (Pop), while an upgrade is stacked above
// it (Push). The clip starts at normalized time 0, its beginning.
WeaponUpgradePopup* WeaponUpgradePopup::ShowStandAlone(WeaponItem* weaponItem, const bool unlocking) {
    auto* popup = UIPopupMananger::ShowPopup<WeaponUpgradePopup>(
        popupName, unlocking ? UIMenuManager::StackOptions::Pop : UIMenuManager::StackOptions::Push);
    if (popup) popup->Show(weaponItem, unlocking ? popup->unlock.Get() : popup->upgrade.Get(), true, 0.0f);
    return popup;
}

WeaponUpgradePopup* WeaponUpgradePopup::ShowUnlockWeapon(WeaponItem* weaponItem) { return ShowStandAlone(weaponItem, true); }

WeaponUpgradePopup* WeaponUpgradePopup::ShowUpgradeWeapon(WeaponItem* weaponItem) { return ShowStandAlone(weaponItem, false); }

// With no anchor set, the object becomes its own anchor: it stays where it is and only loses its
// pitch and roll.
void WeaponUpgradePopup::Awake() { SetAnchor(currentAnchor ? currentAnchor.Get() : GetTransform(), 0.0f); }

// The start pose must be read before Place, which moves this transform. A blend of 0 snaps to the
// anchor at once; a null anchor leaves the display where it stands.
void WeaponUpgradePopup::SetAnchor(engine::Transform* anchor, const float blend) {
    currentAnchor = anchor;
    blendTime = blend;
    startBlendTime = engine::Time::RealTime();
    startPosition = GetTransform()->GetPosition();
    startRotation = GetTransform()->GetRotation();
    Place();
}

void WeaponUpgradePopup::LateUpdate() { Place(); }

void WeaponUpgradePopup::Place() {
    const engine::Transform* anchor = currentAnchor.Get();
    if (!anchor) return;
    engine::Transform* self = GetTransform();
    // The target is read again on every call, so a glide towards a moving anchor still ends on it.
    const engine::Vector3 target = anchor->GetPosition();
    const float targetYaw = Yaw(anchor->GetRotation());
    if (!(blendTime > 0.0f)) {
        self->SetPositionAndRotation(target, engine::Quaternion::Euler(0.0f, targetYaw, 0.0f));
        return;
    }
    // With a blend of 0.5 s, 0.125 s after the start gives 0.25, which SmoothStep eases to about
    // 0.16 of the way.
    const float done = static_cast<float>((engine::Time::RealTime() - startBlendTime) / blendTime);
    const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, done);
    self->SetPositionAndRotation(engine::Vector3::Lerp(startPosition, target, t),
                                 engine::Quaternion::Euler(0.0f, engine::Mathf::LerpAngle(Yaw(startRotation), targetYaw, t), 0.0f));
}

void WeaponUpgradePopup::Show(WeaponItem* weaponItem, engine::AnimationClip* clip, const bool dismiss, const float normalizedTime) {
    item = weaponItem;
    Weapon* shown = weaponItem ? weaponItem->weaponTemplate.Get() : nullptr;
    if (shown) {
        if (weapon) weapon->MountInstanceOfWeapon(shown);
        if (blueprint) blueprint->MountBlueprintOfWeapon(shown);
    }
    if (!clip) return;
    if (Animator) Animator->Play(clip->GetName(), 0, normalizedTime);
    if (dismiss) StartTask(Dismiss(clip->GetLength()));
}

// Equipping comes before the wait, so the weapon is already equipped while the clip plays. The
// delay is the clip's length in real seconds.
engine::Task WeaponUpgradePopup::Dismiss(const float delay) {
    if (WeaponItem* held = item.Get()) held->Equip(true, true);
    co_await engine::WaitRealSeconds{delay};
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward);
}

void WeaponUpgradePopup::ScreenFlash() {
    if (!screenFlash) return;
    const engine::Vector3 at = weapon ? weapon->GetTransform()->GetPosition() : GetTransform()->GetPosition();
    ObjectPoolManager::InstantiatePooled(screenFlash.Get(), at, engine::Quaternion::Identity());
}

// --- The badge ---

void WeaponsUpgradeBadge::OnEnable() {
    // Brings the badge up to date first, since changes made while it was disabled were not heard.
    HintObjectiveChanged(MapObjectives::hintObjective.Get());
    VirtualCurrencyManager::onVirtualCurrencyChanged.Add(this, &WeaponsUpgradeBadge::UpdateBagde);
    MapObjectives::onHintObjectiveChanged.Add(this, &WeaponsUpgradeBadge::HintObjectiveChanged);
}

void WeaponsUpgradeBadge::OnDisable() {
    VirtualCurrencyManager::onVirtualCurrencyChanged.Remove(this, &WeaponsUpgradeBadge::UpdateBagde);
    MapObjectives::onHintObjectiveChanged.Remove(this, &WeaponsUpgradeBadge::HintObjectiveChanged);
}

// The hint has to be switched before UpdateBagde runs, because that reads the hint's active state
// to decide whether the badge may show.
void WeaponsUpgradeBadge::HintObjectiveChanged(Objective* objective) {
    if (armouryObjectiveHint) armouryObjectiveHint->SetActive(objective != nullptr && objective->IsArmouryObjective());
    UpdateBagde();
}

void WeaponsUpgradeBadge::UpdateBagde() {
    const int count = LoadoutManager::GetAffordableWeaponUpgradesCount();
    const bool hintShown = armouryObjectiveHint && armouryObjectiveHint->ActiveSelf();
    // Three affordable upgrades show the badge, but not while the armoury hint is active; the
    // counter text is written in both cases.
    if (activation) activation->SetActive(count > 0 && !hintShown);
    if (counter) counter->SetText(ToStringExtensions::ToStringLookup(count));
}

}  // namespace zorvik
