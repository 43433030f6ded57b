/*
 * Declares a sequence step that switches off one scene object when it starts.
 */
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

// Deactivates an object and ends.
class SequencedHideObject : public LevelSequence {
public:
    SequencedHideObject();
    SequencedHideObject(const SequencedHideObject& other);

    void Hide(LevelSequence* sequence);
    std::string EditorLabel() const;

    // May be null: the step then hides nothing and still ends.
    engine::Ref<engine::GameObject> hideObject;
};

}  // namespace zorvik
