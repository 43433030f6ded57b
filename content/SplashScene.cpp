// Build scene 0: the splash camera and the splash controller with its three clips, and the tutorial
// level's record, which it starts on a first run.
#include "core/save/Constants.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "core/startup/SplashScreenController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Resources.h"
#include "levels/LevelDefinition.h"

namespace {

using zorvik::Scene;
using zorvik::SceneHelper;

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.SplashScene", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::SceneManager::Register(SceneHelper::Name(Scene::SplashScene), [](engine::Scene&) {
        engine::GameObject* cameraObject = engine::GameObject::Create("SplashCamera");
        cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = cameraObject->AddComponent<engine::Camera>();

        engine::AnimationClip* on = engine::AnimationClip::Create("SplashOn", 1.0f);
        engine::AnimationClip* off = engine::AnimationClip::Create("SplashOff", 0.5f);
        engine::AnimationClip* intro = engine::AnimationClip::Create("SplashIntro", 1.0f);
        engine::AnimatorController* controller = engine::AnimatorController::Create("SplashController");
        for (engine::AnimationClip* clip : {on, off, intro}) controller->AddState(clip->GetName(), clip);

        engine::GameObject* splash = engine::GameObject::Create("Splash");
        auto* animator = splash->AddComponent<engine::Animator>();
        animator->SetController(controller);
        auto* sequence = splash->AddComponent<zorvik::SplashScreenController>();
        sequence->animator = animator;
        sequence->splashOnAnimation = on;
        sequence->splashOffAnimation = off;
        sequence->splashIntroAnimation = intro;
        sequence->splashCamera = camera;
        sequence->tutorialLevelDefinition = engine::Resources::Load<zorvik::LevelDefinition>(
            std::string(zorvik::Constants::ResourceFolders::LevelDefinitions) + "/" + SceneHelper::Name(Scene::Beach01));
    });
}, -100};

}  // namespace
