#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace zorvik {

class TargetPositionBlender;

// Sets the chosen axes of a position blender and ends, at once or when the blend has run.
class SequencedTargetPositionBlender : public LevelSequence {
public:
    SequencedTargetPositionBlender();
    SequencedTargetPositionBlender(const SequencedTargetPositionBlender& other);

    void StartBlend(LevelSequence* sequence);
    void EndSequencedBlend();
    std::string EditorLabel() const;

    engine::Ref<TargetPositionBlender> targetPositionBlender;
    engine::Vector3 target;
    float blendTime = 5.0f;
    bool relativeToCurrentTarget = false;
    bool xBlend = false;
    bool yBlend = false;
    bool zBlend = false;
    bool endSequenceImmediately = true;
};

}  // namespace zorvik
