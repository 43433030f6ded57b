#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace engine {
class AnimationClip;
class Animator;
class GameObject;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;
class SoundEffectInstance;

// Cross-fades a state machine to a clip's state (or a named one) with its start, loop and end
// sounds; it ends at once or when the clip has played, and completes when the clip has played.
class SequencedAnimation : public LevelSequence {
public:
    SequencedAnimation();
    SequencedAnimation(const SequencedAnimation& other);

    void StartAnimation(LevelSequence* sequence);
    void CompleteSequencedAnimation();
    void EndSequencedAnimation();
    // Also records the clip's played length in sequenceLength.
    std::string EditorLabel();

    void OnDestroy() override;

    engine::Ref<engine::Animator> animator;
    bool endSequenceImmediately = true;
    engine::Ref<engine::GameObject> searchChildrenForAnimator;
    engine::Ref<SoundEffectDefinition> startSound;
    engine::Ref<SoundEffectDefinition> loopSound;
    engine::Ref<SoundEffectDefinition> endSound;
    std::string stateName;
    float length = 1.0f;
    engine::Ref<engine::AnimationClip> clip;
    float startTimeNormalise = 0.0f;
    float clipPlaybackSpeed = 1.0f;
    float crossfadeDuration = 0.0f;
    int layer = 0;
    bool forceSample = false;
    float sequenceLength = 0.0f;

    // Runtime: the reserved voice of the loop sound.
    engine::Ref<SoundEffectInstance> loopSource;

private:
    void ReleaseLoop();
};

}  // namespace zorvik
