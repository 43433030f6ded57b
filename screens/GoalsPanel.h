#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Animator;
class RichText;
}  // namespace engine

namespace zorvik {

// The tally screen's goals panel: scene references only; scene data decides how it is shown.
class GoalsPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> onAnimation;
    engine::Ref<engine::AnimationClip> offAnimation;
    engine::Ref<engine::AnimationClip> goalAwarded;
    engine::Ref<engine::RichText> goalDescription;
};

}  // namespace zorvik
