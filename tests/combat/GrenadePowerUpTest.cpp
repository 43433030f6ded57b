// The grenade power-up's run of hand-overs and the grenade weapon's throwing arc.
#include "combat/Grenade.h"

#include <vector>

#include "PowerUpFixture.h"
#include "audiofx/QFLineRenderer.h"
#include "combat/GrenadeProjectile.h"
#include "combat/GrenadeTrajectoryLine.h"
#include "combat/TrajectoryCalculator.h"
#include "combat/Weapon.h"
#include "engine/render/MeshFilter.h"

namespace {

using engine::Vector3;
using zorvik::Grenade;

// Activates a grenade slot on a hero and records when each grenade reaches the hand, to check the
// pauses, the ammo count and the ways a run can end. Activate hands over the first grenade at
// once, and the next one waits until the hand has been empty for 0.3 s, so a test must both throw
// and run frames to see a whole run. The second fixture leaves the slot aside and raises the
// weapon's trigger events directly, to follow the throwing arc's line out of its pool and back.
class GrenadePowerUpTest : public powerup_test::PowerUpEffectTest {
protected:
    void SetUp() override {
        PowerUpEffectTest::SetUp();
        hero->grenadeTemplate = engine::Templates::Build("TestGrenade", [](engine::GameObject& root) {
                                    auto* weapon = root.AddComponent<zorvik::Weapon>();
                                    weapon->triggerType = zorvik::TriggerType::TriggerReleased;
                                    weapon->primaryAttachment = root.GetTransform();
                                })->GetComponent<zorvik::Weapon>();
        hero->CanThrowGrenade = true;
        hero->onGrenadeActivated.Add(nullptr, [this] { handOvers.push_back(engine::Time::GameTime()); });
    }

    Grenade* GrenadeSlot(int ammo) {
        return Slot<Grenade>([ammo](engine::GameObject& object, Grenade& g) {
            g.powerUp = object.GetComponent<zorvik::PowerUp>();
            g.ammo = ammo;
        });
    }

    // Throws whatever is in the hand as soon as it is there, for `seconds`.
    std::vector<double> ThrowEachAtOnce(double seconds) {
        std::vector<double> thrown;
        const double end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end) {
            // The hand is checked before the frame runs, because the first grenade is already
            // there after Activate and its throw should carry that same time. Deactivating the
            // grenade counts as the throw.
            if (hero->IsGrenadeActive()) {
                hero->DeactivateGrenade();
                thrown.push_back(engine::Time::GameTime());
            }
            RunFrame();
        }
        return thrown;
    }

    std::vector<double> handOvers;
};

TEST_F(GrenadePowerUpTest, OneActivationHandsOverItsGrenadesEachAPauseAfterTheLastLeftTheHand) {
    GrenadeSlot(3);
    const double activated = engine::Time::GameTime();
    slot->Activate();
    // The hand-overs fall at about 0, 0.3 and 0.6 s. The rest of the 3 s is there to show that no
    // fourth one comes.
    const std::vector<double> thrown = ThrowEachAtOnce(3.0);
    ASSERT_EQ(handOvers.size(), 3u) << "exactly the ammo, then the run ends";
    ASSERT_EQ(thrown.size(), 3u);
    for (size_t i = 1; i < handOvers.size(); ++i)
        EXPECT_NEAR(handOvers[i] - thrown[i - 1], 0.3, 1.0 / 60.0 + 1e-6) << i;
    // About 27 s should be left. Counting from the last throw would leave about 27.6, far outside
    // the tolerance.
    EXPECT_NEAR(slot->GetRechargeTimeLeft(), 30.0f - static_cast<float>(engine::Time::GameTime() - activated),
                1e-3f)
        << "the recharge runs from the activation, not from the last throw";

    // No ammo: the activation is spent, no grenade comes.
    handOvers.clear();
    // The slot is still recharging from the first run and has to be made ready before it can be
    // activated again.
    slot->Reset();
    Grenade* none = engine::GameObject::Find("Slot")->GetComponent<Grenade>();
    none->ammo = 0;
    slot->Activate();
    ThrowEachAtOnce(1.0);
    EXPECT_TRUE(handOvers.empty());
    EXPECT_FALSE(slot->CanActivate());
}

TEST_F(GrenadePowerUpTest, AStateWithoutGrenadesEndsTheRunAndBlocksTheSlotUntilGrenadesAreAllowed) {
    GrenadeSlot(3);
    slot->Activate();
    ASSERT_TRUE(hero->IsGrenadeActive());
    hero->DeactivateGrenade();
    // The flag changes before the state does, so that whatever reacts to the new state already
    // reads the new flag.
    hero->CanThrowGrenade = false;
    hero->TriggerAnimationState(zorvik::HeroAnimationStates::Climb, 0.0f, 0.0f);
    EXPECT_TRUE(slot->BlockActivate());
    // One second is well past the 0.3 s pause, so a run that was still alive would have handed
    // over its second grenade by now.
    RunSeconds(1.0);
    EXPECT_EQ(handOvers.size(), 1u) << "no hand-over in a state that forbids grenades";
    hero->CanThrowGrenade = true;
    hero->TriggerAnimationState(zorvik::HeroAnimationStates::CoverStand, 0.0f, 0.0f);
    EXPECT_FALSE(slot->BlockActivate());

    // A reset puts the grenade in hand away and ends the run at once.
    slot->Reset();
    slot->Activate();
    ASSERT_TRUE(hero->IsGrenadeActive());
    slot->Reset();
    EXPECT_FALSE(hero->IsGrenadeActive());
    RunSeconds(1.0);
    // One from each activation; the two grenades left in the second run do not come.
    EXPECT_EQ(handOvers.size(), 2u);
}

TEST_F(GrenadePowerUpTest, AGrenadeWithoutItsSlotSaysSoAndFindsItAndOneNeverInitialisedThrowsNothing) {
    // No set-up is passed, so powerUp stays empty and the component has to look for the PowerUp on
    // its own object.
    Slot<Grenade>();
    EXPECT_TRUE(Logged("Slot has no power-up set", engine::LogLevel::Warning));
    const Grenade* found = engine::GameObject::Find("Slot")->GetComponent<Grenade>();
    EXPECT_EQ(found->powerUp.Get(), slot);

    engine::GameObject* bare = engine::GameObject::Create("Uninitialised");
    auto* other = bare->AddComponent<zorvik::PowerUp>();
    bare->AddComponent<Grenade>();
    // The Grenade has had no initialisation at this point. It must stay out of the activation
    // without stopping the PowerUp from spending its charge.
    other->Activate();
    RunSeconds(0.5);
    EXPECT_TRUE(handOvers.empty());
    EXPECT_FALSE(other->CanActivate()) << "the recharge still runs";
}

// Sets up a weapon with an arc and plays the trigger by raising the weapon's events. A press takes
// a line from the pool, holding moves its end, and a release or cancel lets it fade and go back.
// The tests follow that ownership through arc->lineRenderer on one side and the pool's counts on
// the other.
class GrenadeTrajectoryLineTest : public powerup_test::PowerUpEffectTest {
protected:
    void SetUp() override {
        PowerUpEffectTest::SetUp();
        lineTemplate = engine::Templates::Build("Arc", [](engine::GameObject& root) {
                           root.AddComponent<engine::MeshFilter>();
                           root.AddComponent<zorvik::QFLineRenderer>();
                       })->GetComponent<zorvik::QFLineRenderer>();
        auto* projectile = engine::Templates::Build("Thrown", [](engine::GameObject& root) {
                               root.AddComponent<zorvik::GrenadeProjectile>()->flightTime = 1.0f;
                           })->GetComponent<zorvik::GrenadeProjectile>();
        engine::GameObject* weaponObject = engine::GameObject::Create("GrenadeWeapon");
        // The object stays inactive until the references are set, so that its components come to
        // life with all of them in place.
        weaponObject->SetActive(false);
        weaponObject->GetTransform()->SetPosition({1.0f, 2.0f, 0.0f});
        weapon = weaponObject->AddComponent<zorvik::Weapon>();
        weapon->triggerType = zorvik::TriggerType::TriggerReleased;
        weapon->primaryAttachment = weaponObject->GetTransform();
        arc = weaponObject->AddComponent<zorvik::GrenadeTrajectoryLine>();
        arc->grenade = weapon;
        arc->grenadeProjectile = projectile;
        arc->lineRendererTemplate = lineTemplate;
        weaponObject->SetActive(true);
    }

    // Lines the pool has made minus those waiting in it, so a line that is still fading counts as
    // out.
    int LinesOut() const {
        return zorvik::ObjectPoolManager::GetAllocatedCount(lineTemplate->GetGameObject()) -
               zorvik::ObjectPoolManager::GetAvailableCount(lineTemplate->GetGameObject());
    }

    zorvik::QFLineRenderer* lineTemplate = nullptr;
    zorvik::Weapon* weapon = nullptr;
    zorvik::GrenadeTrajectoryLine* arc = nullptr;
    const zorvik::TargetingInfo aimed{{11.0f, 0.0f, 0.0f}, nullptr, false};
    const engine::Ray aimRay{{1.0f, 2.0f, -30.0f}, {0.0f, 0.0f, 1.0f}};
};

TEST_F(GrenadeTrajectoryLineTest, APressDrawsTenPointsFromTheHandToTheAimAndTheReleaseFadesThemAway) {
    weapon->onTriggerPressed.Raise(aimRay, aimed);
    zorvik::QFLineRenderer* line = arc->lineRenderer.Get();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->Points().size(), 10u);
    const Vector3 hand = line->GetTransform()->GetPosition();
    EXPECT_EQ(hand, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(line->Points().front(), Vector3::Zero());
    // The points are relative to the line's own position at the hand. The last one should be (10,
    // -2, 0), which added to (1, 2, 0) gives the aim (11, 0, 0).
    EXPECT_NEAR(Vector3::Distance(hand + line->Points().back(), aimed.targetPoint), 0.0f, 1e-3f);
    // The straight line drops 2 on its way and is below the hand here, so a height above 0 proves
    // a real rise.
    EXPECT_GT(line->Points()[4].y, 0.0f) << "an arc above the straight line";
    EXPECT_GT(line->GetMesh()->VertexCount(), 0) << "shown in the frame of the press";

    // Held, it follows the aim.
    const zorvik::TargetingInfo moved{{6.0f, 0.0f, 0.0f}, nullptr, false};
    weapon->onTriggerHeld.Raise(aimRay, moved);
    EXPECT_NEAR(Vector3::Distance(hand + line->Points().back(), moved.targetPoint), 0.0f, 1e-3f);

    weapon->onTriggerReleased.Raise(aimRay, moved);
    EXPECT_EQ(arc->lineRenderer.Get(), nullptr);
    EXPECT_EQ(LinesOut(), 1) << "fading";
    RunSeconds(0.35);
    EXPECT_EQ(LinesOut(), 0) << "back in its pool after the fade";
}

TEST_F(GrenadeTrajectoryLineTest, APressDuringAFadeTakesAFreshLineAndCallsWithoutALineDoNothing) {
    // No press came first, so there is no line to move, fade or return, and none may be taken from
    // the pool.
    weapon->onTriggerHeld.Raise(aimRay, aimed);
    weapon->onTriggerReleased.Raise(aimRay, aimed);
    weapon->onTriggerCanceled.Raise();
    EXPECT_EQ(LinesOut(), 0);

    weapon->onTriggerPressed.Raise(aimRay, aimed);
    const zorvik::QFLineRenderer* first = arc->lineRenderer.Get();
    weapon->onTriggerCanceled.Raise();
    RunSeconds(0.1);
    weapon->onTriggerPressed.Raise(aimRay, aimed);
    // The first line is still fading. If the new press used it again, the old fade would send it
    // back to the pool while the trigger is held.
    EXPECT_NE(arc->lineRenderer.Get(), first);
    EXPECT_EQ(LinesOut(), 2);
    // This makes 0.1 + 0.25 = 0.35 s since the cancel, enough for the first fade to end, while the
    // second line is still held.
    RunSeconds(0.25);
    EXPECT_EQ(LinesOut(), 1) << "the old line went back on time";
    // The weapon going away takes its line with it.
    engine::Object::Destroy(weapon->GetGameObject());
    RunSeconds(0.4);
    EXPECT_EQ(LinesOut(), 0);
}

// The level end takes every line still out back to its pool before the grenade weapon goes: a
// line reclaimed under a held trigger is the pool's again, and the arc neither fades it nor returns
// it a second time, also once the pool has handed it to someone else.
TEST_F(GrenadeTrajectoryLineTest, ALineTheLevelEndTookBackIsNoLongerTheArcsToFadeOrReturn) {
    weapon->onTriggerPressed.Raise(aimRay, aimed);
    zorvik::QFLineRenderer* line = arc->lineRenderer.Get();
    ASSERT_NE(line, nullptr);
    zorvik::ObjectPoolManager::EndOfLevelAutoPool();
    EXPECT_EQ(LinesOut(), 0);
    weapon->onTriggerHeld.Raise(aimRay, aimed);
    weapon->onTriggerCanceled.Raise();
    RunSeconds(0.5);
    // The pool has made one line here; returning it twice would make this count 2.
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAvailableCount(lineTemplate->GetGameObject()), 1);

    weapon->onTriggerPressed.Raise(aimRay, aimed);
    // The pool hands out the very same object, so comparing pointers cannot tell the arc whether a
    // line is still its own.
    ASSERT_EQ(arc->lineRenderer.Get(), line) << "the pool's one line again";
    zorvik::ObjectPoolManager::EndOfLevelAutoPool();
    engine::GameObject* taken = zorvik::ObjectPoolManager::InstantiatePooled(
        lineTemplate->GetGameObject(), Vector3::Zero(), engine::Quaternion::Identity());
    ASSERT_EQ(taken, line->GetGameObject()) << "another owner has it now";
    // The arc was the line's previous holder and is now torn down. Fading or returning the line at
    // this point would take it away from its new owner.
    engine::Object::Destroy(weapon->GetGameObject());
    RunSeconds(0.5);
    EXPECT_TRUE(taken->ActiveSelf()) << "the new owner keeps it";
    EXPECT_EQ(LinesOut(), 1);
    EXPECT_FALSE(Logged("Object already pooled!"));
    EXPECT_FALSE(Logged("could not be started"));
}

}  // namespace
