#pragma once

namespace engine {
class AudioSource;
class GameObject;
class Object;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;

// Plays or sets up any audio source from a clip or a sound definition.
class AudioSourceExtensions {
public:
    // Starts the clip, or the definition's next clip with its settings; returns the seconds it plays
    // (length over pitch), 0 when nothing plays.
    static float Play(engine::AudioSource* source, engine::Object* clipOrDefinition);
    // A new source on the object, silent on wake, set up from the definition (the default settings
    // when none is given).
    static engine::AudioSource* AddAudioSource(engine::GameObject* object, SoundEffectDefinition* defaultSettings);
    static engine::AudioSource* AddAudioSource(engine::GameObject* object);
};

}  // namespace zorvik
