#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace engine {
class Object;
}  // namespace engine

namespace zorvik {

// Plays a foley sound and a voice line on the hero (a voice line already playing is not cut
// short), and ends, also without a hero.
class SequencedHeroSound : public LevelSequence {
public:
    SequencedHeroSound();
    SequencedHeroSound(const SequencedHeroSound& other);

    void StartSound(LevelSequence* sequence);
    std::string EditorLabel() const;

    // Clips or sound definitions.
    engine::Ref<engine::Object> voiceSound;
    engine::Ref<engine::Object> foleySound;
};

}  // namespace zorvik
