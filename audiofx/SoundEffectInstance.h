#pragma once

#include <vector>

#include "audiofx/SoundEffectDefinition.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

// One voice of the sound pool: its own object with one source, or five for definitions with
// sub-sounds. A caller may reserve the voice it was given to change or stop its sound later. The
// source object and its transform are weak: a destroyed source reads as gone.
class SoundEffectInstance : public engine::Behaviour {
public:
    using AttachType = SoundEffectDefinition::AttachType;

    // Kept by a caller: stays active and awake until released.
    void Reserve() { reserved = true; }
    void Release() { reserved = false; }
    // Unless reserved, forgets what it played; then stops and disables every active source.
    void Stop();
    // Wakes the voice and restarts its active sources.
    void Play(bool reserve);

    float Volume() const;
    void Volume(float value);
    float Pitch() const;
    void Pitch(float value);
    engine::AudioMixerGroup* Output() const;
    void Output(engine::AudioMixerGroup* group);
    engine::AudioSource* AudioSource() const;
    bool IsPlaying() const;
    // Reserved, playing, or within 2 frames / 0.1 s of game time of its start.
    bool IsActive() const;

    // Starts the definition (its clip and up to four sub-sounds) after its own delay plus playDelay.
    void PlayStandard(SoundEffectDefinition* newDefinition, engine::GameObject* newSourceObject, float playDelay);
    // Starts a bare clip with the settings of settingsDefinition.
    void PlayStandard(engine::AudioClip* clip, SoundEffectDefinition* settingsDefinition,
                      engine::GameObject* newSourceObject, float playDelay);

    int activeAudioSourceCount = 0;
    std::vector<engine::Ref<engine::AudioSource>> AudioSources;
    engine::Ref<SoundEffectDefinition> definition;
    engine::Ref<engine::GameObject> sourceObject;
    engine::Ref<engine::Transform> sourceTransform;
    float Length = 0.0f;
    float startTime = -100.0f;
    int startFrame = -100;
    AttachType attachType = AttachType::Attached;
    bool reserved = false;

private:
    void Clear();
    void TakeSource(engine::GameObject* newSourceObject);
    // Rewinds and starts at once, silent for the restart so no click of the old sound is heard.
    static void StartNow(engine::AudioSource* source);
    static void StartAfter(engine::AudioSource* source, float delay);
};

}  // namespace zorvik
