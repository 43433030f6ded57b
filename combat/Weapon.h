#pragma once

#include <vector>

#include "combat/TargetingInfo.h"
#include "engine/events/Event.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/HeroAnimationStates.h"
#include "hero/HeroAttachPointId.h"

namespace engine {
class AnimationClip;
class Mesh;
class Renderer;
class Texture;
class Transform;
}  // namespace engine

namespace zorvik {

class Hero;
class Projectile;

enum class TriggerType { TriggerPressedAndHeld = 0, TriggerPressed = 1, TriggerReleased = 2 };
enum class TriggerAction { Pressed = 0, Released = 1, Held = 2 };
enum class TriggerActivationType { OneHanded = 0, TwoHanded = 1, DualWield = 2 };

// A weapon the hero holds. For now the fields the inventory scales and gates, what the hero reads
// to aim and pose, the trigger calls with their last action, the clip and reload flag, and the
// placement of its models on the hero's hands; it fires nothing yet.
class Weapon : public engine::Behaviour {
public:
    // An extra part of the model and the body point it sits on.
    struct AttachTransform {
        engine::Ref<engine::Transform> attach;
        HeroAttachPointId attachPoint = HeroAttachPointId::Helmet;
    };

    float baseDamage = 1.0f;
    float bulletsPerSecond = 1.0f;
    float projectileSpeed = 1.0f;
    int ammoMax = 1;
    float warmUpDuration = 0.0f;
    int burst = 1;
    int headshotDamageBonus = 0;
    bool homing = false;
    float shotPower = 1.0f;
    float ScopeZoom = 0.0f;

    // Trigger and ammunition.
    zorvik::TriggerType triggerType = zorvik::TriggerType::TriggerPressedAndHeld;
    bool infiniteAmmo = false;
    float reloadSpeed = 1.0f;
    bool automatic = false;
    int ammo = 1;
    // Aiming, read by the hero.
    bool foreshortenAiming = false;
    float autoAimScalar = 1.0f;
    float autoAimAddition = 0.0f;
    float ScopeTime = 1.0f;
    bool ScopeCanMove = true;
    bool instantDescope = false;
    bool heroTime = false;
    float adjustAimAngle = 0.0f;
    bool lookAtTarget = true;
    engine::Ref<engine::AnimationClip> reloadAnimation;
    float heroAnimationRecoilScalar = 1.0f;
    // Hero and hands.
    HeroWeaponAnimationType heroWeaponAnimationType = HeroWeaponAnimationType::Gun;
    zorvik::TriggerActivationType triggerActivationType = zorvik::TriggerActivationType::OneHanded;
    engine::Ref<engine::Transform> primaryAttachment;
    engine::Ref<engine::Transform> secondaryAttachment;
    engine::Ref<engine::Transform> dualPrimaryAttachment;
    engine::Ref<engine::Transform> dualSecondaryAttachment;
    std::vector<AttachTransform> attachments;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    bool enableMirror = false;
    engine::Ref<engine::Texture> muzzleFlashHeroLight;
    // How menus show the weapon.
    engine::Ref<engine::Mesh> uiMesh;
    engine::Vector3 uiPositionOffset;
    engine::Vector3 uiRotationOffset;
    engine::Vector3 uiScale{1.0f, 1.0f, 1.0f};

    // Trigger calls of the owner, once per frame.
    void OnTriggerPressed(const engine::Ray& aimRay, const TargetingInfo& targetingInfo);
    void OnTriggerHeld(const engine::Ray& aimRay, const TargetingInfo& targetingInfo);
    void OnTriggerReleased(const engine::Ray& aimRay, const TargetingInfo& targetingInfo);
    void OnTriggerIdle() {}
    void OnCancelTrigger();
    void WeaponLateUpdate() { onLateUpdate.Raise(); }
    bool WillFire(zorvik::TriggerAction action) const;
    bool CanAim() const { return true; }
    bool HasAmmo() const { return ammo > 0 || infiniteAmmo; }
    bool CanReload() const { return ammo < ammoMax; }
    zorvik::TriggerAction TriggerAction() const { return triggerAction; }
    bool PrimaryTriggerActive() const { return primaryTriggerActive; }
    void PrimaryTriggerActive(bool value) { primaryTriggerActive = value; }
    bool SecondaryTriggerActive() const { return secondaryTriggerActive; }
    void SecondaryTriggerActive(bool value) { secondaryTriggerActive = value; }
    bool Reloading() const { return reloading; }
    void Reloading(bool value);
    void StartReload() { Reloading(true); }
    void CancelReload() { Reloading(false); }
    void EndReload();
    void HideMuzzleEffect() {}

    // Placement of the models.
    void AttachToTransforms(engine::Transform* primaryMount, engine::Transform* secondaryMount, Hero* hero);
    void DetachTransformsTo(engine::Transform* parent);
    void SetMirror(float mirrorScale);
    bool Hidden() const { return hidden; }
    void Hidden(bool value);
    void Show();
    void Hide();
    void DestroyMe();

    void Awake() override;

    engine::Event<const engine::Ray&, const TargetingInfo&> onTriggerPressed;
    engine::Event<const engine::Ray&, const TargetingInfo&> onTriggerHeld;
    engine::Event<const engine::Ray&, const TargetingInfo&> onTriggerReleased;
    engine::Event<> onTriggerCanceled;
    engine::Event<> onLateUpdate;
    engine::Event<> onReloadingChanged;
    engine::Event<> onReloadComplete;
    engine::Event<> onFire;
    engine::Event<> onDryFire;
    engine::Event<Projectile*> onProjectileLaunched;

    // Every transform under the weapon, inactive ones too, collected at set-up.
    std::vector<engine::Ref<engine::Transform>> weaponTransforms;
    bool hidden = false;

private:
    zorvik::TriggerAction triggerAction = zorvik::TriggerAction::Released;
    bool primaryTriggerActive = true;
    bool secondaryTriggerActive = true;
    bool reloading = false;
};

}  // namespace zorvik
