/*
 * Checks what happens when the hero enters an animation state: which calls are ignored, how long
 * the fade lasts, and how the state's record is copied onto the hero's flags, speed and gameplay
 * state. TriggerAnimationState does this work within the call, so many tests need no frame. Others
 * run frames because a record applies once per state and frame, and because cover, reloading and
 * the bomb countdown are tracked from frame to frame. The rest covers properties with side
 * effects, the cached hero and two heroes sharing one controller.
 */
#include <vector>

#include "combat/Weapon.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "hero/HeroRig.h"
#include "missions/Objective.h"
#include "screens/TimeBombTimer.h"
#include "support/EngineTest.h"

namespace {

using hero_test::HeroRig;
using zorvik::Hero;
using zorvik::HeroAnimationHelper;
using zorvik::HeroAnimationProperty;
using zorvik::HeroAnimationStates;
using zorvik::HeroGamePlayState;
using zorvik::HeroSpeedState;
using S = HeroAnimationStates;

class HeroStatesTest : public testing_support::EngineTest {
protected:
    // Prepares one state for each behaviour under test, before any hero is made. Recoil is short
    // so that fades can be measured against a length other than 1 second, and Slide has no record
    // so that entering it should change no flag.
    void SetUp() override {
        EngineTest::SetUp();
        run = rig.State(S::Run);
        run->gameplayState = HeroGamePlayState::RunNGun;
        run->movementSpeed = HeroSpeedState::Run;
        cover = rig.State(S::CoverStand);
        cover->isCoverState = true;
        cover->canJump = false;
        grenade = rig.State(S::GrenadeReady);
        grenade->canActivateGrenade = true;
        hang = rig.State(S::Hang);
        hang->attach = true;
        hang->isKinematic = true;
        quick = rig.State(S::Recoil, 0.1f);
        rig.State(S::Slide, 1.0f, false);
    }

    HeroRig rig;
    zorvik::HeroMovementStateParameters* run = nullptr;
    zorvik::HeroMovementStateParameters* cover = nullptr;
    zorvik::HeroMovementStateParameters* grenade = nullptr;
    zorvik::HeroMovementStateParameters* hang = nullptr;
    zorvik::HeroMovementStateParameters* quick = nullptr;
    std::vector<HeroAnimationStates> triggered;
};

TEST_F(HeroStatesTest, RunWhileRunningAndNoneChangeNothing) {
    Hero* hero = rig.Make();
    hero->onTriggerAnimationState.Add(nullptr, [this](HeroAnimationStates s) { triggered.push_back(s); });
    hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
    ASSERT_EQ(triggered, (std::vector<HeroAnimationStates>{S::Run}));
    EXPECT_TRUE(rig.Playing(S::Run));
    EXPECT_EQ(hero->GamePlayState(), HeroGamePlayState::RunNGun) << "the state's record applies within the call";
    const int index = rig.shootable->TargetingIndex;
    EXPECT_NE(index, 0);

    // Set by hand as a marker: a real state change resets the triggers, so finding it still set
    // shows that the call stopped early.
    rig.animator->SetTrigger(HeroAnimationHelper::Hash(HeroAnimationProperty::Jump));
    for (const S asked : {S::Run, S::None}) {
        hero->TriggerAnimationState(asked, 0.0f, 0.2f);
        EXPECT_EQ(triggered.size(), 1u) << static_cast<int>(asked);
        EXPECT_EQ(rig.shootable->TargetingIndex, index);
        EXPECT_TRUE(rig.animator->GetBool(HeroAnimationHelper::Hash(HeroAnimationProperty::Jump)))
            << "the triggers were not reset";
    }

    // The counterpart to the loop above: a real change moves the targeting index and clears the
    // marker.
    hero->TriggerAnimationState(S::Hang, 0.0f, 0.0f);
    EXPECT_NE(rig.shootable->TargetingIndex, index) << "a new state makes old danger shots miss";
    EXPECT_FALSE(rig.animator->GetBool(HeroAnimationHelper::Hash(HeroAnimationProperty::Jump)));
    EXPECT_EQ(hero->CurrentState(), S::Hang);
}

// How long a fade started by TriggerAnimationState lasts, in seconds of animator time.
float FadeSeconds(engine::Animator& animator) {
    float seconds = 0.01f;  // the step inside the call
    // The limit of 2 seconds ends the loop if a fade never finishes, and the comparison in the
    // test then fails instead of hanging. Steps of 1 ms keep the measurement within the tolerance
    // of 0.003.
    while (animator.IsInTransition(0) && seconds < 2.0f) {
        animator.Update(0.001f);
        seconds += 0.001f;
    }
    return seconds;
}

TEST_F(HeroStatesTest, CrossFadesAreNormalisedToTheCurrentStateAndCoverStandAlwaysTakesPointOneFive) {
    Hero* hero = rig.Make();
    struct Case {
        S from;
        S to;
        float asked;
        float seconds;  // the fade's length; 0 plays at once
    };
    const Case cases[] = {
        {S::Run, S::Hang, 0.2f, 0.2f},          // from a 1 s state: min(0.2, 0.2) of 1 s
        {S::Recoil, S::Hang, 0.2f, 0.02f},      // from a 0.1 s state: min(0.2, 2) = 0.2 of 0.1 s
        {S::Run, S::CoverStand, 0.5f, 0.15f},   // cover always fades over 0.15
        {S::Run, S::CoverStand, 0.0f, 0.0f},    // unless nothing is asked
    };
    for (const Case& c : cases) {
        // Enters the starting state without a fade, so that its length is the one the next fade is
        // measured against and nothing is left over from the case before.
        hero->TriggerAnimationState(c.from, 0.0f, 0.0f);
        hero->TriggerAnimationState(c.to, 0.0f, c.asked);
        if (c.seconds == 0.0f) {
            EXPECT_FALSE(rig.animator->IsInTransition(0));
            EXPECT_TRUE(rig.Playing(c.to));
        } else {
            EXPECT_NEAR(FadeSeconds(*rig.animator), c.seconds, 0.003f) << static_cast<int>(c.from) << " " << c.asked;
        }
    }
}

TEST_F(HeroStatesTest, AStateEnteredTwiceInOneFrameAppliesItsRecordOnce) {
    Hero* hero = rig.Make();
    std::vector<HeroSpeedState> speeds;
    hero->onSpeedStateChanged.Add(nullptr, [&speeds](HeroSpeedState now, HeroSpeedState) { speeds.push_back(now); });
    hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
    hero->TriggerAnimationState(S::Hang, 0.0f, 0.0f);
    // Run applied its record at the first entry and Hang set the speed to Stopped. This third call
    // changes the state but not the speed, so two changes are seen and not three.
    hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
    EXPECT_EQ(speeds, (std::vector<HeroSpeedState>{HeroSpeedState::Run, HeroSpeedState::Stopped}))
        << "the second Run of the frame did not apply its record";
    EXPECT_EQ(hero->CurrentState(), S::Run);

    // The rule counts by frame, so after this one Hang's record applies again and adds a third
    // entry. The count shows it, since the last value is Stopped either way.
    RunFrame();
    hero->TriggerAnimationState(S::Hang, 0.0f, 0.0f);
    EXPECT_EQ(speeds.back(), HeroSpeedState::Stopped) << "a later frame applies it again";
    EXPECT_EQ(speeds.size(), 3u);
}

TEST_F(HeroStatesTest, EntryCopiesTheRecordAndARecordlessStateChangesNoFlag) {
    // Set on the record before the hero is made, so that the hero's own copy carries these values.
    hang->canShoot = false;
    hang->canReload = false;
    hang->sneakState = true;
    hang->placeOnGround = true;
    hang->attachToGround = true;
    hang->cameraTracking = false;
    hang->alwaysAimState = true;
    hang->isRidingVehicleState = true;
    hang->attachOffset = {0.0f, 0.5f, 0.0f};
    hang->attachedOffsetBlendTime = 0.25f;
    hang->heroActionState = zorvik::HeroActionState::Jump;
    hang->gameplayState = HeroGamePlayState::Climbing;
    hang->weaponAimState = zorvik::WeaponAimState::HangSecondaryArm;
    hang->objectiveTrigger = "GrabbedLedge";
    Hero* hero = rig.Make();
    std::vector<zorvik::HeroActionState> actions;
    // This event belongs to the class and not to one hero, so it is subscribed without an
    // instance.
    Hero::onActionStateChanged.Add(nullptr, [&actions](zorvik::HeroActionState s) { actions.push_back(s); });
    int ledgeEvents = 0;
    // Filters by name, because the event carries ids of other objectives too.
    zorvik::Objective::onObjectEvent.Add(nullptr, [&ledgeEvents](const std::string& id, float) {
        if (id == "GrabbedLedge") ++ledgeEvents;
    });

    hero->TriggerAnimationState(S::Hang, 0.0f, 0.0f);
    EXPECT_FALSE(hero->CanShoot);
    EXPECT_FALSE(hero->CanReload);
    EXPECT_TRUE(hero->Sneaking());
    EXPECT_TRUE(hero->PlaceOnGround);
    EXPECT_TRUE(hero->AttachToGround());
    EXPECT_TRUE(hero->IsKinematic());
    EXPECT_FALSE(hero->CameraTracking);
    EXPECT_TRUE(hero->AlwaysAim);
    EXPECT_TRUE(hero->IsRidingVehicle());
    EXPECT_TRUE(hero->Attached);
    EXPECT_EQ(hero->AttachOffset().y, 0.5f);
    EXPECT_EQ(hero->AttachOffsetBlendTime, 0.25f);
    EXPECT_EQ(hero->HeroActionState(), zorvik::HeroActionState::Jump);
    EXPECT_EQ(actions, (std::vector<zorvik::HeroActionState>{zorvik::HeroActionState::Jump}));
    EXPECT_EQ(hero->GamePlayState(), HeroGamePlayState::Climbing);
    EXPECT_EQ(hero->WeaponAimState(), zorvik::WeaponAimState::HangSecondaryArm);
    EXPECT_EQ(ledgeEvents, 1);

    // Slide has no record. The current state moves on, while the flags, the gameplay state and the
    // action state stay as Hang left them.
    hero->TriggerAnimationState(S::Slide, 0.0f, 0.0f);
    EXPECT_EQ(hero->CurrentState(), S::Slide);
    EXPECT_FALSE(hero->CanShoot);
    EXPECT_TRUE(hero->IsKinematic());
    EXPECT_EQ(hero->GamePlayState(), HeroGamePlayState::Climbing);
    EXPECT_EQ(actions.size(), 1u);
}

TEST_F(HeroStatesTest, ReviveInZeroGKeepsTheGroundFlags) {
    auto* zeroG = rig.State(S::ZeroG);
    zeroG->gameplayState = HeroGamePlayState::ZeroG;
    zeroG->placeOnGround = true;
    zeroG->attachToGround = true;
    auto* revive = rig.State(S::Revive);
    revive->gameplayState = HeroGamePlayState::Revive;
    Hero* hero = rig.Make();
    hero->TriggerAnimationState(S::ZeroG, 0.0f, 0.0f);
    // Revive's record leaves both ground flags at their defaults, yet coming from zero gravity the
    // hero keeps the values ZeroG gave it. The rest of the record still applies, as the gameplay
    // state shows.
    hero->TriggerAnimationState(S::Revive, 0.0f, 0.0f);
    EXPECT_TRUE(hero->PlaceOnGround);
    EXPECT_TRUE(hero->AttachToGround());
    EXPECT_EQ(hero->GamePlayState(), HeroGamePlayState::Revive);
    hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
    hero->TriggerAnimationState(S::Revive, 0.0f, 0.0f);
    EXPECT_FALSE(hero->PlaceOnGround) << "outside zero gravity the record's values apply";
}

TEST_F(HeroStatesTest, LeavingAGrenadeStatePutsTheGrenadeInHandAway) {
    Hero* hero = rig.Make();
    hero->TriggerAnimationState(S::GrenadeReady, 0.0f, 0.0f);
    ASSERT_TRUE(hero->CanThrowGrenade);
    engine::GameObject* grenadeObject = engine::GameObject::Create("Grenade");
    grenadeObject->GetTransform()->SetParent(rig.model->GetTransform(), false);
    // Handed to the hero directly, so that there is a grenade in hand without playing a throw.
    hero->grenadeInstance = grenadeObject->AddComponent<zorvik::Weapon>();
    int putAway = 0;
    hero->onGrenadeDeactivated.Add(nullptr, [&putAway] { ++putAway; });
    std::vector<HeroAnimationStates> order;
    // The check sits inside the listener because the order matters: whoever hears about the new
    // state must already find the grenade put away.
    hero->onTriggerAnimationState.Add(nullptr, [&](HeroAnimationStates s) {
        order.push_back(s);
        EXPECT_EQ(putAway, 1) << "put away before the state is announced";
    });

    // A fade of 0.2 is asked for and no frame is run, so the grenade has to go when the change is
    // requested, not when the fade ends.
    hero->TriggerAnimationState(S::Run, 0.0f, 0.2f);
    EXPECT_FALSE(hero->IsGrenadeActive());
    EXPECT_EQ(putAway, 1);
    EXPECT_EQ(order.size(), 1u);
    // The grenade is let go from the model but still exists, as its transform can be read.
    EXPECT_EQ(grenadeObject->GetTransform()->GetParent(), nullptr);
}

TEST_F(HeroStatesTest, HangAfterMoreThanPointThreeSecondsInTheAirIsALedgeLanding) {
    Hero* hero = rig.Make();
    int landings = 0;
    hero->onLedgeLanding.Add(nullptr, [&landings] { ++landings; });
    // The two values sit on either side of the limit: 0.3 exactly is no landing, 0.31 is one.
    for (const float air : {0.3f, 0.31f}) {
        hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
        // Written after entering Run and with no frame before Hang, so nothing can count it anew.
        // The second Hang falls in the same frame as the first and does not apply its record
        // again, yet its landing has to be counted.
        hero->airTime = air;
        hero->TriggerAnimationState(S::Hang, 0.0f, 0.0f);
    }
    EXPECT_EQ(landings, 1);
}

TEST_F(HeroStatesTest, SpeedStatesOverridesAndJumpPower) {
    Hero* hero = rig.Make();
    std::vector<std::pair<HeroSpeedState, HeroSpeedState>> changes;
    hero->onSpeedStateChanged.Add(nullptr, [&changes](HeroSpeedState now, HeroSpeedState old) { changes.push_back({now, old}); });
    hero->HeroSpeedState(HeroSpeedState::Walk);
    // Setting the same speed again is announced too, with the old and the new value equal.
    // Listeners that care about a real change must compare the two.
    hero->HeroSpeedState(HeroSpeedState::Walk);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_pair(HeroSpeedState::Walk, HeroSpeedState::Walk));

    // The last entry, 42, is no named speed state and must give a speed of 0.
    const std::pair<HeroSpeedState, float> speeds[] = {
        {HeroSpeedState::Stopped, 0.0f}, {HeroSpeedState::Walk, 3.0f},        {HeroSpeedState::Run, 5.0f},
        {HeroSpeedState::Roll, 5.0f},    {HeroSpeedState::Jump, 6.0f},        {HeroSpeedState::Explode, 10.0f},
        {HeroSpeedState::LadderClimb, 3.0f}, {HeroSpeedState::LadderStopped, 0.0f}, {static_cast<HeroSpeedState>(42), 0.0f},
    };
    for (auto [state, speed] : speeds) {
        hero->HeroSpeedState(state);
        EXPECT_EQ(hero->Speed(), speed) << static_cast<int>(state);
        // Jumping from a stand is stronger, 9 against 7. It depends on the state Stopped and not
        // on a speed of 0: LadderStopped also has speed 0 but gets 7.
        EXPECT_EQ(hero->JumpPower(), state == HeroSpeedState::Stopped ? 9.0f : 7.0f);
    }

    hero->OverrideSpeed(true, 8.0f);
    EXPECT_EQ(hero->Speed(), 8.0f);
    // The hero is already made, so the change goes to its own record. Changing `cover` at this
    // point would not reach it.
    rig.RecordOf(S::CoverStand)->canOverrideSpeed = false;
    hero->TriggerAnimationState(S::CoverStand, 0.0f, 0.0f);
    EXPECT_EQ(hero->Speed(), 0.0f) << "the cover state forbids overriding";
    // The override was held back and not forgotten. No second call to OverrideSpeed is made, yet 8
    // returns.
    hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
    EXPECT_EQ(hero->Speed(), 8.0f) << "and a state that allows it brings it back unasked";
}

TEST_F(HeroStatesTest, PropertiesWithLogic) {
    Hero* hero = rig.Make();
    const uint32_t runBlend = HeroAnimationHelper::Hash(HeroAnimationProperty::RunBlend);
    // Values of 1 and 0 follow each other, so a blend left over from the state before would be
    // caught.
    for (auto [state, blend] : {std::pair{HeroGamePlayState::RunNGun, 1.0f}, std::pair{HeroGamePlayState::Cover, 0.0f},
                                std::pair{HeroGamePlayState::Vehicle, 1.0f}, std::pair{HeroGamePlayState::Sneak, 1.0f},
                                std::pair{HeroGamePlayState::ZeroG, 1.0f}, std::pair{HeroGamePlayState::Podium, 0.0f}}) {
        hero->GamePlayState(state);
        EXPECT_EQ(rig.animator->GetFloat(runBlend), blend) << static_cast<int>(state);
    }

    const uint32_t herotime = HeroAnimationHelper::Hash(HeroAnimationProperty::Herotime);
    // Two holders take it and one lets go, which leaves 2 - 1 = 1, so it stays on. The animator
    // flag drops with the last release.
    hero->Herotime(true);
    hero->Herotime(true);
    hero->Herotime(false);
    EXPECT_TRUE(hero->Herotime()) << "a counter: one holder is left";
    EXPECT_TRUE(rig.animator->GetBool(herotime));
    hero->Herotime(false);
    EXPECT_FALSE(rig.animator->GetBool(herotime));

    engine::GameObject* ledge = engine::GameObject::Create("Ledge");
    ledge->GetTransform()->SetPosition({2.0f, 3.0f, 0.0f});
    hero->SetAttachPoint(ledge->GetTransform());
    // The offset is the hero's position minus the point's: (0, 0, 0) - (2, 3, 0). It is filled in
    // although the hero is not attached yet.
    EXPECT_EQ(hero->blendToAttachPointOffset, engine::Vector3(-2.0f, -3.0f, 0.0f));
    EXPECT_EQ(hero->AttachedToTransform(), nullptr) << "not attached while no state attaches";
    hero->Attached = true;
    EXPECT_EQ(hero->AttachedToTransform(), ledge->GetTransform());

    hero->GetTransform()->SetParent(ledge->GetTransform(), true);
    // Letting go of the ground takes the hero off its parent. The ledge stands at (2, 3, 0), so a
    // hero that kept its local position instead would move by that much.
    hero->AttachToGround(true);
    hero->AttachToGround(false);
    EXPECT_EQ(hero->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(hero->GetTransform()->GetPosition(), engine::Vector3::Zero()) << "world pose kept";

    hero->InvulnerableEndTime = engine::Time::GameTime() + 1.0;
    EXPECT_TRUE(hero->IsInvulnerable());
    hero->lastGroundedAimPosition = {0.0f, 2.0f, 0.0f};
    EXPECT_EQ(hero->EnemyAimPosition().y, 2.0f);
}

TEST_F(HeroStatesTest, TheCachedHeroIsWeakAndFoundAgainOnceDestroyed) {
    Hero* first = rig.Make("First");
    EXPECT_EQ(Hero::GetHero(), first);
    EXPECT_EQ(Hero::GetHeroObject(), first->GetGameObject());
    // The cache must not keep a pointer to the destroyed hero: with no other hero in the scene the
    // answer is null.
    engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(Hero::GetHero(), nullptr);
    HeroRig second;
    second.State(S::Run);
    Hero* replacement = second.Make("Second");
    // Empties the cache after the second hero exists, so that GetHero has to search the scene and
    // cannot answer from memory.
    Hero::heroInstance.Reset();
    EXPECT_EQ(Hero::GetHero(), replacement);
    EXPECT_EQ(Hero::GetHeroObject(), replacement->GetGameObject());
}

TEST_F(HeroStatesTest, BookkeepingTracksCoverReloadAndTheTimeBombCountdown) {
    engine::GameObject::Create("TimeBomb")->AddComponent<zorvik::TimeBombTimer>();
    Hero* hero = rig.Make();
    int entered = 0;
    hero->onEnterCover.Add(nullptr, [&entered] { ++entered; });
    hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
    // Cover and the countdown are updated by frames and not by the state change itself, so some
    // have to pass before each check.
    RunFrames(2);
    EXPECT_FALSE(hero->InCover);
    EXPECT_FALSE(zorvik::TimeBombTimer::IsActive());

    hero->TriggerAnimationState(S::CoverStand, 0.0f, 0.0f);
    RunFrames(3);
    EXPECT_TRUE(hero->InCover);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(hero->canCloseShave);
    EXPECT_TRUE(zorvik::TimeBombTimer::IsActive()) << "cover play runs the countdown";

    // Stamps the running frame. If that is frame 10, the hero counts as reloading in frame 11 and
    // no longer in frame 12.
    hero->ReloadStateFrame = engine::Time::FrameCount();
    RunFrame();
    EXPECT_TRUE(hero->IsReloading()) << "stamped in the previous frame";
    RunFrame();
    EXPECT_FALSE(hero->IsReloading());

    hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
    RunFrames(3);
    EXPECT_FALSE(hero->InCover);
    EXPECT_FALSE(zorvik::TimeBombTimer::IsActive()) << "tallied when cover play ends";

    hero->TriggerAnimationState(S::CoverStand, 0.0f, 0.0f);
    // Time stops before a frame has run in the new state, so InCover keeps its old value although
    // the hero is already in CoverStand.
    engine::Time::SetTimeScale(0.0f);
    RunFrames(2);
    EXPECT_FALSE(hero->InCover) << "a paused frame keeps no books";
}

TEST_F(HeroStatesTest, EachHeroRunsItsOwnRecords) {
    Hero* first = rig.Make("First");
    HeroRig other;
    // Both rigs share one controller, so Make() leaves it alone and the two animators start from
    // the same states.
    other.controller = rig.controller;
    Hero* second = other.Make("Second");
    first->TriggerAnimationState(S::Run, 0.0f, 0.0f);
    second->TriggerAnimationState(S::Run, 0.0f, 0.0f);
    EXPECT_EQ(rig.RecordOf(S::Run)->hero.Get(), first);
    EXPECT_EQ(other.RecordOf(S::Run)->hero.Get(), second);
    EXPECT_EQ(first->GamePlayState(), HeroGamePlayState::RunNGun);
    // Both heroes enter Run in the same frame. If the once-per-frame rule were kept on a shared
    // record, the second hero would be refused.
    EXPECT_EQ(second->GamePlayState(), HeroGamePlayState::RunNGun) << "the second entry in the frame is its own";
}

}  // namespace
