#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace zorvik {

// Changes the physics gravity, leaving the reference gravity the gravity scale measures against,
// and ends.
class SequencedGravity : public LevelSequence {
public:
    SequencedGravity();
    SequencedGravity(const SequencedGravity& other);

    void ChangeGravity(LevelSequence* sequence);
    std::string EditorLabel() const;

    engine::Vector3 gravity;
};

}  // namespace zorvik
