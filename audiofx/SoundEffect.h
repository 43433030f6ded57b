#pragma once

#include <vector>

#include "audiofx/PlayWhen.h"
#include "audiofx/SoundEffectDefinition.h"
#include "core/util/MinMaxValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/menus/UIMenuManager.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace zorvik {

class SoundEffectInstance;
class UIElementInputData;
class UIMenu;

// A sound carried by a scene object: it plays its definition (or one of its own clips) when its
// moment comes, holds the one reserved voice it got until its next play or its disable, replays on
// the definition's repeat timer and shapes the voice's volume by speed, screen position and an
// animated factor.
class SoundEffect : public engine::Behaviour {
public:
    using TransitionType = UIMenuManager::TransitionType;

    // The play-count rule, then PlaySound with the definition; the voice's length or 0.
    float Play();
    // Plays only at the component's own moment, cancelling pending repeats first.
    float AttemptPlay(PlayWhen moment);
    // A definition, or without one an own clip; the voice's length or 0.
    float PlaySound(SoundEffectDefinition* definition);
    // Clip-event forms of PlaySound.
    void PlaySoundEffect(SoundEffectDefinition* definition) { PlaySound(definition); }
    void PlayProxyClip(SoundEffectDefinition* definition) { PlaySound(definition); }
    // Cancels pending repeats and ends the volume shaping; the held voice plays on.
    void Stop();
    // Seconds from a play until the sound ends; the first positive answer is kept.
    float GetMaxLength();
    // At once for a duration of 0 or less, else at a steady rate over the duration.
    void BlendVolume(float target, float duration);

    SoundEffectInstance* HeldVoice() const;

    // UI input messages.
    void OnInputDown(UIElementInputData* input);
    void OnInputUp(UIElementInputData* input);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnWillRenderObject(engine::Camera* camera) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<SoundEffectDefinition> soundEffectDefinition;
    std::vector<engine::Ref<engine::AudioClip>> clips;
    engine::Ref<engine::AudioMixerGroup> output;
    MinMaxValue pitchRange{1.0f, 1.0f};
    bool screenSpaceVolumeScaling = true;
    bool speedVolumeScaling = false;
    float speedVolumeBlendSpeed = 1.0f;
    engine::AnimationCurve velocityVolumeScale;
    engine::AnimationCurve collisionImpactSpeedVolumeScale;
    engine::Ref<SoundEffectInstance> soundEffectInstance;
    engine::Ref<engine::AudioSource> audioSource;
    bool findAudioSource = false;
    PlayWhen playWhen = PlayWhen::OnStart;
    bool canPlayMultipleTimes = true;
    bool activated = false;
    int playcount = 0;
    float collisionVolumeScale = 1.0f;
    float currentVelocityVolumeScale = 1.0f;
    int64_t lastVisible = -1;
    float maxLengthCache = -1.0f;
    engine::Ref<engine::Camera> cam;
    engine::Ref<UIMenu> menu;
    engine::Ref<engine::GameObject> sourceObject;
    bool started = false;
    bool reserved = true;
    float volumeTarget = 1.0f;
    float volumeBlendSpeed = 1.0f;
    float animationVolumeScalar = 1.0f;
    float lastAnimationVolumeScalar = 0.0f;
    float onScreenVolumeScale = 1.0f;
    float volume = 1.0f;
    float lastVolume = -1.0f;
    engine::Vector3 lastPosition;
    bool enableUpdate = true;

private:
    void EnableStep();
    void OnMenuActivated(TransitionType type);
    void OnMenuTransitionOff(TransitionType type);
    float PlayDefinition(SoundEffectDefinition* definition);
    float PlayOwnClip();
    // Takes a fresh voice: reserved by this component, with no volume applied to it yet.
    void Hold(SoundEffectInstance* voice);
    // Unreserves and forgets the held voice; stops it when `stop` says so for that voice.
    void LetGo(bool stopAlways);
    void ApplyVolume();

    engine::Ref<UIMenu> subscribedMenu;
};

}  // namespace zorvik
