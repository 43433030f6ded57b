#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Animator;
class GameObject;
class RichText;
}  // namespace engine

namespace zorvik {

// One node of the survival progress row: its clips, played by name on its animator, the connector to
// the node before it and its level counter.
class SurvivalLevelNode : public engine::Behaviour {
public:
    // Filled before the current level, selected at it, unfilled after it; node 0 has no connector.
    // Returns the played clip's length.
    float SetLevelIndex(int levelIndex, int currentLevel, int levelCount);
    // Plays a clip by its name and returns its length; 0 without one.
    float Play(const engine::AnimationClip* clip);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> defaultAnimation;
    engine::Ref<engine::AnimationClip> filledAnimation;
    engine::Ref<engine::AnimationClip> selectedAnimation;
    engine::Ref<engine::AnimationClip> completeAnimation;
    engine::Ref<engine::AnimationClip> failedAnimation;
    engine::Ref<engine::AnimationClip> connectorFillClip;
    engine::Ref<engine::GameObject> connector;
    engine::Ref<engine::RichText> levelCounter;
};

}  // namespace zorvik
