#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Animator;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;

// One node of the survival progress row: its level counter, its bar and the connector bar to the
// node before it, whose fills its clips animate, and the sounds its clips call.
class SurvivalLevelNode : public engine::Behaviour {
public:
    // Filled before the current level, selected at it, unfilled after it; node 0 has no connector.
    // Returns the played clip's length.
    float SetLevelIndex(int levelIndex, int currentLevel, int levelCount);
    // Plays a clip by its name and returns its length; 0 without one.
    float Play(const engine::AnimationClip* clip);
    // Called by the node's clips. The completion sounds higher on later nodes.
    void PlayCompletedSound();
    void PlaySelectedSound();
    void PlayFailedSound();

    // The bars follow their animated fills after each frame.
    void LateUpdate() override;

    engine::Ref<engine::RichText> levelCounter;
    engine::Ref<engine::Renderer> connector;
    engine::Ref<engine::Renderer> background;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> completeAnimation;
    engine::Ref<engine::AnimationClip> selectedAnimation;
    engine::Ref<engine::AnimationClip> failedAnimation;
    engine::Ref<engine::AnimationClip> defaultFilled;
    engine::Ref<engine::AnimationClip> defaultSelected;
    engine::Ref<engine::AnimationClip> defaultUnfilled;
    engine::Ref<engine::AnimationClip> connectorFillClip;
    engine::Ref<SoundEffectDefinition> completeSound;
    engine::Ref<SoundEffectDefinition> selectedSound;
    engine::Ref<SoundEffectDefinition> failedSound;

    // Animated, 0 to 1.
    float connectorFill = 0.0f;
    float backgroundFill = 0.0f;

    int levelCount = 0;
    int levelIndex = 0;
};

}  // namespace zorvik
