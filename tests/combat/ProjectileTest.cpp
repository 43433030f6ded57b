// The projectile base and the plain bullet: the once-only return to the pool, level reset and
// relaunch, interception, the death tip, collision-effect sweeps, the smoothed visual, and the
// bullet's launch step, flight and arrival.
#include "combat/Bullet.h"

#include "ProjectileFixture.h"
#include "combat/Shootable.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "levels/LevelController.h"
#include "screens/Callout.h"
#include "screens/ContinueMenu.h"

namespace {

using engine::Vector3;
using projectile_test::FXProbe;
using zorvik::Bullet;
using zorvik::Projectile;

// Makes the handler reachable by its name as text, the way a message addresses it.
const engine::ClassRegistration<FXProbe> probeRegistration{
    "ProjectileTestFXProbe", [](auto& c) { c.Method("TriggerFXCollision", &FXProbe::TriggerFXCollision); }};

// Moves one unit along +x every physics step and counts its hooks.
class StepProjectile : public Projectile {
public:
    // One unit per step lets a test read the number of steps from x.
    void OnProjectileFixedUpdate() override {
        ++fixedSteps;
        GetTransform()->SetPosition(GetTransform()->GetPosition() + Vector3(1, 0, 0));
    }
    void OnProjectileUpdate() override { ++updates; }
    void OnProjectileLateUpdate() override { ++lateUpdates; }
    // Stays false if the event came first, since the test's own subscriber sets eventHeard and the
    // hook would then see it.
    void OnIntercepted() override { hookBeforeEvent = !eventHeard; }
    void OnPooled() override { ++pooled; }
    // Nothing in this class resets these, so an instance reused from the pool counts on from its
    // old values.
    int fixedSteps = 0, updates = 0, lateUpdates = 0, pooled = 0;
    bool hookBeforeEvent = false;
    bool eventHeard = false;
};
const engine::ClassRegistration<StepProjectile> stepRegistration{"ProjectileTestStepProjectile"};

class ProjectileBaseTest : public projectile_test::ProjectileTest {
protected:
    // A null argument means the template from SetUp. The aim runs along +z while the step hook
    // moves along +x, so x shows the steps alone.
    StepProjectile* LaunchStep(engine::GameObject* templateObject = nullptr) {
        if (!templateObject) templateObject = stepTemplate;
        return Launch<StepProjectile>(templateObject, Shot({0, 0, 0}, {0, 0, 10}, 10.0f));
    }
    void SetUp() override {
        ProjectileTest::SetUp();
        stepTemplate = Template<StepProjectile>("Step");
    }
    engine::GameObject* stepTemplate = nullptr;
};

TEST_F(ProjectileBaseTest, DestroyMeRunsOnceStopsTheHooksAndARelaunchStartsClean) {
    StepProjectile* shot = LaunchStep();
    ASSERT_NE(shot, nullptr);
    int destroyedHeard = 0;
    shot->onDestroy.Add(nullptr, [&](Projectile&) { ++destroyedHeard; });
    // This empty handler does no work of its own; it is there to be gone when HasSubscribers is
    // asked after the relaunch.
    shot->onIntercepted.Add(nullptr, [](Projectile&) {});
    RunFrames(3);
    EXPECT_GT(shot->updates, 0);
    shot->DestroyMe();
    // The second call has to find the projectile already returned. If it ran through again, the
    // event, the pool hook and the number of free instances would each show 2.
    shot->DestroyMe();
    EXPECT_EQ(destroyedHeard, 1);
    EXPECT_EQ(shot->pooled, 1);
    EXPECT_TRUE(shot->IsDestroyed());
    EXPECT_FALSE(shot->IsEnabled());
    // Speed-pooled: still active, parked on the disabled layer.
    EXPECT_TRUE(shot->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shot->GetGameObject()->GetLayer(), zorvik::LayerManager::GetDisabledLayer());
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAvailableCount(stepTemplate), 1);
    // Read after the return, so a hook that still ran in the next five frames would show as a
    // difference. The object itself stays active, so inactivity cannot be what keeps the hooks
    // quiet.
    const int updates = shot->updates, steps = shot->fixedSteps, lates = shot->lateUpdates;
    RunFrames(5);
    EXPECT_EQ(shot->updates, updates);
    EXPECT_EQ(shot->fixedSteps, steps);
    EXPECT_EQ(shot->lateUpdates, lates);

    StepProjectile* again = LaunchStep();
    // The pool holds one free instance and must hand out that one. The checks below therefore look
    // at state cleared from a used projectile, not at a fresh one.
    ASSERT_EQ(again, shot);
    EXPECT_FALSE(again->IsDestroyed());
    EXPECT_TRUE(again->IsEnabled());
    EXPECT_FALSE(again->onDestroy.HasSubscribers());
    EXPECT_FALSE(again->onIntercepted.HasSubscribers());
    EXPECT_EQ(again->launchPosition, Vector3(0, 0, 0));
    // Any x left over from the steps of the first flight would show here.
    EXPECT_EQ(again->fixedPosition, Vector3(0, 0, 0));
}

TEST_F(ProjectileBaseTest, LevelResetReturnsAFlyingProjectileAndDeactivatesIt) {
    // All three are launched before any goes back, so the pool has to make three separate
    // instances, one for each state the reset can meet: flying, returned but active, and returned
    // and inactive.
    StepProjectile* flying = LaunchStep();
    StepProjectile* returned = LaunchStep();
    StepProjectile* parked = LaunchStep();
    returned->DestroyMe();
    parked->DestroyMe();
    parked->GetGameObject()->SetActive(false);
    ASSERT_TRUE(flying != returned && returned != parked);
    zorvik::LevelController::onLevelReset.Raise();
    EXPECT_TRUE(flying->IsDestroyed());
    EXPECT_EQ(flying->pooled, 1);
    EXPECT_FALSE(flying->GetGameObject()->ActiveSelf());
    // Already returned: only deactivated, not returned twice.
    EXPECT_EQ(returned->pooled, 1);
    EXPECT_FALSE(returned->GetGameObject()->ActiveSelf());
    EXPECT_EQ(parked->pooled, 1);
    // The reset added the flying one to the two already returned. Returning either of those a
    // second time could push the count past 3.
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAvailableCount(stepTemplate), 3);
    // A deactivated one comes back active from the pool and flies again.
    StepProjectile* reused = LaunchStep();
    EXPECT_TRUE(reused->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(reused->IsDestroyed());

    // Destroyed for good, it no longer hears level resets.
    engine::GameObject::DestroyImmediate(reused->GetGameObject());
    // No expectation follows: a subscription left behind would call into the destroyed object
    // here.
    zorvik::LevelController::onLevelReset.Raise();
}

TEST_F(ProjectileBaseTest, TheEndOfLevelReclaimReturnsAFlyingProjectile) {
    StepProjectile* shot = LaunchStep();
    // Nothing has hit the shot or called DestroyMe, so the pool manager alone has to bring it
    // back, and the pool hook still has to run once.
    zorvik::ObjectPoolManager::EndOfLevelAutoPool();
    EXPECT_TRUE(shot->IsDestroyed());
    EXPECT_EQ(shot->pooled, 1);
}

TEST_F(ProjectileBaseTest, InterceptionSpawnsTheCalloutRunsTheHookThenRaisesTheEvent) {
    // This template has no callout set, so Intercepted must cope without one and still run the
    // hook and the event.
    StepProjectile* bare = LaunchStep();
    int heard = 0;
    bare->onIntercepted.Add(nullptr, [&](Projectile&) {
        ++heard;
        bare->eventHeard = true;
    });
    bare->Intercepted({1, 2, 3});
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(bare->hookBeforeEvent);

    engine::GameObject* callout = engine::Templates::Build("Callout", [](engine::GameObject& root) {
        root.AddComponent<zorvik::Callout>();
    });
    engine::GameObject* withCallout = Template<StepProjectile>("WithCallout", [callout](StepProjectile& p) {
        p.interceptedCallout = callout->GetComponent<zorvik::Callout>();
    });
    StepProjectile* shot = LaunchStep(withCallout);
    shot->Intercepted({1, 2, 3});
    // Counted under the callout's own template: one interception takes one instance.
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAllocatedCount(callout), 1);
}

TEST_F(ProjectileBaseTest, TheDeathTipDependsOnTheHerosPlayMode) {
    // No hero exists yet, so the id passes through unchanged. The hero has to be created after
    // this check.
    Projectile::SetProTipId("ID_TIP_DEATH_COVER_BULLET");
    EXPECT_EQ(zorvik::ContinueMenu::ProTipId(), "ID_TIP_DEATH_COVER_BULLET");
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<zorvik::Hero>();
    const struct {
        zorvik::HeroGamePlayState state;
        const char* tip;
    } cases[] = {
        {zorvik::HeroGamePlayState::Vehicle, "ID_TIP_DEATH_VEHICLE"},
        {zorvik::HeroGamePlayState::RunNGun, "ID_TIP_DEATH_RUN_N_GUN"},
        {zorvik::HeroGamePlayState::Cover, "ID_TIP_DEATH_COVER_GRENADES"},
    };
    for (const auto& c : cases) {
        hero->GamePlayState(c.state);
        // The same id goes in each time, so the differing results can only come from the hero's
        // state. Vehicle and RunNGun replace the id, while Cover lets it through.
        Projectile::SetProTipId("ID_TIP_DEATH_COVER_GRENADES");
        EXPECT_EQ(zorvik::ContinueMenu::ProTipId(), c.tip);
    }
}

TEST_F(ProjectileBaseTest, CollisionEffectSweepTellsEveryPaneItPassesWithTheUnscaledStep) {
    // With the plain one between them, the panes have their near faces at z = 0.45, 0.95 and 1.45,
    // all within a sweep of 2. The sweep must therefore go on past the first pane, and past the
    // one that cannot answer.
    engine::GameObject* near = Box("Near", {0, 0, 0.5f}, {2, 2, 0.1f}, fx);
    engine::GameObject* far = Box("Far", {0, 0, 1.5f}, {2, 2, 0.1f}, fx);
    // A surface without a handler is no error.
    Box("Plain", {0, 0, 1.0f}, {2, 2, 0.1f}, fx);
    auto* nearProbe = near->AddComponent<FXProbe>();
    auto* farProbe = far->AddComponent<FXProbe>();
    zorvik::WeaponProjectileInfo shot = Shot({0, 0, 0}, {0, 0, 10}, 10.0f);
    shot.projectileId = 77;

    // The last argument is a displacement, not an end point. The sideways case below starts at {5,
    // 0, 0} and runs to {5, 0, 2}, clear of panes that end at x = 1.
    EXPECT_TRUE(Projectile::CheckFXCollision(shot, {0, 0, 0}, {0, 0, 2}));
    ASSERT_EQ(nearProbe->heard.size(), 1u);
    ASSERT_EQ(farProbe->heard.size(), 1u);
    for (const FXProbe* probe : {nearProbe, farProbe}) {
        EXPECT_EQ(probe->heard[0].weaponProjectileInfo.projectileId, 77);
        // The step arrives with its length of 2; a normalised direction would be {0, 0, 1}.
        EXPECT_EQ(probe->heard[0].direction, Vector3(0, 0, 2));
        EXPECT_EQ(probe->heard[0].force, 0.0f);
    }
    // The point lies on the face the sweep enters: centre 1.5 less half the thickness, 0.05, gives
    // 1.45.
    EXPECT_NEAR(farProbe->heard[0].point.z, 1.45f, 1e-3f);
    EXPECT_TRUE(Projectile::PreCheckFXCollision({0, 0, 0}, {0, 0, 1}));

    // Short of the panes, sideways of them, or not moving at all: nothing is told.
    EXPECT_FALSE(Projectile::CheckFXCollision(shot, {0, 0, 0}, {0, 0, 0.3f}));
    EXPECT_FALSE(Projectile::CheckFXCollision(shot, {5, 0, 0}, {0, 0, 2}));
    EXPECT_FALSE(Projectile::CheckFXCollision(shot, {0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Projectile::PreCheckFXCollision({0, 0, 0}, {0, 0, 0.3f}));
    // Still one, although the pre-check above returned true: the pre-check reports a pane in the
    // way but sends no message.
    EXPECT_EQ(nearProbe->heard.size(), 1u);
}

TEST_F(ProjectileBaseTest, TheSmoothedVisualRunsOneStepBehindAndReachesTheNewestStep) {
    engine::GameObject* smoothed = engine::Templates::Build("Smoothed", [](engine::GameObject& root) {
        auto* p = root.AddComponent<StepProjectile>();
        engine::GameObject* visual = engine::GameObject::Create("Visual");
        visual->GetTransform()->SetParent(root.GetTransform(), false);
        p->lerpPosition = visual->GetTransform();
    });
    StepProjectile* shot = LaunchStep(smoothed);
    const engine::Transform* visual = shot->lerpPosition.Get();
    ASSERT_NE(visual, nullptr);
    const float step = engine::Time::FixedDeltaTime();
    // Four frames fill one physics step, so the visual should gain a quarter of a unit per frame.
    const float frame = step / 4.0f;
    // Run until a frame holds a physics step.
    while (shot->fixedSteps < 2) RunFrame(frame);
    const float lastX = shot->lastFixedPosition.x, newestX = shot->fixedPosition.x;
    ASSERT_EQ(newestX - lastX, 1.0f);
    // With the last step at x = 1 and the newest at 2, the visual stands at 1.25 now and at 1.75
    // two frames later.
    EXPECT_NEAR(visual->GetPosition().x, lastX + 0.25f, 1e-3f);
    RunFrame(frame);
    RunFrame(frame);
    EXPECT_NEAR(visual->GetPosition().x, lastX + 0.75f, 1e-3f);
    RunFrame(frame);
    // Rounding in the frame times can put a third step into this frame. The visual then heads for
    // a newer position and newestX is no longer its goal, so the check applies only while the
    // count is still 2.
    if (shot->fixedSteps == 2) {
        EXPECT_NEAR(visual->GetPosition().x, newestX, 1e-3f);
    }
}

class BulletTest : public projectile_test::ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        // No setup callback, so the bullets fly with the defaults of their class.
        bulletTemplate = Template<Bullet>("Bullet");
    }
    engine::GameObject* bulletTemplate = nullptr;
};

TEST_F(BulletTest, AStillTargetCloserThanTheLaunchStepIsHitOnTheFirstFrame) {
    // The launch step is one unit long, as the next test shows, and the target is only 0.5 away.
    // The step has to end on the target instead of carrying the bullet past it.
    Bullet* bullet = Launch<Bullet>(bulletTemplate, Shot({0, 0, 0}, {0, 0, 0.5f}, 50.0f));
    EXPECT_EQ(bullet->GetTransform()->GetPosition(), Vector3(0, 0, 0.5f));
    RunFrame();
    ASSERT_EQ(detonations.size(), 1u);
    EXPECT_EQ(detonations[0], Vector3(0, 0, 0.5f));
    EXPECT_TRUE(bullet->IsDestroyed());
}

TEST_F(BulletTest, ABulletFliesStraightAtItsSpeedAndDetonatesOnTheAimPoint) {
    // The aim vector {0, 3, 4} is 5 long, so the unit direction is {0, 0.6, 0.8}. That is also the
    // position after the launch step of one unit.
    const zorvik::WeaponProjectileInfo shot = Shot({0, 0, 0}, {0, 3, 4}, 50.0f);
    Bullet* bullet = Launch<Bullet>(bulletTemplate, shot);
    EXPECT_EQ(bullet->GetTransform()->GetPosition(), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(bullet->GetTransform()->Forward(), Vector3(0, 0.6f, 0.8f));
    // A frame without game time moves nothing.
    engine::Time::SetTimeScale(0.0f);
    RunFrame();
    EXPECT_EQ(bullet->GetTransform()->GetPosition(), Vector3(0, 0.6f, 0.8f));
    // Put back before the timed frames, which would otherwise move nothing either.
    engine::Time::SetTimeScale(1.0f);
    RunFrame(0.05f);
    // 50 * 0.05 = 2.5 units of flight, of which 0.8 * 2.5 = 2.0 goes into z. The bullet has now
    // covered 3.5 of its 5 units.
    EXPECT_NEAR(bullet->GetTransform()->GetPosition().z, 0.8f + 2.0f, 1e-4f);
    EXPECT_TRUE(detonations.empty());
    // Another 2.5 units would make 6, one past the aim, so the bullet must stop at the point and
    // detonate exactly there.
    RunFrame(0.05f);
    ASSERT_EQ(detonations.size(), 1u);
    EXPECT_EQ(detonations[0], Vector3(0, 3, 4));
    EXPECT_EQ(detonatedIds[0], shot.projectileId);
}

TEST_F(BulletTest, WithoutAWarheadTheBulletStillReturnsToThePool) {
    Bullet* bullet = Launch<Bullet>(bulletTemplate, Shot({0, 0, 0}, {0, 0, 5}, 50.0f, false));
    // Above 0 rules out both the -1 of a timeout and a bullet that was back before any frame ran.
    EXPECT_GT(FlyUntilPooled(bullet, 1.0), 0.0);
    EXPECT_TRUE(detonations.empty());
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAvailableCount(bulletTemplate), 1);
}

TEST_F(BulletTest, AHomingShotFollowsItsTargetAndOneWhoseTargetIsGoneFliesToTheFixedPoint) {
    engine::GameObject* targetObject = Box("Target", {0, 0, 10}, {1, 1, 1}, enemy);
    auto* shootable = targetObject->AddComponent<zorvik::Shootable>();
    zorvik::WeaponProjectileInfo shot = Shot({0, 0, 0}, {0, 0, 10}, 20.0f);
    // Replaces the targeting that Shot made with one that holds the target as well as the fixed
    // point. The second half of the test relies on that point once the target is destroyed.
    shot.targetingInfo = zorvik::TargetingInfo({0, 0, 10}, shootable, false);
    shot.isSeeker = true;
    Bullet* bullet = Launch<Bullet>(bulletTemplate, shot);
    RunFrame(0.1f);
    // The bullet is roughly 3 of 10 units on its way: 1 from the launch step and 20 * 0.1 = 2 from
    // the frame. Most of the flight is left in which to turn towards the new place.
    targetObject->GetTransform()->SetPosition({2, 0, 10});
    EXPECT_GT(FlyUntilPooled(bullet, 2.0, 0.1f), 0.0);
    ASSERT_EQ(detonations.size(), 1u);
    // Only following the target gives x = 2; the fixed point would give 0.
    EXPECT_NEAR(detonations[0].x, 2.0f, 1e-3f);

    // A record whose target is gone flies to the point it was first aimed at.
    engine::GameObject::DestroyImmediate(targetObject);
    bullet = Launch<Bullet>(bulletTemplate, shot);
    EXPECT_GT(FlyUntilPooled(bullet, 2.0, 0.1f), 0.0);
    ASSERT_EQ(detonations.size(), 2u);
    EXPECT_EQ(detonations[1], Vector3(0, 0, 10));
}

TEST_F(BulletTest, ABulletSweepsTheCollisionEffectSurfacesItPasses) {
    auto* pane = Box("Pane", {0, 0, 5}, {2, 2, 0.1f}, fx)->AddComponent<FXProbe>();
    Bullet* bullet = Launch<Bullet>(bulletTemplate, Shot({0, 0, 0}, {0, 0, 10}, 50.0f));
    FlyUntilPooled(bullet, 1.0);
    // A frame moves the bullet 50 / 60, about 0.83 units, while the pane is 0.1 thick. The bullet
    // goes from about z = 4.33 to 5.17 in one frame and never stands inside the pane, so only a
    // sweep of the whole step finds it, and neighbouring steps must not report it again.
    ASSERT_EQ(pane->heard.size(), 1u);
    EXPECT_EQ(pane->heard[0].type, zorvik::ImpactType::Bullet);
}

}  // namespace
