#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

// Spawns an effect at its spawn transform, or at the step, and ends.
class SequencedEffect : public LevelSequence {
public:
    SequencedEffect();
    SequencedEffect(const SequencedEffect& other);

    void Spawn(LevelSequence* sequence);
    std::string EditorLabel() const;

    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::Transform> spawnTransform;
};

}  // namespace zorvik
