#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/HeroAnimationStates.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
class Object;
}  // namespace engine

namespace zorvik {

class Hero;
class HeroArmourController;
class HeroAudio;

// The hero's voice and foley. Voice lines play on one source of its own, so one line sounds at a
// time: a forced line cuts the current one, any other is dropped while one plays. Foley goes through
// the voice pool at the hero. The sounds come from working sets: the default set overridden by the
// worn pieces' sets, and the default environment set overridden by the zone the hero is in.
class HeroAudioController : public engine::Behaviour {
public:
    void PlayVoiceSound(engine::Object* sound, bool forcePlay);
    void PlayFoleySound(engine::Object* sound, float volumeScale);
    void Stop();
    // Starts again from the default environment set each time.
    void SetEnvironmentAudio(const HeroAudio* set);
    void PlayAnimationStateSound(AnimationStateSound sound);
    void OnNewItem();
    void OnHurt();
    void OnScream();
    void OnEffort();
    void OnChickens();
    void OnSurprise();
    void OnLanded(float verticalVelocity);
    void OnDangerIncoming();
    // The jump line, then its foley; vehicles call it too.
    void OnJump();

    void Awake() override;
    void OnDestroy() override;

    // Editor data.
    engine::Ref<HeroAudio> defaultAudio;
    engine::Ref<HeroAudio> defaultEnvironementAudio;
    engine::Ref<engine::AudioSource> audioSource;
    // Working sets, made when created.
    engine::Ref<HeroAudio> costumeAudio;
    engine::Ref<HeroAudio> environementAudio;
    engine::Ref<Hero> hero;
    engine::Ref<engine::AudioMixerGroup> sfxMixer;
    engine::Ref<engine::AudioMixerGroup> uiMixer;

private:
    bool VoicePlaying() const;
    void OnGrenadeActivated();
    void OnGrenadeThrow();
    void OnRoll();
    void OnFootstep(int index);
    void OnLedgeLanding();
    void OnTriggerAnimationState(HeroAnimationStates state);
    void OnArmourChanged();
    void OnDryFire();
    void OnGrenadeProximity();
    void OnLevelStart();
    void OnLevelEnd();
    void RouteVoice(engine::AudioMixerGroup* group);

    engine::Ref<HeroArmourController> armour;
};

}  // namespace zorvik
