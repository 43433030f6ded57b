#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace engine {
class AnimationClip;
}  // namespace engine

namespace zorvik {

class BriefingCompanion;

// Plays a clip on the briefing companion; it ends at once, or when its children or its parent end it.
class SequencedBriefingCompanionAnimation : public LevelSequence {
public:
    SequencedBriefingCompanionAnimation();
    SequencedBriefingCompanionAnimation(const SequencedBriefingCompanionAnimation& other);

    using LevelSequence::EndSequence;
    void StartAnimation(LevelSequence* sequence);
    // For bindings set on the step: ends it unless it has ended.
    void EndSequence(LevelSequence* sequence);
    std::string EditorLabel() const;

    engine::Ref<BriefingCompanion> companion;
    engine::Ref<engine::AnimationClip> clip;
    bool endSequenceImmediately = false;
};

}  // namespace zorvik
