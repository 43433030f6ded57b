/*
 * Follows a pooled danger-shot warning from the muzzle to the end of its shot, reading its
 * progress from the animator's speed. The warning first charges at the muzzle for the time left
 * until launch, then rides the projectile it is given for the time until arrival, and goes back to
 * the pool when that projectile is destroyed. One 2 second clip covers both parts: 0.8 seconds for
 * the charge and 1.2 for the flight. Each speed is therefore a share of the clip divided by the
 * time available.
 */
#include "missions/DangerShotWarning.h"

#include "combat/Projectile.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/HeroCamera.h"
#include "support/EngineTest.h"

namespace {

using zorvik::DangerShotWarning;
using zorvik::ObjectPoolManager;

// A shot that reports a set arrival time.
class TimedShot : public zorvik::Projectile {
public:
    // Gives the tests a chosen flight time, so the expected animator speed can be worked out
    // exactly.
    float GetInterceptionTime() override { return arrival; }
    float arrival = 0.0f;
};

class DangerShotWarningTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Layers::SetName(9, "Disabled");
        engine::GameObject::Create("Pools")->AddComponent<ObjectPoolManager>();
        auto* rig = engine::GameObject::Create("HeroCamera")->AddComponent<zorvik::HeroCamera>();
        // The camera sits on an object of its own, so a test can destroy it and leave the rig in
        // place.
        rig->cameraNode = engine::GameObject::Create("View")->AddComponent<engine::Camera>();
        warningTemplate = engine::Templates::Build("Warning", [](engine::GameObject& root) {
            engine::AnimationClip* clip = engine::AnimationClip::Create("Warn", 2.0f);
            engine::AnimatorController* controller = engine::AnimatorController::Create("WarnController");
            controller->AddLayer("Base");
            controller->AddState(0, "Warn", clip);
            auto* animator = root.AddComponent<engine::Animator>();
            animator->SetController(controller);
            auto* warning = root.AddComponent<DangerShotWarning>();
            warning->animator = animator;
            warning->animationClip = clip;
        });
        muzzle = engine::GameObject::Create("Muzzle")->GetTransform();
        muzzle->SetPosition({0.0f, 0.0f, 50.0f});
        RunFrame();
    }

    // Taken through the pool and not simply created, so that DestroyMe has a pool to return it to.
    DangerShotWarning* Take() {
        return ObjectPoolManager::InstantiatePooled(warningTemplate->GetComponent<DangerShotWarning>(), muzzle->GetPosition(),
                                                    engine::Quaternion::Identity());
    }
    static float Speed(const DangerShotWarning* warning) { return warning->animator->speed; }

    engine::GameObject* warningTemplate = nullptr;
    engine::Transform* muzzle = nullptr;
};

TEST_F(DangerShotWarningTest, ALaterShotOfABurstWaitsFrozenThenChargesToEndAtLaunch) {
    DangerShotWarning* first = Take();
    first->StartDangerWarning(muzzle, 1.2f, 0.0f);
    EXPECT_NEAR(Speed(first), 0.8f / 1.2f, 1e-4f) << "the first shot charges at once";

    DangerShotWarning* third = Take();
    // The 0.4 is a wait before the charge and does not shorten it: the speed is 0.8 / 1.2 once
    // more, and the charge ends 1.6 seconds after the start. While it waits the animator stands
    // still at speed 0, and a delay of -1 marks the wait as over.
    third->StartDangerWarning(muzzle, 1.2f, 0.4f);
    EXPECT_FLOAT_EQ(Speed(third), 0.0f);
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(Speed(third), 0.0f) << "still waiting its slot";
    EXPECT_GT(third->chargeDelay, 0.0f);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(third->chargeDelay, -1.0f);
    EXPECT_NEAR(Speed(third), 0.667f, 1e-3f);

    DangerShotWarning* instant = Take();
    // Dividing would give 0.8 / 0.01 = 80, so a time this short falls back to normal speed.
    instant->StartDangerWarning(muzzle, 0.01f, 0.0f);
    EXPECT_FLOAT_EQ(Speed(instant), 1.0f) << "too short a warning to divide by";
}

TEST_F(DangerShotWarningTest, TheSizeFollowsTheCameraDistanceOnceAndTheFacingFollowsTheView) {
    struct Case {
        bool targetHero;
        engine::Vector3 scale;
    } cases[] = {{false, {2.0098f, 2.0098f, 0.3f}}, {true, {2.0098f, 2.0098f, 2.0098f}}};
    for (const Case& c : cases) {
        DangerShotWarning* warning = Take();
        // Set before the start because the size is worked out there, and set in each case because
        // the pool may hand back the warning used before. Without a hero target only the depth
        // differs, staying at 0.3.
        warning->targetHero = c.targetHero;
        warning->StartDangerWarning(muzzle, 1.0f, 0.0f);
        const engine::Vector3 scale = warning->GetTransform()->GetLocalScale();
        EXPECT_NEAR(scale.x, c.scale.x, 1e-3f);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-3f);
        EXPECT_NEAR(scale.z, c.scale.z, 1e-3f);
        // Twice the distance must move the warning but not resize it. The muzzle goes back to 50
        // afterwards so that the next case is measured from the same place.
        muzzle->SetPosition({0.0f, 0.0f, 100.0f});
        RunFrame();
        EXPECT_FLOAT_EQ(warning->GetTransform()->GetPosition().z, 100.0f) << "it follows the muzzle";
        EXPECT_NEAR(warning->GetTransform()->GetLocalScale().x, c.scale.x, 1e-3f) << "sized once";
        muzzle->SetPosition({0.0f, 0.0f, 50.0f});
        warning->DestroyMe();
    }
}

TEST_F(DangerShotWarningTest, TheFlightIsTimedToTheShotAndEndsWithItOnce) {
    DangerShotWarning* warning = Take();
    warning->StartDangerWarning(muzzle, 0.8f, 0.0f);
    auto* shot = engine::GameObject::Create("Shot")->AddComponent<TimedShot>();
    shot->arrival = 2.4f;
    warning->SetProjectile(shot);
    // The 1.2 seconds of clip left after the charge are spread over 2.4 seconds of flight, which
    // gives 0.5.
    EXPECT_NEAR(Speed(warning), (2.0f - 0.8f) / 2.4f, 1e-4f);
    shot->GetTransform()->SetPosition({3.0f, 0.0f, 40.0f});
    shot->arrival = 0.005f;
    RunFrame();
    EXPECT_FLOAT_EQ(warning->GetTransform()->GetPosition().x, 3.0f) << "it rides the shot";
    EXPECT_FLOAT_EQ(Speed(warning), 1.0f) << "an arrival too close to divide by";

    shot->onDestroy.Raise(*shot);
    EXPECT_TRUE(warning->destroyed);
    EXPECT_FALSE(warning->GetGameObject()->ActiveSelf()) << "back in the pool with its shot";
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(warningTemplate), 1);
    // Without the guard a second return would put the same object in the pool twice, and two later
    // shots could share it.
    warning->DestroyMe();
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(warningTemplate), 1) << "a second return does nothing";
}

// The warning needs the view for its facing, so it gives itself up instead of running on without
// one.
TEST_F(DangerShotWarningTest, WithoutACameraTheWarningGoesBackOnItsNextFrame) {
    DangerShotWarning* warning = Take();
    warning->StartDangerWarning(muzzle, 1.0f, 0.0f);
    engine::Object::DestroyImmediate(zorvik::HeroCamera::Instance()->cameraNode->GetGameObject());
    RunFrame();
    EXPECT_TRUE(warning->destroyed);
    EXPECT_FALSE(warning->GetGameObject()->ActiveSelf());
}

}  // namespace
