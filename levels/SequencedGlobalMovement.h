#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace zorvik {

// Blends the world-scroll movement to a new vector and ends.
class SequencedGlobalMovement : public LevelSequence {
public:
    SequencedGlobalMovement();
    SequencedGlobalMovement(const SequencedGlobalMovement& other);

    void StartChangeBlend(LevelSequence* sequence);
    std::string EditorLabel() const;

    engine::Vector3 globalMovement;
    float blendTime = 1.0f;
};

}  // namespace zorvik
