#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AnimationClip;
class Animator;
class Camera;
}  // namespace engine

namespace zorvik {

class LevelDefinition;

// The road from launch to the first menu: plays the splash, loads the initialisation scene beside
// itself, loads the save, and then starts the tutorial on a first run or opens the main menu.
class SplashScreenController : public engine::Behaviour {
public:
    void Start() override;

    // Scene data.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> splashOnAnimation;
    engine::Ref<engine::AnimationClip> splashOffAnimation;
    engine::Ref<engine::AnimationClip> splashIntroAnimation;
    engine::Ref<engine::Camera> splashCamera;
    engine::Ref<LevelDefinition> tutorialLevelDefinition;

private:
    engine::Task SplashSequence();
    // Plays a clip from its start on layer 0 and gives its length (0 without clip or animator).
    float PlayClip(const engine::AnimationClip* clip);
    // Counts game time down frame by frame.
    static engine::Task WaitGameSeconds(float seconds);
};

}  // namespace zorvik
