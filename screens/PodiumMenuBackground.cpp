/*
 * Drives one registered backdrop through static calls. Each menu state goes through Enter, which
 * picks a camera framing and hands it to SetState for a cut or TransitionToState for a cross-fade,
 * then stores the map flag and the sound volume. Those calls mostly set targets; ApplyFrame, run
 * from Update, moves the pose and grey values toward them and writes them out. Start stages the
 * podium and ends by starting the sound at volume 0, so a state has to be entered after it for the
 * sound to be heard.
 */
#include "screens/PodiumMenuBackground.h"

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"
#include "levels/LightingSettings.h"

namespace zorvik {

engine::Ref<PodiumMenuBackground> PodiumMenuBackground::instance;
engine::Ref<Hero> PodiumMenuBackground::hero;
HeroCameraSettingsData PodiumMenuBackground::currentCameraSettings;
float PodiumMenuBackground::targetPodiumState = 0.0f;
float PodiumMenuBackground::currentPodiumState = 0.0f;
float PodiumMenuBackground::targetDesaturation = 0.0f;
float PodiumMenuBackground::heroDesaturation = 0.0f;

namespace {

using P = PodiumMenuBackground;

const engine::ClassRegistration<PodiumMenuBackground> registration{"PodiumMenuBackground"};
// The statics outlive any single backdrop, so the references, the framing and both blends are put
// back to their initial values here.
const engine::Statics::Registration reset{"PodiumMenuBackground", [] {
    P::instance.Reset();
    P::hero.Reset();
    P::currentCameraSettings = HeroCameraSettingsData{};
    P::targetPodiumState = P::currentPodiumState = 0.0f;
    P::targetDesaturation = P::heroDesaturation = 0.0f;
}};

constexpr const char* kFailDesaturation = "_Fail_Desaturation";
constexpr const char* kPodiumMenuState = "PodiumMenuState";
constexpr const char* kFlagFlamesVolume = "FlagFlamesVolume";
// Units of blend per second: a full change from 0 to 1 takes 0.2 seconds, and a 0.02 second frame
// moves it by 0.1.
constexpr float kBlendPerSecond = 5.0f;
constexpr float kMutedDecibels = -80.0f;

// One number serves as both the pose and the grey target: 0 for victory, 1 for fail.
float PoseOf(const PodiumMenuStates state) { return state == PodiumMenuStates::Fail ? 1.0f : 0.0f; }

void SetPodiumMenuState(Hero* hero, const float value) {
    if (engine::Animator* model = hero ? hero->GetAnimator() : nullptr) model->SetFloat(kPodiumMenuState, value);
}

}  // namespace

bool PodiumMenuBackground::Exists() { return instance && FindHero(); }

// Looks the hero up again while the cached reference is empty, so a hero that appears after the
// backdrop is picked up by a later call.
Hero* PodiumMenuBackground::FindHero() {
    if (!hero) hero = Hero::GetHero();
    return hero.Get();
}

// Writes into the settings passed in, so a state's own spline and point are replaced each time it
// is entered. If the default camera has a spline but no point, the spline's transform is used as
// the point.
void PodiumMenuBackground::Prepare(HeroCameraSettingsData& settings) const {
    settings.spline = defaultCamera.spline;
    settings.point = defaultCamera.point;
    if (const engine::Spline* path = defaultCamera.spline.Get(); path && !defaultCamera.point)
        settings.point = path->GetTransform();
}

// Sets current and target values together, so no blend is left to run and the pose jumps with the
// camera cut. The animator gets its value here; the grey reaches the shader with the next
// ApplyFrame.
void PodiumMenuBackground::SetState(HeroCameraSettingsData& settings, const PodiumMenuStates state) {
    PodiumMenuBackground* backdrop = instance.Get();
    if (!backdrop) return;
    backdrop->Prepare(settings);
    currentCameraSettings.CopyFrom(settings);
    Hero* posed = FindHero();
    if (posed) posed->TriggerAnimationState(backdrop->podiumAnimationState, 0.0f, 0.0f);
    if (HeroCamera* camera = HeroCamera::Instance()) camera->Cut(settings);
    targetPodiumState = currentPodiumState = PoseOf(state);
    SetPodiumMenuState(posed, currentPodiumState);
    targetDesaturation = heroDesaturation = PoseOf(state);
}

// Changes only the targets, leaving the current values for ApplyFrame to move while the camera
// cross-fades. From victory to fail the pose runs from 0 to 1 over 0.2 seconds.
void PodiumMenuBackground::TransitionToState(HeroCameraSettingsData& settings, const PodiumMenuStates state) {
    PodiumMenuBackground* backdrop = instance.Get();
    if (!backdrop) return;
    backdrop->Prepare(settings);
    currentCameraSettings.CopyFrom(settings);
    FindHero();
    targetPodiumState = PoseOf(state);
    targetDesaturation = PoseOf(state);
    if (HeroCamera* camera = HeroCamera::Instance()) camera->CrossFade(settings);
}

void PodiumMenuBackground::Enter(HeroCameraSettingsData PodiumMenuBackground::*settings, const bool cut,
                                 const PodiumMenuStates state, const bool isMapState, const float volume) {
    PodiumMenuBackground* backdrop = instance.Get();
    if (!backdrop) return;
    if (cut)
        SetState(backdrop->*settings, state);
    else
        TransitionToState(backdrop->*settings, state);
    // Written after the framing is chosen. TransitionToArmouryState reads this flag before it
    // calls Enter, so it still sees the state being left.
    backdrop->mapState = isMapState;
    backdrop->volumeTarget = volume;
}

void PodiumMenuBackground::SetArmouryState() {
    if (!instance) return;
    SpawnArmouryLights();
    Enter(&P::armouryCamera, true, PodiumMenuStates::Victory, false, 1.0f);
}

void PodiumMenuBackground::TransitionToArmouryState() {
    const PodiumMenuBackground* backdrop = instance.Get();
    if (!backdrop) return;
    // The map state is the only one that sets the flag. Coming from it the armoury lights are
    // spawned with the cut; the cross-fade branch spawns none.
    if (backdrop->mapState)
        SetArmouryState();
    else
        Enter(&P::armouryCamera, false, PodiumMenuStates::Victory, false, 1.0f);
}

void PodiumMenuBackground::TransitionToTallyState(const PodiumMenuStates state) {
    Enter(&P::tallyCamera, false, state, false, 1.0f);
}

void PodiumMenuBackground::TransitionsToCostumeState() {
    // Half volume here; the map states use 0 and the other states 1.
    Enter(&P::customeCamera, false, PodiumMenuStates::Victory, false, 0.5f);
}

void PodiumMenuBackground::SetSurvivalLevelsState(const PodiumMenuStates state) {
    if (!instance) return;
    SpawnArmouryLights();
    Enter(&P::survivalLevelsCamera, true, state, false, 1.0f);
}

void PodiumMenuBackground::TransitionsToSurvivalLevelsState(const PodiumMenuStates state) {
    Enter(&P::survivalLevelsCamera, false, state, false, 1.0f);
}

void PodiumMenuBackground::SetMapState() { Enter(&P::mapCamera, true, PodiumMenuStates::Victory, true, 0.0f); }

void PodiumMenuBackground::TransitionsToMapState() {
    Enter(&P::mapCamera, false, PodiumMenuStates::Victory, true, 0.0f);
}

void PodiumMenuBackground::SpawnArmouryLights() {
    const PodiumMenuBackground* backdrop = instance.Get();
    if (!backdrop) return;
    if (const LightingSettings* lighting = backdrop->armouryLightingSettings.Get())
        engine::Instantiate(lighting->GetGameObject());
}

// Restarts the podium sound and leaves its volume at 0 until a state is entered.
void PodiumMenuBackground::EndPodiumSequence() {
    const PodiumMenuBackground* backdrop = instance.Get();
    if (!backdrop) return;
    HeroCamera::EndPodiumSequence(backdrop->includeHeroInBackground);
    PlaySound();
}

void PodiumMenuBackground::PlaySound() {
    PodiumMenuBackground* backdrop = instance.Get();
    if (!backdrop) return;
    if (SoundEffectDefinition* sound = backdrop->podiumSound.Get()) {
        // The previous voice is stopped and released first, so repeated calls never leave two
        // reserved voices behind. The Reserve below is paired with the Release in ReleaseSound.
        backdrop->ReleaseSound();
        backdrop->podiumSoundInstance = SoundEffectManager::Play(sound, backdrop->GetGameObject(), 0.0f, 0);
        if (SoundEffectInstance* voice = backdrop->podiumSoundInstance.Get()) voice->Reserve();
    }
    // Applied at once rather than at the next Update, so the new voice does not keep its starting
    // volume for the rest of the frame. The call also advances both blends by one step.
    backdrop->volumeTarget = 0.0f;
    backdrop->ApplyFrame();
}

// Works on the mixer parameter, apart from volumeTarget, so unmuting brings back whatever volume
// the current state asked for. If any link from the backdrop to the mixer is absent, nothing
// changes.
void PodiumMenuBackground::MuteSound(const bool mute) {
    const PodiumMenuBackground* backdrop = instance.Get();
    const SoundEffectDefinition* sound = backdrop ? backdrop->podiumSound.Get() : nullptr;
    const engine::AudioMixerGroup* group = sound ? sound->audioMixerGroup.Get() : nullptr;
    engine::AudioMixer* mixer = group ? group->GetAudioMixer() : nullptr;
    if (mixer) mixer->SetFloat(kFlagFlamesVolume, mute ? kMutedDecibels : 0.0f);
}

SoundEffectInstance* PodiumMenuBackground::PodiumSoundInstance() const { return podiumSoundInstance.Get(); }

void PodiumMenuBackground::Awake() { instance = this; }

// Clears the grey first, even without a podium animator; in that case nothing else is staged and
// no sound starts.
void PodiumMenuBackground::Start() {
    engine::Shader::SetGlobalFloat(kFailDesaturation, 0.0f);
    engine::Animator* podium = podiumAnimator.Get();
    if (!podium) return;
    Hero* posed = FindHero();
    if (const engine::AnimationClip* clip = podiumClip.Get()) podium->Play(clip->GetName(), 0, 0.0f);
    // Moves the podium's animation on by 0.1 seconds before the hero is attached to its node.
    podium->Update(0.1f);
    if (posed) {
        posed->TriggerAnimationState(podiumAnimationState, 0.0f, 0.2f);
        posed->SetAttachPoint(heroAttachNode.Get());
    }
    if (HeroCamera* camera = HeroCamera::Instance()) camera->CrossFade(defaultCamera);
    HeroCamera::StartPodiumSequence();
    EndPodiumSequence();
}

// The volume is set directly, while pose and grey move by a step scaled with frame time. Without a
// hero both values still advance, but neither is written to the shader or the animator.
void PodiumMenuBackground::ApplyFrame() {
    if (SoundEffectInstance* voice = podiumSoundInstance.Get()) voice->Volume(volumeTarget);
    Hero* posed = FindHero();
    const float step = kBlendPerSecond * engine::Time::DeltaTime();
    currentPodiumState = engine::Mathf::MoveTowards(currentPodiumState, targetPodiumState, step);
    heroDesaturation = engine::Mathf::MoveTowards(heroDesaturation, targetDesaturation, step);
    if (!posed) return;
    engine::Shader::SetGlobalFloat(kFailDesaturation, heroDesaturation);
    SetPodiumMenuState(posed, currentPodiumState);
}

void PodiumMenuBackground::Update() { ApplyFrame(); }

// The shader value is global and would stay grey after the backdrop is switched off, so it is
// cleared along with the blend that feeds it.
void PodiumMenuBackground::OnDisable() {
    targetDesaturation = heroDesaturation = 0.0f;
    engine::Shader::SetGlobalFloat(kFailDesaturation, 0.0f);
}

void PodiumMenuBackground::ReleaseSound() {
    SoundEffectInstance* voice = podiumSoundInstance.Get();
    // The member is emptied before the voice is released, so it never refers to a released one. A
    // second call finds no voice and does nothing.
    podiumSoundInstance.Reset();
    if (!voice) return;
    voice->Stop();
    voice->Release();
}

void PodiumMenuBackground::OnDestroy() {
    ReleaseSound();
    // Only the registered backdrop clears the reference; if a newer one has already taken over in
    // Awake, it stays registered.
    if (instance == this) instance.Reset();
}

}  // namespace zorvik
