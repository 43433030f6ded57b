/*
 * Handles what the hero holds: the normal weapon, an override that takes its place for a while,
 * and a grenade. Changes to the first two go through SetWeapon, which moves the event
 * subscriptions, cancels the reload, seats the weapons in the hands and tells listeners. Reloading
 * runs from StartReload to CompleteReload or CancelReload, linked by the ReloadCancelled flag. A
 * grenade lives from ActivateGrenade until its projectile launches or DeactivateGrenade is called.
 * The rest passes on combat, voice and footstep events and shows the automatic weapon tutorial.
 */
#include <vector>

#include "audiofx/EffectManager.h"
#include "audiofx/RendererExtra.h"
#include "combat/Weapon.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/UnlockablesManager.h"
#include "engine/animation/Animator.h"
#include "engine/io/Application.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroAudioController.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "missions/ComboCounter.h"
#include "missions/Objective.h"
#include "missions/TutorialManager.h"
#include "screens/ActionCallout.h"
#include "screens/ActionCalloutText.h"
#include "screens/Callout.h"
#include "ui/widgets/SpeechBubble.h"

namespace zorvik {

namespace {
uint32_t Param(HeroAnimationProperty property) { return HeroAnimationHelper::Hash(property); }
constexpr int kWeaponLayer = static_cast<int>(HeroAnimationLayers::Weapon);
}  // namespace

void Hero::UpdateWeapon(bool newWeaponAnimation) {
    WeaponItem* item = LoadoutManager::EquippedWeapon();
    if (!item) return;
    ChangeWeaponFromTemplate(item->ModifiedWeaponTemplate(), newWeaponAnimation);
}

void Hero::ChangeWeaponFromTemplate(zorvik::Weapon* weaponTemplate, bool newWeaponAnimation) {
    // Equipping the same template again does nothing, so the instance in hand keeps its state.
    if (!weaponTemplate || weaponTemplate == currentWeaponTemplate.Get()) return;
    currentWeaponTemplate = weaponTemplate;
    ActionCallout::Dismiss(ActionCalloutText::Reload);
    // Only the normal weapon is destroyed here; an override stays in place.
    if (zorvik::Weapon* old = normalWeapon.Get()) old->DestroyMe();
    engine::GameObject* instance = engine::Instantiate(weaponTemplate->GetGameObject(), GetTransform(), false);
    instance->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    instance->SetActive(true);
    if (RendererExtra* extra = rendererExtra.Get())
        if (const zorvik::Weapon* made = instance->GetComponent<zorvik::Weapon>()) extra->ControlVisibility(made->renderers);
    ChangeWeapon(instance, newWeaponAnimation);
}

void Hero::ChangeWeapon(engine::GameObject* weaponObject, bool newWeaponAnimation) {
    zorvik::Weapon* made = weaponObject ? weaponObject->GetComponent<zorvik::Weapon>() : nullptr;
    // Recorded even while an override is held; SetWeapon then keeps the override in hand, and
    // RemoveOverrideWeapon later brings this one out.
    normalWeapon = made;
    SetWeapon(made, newWeaponAnimation);
}

void Hero::OverrideWeapon(engine::GameObject* weaponObject, bool newWeaponAnimation) {
    zorvik::Weapon* made = weaponObject ? weaponObject->GetComponent<zorvik::Weapon>() : nullptr;
    if (made && made == overrideWeapon.Get()) return;
    overrideWeapon = made;
    SetWeapon(made, newWeaponAnimation);
}

void Hero::RemoveOverrideWeapon() {
    if (!overrideWeapon) return;
    // The override must be cleared first: SetWeapon does not put any other weapon in hand while
    // one is set.
    overrideWeapon.Reset();
    SetWeapon(normalWeapon.Get(), false);
}

void Hero::SetWeapon(zorvik::Weapon* newWeapon, bool newWeaponAnimation) {
    if (newWeapon == weapon.Get()) return;
    // Unsubscribing happens before the swap, while the old weapon can still be reached; otherwise
    // its shots would go on driving this hero's recoil.
    if (zorvik::Weapon* held = weapon.Get()) {
        held->onProjectileLaunched.Remove(this, &Hero::OnWeaponFired);
        for (const uint64_t token : dryFireTokens) held->onDryFire.Remove(token);
        dryFireTokens.clear();
    }
    // An override blocks changes to the held weapon. If the normal weapon changes from A to B
    // while override C is held, C stays and is subscribed again below.
    if (!overrideWeapon || newWeapon == overrideWeapon.Get()) weapon = newWeapon;
    zorvik::Weapon* held = weapon.Get();
    if (held) {
        held->onProjectileLaunched.Add(this, &Hero::OnWeaponFired);
        // The lambda cannot be named again for removal, so its token is kept.
        dryFireTokens.push_back(held->onDryFire.Add(this, [this] { onDryFire.Raise(); }));
    }
    engine::Animator* model = animator.Get();
    if (model && held) {
        model->SetFloat(Param(HeroAnimationProperty::WeaponTypeBlend),
                        static_cast<float>(HeroAnimationHelper::Int(held->heroWeaponAnimationType)));
        model->SetFloat(Param(HeroAnimationProperty::ReloadSpeed), held->reloadSpeed);
    }
    // Runs after the swap, so the cancel reaches the weapon now held.
    CancelReload();
    SetWeaponHands();
    SetHeldWeaponMirror();
    if (newWeaponAnimation && newWeapon) {
        if (model) model->SetTrigger(Param(HeroAnimationProperty::NewWeapon));
        if (newWeaponEffect) {
            if (engine::Transform* primary = newWeapon->primaryAttachment.Get())
                EffectManager::SpawnEffect(newWeaponEffect.Get(), primary->GetPosition(), engine::Quaternion::Identity(), nullptr);
            if (newWeapon->triggerActivationType == zorvik::TriggerActivationType::DualWield)
                if (engine::Transform* dual = newWeapon->dualPrimaryAttachment.Get())
                    EffectManager::SpawnEffect(newWeaponEffect.Get(), dual->GetPosition(), engine::Quaternion::Identity(), nullptr);
        }
        // Passes the requested weapon, whereas onChangeWeapon below passes the one actually held;
        // the two differ when an override blocks the change.
        onChangeWeaponAnimation.Raise(newWeapon);
    }
    muzzleFlashLightStength = 0.0f;
    if (engine::SkinnedMeshRenderer* body = bodyRenderer.Get())
        if (engine::Material* material = body->GetSharedMaterial()) {
            // A weapon without its own light texture falls back to the default, so the previous
            // weapon's texture does not linger.
            engine::Texture* light = held && held->muzzleFlashHeroLight ? held->muzzleFlashHeroLight.Get()
                                                                        : defaultMuzzleFlashHeroLight.Get();
            material->SetTexture(Constants::ShaderProperties::MuzzleLightTexture, light);
        }
    onChangeWeapon.Raise(held);
}

zorvik::Weapon* Hero::Weapon() const { return weapon.Get(); }

zorvik::Weapon* Hero::CurrentWeaponTemplate() const { return currentWeaponTemplate.Get(); }

bool Hero::IsGrenadeActive() const { return grenadeInstance.Get() != nullptr; }

// A live grenade outranks the held weapon.
zorvik::Weapon* Hero::ActiveWeapon() const { return grenadeInstance ? grenadeInstance.Get() : weapon.Get(); }

bool Hero::WeaponHidden() const {
    const zorvik::Weapon* held = weapon.Get();
    // Empty hands count as hidden.
    return !held || held->Hidden();
}

void Hero::WeaponHidden(const bool value) {
    if (zorvik::Weapon* held = weapon.Get()) held->Hidden(value);
}

bool Hero::GetSwitchHands() const {
    // Each reason to swap hands adds one, and two cancel out. A mirrored hero alone gives 1, so
    // the hands swap; a mirrored hero in HangSecondaryArm with a weapon that is not TwoHanded
    // gives 2, so they do not.
    int count = mirror < 0.0f ? 1 : 0;
    if (const zorvik::Weapon* held = weapon.Get()) {
        const bool twoHanded = held->triggerActivationType == zorvik::TriggerActivationType::TwoHanded;
        if ((weaponAimState == zorvik::WeaponAimState::HangSecondaryArm ||
             weaponAimState == zorvik::WeaponAimState::MotorcycleSecondaryArm) &&
            !twoHanded)
            ++count;
        if (weaponAimState == zorvik::WeaponAimState::HangPrimaryArm && twoHanded) ++count;
    }
    return count % 2 == 1;
}

engine::Transform* Hero::GetPrimaryHand() const { return GetSwitchHands() ? leftHand.Get() : rightHand.Get(); }

engine::Transform* Hero::GetSecondaryHand() const { return GetSwitchHands() ? rightHand.Get() : leftHand.Get(); }

void Hero::SetWeaponHands(zorvik::Weapon* handWeapon) {
    if (!handWeapon || !engine::Application::IsPlaying()) return;
    // In the two secondary-arm states the second trigger is switched off before the weapon is
    // attached.
    handWeapon->SecondaryTriggerActive(weaponAimState != zorvik::WeaponAimState::HangSecondaryArm &&
                                       weaponAimState != zorvik::WeaponAimState::MotorcycleSecondaryArm);
    handWeapon->AttachToTransforms(GetPrimaryHand(), GetSecondaryHand(), this);
}

void Hero::SetWeaponHands() {
    // All three are seated, not only the one in use, so a weapon that comes back later is already
    // in the correct hand.
    SetWeaponHands(normalWeapon.Get());
    SetWeaponHands(overrideWeapon.Get());
    SetWeaponHands(grenadeInstance.Get());
}

void Hero::CancelWeaponTrigger() {
    if (zorvik::Weapon* held = weapon.Get()) held->OnCancelTrigger();
}

// Moves the weapons' parts from the hands to the hero's own transform. The references are kept, so
// ReseatWeaponsAfterSwap can find and reattach them.
void Hero::DetachWeaponsToHero() {
    for (zorvik::Weapon* part : {normalWeapon.Get(), overrideWeapon.Get(), grenadeInstance.Get()})
        if (part) part->DetachTransformsTo(GetTransform());
}

// Repeats the seating, mirror and animator values of SetWeapon, which cannot be used here because
// it returns early when the weapon is unchanged.
void Hero::ReseatWeaponsAfterSwap() {
    SetWeaponHands(normalWeapon.Get());
    if (RendererExtra* extra = rendererExtra.Get())
        if (const zorvik::Weapon* normal = normalWeapon.Get()) extra->ControlVisibility(normal->renderers);
    SetWeaponHands(overrideWeapon.Get());
    SetWeaponHands(grenadeInstance.Get());
    SetHeldWeaponMirror();
    engine::Animator* model = animator.Get();
    if (const zorvik::Weapon* held = weapon.Get(); model && held) {
        model->SetFloat(Param(HeroAnimationProperty::WeaponTypeBlend),
                        static_cast<float>(HeroAnimationHelper::Int(held->heroWeaponAnimationType)));
        model->SetFloat(Param(HeroAnimationProperty::ReloadSpeed), held->reloadSpeed);
    }
}

void Hero::SetHeldWeaponMirror() {
    if (zorvik::Weapon* held = weapon.Get()) held->SetMirror(mirror);
}

void Hero::StartReload() {
    triggerReload = false;
    // Clearing this flag lets CompleteReload finish the weapon's reload; a cancel in between sets
    // it again.
    ReloadCancelled = false;
    isReloading = true;
    ReloadStateFrame = engine::Time::FrameCount();
    reloadTimer = 0.0f;
    if (engine::Animator* model = animator.Get()) {
        model->SetLayerWeight(kWeaponLayer, GetWeaponLayerWeight());
        // A finish left over from the last reload's end or a cancel would end this one as it starts.
        model->ResetTrigger(Param(HeroAnimationProperty::ReloadFinished));
        model->SetTrigger(Param(HeroAnimationProperty::Reload));
        model->CrossFade(HeroAnimationHelper::Hash(HeroAnimationStates::Reload), 0.25f, kWeaponLayer);
    }
    if (zorvik::Weapon* held = weapon.Get()) held->StartReload();
}

void Hero::CancelReload() {
    // Marks the running reload so that a CompleteReload arriving afterwards skips EndReload and
    // the objective event.
    ReloadCancelled = true;
    if (engine::Animator* model = animator.Get()) model->SetTrigger(Param(HeroAnimationProperty::ReloadFinished));
    if (zorvik::Weapon* held = weapon.Get()) held->CancelReload();
}

void Hero::CompleteReload() {
    if (!ReloadCancelled) {
        if (zorvik::Weapon* held = weapon.Get()) {
            held->EndReload();
            // A weapon still short after this reload, say 3 rounds of 8, gets a non-zero timer; a
            // full one leaves the timer as it is.
            if (held->ammo < held->ammoMax) reloadTimer = 0.01f;
            if (!TutorialManager::TutorialLevelActive() && held->automatic) {
                // The tutorial reads the counter, so the reset has to come after it.
                AutomaticWeaponTutorial();
                automaticWeaponTutorialTrigger = 0;
            }
        }
        isReloading = false;
        Objective::TriggerObjectiveEvent("HeroReload", 1.0f);
    }
    // Cleared on both paths, so one cancel does not suppress later completions.
    ReloadCancelled = false;
    ActionCallout::Dismiss(ActionCalloutText::Reload);
}

void Hero::EndReloadAniamtion() {
    if (engine::Animator* model = animator.Get()) model->SetTrigger(Param(HeroAnimationProperty::ReloadFinished));
}

void Hero::OnWeaponFired(Projectile* /*projectile*/) {
    // Recoil is the weapon's scalar times the global one: 0.5 times 2 gives 1. With no weapon held
    // the old recoil stays.
    if (const zorvik::Weapon* held = weapon.Get()) recoil = held->heroAnimationRecoilScalar * globalRecailScalar;
    muzzleFlashLightStength = 1.0f;
    onShoot.Raise();
}

void Hero::ActivateGrenade() {
    ActionCallout::Dismiss(ActionCalloutText::Reload);
    // Triggered even when there is no grenade template; in that case nothing is created and no
    // event is raised.
    TriggerAnimationState(HeroAnimationStates::GrenadeReady, 0.0f, 0.2f);
    const zorvik::Weapon* grenadeWeapon = grenadeTemplate.Get();
    if (!grenadeWeapon) return;
    // Without a hand the grenade appears at the hero's own position and rotation, and is not
    // parented.
    engine::Transform* hand = GetPrimaryHand();
    const engine::Vector3 at = hand ? hand->GetPosition() : GetTransform()->GetPosition();
    const engine::Quaternion turn = hand ? hand->GetRotation() : GetTransform()->GetRotation();
    engine::GameObject* made = engine::Instantiate(grenadeWeapon->GetGameObject(), at, turn);
    made->SetActive(true);
    zorvik::Weapon* grenade = made->GetComponent<zorvik::Weapon>();
    grenadeInstance = grenade;
    if (!grenade) return;
    // The attachment is moved under the hand and its local pose zeroed, so it sits exactly on the
    // hand.
    if (engine::Transform* primary = grenade->primaryAttachment.Get(); primary && hand) {
        primary->SetParent(hand, false);
        primary->SetLocalPosition(engine::Vector3::Zero());
        primary->SetLocalRotation(engine::Quaternion::Identity());
    }
    // These two subscriptions drive the rest: firing starts the throw animation, and the launched
    // projectile ends the grenade through OnThrowOver. DeactivateGrenade must remove the same
    // pair.
    grenade->onFire.Add(this, &Hero::OnThrowGrenade);
    grenade->onProjectileLaunched.Add(this, &Hero::OnThrowOver);
    ComboCounter::ResetComboTimer();
    onGrenadeActivated.Raise();
}

void Hero::DeactivateGrenade() {
    // The animator value is reset even when no grenade exists; the event at the end is raised only
    // when one did.
    if (engine::Animator* model = animator.Get()) model->SetInteger(Param(HeroAnimationProperty::GrenadeState), 0);
    zorvik::Weapon* grenade = grenadeInstance.Get();
    if (!grenade) return;
    grenade->onFire.Remove(this, &Hero::OnThrowGrenade);
    grenade->onProjectileLaunched.Remove(this, &Hero::OnThrowOver);
    grenade->GetTransform()->SetParent(nullptr, true);
    grenade->DestroyMe();
    grenadeInstance.Reset();
    onGrenadeDeactivated.Raise();
}

void Hero::OnThrowGrenade() {
    if (!IsGrenadeActive()) return;
    Objective::TriggerObjectiveEvent("HeroThrowGrenade", 1.0f);
    TriggerAnimationState(HeroAnimationStates::GrenadeThrow, 0.0f, 0.2f);
    onGrenadeThrow.Raise();
}

void Hero::OnThrowOver(Projectile* projectile) {
    // Deactivating first means that onGrenadeReleased listeners already see IsGrenadeActive return
    // false.
    DeactivateGrenade();
    onGrenadeReleased.Raise(projectile);
}

void Hero::GrenadeProximityWarning() { onGrenadeProximity.Raise(); }

void Hero::OnDangerBulletInProximity(Projectile* projectile, const bool willImpact) {
    onDangerBulletInProximity.Raise(projectile, willImpact);
}

void Hero::CheckCloseShave(const engine::Vector3& point) {
    if (!IsAlive() || !canCloseShave) return;
    const double now = engine::Time::GameTime();
    // Cover or a dodge counts only while its time is less than closeShaveTime ago: with a limit of
    // 0.5, a CoverTime of 10.0 counts at 10.3 but not at 10.5.
    const bool closeShave = (InCover && now - CoverTime < closeShaveTime) || (IsDodging && now - DodgeTime < closeShaveTime);
    if (!closeShave) return;
    // Spent even if no callout is set; later calls do nothing until the flag is raised again.
    canCloseShave = false;
    if (closeShaveCallout) ObjectPoolManager::InstantiatePooled(closeShaveCallout.Get(), point, engine::Quaternion::Identity());
}

void Hero::Excitement() {
    // Shares the NewWeapon trigger with SetWeapon, so the animator cannot tell the two apart.
    if (engine::Animator* model = animator.Get()) model->SetTrigger(Param(HeroAnimationProperty::NewWeapon));
}

void Hero::DelayedExcitement(float seconds) { StartTask(ExcitementAfter(seconds)); }

engine::Task Hero::ExcitementAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Excitement();
}

void Hero::ScreamEmotion() {
    if (HeroAudioController* audio = heroAudio.Get()) audio->OnScream();
}

void Hero::OnEffortEmotion() {
    if (HeroAudioController* audio = heroAudio.Get()) audio->OnEffort();
}

void Hero::OnChickensEmotion() {
    if (HeroAudioController* audio = heroAudio.Get()) audio->OnChickens();
}

void Hero::OnSurpriseEmotion() {
    if (HeroAudioController* audio = heroAudio.Get()) audio->OnSurprise();
}

void Hero::OnFootstep(int index) {
    // Steps in mid-air are dropped unless the hero is kinematic.
    if (Grounded() || isKinematic) onFootstep.Raise(index);
}

void Hero::AutomaticWeaponTutorial() {
    // The counter must reach 3 before the tutorial shows, and an unlocked tutorial flag stops it
    // altogether.
    if (automaticWeaponTutorialTrigger <= 2) return;
    if (UnlockablesManager::IsUnlocked(Constants::TutorialFlags::TUTORIAL_WEAPON_AUTOMATIC)) return;
    TutorialManager::MarkTutorialStart(Constants::TutorialFlags::TUTORIAL_WEAPON_AUTOMATIC);
    if (const SpeechBubble* popup = tutorialPopup.Get()) {
        engine::GameObject* made = engine::Instantiate(popup->GetGameObject(), engine::InstantiateOptions{});
        if (auto* bubble = made->GetComponent<SpeechBubble>()) {
            bubble->pauseGame = true;
            bubble->Show("ID_TUTORIAL_WEAPON_AUTOMATIC", bubblePosition, false, SpeechBubbleTagPosition::Right,
                         SpeechBubbleTagPosition::Right, PopupAvatarType::Default, 0.5f, true, false, 1);
        }
    }
    // Marked complete as soon as the bubble is shown, without waiting for it to close, and also
    // when there is no popup.
    TutorialManager::MarkTutorialComplete(Constants::TutorialFlags::TUTORIAL_WEAPON_AUTOMATIC);
}

}  // namespace zorvik
