// Aim records riding on their targets, lead maths, and the shot id that tells shots apart.
#include "combat/ImpactInfo.h"
#include "combat/TargetingInfo.h"
#include "combat/WeaponProjectileInfo.h"

#include "combat/Health.h"
#include "combat/Shootable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using zorvik::Shootable;
using zorvik::TargetingInfo;

// Estimated velocities carry float noise.
::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
    // Measures the length of the whole difference vector, so errors on several axes add up: 0.0008
    // off on both x and y makes about 0.00113 and fails.
    if ((actual - expected).Magnitude() < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class ShotRecordsTest : public testing_support::EngineTest {
protected:
    // A target with hit points at `at`, counted as moving so it reports an estimated velocity.
    static Shootable* MovingTarget(const Vector3& at) {
        // The object stays inactive until Health and movingTarget are set, so nothing that runs on
        // activation sees a half-wired target.
        engine::GameObject* object = engine::GameObject::Create("Target");
        object->SetActive(false);
        object->GetTransform()->SetPosition(at);
        auto* health = object->AddComponent<zorvik::Health>();
        auto* shootable = object->AddComponent<Shootable>();
        shootable->Health = health;
        shootable->movingTarget = true;
        object->SetActive(true);
        return shootable;
    }

    // Moves the target by `velocity` over one sixtieth of a second and samples it.
    static void Step(Shootable* target, const Vector3& velocity) {
        // The move must come before the sample, and the 60 handed over must match the 1/60 s step:
        // at 6 units per second the target moves 0.1, and 0.1 times 60 gives back 6.
        engine::Transform* t = target->GetTransform();
        t->SetPosition(t->GetPosition() + velocity * (1.0f / 60.0f));
        target->UpdateVelocity(60.0f);
    }
};

TEST_F(ShotRecordsTest, ARecordWithoutATargetAlwaysAimsAtItsPoint) {
    // The last argument is the hero's prediction flag. It is set here to show that it changes
    // nothing when there is no target to lead.
    const TargetingInfo aim({3, 4, 5}, nullptr, true);
    EXPECT_EQ(aim.targetingIndex, -1);
    EXPECT_TRUE(aim.staticVelocity);
    EXPECT_EQ(aim.GetCurrentTargetPosition(), Vector3(3, 4, 5));
    EXPECT_EQ(aim.GetCurrentTargetVelocity(), Vector3::Zero());
    for (const float t : {-1.0f, 0.0f, 2.0f}) EXPECT_EQ(aim.GetTargetingPosition(t), Vector3(3, 4, 5)) << t;
    EXPECT_FALSE(aim.PredictPosition());
    EXPECT_FALSE(aim.AddInterceptVelocity());
}

TEST_F(ShotRecordsTest, TheAimPointRidesOnTheTargetAndMovingItKeepsItThere) {
    // The offset is the aim point minus the target's position, (10, 1, 0) - (10, 0, 0) = (0, 1,
    // 0), and later reads add it to wherever the target then stands.
    Shootable* target = MovingTarget({10, 0, 0});
    const TargetingInfo aim({10, 1, 0}, target, false);
    EXPECT_EQ(aim.targetingIndex, target->TargetingIndex);
    EXPECT_FALSE(aim.staticVelocity);
    EXPECT_EQ(aim.targetPointOffset, Vector3(0, 1, 0));

    // Moving the point yields a new record with offset (1, 2, 0). That is why the same jump to x =
    // 20 below reads as (20, 1, 0) from one record and (21, 2, 0) from the other.
    const TargetingInfo moved = aim.MoveTargetingPoint({11, 2, 0});
    EXPECT_EQ(aim.targetPoint, Vector3(10, 1, 0)) << "the receiver is unchanged";
    EXPECT_EQ(moved.GetCurrentTargetPosition(), Vector3(11, 2, 0));
    EXPECT_EQ(moved.GetInitialTargetPosition(), Vector3(11, 2, 0));

    target->GetTransform()->SetPosition({20, 0, 0});
    EXPECT_EQ(aim.GetCurrentTargetPosition(), Vector3(20, 1, 0));
    EXPECT_EQ(moved.GetCurrentTargetPosition(), Vector3(21, 2, 0));
}

TEST_F(ShotRecordsTest, ADestroyedTargetReadsAsNoneButKeepsItsIndex) {
    Shootable* target = MovingTarget({10, 0, 0});
    // Gives the target a speed before the record is made, so that falling back to initialVelocity
    // can be told from falling back to zero.
    Step(target, {6, 0, 0});
    const TargetingInfo aim(target->TargetingPosition(), target, true);
    // Kept aside because the target can no longer be asked once it is destroyed.
    const int index = aim.targetingIndex;
    engine::Object::DestroyImmediate(target->GetGameObject());
    EXPECT_EQ(aim.targetedShootable.Get(), nullptr);
    EXPECT_EQ(aim.GetCurrentTargetPosition(), aim.targetPoint);
    EXPECT_EQ(aim.GetCurrentTargetVelocity(), aim.initialVelocity);
    // The hero flag is set and a velocity is still stored, yet no lead is added: with a live
    // target one second at half lead would put the point about 3 units further along x.
    EXPECT_EQ(aim.GetTargetingPosition(1.0f), aim.targetPoint);
    EXPECT_EQ(aim.targetingIndex, index);
    // staticVelocity stays false after the target is gone, so it cannot be used to ask whether the
    // target still exists; targetedShootable answers that.
    EXPECT_FALSE(aim.staticVelocity);
}

TEST_F(ShotRecordsTest, TheLeadFollowsTheTargetsAndTheHerosPredictionFlags) {
    struct Case {
        const char* name;
        bool targetPredicts;
        bool heroPredicts;
        float time;
        Vector3 expected;
    };
    // The target stands at (10, 0, 0) moving at 6 units per second along +x.
    const Case cases[] = {
        {"target flag: full lead", true, false, 2.0f, {22, 0, 0}},
        {"target flag wins over the hero's", true, true, 2.0f, {22, 0, 0}},
        {"hero flag: half lead", false, true, 2.0f, {16, 0, 0}},
        {"no flag: no lead", false, false, 2.0f, {10, 0, 0}},
        {"a negative time counts as 0", true, false, -3.0f, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starting at 9.9, the step of 6/60 = 0.1 brings the target to x = 10. Full lead for two
        // seconds is then 10 + 6 * 2 = 22, and half lead is 10 + 6 * 2 * 0.5 = 16.
        Shootable* target = MovingTarget({9.9f, 0, 0});
        Step(target, {6, 0, 0});
        target->forcePredictPosition = c.targetPredicts;
        const TargetingInfo aim(target->TargetingPosition(), target, c.heroPredicts);
        EXPECT_TRUE(Near(aim.GetCurrentTargetVelocity(), {6, 0, 0})) << c.name;
        EXPECT_TRUE(Near(aim.GetTargetingPosition(c.time), c.expected)) << c.name;
        // PredictPosition reports the target's flag alone; in the half-lead case it is false
        // although the point does lead.
        EXPECT_EQ(aim.PredictPosition(), c.targetPredicts) << c.name;
    }
}

TEST_F(ShotRecordsTest, InterceptionTimeMeetsAMovingTargetAndIsZeroWhenNotClosing) {
    // The step adds 0.6/60 = 0.01, so the target is sampled at x = 10, which makes the distance
    // from the origin a round number.
    Shootable* target = MovingTarget({9.99f, 0, 0});
    Step(target, {0.6f, 0, 0});
    const TargetingInfo aim(target->TargetingPosition(), target, false);
    // 10 units apart, closing at 5 - 0.6.
    EXPECT_NEAR(aim.GetInterceptionTime({0, 0, 0}, {5, 0, 0}, 3), 10.0f / 4.4f, 1e-3f);
    // The speed that counts is the one along the line to the target, less the target's own: 5 -
    // 0.6 = 4.4, so the 10 units take about 2.27 s.
    EXPECT_NEAR(aim.GetRelativeSpeed({0, 0, 0}, {5, 0, 0}), 4.4f, 1e-3f);
    // In these three cases the gap does not shrink: the closing speeds are -5.6, about 0 and -0.6.
    // The answer is 0 rather than a negative or endless time, so a caller cannot tell "no meeting"
    // from "already there" by this value.
    EXPECT_EQ(aim.GetInterceptionTime({0, 0, 0}, {-5, 0, 0}, 3), 0.0f) << "moving away";
    EXPECT_EQ(aim.GetInterceptionTime({0, 0, 0}, {0.6f, 0, 0}, 3), 0.0f) << "as fast as the target";
    EXPECT_EQ(aim.GetInterceptionTime({0, 0, 0}, {0, 5, 0}, 3), 0.0f) << "across its path";
}

TEST_F(ShotRecordsTest, EveryShotTakesTheNextIdAndCopiesShareIt) {
    // Initialise is what takes an id. Expecting exactly 0 and 1 holds only if the counter starts
    // afresh for this test and nothing else takes an id in between.
    zorvik::WeaponProjectileInfo first;
    first.Initialise();
    zorvik::WeaponProjectileInfo second;
    second.Initialise();
    EXPECT_EQ(first.projectileId, 0) << "the first shot of a run gets id 0";
    EXPECT_EQ(second.projectileId, 1);
    // Copying does not go through Initialise, so the copy stands for the same shot.
    const zorvik::WeaponProjectileInfo copy = second;
    EXPECT_EQ(copy.projectileId, second.projectileId);

    // GetDefault takes an id of its own, hence 2 here.
    zorvik::ImpactInfo hit = zorvik::ImpactInfo::GetDefault();
    EXPECT_EQ(hit.weaponProjectileInfo.projectileId, 2);
    EXPECT_EQ(hit.direction, Vector3::Forward());
    EXPECT_EQ(hit.surfaceNormal, Vector3::Up());
    hit.weaponProjectileInfo.damage = 7.0f;
    hit.force = 3.0f;
    // Reset takes the next id as well and clears the force, but the damage in the shot record
    // survives, so a reused hit still carries its old damage unless it is written again.
    hit.Reset();
    EXPECT_EQ(hit.weaponProjectileInfo.projectileId, 3);
    EXPECT_EQ(hit.weaponProjectileInfo.damage, 7.0f) << "a reset keeps the shot record";
    EXPECT_EQ(hit.force, 0.0f);
}

}  // namespace
