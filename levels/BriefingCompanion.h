#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "levels/Companion.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

namespace zorvik {

// Where the companion stands in a briefing: on its first frame it puts the current companion's
// model for its kind of briefing there (the default companion's when none is chosen yet).
class BriefingCompanion : public engine::Behaviour {
public:
    void Start() override;

    // Cross-fades the model to the state named after the clip, in seconds.
    void PlayAnimation(engine::AnimationClip* clip, float crossfadeDuration);
    // For animation events of the companion's clips.
    void PlayTalkSound();

    engine::Ref<engine::AnimationClip> defaultAnimationClip;
    engine::Ref<Companion> defaultCompanion;
    CompanionType companionType = CompanionType::Briefing;

    // Runtime: the spawned model's state machine.
    engine::Ref<engine::Animator> companionAnimator;
};

}  // namespace zorvik
