/*
 * Plays sounds for a scene object and shapes the volume of the voice it holds. Engine messages,
 * input and menu events go through AttemptPlay, which passes just the configured moment on to Play
 * and then PlaySound, where either a definition or an own clip is chosen. Both routes give the
 * manager's voice to Hold, and Update later scales that voice through ApplyVolume. The pair
 * soundEffectInstance and reserved tells whether there is a voice to give back, which the next
 * play or OnDisable does. Awake has to settle sourceObject and the menu subscription before those
 * moments arrive.
 */
#include "audiofx/SoundEffect.h"

#include <cmath>

#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/time/TimeController.h"
#include "core/util/CameraExtensions.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/HeroCamera.h"
#include "ui/input/UIElementInputData.h"
#include "ui/menus/UIMenu.h"

namespace zorvik {

namespace {
const engine::EnumRegistration<PlayWhen> playWhenNames{
    "PlayWhen",
    {{"OnStart", PlayWhen::OnStart},
     {"OnVisible", PlayWhen::OnVisible},
     {"Custom", PlayWhen::Custom},
     {"OnCollision", PlayWhen::OnCollision},
     {"OnInputDown", PlayWhen::OnInputDown},
     {"OnInputUp", PlayWhen::OnInputUp},
     {"OnInput", PlayWhen::OnInput},
     {"MenuTransitionOn", PlayWhen::MenuTransitionOn},
     {"MenuTransitionOff", PlayWhen::MenuTransitionOff},
     {"OnEnable", PlayWhen::OnEnable}}};

const engine::ClassRegistration<SoundEffect> registration{"SoundEffect", [](auto& c) {
    using S = SoundEffect;
    // Invoke and CancelInvoke below also name Play by string, so a rename must cover those calls
    // too.
    c.Method("Play", &S::Play)
        .Method("Stop", &S::Stop)
        .Method("AttemptPlay", &S::AttemptPlay)
        .Method("PlaySoundEffect", &S::PlaySoundEffect)
        .Method("PlayProxyClip", &S::PlayProxyClip)
        .Method("BlendVolume", &S::BlendVolume)
        .Method("OnInputDown", &S::OnInputDown)
        .Method("OnInputUp", &S::OnInputUp)
        .Field("soundEffectDefinition", &S::soundEffectDefinition)
        .Field("clips", &S::clips)
        .Field("output", &S::output)
        .Field("pitchRange", &S::pitchRange)
        .Field("screenSpaceVolumeScaling", &S::screenSpaceVolumeScaling)
        .Field("speedVolumeScaling", &S::speedVolumeScaling)
        .Field("speedVolumeBlendSpeed", &S::speedVolumeBlendSpeed)
        .Field("velocityVolumeScale", &S::velocityVolumeScale)
        .Field("collisionImpactSpeedVolumeScale", &S::collisionImpactSpeedVolumeScale)
        .Field("audioSource", &S::audioSource)
        .Field("findAudioSource", &S::findAudioSource)
        .Field("playWhen", &S::playWhen)
        .Field("canPlayMultipleTimes", &S::canPlayMultipleTimes)
        .Field("menu", &S::menu)
        .Field("sourceObject", &S::sourceObject)
        .Field("volumeBlendSpeed", &S::volumeBlendSpeed)
        .Field("animationVolumeScalar", &S::animationVolumeScalar)
        .Field("enableUpdate", &S::enableUpdate);
}};

// Silent this many viewport units beyond the screen edge.
constexpr float kOffScreenSilent = 0.4f;
// Smaller volume changes are not worth a write to the voice.
constexpr float kVolumeStep = 0.05f;
}  // namespace

// With canPlayMultipleTimes off, a second call returns 0 until OnDisable resets the count. The
// count rises before the sound is tried, so a play that gets no voice still uses up the single one
// allowed.
float SoundEffect::Play() {
    if (!canPlayMultipleTimes && playcount > 0) return 0.0f;
    ++playcount;
    // Update shapes the volume only while this is set. PlaySound does not set it, so a direct call
    // there gets no shaping unless an earlier Play left the flag on.
    activated = true;
    return PlaySound(soundEffectDefinition.Get());
}

float SoundEffect::AttemptPlay(const PlayWhen moment) {
    if (moment != playWhen) return 0.0f;
    // Without this, a repeat still pending from the last play would fire in addition to the one
    // the new play schedules.
    CancelInvoke("Play");
    return Play();
}

float SoundEffect::PlaySound(SoundEffectDefinition* definition) {
    return definition ? PlayDefinition(definition) : PlayOwnClip();
}

// The voice stays reserved, so the next play or disable still finds it and can release it.
void SoundEffect::Stop() {
    CancelInvoke("Play");
    activated = false;
}

float SoundEffect::GetMaxLength() {
    if (maxLengthCache > 0.0f) return maxLengthCache;
    if (SoundEffectDefinition* definition = soundEffectDefinition.Get()) {
        // Depth 0 marks this as the outermost call, which lets the definition include its
        // sub-definitions.
        const float fromDefinition = definition->GetMaxLength(0);
        if (fromDefinition > 0.0f) maxLengthCache = fromDefinition;
        return fromDefinition;
    }
    float length = 0.0f;
    if (!clips.empty()) {
        for (const auto& clip : clips)
            if (clip && clip->GetLength() > length) length = clip->GetLength();
    } else if (audioSource && audioSource->clip) {
        length = audioSource->clip->GetLength();
    }
    // A lower pitch plays the clip slower.
    const float lowestPitch = pitchRange.Min();
    // Two clips of 2 and 3 seconds with a lowest pitch of 0.5 give 3 / 0.5 = 6 seconds. The test
    // keeps a zero pitch out of the division.
    if (lowestPitch > 0.0f) length /= lowestPitch;
    // A length of 0 is not kept, so clips assigned later still count. After a positive answer,
    // changes to the clips or the pitch range go unnoticed.
    if (length > 0.0f) maxLengthCache = length;
    return length;
}

void SoundEffect::BlendVolume(const float target, const float duration) {
    volumeTarget = target;
    if (duration <= 0.0f) {
        volume = target;
        return;
    }
    // The rate is unsigned because MoveTowards finds the direction itself. Going from 1 to 0.25
    // over 3 seconds gives 0.25 per second.
    volumeBlendSpeed = std::fabs(target - volume) / duration;
}

SoundEffectInstance* SoundEffect::HeldVoice() const { return soundEffectInstance.Get(); }

// playWhen holds a single moment, so at most one of the two attempts plays. A component set to
// OnInput sounds on the press and again on the release.
void SoundEffect::OnInputDown(UIElementInputData* /*input*/) {
    AttemptPlay(PlayWhen::OnInputDown);
    AttemptPlay(PlayWhen::OnInput);
}

void SoundEffect::OnInputUp(UIElementInputData* /*input*/) {
    AttemptPlay(PlayWhen::OnInputUp);
    AttemptPlay(PlayWhen::OnInput);
}

void SoundEffect::Awake() {
    engine::GameObject* own = GetGameObject();
    if (!sourceObject) {
        if (audioSource) {
            engine::Log::Warning("obsolete. set sourceObject directly", own);
            sourceObject = audioSource->GetGameObject();
        } else {
            sourceObject = own;
        }
    }
    // A definition brings its own clips, so the parents are searched for a source only when there
    // is none.
    if (!soundEffectDefinition && findAudioSource && !audioSource) {
        engine::Log::Warning(own->GetName() + " SoundEffect AudioSource in parents", own);
        audioSource = GetComponentInParent<engine::AudioSource>();
    }
    if (!menu && (playWhen == PlayWhen::MenuTransitionOn || playWhen == PlayWhen::MenuTransitionOff)) {
        engine::Log::Warning(own->GetName() + " SoundEffect UIMenu", own);
        menu = GetComponent<UIMenu>();
    }
    if (UIMenu* owner = menu.Get()) {
        owner->onActivated.Add(this, &SoundEffect::OnMenuActivated);
        owner->onTransitionOff.Add(this, &SoundEffect::OnMenuTransitionOff);
        // The public menu field may point elsewhere by the time of OnDestroy, so the menu that
        // really got the handlers is remembered for their removal.
        subscribedMenu = owner;
    }
}

void SoundEffect::Start() {
    AttemptPlay(PlayWhen::OnStart);
    // This follows the OnStart play, so the source's own volume replaces the base which that play
    // has just set.
    if (audioSource && !soundEffectDefinition) volume = volumeTarget = audioSource->volume;
    started = true;
    EnableStep();
}

void SoundEffect::OnEnable() {
    // The first enable waits for Start, so OnEnable sounds once for it.
    if (started) EnableStep();
}

void SoundEffect::OnDisable() {
    // A component limited to one play may sound again after its next enable.
    playcount = 0;
    // A replay after the voice is let go would reserve a voice no later disable releases.
    CancelInvoke("Play");
    // Passing false stops a looping voice but lets a one-shot ring out.
    LetGo(false);
}

void SoundEffect::OnDestroy() {
    if (UIMenu* owner = subscribedMenu.Get()) {
        owner->onActivated.Remove(this, &SoundEffect::OnMenuActivated);
        owner->onTransitionOff.Remove(this, &SoundEffect::OnMenuTransitionOff);
    }
}

void SoundEffect::Update() {
    SoundEffectInstance* voice = soundEffectInstance.Get();
    if (!enableUpdate || !activated || !voice) return;
    // Without speed or screen scaling, a frame does work only once the animated factor differs
    // from the value last applied.
    if (!speedVolumeScaling && !screenSpaceVolumeScaling && animationVolumeScalar == lastAnimationVolumeScalar) return;
    const float delta = engine::Time::DeltaTime();
    if (speedVolumeScaling && velocityVolumeScale.Length() > 0) {
        const engine::Vector3 position = GetTransform()->GetPosition();
        // Distance moved since the last pass times the inverse frame time gives units per second:
        // 0.1 units at an inverse of 60 is a speed of 6.
        const float speed = engine::Vector3::Distance(position, lastPosition) * TimeController::inverseDeltaTime;
        lastPosition = position;
        // The step limit smooths sudden speed changes. With a blend speed of 1 and a delta of
        // 0.02, the scale moves by at most 0.02 this frame.
        currentVelocityVolumeScale = engine::Mathf::MoveTowards(
            currentVelocityVolumeScale, velocityVolumeScale.Evaluate(speed), speedVolumeBlendSpeed * delta);
    }
    if (screenSpaceVolumeScaling && cam) {
        const float outside = CameraExtensions::OutsideViewportFactor(cam.Get(), voice->GetTransform()->GetPosition());
        // The bounds are reversed so that the scale falls with distance: 0 outside gives 1, 0.1
        // gives 0.75, and 0.4 or more gives 0.
        onScreenVolumeScale = engine::Mathf::InverseLerp(kOffScreenSilent, 0.0f, outside);
    }
    volume = engine::Mathf::MoveTowards(volume, volumeTarget, volumeBlendSpeed * delta);
    ApplyVolume();
}

void SoundEffect::OnWillRenderObject(engine::Camera* camera) {
    if (!camera || camera != cam.Get()) return;
    const int64_t frame = engine::Time::FrameCount();
    // Only a gap in visibility counts as becoming visible. If last seen in frame 10, frame 11
    // stays silent but frame 12 plays.
    if (lastVisible + 1 < frame) AttemptPlay(PlayWhen::OnVisible);
    lastVisible = frame;
}

void SoundEffect::OnCollisionEnter(const engine::Collision& collision) {
    // The scale must be stored before the attempt below, because PlayOwnClip reads it while
    // starting the voice. It stays in force until another impact replaces it.
    if (collisionImpactSpeedVolumeScale.Length() > 0)
        collisionVolumeScale = collisionImpactSpeedVolumeScale.Evaluate(collision.relativeVelocity.Magnitude());
    AttemptPlay(PlayWhen::OnCollision);
}

void SoundEffect::EnableStep() {
    AttemptPlay(PlayWhen::OnEnable);
    const HeroCamera* heroCamera = HeroCamera::Instance();
    // Looked up again on each enable. Without a hero camera cam is null, so OnVisible never
    // triggers and the on-screen scale keeps its last value.
    cam = heroCamera ? heroCamera->cameraNode.Get() : nullptr;
}

void SoundEffect::OnMenuActivated(TransitionType /*type*/) { AttemptPlay(PlayWhen::MenuTransitionOn); }

void SoundEffect::OnMenuTransitionOff(TransitionType /*type*/) { AttemptPlay(PlayWhen::MenuTransitionOff); }

float SoundEffect::PlayDefinition(SoundEffectDefinition* definition) {
    if (soundEffectInstance && reserved) {
        SoundEffectInstance* held = soundEffectInstance.Get();
        reserved = false;
        // Release precedes Stop because a voice drops its definition and owner in Stop only when
        // it is no longer reserved. A voice that does not loop is left to finish under the new
        // one.
        held->Release();
        if (held->definition && held->definition->loop) held->Stop();
        soundEffectInstance = nullptr;
    }
    SoundEffectInstance* voice = SoundEffectManager::Play(definition, sourceObject.Get(), 0.0f, 0);
    // Leaving here skips the repeat timer, so a play that gets no voice also ends the chain of
    // repeats.
    if (!voice) return 0.0f;
    Hold(voice);
    // The voice already carries the volume drawn from the definition, and this becomes the base
    // for later scaling.
    volume = volumeTarget = voice->Volume();
    ApplyVolume();
    if (definition->repeat) {
        float wait = definition->repeatDelay.RandomRange();
        if (wait <= 0.0f) {
            engine::Log::Warning("repeat delay not set", definition);
            wait = definition->delay.RandomRange();
        }
        // The wait runs from the start of this play, not from the end of its sound, and is drawn
        // anew each time. A repeat passes the play-count rule again, so with canPlayMultipleTimes
        // off it returns 0 and the chain ends.
        Invoke("Play", wait);
    }
    return voice->Length;
}

float SoundEffect::PlayOwnClip() {
    engine::AudioClip* clip = nullptr;
    std::vector<engine::AudioClip*> usable;
    // Empty slots are dropped first, so the random pick cannot land on one.
    for (const auto& entry : clips)
        if (entry) usable.push_back(entry.Get());
    if (!usable.empty())
        clip = usable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(usable.size())))];
    else if (audioSource && audioSource->clip)
        clip = audioSource->clip.Get();
    if (!clip) return 0.0f;
    volume = volumeTarget = collisionVolumeScale * currentVelocityVolumeScale;
    // The old voice is stopped even if it does not loop, so own clips do not overlap. Coming after
    // the clip check, it leaves that voice alone when there is nothing new to play.
    LetGo(true);
    SoundEffectInstance* voice = SoundEffectManager::Play(clip, sourceObject.Get());
    if (!voice) return 0.0f;
    Hold(voice);
    voice->Output(output.Get());
    voice->Volume(volume * onScreenVolumeScale);
    return voice->Length;
}

void SoundEffect::Hold(SoundEffectInstance* voice) {
    soundEffectInstance = voice;
    voice->Reserve();
    reserved = true;
    // A volume of 0 or more is further than kVolumeStep from -1, so the first ApplyVolume for a
    // new voice does write.
    lastVolume = -1.0f;
}

void SoundEffect::LetGo(const bool stopAlways) {
    SoundEffectInstance* held = soundEffectInstance.Get();
    // The flag makes a second call do nothing, so one reservation is released once.
    if (!held || !reserved) return;
    reserved = false;
    held->Release();
    const engine::AudioSource* first = held->AudioSources.empty() ? nullptr : held->AudioSources.front().Get();
    if (stopAlways || (first && first->loop)) held->Stop();
    soundEffectInstance = nullptr;
}

void SoundEffect::ApplyVolume() {
    SoundEffectInstance* voice = soundEffectInstance.Get();
    if (!voice) return;
    const float applied = onScreenVolumeScale * volume * currentVelocityVolumeScale * animationVolumeScalar;
    // lastVolume moves only on a write, so small changes add up until they matter: from 0.50, a
    // result of 0.47 is skipped and 0.44 is written.
    if (std::fabs(applied - lastVolume) < kVolumeStep) return;
    voice->Volume(applied);
    lastVolume = applied;
    lastAnimationVolumeScalar = animationVolumeScalar;
}

}  // namespace zorvik
