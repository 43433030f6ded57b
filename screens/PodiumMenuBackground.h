#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/HeroAnimationStates.h"
#include "hero/HeroCameraSettingsData.h"

namespace engine {
class AnimationClip;
class Animator;
class Transform;
}  // namespace engine

namespace zorvik {

class Hero;
class LightingSettings;
class SoundEffectDefinition;
class SoundEffectInstance;

enum class PodiumMenuStates : int32_t { Victory = 0, Fail = 1 };

// The 3D backdrop of the menu scene: the hero posed on a podium and filmed by the hero camera. It
// keeps one camera framing per menu state and reaches it by a cut or a cross-fade, blends the hero's
// pose between victory and fail, greys the hero after a failed run and plays a looping podium sound
// whose volume follows the state. The pose and grey blends run on game time.
class PodiumMenuBackground : public engine::Behaviour {
public:
    // The backdrop and the hero both exist.
    static bool Exists();
    static void SetArmouryState();
    // Cuts (with the armoury lights) right after the map state, else cross-fades.
    static void TransitionToArmouryState();
    static void TransitionToTallyState(PodiumMenuStates state);
    static void TransitionsToCostumeState();
    static void SetSurvivalLevelsState(PodiumMenuStates state);
    static void TransitionsToSurvivalLevelsState(PodiumMenuStates state);
    static void SetMapState();
    static void TransitionsToMapState();
    // Copies the armoury lighting object into the scene; nothing without a backdrop.
    static void SpawnArmouryLights();
    static void EndPodiumSequence();
    // Starts the podium sound silent; a state then sets its volume.
    static void PlaySound();
    static void MuteSound(bool mute);
    static void SetState(HeroCameraSettingsData& settings, PodiumMenuStates state);
    static void TransitionToState(HeroCameraSettingsData& settings, PodiumMenuStates state);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<engine::Animator> podiumAnimator;
    engine::Ref<engine::AnimationClip> podiumClip;
    // Where the hero stands on the podium.
    engine::Ref<engine::Transform> heroAttachNode;
    HeroAnimationStates podiumAnimationState = HeroAnimationStates::Podium;
    engine::Ref<LightingSettings> armouryLightingSettings;
    // Its mixer group's mixer exposes "FlagFlamesVolume".
    engine::Ref<SoundEffectDefinition> podiumSound;
    HeroCameraSettingsData defaultCamera;
    HeroCameraSettingsData tallyCamera;
    HeroCameraSettingsData armouryCamera;
    HeroCameraSettingsData customeCamera;
    HeroCameraSettingsData mapCamera;
    HeroCameraSettingsData survivalLevelsCamera;
    bool includeHeroInBackground = false;

    SoundEffectInstance* PodiumSoundInstance() const;
    bool mapState = false;
    float volumeTarget = 0.0f;

    static engine::Ref<PodiumMenuBackground> instance;
    static engine::Ref<Hero> hero;
    static HeroCameraSettingsData currentCameraSettings;
    static float targetPodiumState;
    static float currentPodiumState;
    static float targetDesaturation;
    static float heroDesaturation;

private:
    static Hero* FindHero();
    // Every state films along the default camera's path.
    void Prepare(HeroCameraSettingsData& settings) const;
    // Enters a state of the table: its framing by a cut or a cross-fade, the pose, the map flag and
    // the podium sound's volume.
    static void Enter(HeroCameraSettingsData PodiumMenuBackground::*settings, bool cut, PodiumMenuStates state,
                      bool isMapState, float volume);
    void ApplyFrame();
    void ReleaseSound();

    engine::Ref<SoundEffectInstance> podiumSoundInstance;
};

}  // namespace zorvik
