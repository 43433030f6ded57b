/*
 * Answers the hero's events with voice lines and foley sounds taken from two working sets, one for
 * the costume and one for the surroundings. Voice lines share one audio source, so one plays at a
 * time and each call decides whether it may interrupt. Foley goes through the sound effect manager
 * and can overlap the voice. Awake subscribes to the events and creates both sets from the
 * defaults; armour changes and SetEnvironmentAudio later rebuild them.
 */
#include "hero/HeroAudioController.h"

#include "audiofx/AudioSourceExtensions.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroAudio.h"
#include "levels/LevelController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroAudioController> registration{"HeroAudioController", [](auto& c) {
    c.Method("OnScream", &HeroAudioController::OnScream);
    c.Method("OnEffort", &HeroAudioController::OnEffort);
    c.Method("OnChickens", &HeroAudioController::OnChickens);
    c.Method("OnSurprise", &HeroAudioController::OnSurprise);
}};
}  // namespace

bool HeroAudioController::VoicePlaying() const {
    const engine::AudioSource* source = audioSource.Get();
    return source && source->IsPlaying();
}

// Without forcePlay a line that is already playing wins and the new one is dropped. A forced call
// stops the current line before the sound is looked at, so an empty field still cuts it off.
void HeroAudioController::PlayVoiceSound(engine::Object* sound, const bool forcePlay) {
    engine::AudioSource* source = audioSource.Get();
    if (!source || (!forcePlay && source->IsPlaying())) return;
    source->Stop();
    AudioSourceExtensions::Play(source, sound);
}

void HeroAudioController::PlayFoleySound(engine::Object* sound, const float volumeScale) {
    if (!sound) return;
    SoundEffectInstance* voice = SoundEffectManager::Play(sound, GetGameObject());
    if (!voice) return;
    // Multiplies rather than assigns, so the volume the sound was started with still counts: 0.8
    // with a scale of 0.5 gives 0.4.
    if (engine::AudioSource* first = voice->AudioSource()) first->volume *= volumeScale;
}

void HeroAudioController::Stop() {
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}

void HeroAudioController::SetEnvironmentAudio(const HeroAudio* set) {
    HeroAudio* working = environementAudio.Get();
    if (!working) return;
    // Starting from the defaults clears what an earlier zone had overridden. A null set therefore
    // just restores the defaults, because CopyNonNullFrom ignores it.
    working->CopyFrom(defaultEnvironementAudio.Get());
    working->CopyNonNullFrom(set);
}

void HeroAudioController::PlayAnimationStateSound(const AnimationStateSound sound) {
    const HeroAudio* set = costumeAudio.Get();
    if (!engine::Application::IsPlaying() || !set) return;
    switch (sound) {
        case AnimationStateSound::None: break;
        case AnimationStateSound::Roll: PlayFoleySound(set->rollFoley.Get(), 1.0f); break;
        case AnimationStateSound::Hang: PlayFoleySound(set->hangFoley.Get(), 1.0f); break;
        case AnimationStateSound::Climb: PlayVoiceSound(set->climb.Get(), true); break;
        // Uses the same line as NewItem, but gives way to a voice that is already playing, whereas
        // NewItem interrupts it.
        case AnimationStateSound::Revive: PlayVoiceSound(set->newItem.Get(), false); break;
        case AnimationStateSound::Death: PlayVoiceSound(set->death.Get(), true); break;
        case AnimationStateSound::DeathFall: PlayVoiceSound(set->deathFall.Get(), true); break;
        case AnimationStateSound::DeathExplode: PlayVoiceSound(set->deathExplode.Get(), true); break;
        case AnimationStateSound::NewItem: PlayVoiceSound(set->newItem.Get(), true); break;
        case AnimationStateSound::Surprise: PlayVoiceSound(set->surprise.Get(), true); break;
    }
}

void HeroAudioController::OnNewItem() {
    if (costumeAudio) PlayVoiceSound(costumeAudio->newItem.Get(), false);
}

void HeroAudioController::OnHurt() {
    if (costumeAudio) PlayVoiceSound(costumeAudio->hurt.Get(), true);
}

void HeroAudioController::OnScream() {
    if (costumeAudio) PlayVoiceSound(costumeAudio->deathFall.Get(), true);
}

void HeroAudioController::OnEffort() {
    if (costumeAudio) PlayVoiceSound(costumeAudio->jump.Get(), true);
}

void HeroAudioController::OnChickens() {
    if (costumeAudio) PlayVoiceSound(costumeAudio->chickens.Get(), true);
}

void HeroAudioController::OnSurprise() {
    if (costumeAudio) PlayVoiceSound(costumeAudio->surprise.Get(), true);
}

// Landing volume grows with impact speed in either direction: a velocity of -5 plays at 0.5, and
// 10 or more at full volume.
void HeroAudioController::OnLanded(const float verticalVelocity) {
    if (environementAudio)
        PlayFoleySound(environementAudio->landing.Get(), engine::Mathf::Clamp01(engine::Mathf::Abs(verticalVelocity) / 10.0f));
}

void HeroAudioController::OnDangerIncoming() {
    if (costumeAudio) PlayVoiceSound(costumeAudio->incomming.Get(), false);
}

void HeroAudioController::OnJump() {
    if (!costumeAudio) return;
    PlayVoiceSound(costumeAudio->jump.Get(), true);
    // Foley does not use the voice source, so this sound is heard together with the line started
    // above.
    PlayFoleySound(costumeAudio->jumpFoley.Get(), 1.0f);
}

void HeroAudioController::OnGrenadeActivated() {
    if (costumeAudio) PlayFoleySound(costumeAudio->catchItemFoley.Get(), 1.0f);
}

void HeroAudioController::OnGrenadeThrow() {
    if (costumeAudio) PlayFoleySound(costumeAudio->thrown.Get(), 1.0f);
}

void HeroAudioController::OnRoll() {
    if (costumeAudio) PlayVoiceSound(costumeAudio->roll.Get(), true);
}

// Two layers make up a step: the costume's own sound and that of the ground in the current zone.
// Either is left out when its field is empty.
void HeroAudioController::OnFootstep(int /*index*/) {
    if (costumeAudio) PlayFoleySound(costumeAudio->footsteps.Get(), 1.0f);
    if (environementAudio) PlayFoleySound(environementAudio->footsteps.Get(), 1.0f);
}

void HeroAudioController::OnLedgeLanding() {
    if (costumeAudio) PlayVoiceSound(costumeAudio->landingHang.Get(), true);
}

// Other states are ignored here; their sounds come through PlayAnimationStateSound. The resting
// line is not forced, so it does not interrupt speech.
void HeroAudioController::OnTriggerAnimationState(const HeroAnimationStates state) {
    if (state == HeroAnimationStates::CoverStand && costumeAudio) PlayVoiceSound(costumeAudio->rest.Get(), false);
}

// Rebuilt from the defaults each time, so the sounds of a piece that was taken off disappear with
// it. Pieces are applied in slot order: if slots 2 and 3 both fill hurt, slot 3 is heard.
void HeroAudioController::OnArmourChanged() {
    HeroAudio* working = costumeAudio.Get();
    if (!working) return;
    working->CopyFrom(defaultAudio.Get());
    if (const HeroArmourController* worn = armour.Get())
        for (const auto& piece : worn->ArmourPieces())
            if (piece) working->CopyNonNullFrom(piece->heroAudio.Get());
}

void HeroAudioController::OnDryFire() {
    if (costumeAudio && !VoicePlaying()) PlayVoiceSound(costumeAudio->reload.Get(), false);
}

void HeroAudioController::OnGrenadeProximity() {
    if (costumeAudio) PlayVoiceSound(costumeAudio->grenade.Get(), false);
}

// The voice source plays through the effects group from the level's start and through the
// interface group once the level is completed or aborted.
void HeroAudioController::RouteVoice(engine::AudioMixerGroup* group) {
    if (engine::AudioSource* source = audioSource.Get()) source->outputAudioMixerGroup = group;
}

void HeroAudioController::OnLevelStart() { RouteVoice(sfxMixer.Get()); }

void HeroAudioController::OnLevelEnd() { RouteVoice(uiMixer.Get()); }

void HeroAudioController::Awake() {
    if (!hero) hero = GetGameObject()->GetComponentInParent<Hero>();
    if (Hero* owner = hero.Get()) {
        owner->onGrenadeActivated.Add(this, &HeroAudioController::OnGrenadeActivated);
        owner->onGrenadeThrow.Add(this, &HeroAudioController::OnGrenadeThrow);
        owner->onJump.Add(this, &HeroAudioController::OnJump);
        owner->onRoll.Add(this, &HeroAudioController::OnRoll);
        owner->onFootstep.Add(this, &HeroAudioController::OnFootstep);
        owner->onLedgeLanding.Add(this, &HeroAudioController::OnLedgeLanding);
        owner->onTriggerAnimationState.Add(this, &HeroAudioController::OnTriggerAnimationState);
        owner->onDryFire.Add(this, &HeroAudioController::OnDryFire);
        owner->onGrenadeProximity.Add(this, &HeroAudioController::OnGrenadeProximity);
        // Taken from the hero because OnArmourChanged reads the worn pieces through it; without it
        // the costume set would hold the defaults alone.
        armour = owner->ArmourController;
        if (HeroArmourController* worn = armour.Get()) {
            worn->onLostArmour.Add(this, &HeroAudioController::OnHurt);
            worn->onArmourChanged.Add(this, &HeroAudioController::OnArmourChanged);
        }
    }
    // The working sets are separate components, so the overrides are written to these copies and
    // the default sets stay unchanged. Until this one exists, the costume handlers do nothing.
    auto* costumeSet = GetGameObject()->AddComponent<HeroAudio>();
    costumeSet->CopyFrom(defaultAudio.Get());
    costumeAudio = costumeSet;
    auto* environmentSet = GetGameObject()->AddComponent<HeroAudio>();
    environmentSet->CopyFrom(defaultEnvironementAudio.Get());
    environementAudio = environmentSet;
    LevelController::onLevelStart.Add(this, &HeroAudioController::OnLevelStart);
    LevelController::onLevelComplete.Add(this, &HeroAudioController::OnLevelEnd);
    LevelController::onLevelAbort.Add(this, &HeroAudioController::OnLevelEnd);
}

void HeroAudioController::OnDestroy() {
    // The level events are static and outlast this object, so they must not keep handlers that
    // point to it.
    LevelController::onLevelStart.Remove(this, &HeroAudioController::OnLevelStart);
    LevelController::onLevelComplete.Remove(this, &HeroAudioController::OnLevelEnd);
    LevelController::onLevelAbort.Remove(this, &HeroAudioController::OnLevelEnd);
}

}  // namespace zorvik
