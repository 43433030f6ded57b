#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

// Blows a structure apart: every rigid body under its root becomes physical and is thrown from
// the step's position, whatever its mass; then the step ends.
class SequencedExplodingStructure : public LevelSequence {
public:
    SequencedExplodingStructure();
    SequencedExplodingStructure(const SequencedExplodingStructure& other);

    void Explode(LevelSequence* sequence);
    std::string EditorLabel() const;

    engine::Ref<engine::GameObject> structureRoot;
    float explosionForce = 0.0f;
    float explosionRadias = 0.0f;
    float upwardsModifer = 0.0f;
};

}  // namespace zorvik
