#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

// Activates an object and ends.
class SequencedShowObject : public LevelSequence {
public:
    SequencedShowObject();
    SequencedShowObject(const SequencedShowObject& other);

    void Show(LevelSequence* sequence);
    std::string EditorLabel() const;

    engine::Ref<engine::GameObject> hideObject;
};

}  // namespace zorvik
