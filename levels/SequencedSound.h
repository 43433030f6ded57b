#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace engine {
class AudioSource;
class GameObject;
class Object;
}  // namespace engine

namespace zorvik {

// Plays a sound at its source object, the step's own object when none is set, and ends.
class SequencedSound : public LevelSequence {
public:
    SequencedSound();
    SequencedSound(const SequencedSound& other);

    void StartSound(LevelSequence* sequence);
    std::string EditorLabel() const;

    engine::Ref<engine::GameObject> sourceObject;
    // A clip or a sound definition.
    engine::Ref<engine::Object> soundDefinition;
    // Obsolete: older scenes name the source by its audio source.
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace zorvik
