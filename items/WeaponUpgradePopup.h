#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AnimationClip;
class Animator;
class GameObject;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class Objective;
class WeaponItem;
class WeaponUIMount;

// The animated 3D display of one weapon: the assembled weapon and its blueprint on two mounts,
// driven by an animator whose `unlock` clip turns the blueprint into the weapon and whose `upgrade`
// clip celebrates an upgrade. It glides to its anchor on real time, turning about the vertical axis
// only, and then follows it. Stands alone as the popup "WeaponUpgradePopup" too, which plays one
// clip, equips the weapon and closes itself.
class WeaponUpgradePopup : public engine::Behaviour {
public:
    static constexpr const char* popupName = "WeaponUpgradePopup";

    static WeaponUpgradePopup* ShowUnlockWeapon(WeaponItem* weaponItem);
    static WeaponUpgradePopup* ShowUpgradeWeapon(WeaponItem* weaponItem);

    void SetAnchor(engine::Transform* anchor, float blend);
    // Without a clip only the mounts change.
    void Show(WeaponItem* weaponItem, engine::AnimationClip* clip, bool dismiss, float normalizedTime);
    // Equips the weapon, waits the delay in real time and closes the popup.
    engine::Task Dismiss(float delay);
    void ScreenFlash();

    void Awake() override;
    void LateUpdate() override;

    // Scene data.
    engine::Ref<WeaponUIMount> weapon;
    engine::Ref<WeaponUIMount> blueprint;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::AnimationClip> unlock;
    engine::Ref<engine::AnimationClip> upgrade;
    engine::Ref<engine::GameObject> screenFlash;
    engine::Ref<engine::Transform> currentAnchor;

    // Runtime.
    engine::Ref<WeaponItem> item;
    float blendTime = 0.0f;
    double startBlendTime = 0.0;
    engine::Vector3 startPosition;
    engine::Quaternion startRotation = engine::Quaternion::Identity();

private:
    static WeaponUpgradePopup* ShowStandAlone(WeaponItem* weaponItem, bool unlocking);
    void Place();
};

// How many weapon upgrades the player can make and pay for now. Gives way to the map's hint that
// points to the armoury while the hint objective is one the armoury solves.
class WeaponsUpgradeBadge : public engine::Behaviour {
public:
    void HintObjectiveChanged(Objective* objective);
    void UpdateBagde();

    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<engine::RichText> counter;
    engine::Ref<engine::GameObject> activation;
    engine::Ref<engine::GameObject> armouryObjectiveHint;
};

}  // namespace zorvik
