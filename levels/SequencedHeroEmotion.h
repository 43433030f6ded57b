#pragma once

#include <cstdint>
#include <string>

#include "levels/LevelSequence.h"

namespace zorvik {

enum class HeroEmotion : int32_t { Excitement = 0, Scream = 1, Confused = 2, Effort = 3, Chickens = 4 };

// Makes the hero pull a face and shout, and ends, also without a hero.
class SequencedHeroEmotion : public LevelSequence {
public:
    SequencedHeroEmotion();
    SequencedHeroEmotion(const SequencedHeroEmotion& other);

    void StartSound(LevelSequence* sequence);
    std::string EditorLabel() const;

    HeroEmotion heroEmotion = HeroEmotion::Excitement;
};

}  // namespace zorvik
