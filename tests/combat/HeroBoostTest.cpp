// The power-ups that change the hero: hero time's real-time slow motion and its countdown, the
// medipack and its block, and the robot suit a revive puts on.
#include <vector>

#include "PowerUpFixture.h"
#include "combat/HeroTime.h"
#include "combat/MediPack.h"
#include "combat/RoboZorvik.h"
#include "core/util/ProxyCurve.h"
#include "debug/DebugSoakTest.h"
#include "levels/GameModeController.h"
#include "missions/TutorialManager.h"
#include "ui/widgets/Blinker.h"

namespace {

using zorvik::HeroTime;
using zorvik::MediPack;
using zorvik::RoboZorvik;
using zorvik::TimeController;

// Runs the hero's timed boosts and judges them by the sounds and states they leave behind. A test
// starts an effect through its slot or directly, lets UISoundsFor run frames and note the real
// time of the UI blips, turns those into elapsed times with Since and hands them to
// ExpectCountdown. Hero, armour and UI source come from the base fixture, so results are mostly
// read there and not inside the effect. The suit tests hang a suit under the same hero and share
// the countdown check.
class HeroBoostTest : public powerup_test::PowerUpEffectTest {
protected:
    // Elapsed times of the sounds from `start`.
    static std::vector<double> Since(const std::vector<double>& at, double start) {
        std::vector<double> elapsed;
        for (double t : at) elapsed.push_back(t - start);
        return elapsed;
    }

    // `slow` blips a second apart from 1 s in, then blips 0.2 s apart (each step rounded to a frame)
    // until the end at `length`.
    static void ExpectCountdown(const std::vector<double>& blips, size_t slow, double length) {
        const double frame = 1.0 / 60.0;
        // Needs two blips beyond the slow ones before anything is indexed, so front() and back()
        // exist and quick gaps are measured too. With `slow` at 8 that is ten blips or more.
        ASSERT_GT(blips.size(), slow + 1);
        EXPECT_NEAR(blips.front(), 1.0, 3.0 * frame);
        for (size_t i = 1; i < blips.size(); ++i) {
            // Gap i lies before blip i. With `slow` at 8, blips 0 to 7 fall at 1 s to 8 s and blip
            // 8 is the first after a short gap, near 8.2 s.
            const double step = i < slow ? 1.0 : 0.2;
            EXPECT_NEAR(blips[i] - blips[i - 1], step, 1.5 * frame) << "blip " << i;
        }
        EXPECT_NEAR(blips.back(), length, 0.2 + 2.0 * frame) << "quick blips run to the end";
        EXPECT_GT(length - blips.back(), 0.0);
    }
};

TEST_F(HeroBoostTest, HeroTimeSlowsTheGameForTenRealSecondsWithBlipsThatQuickenAtTheEnd) {
    Slot<HeroTime>([](engine::GameObject&, HeroTime& h) { h.timerBlipClip = Blip(); });
    const double start = engine::Time::RealTime();
    slot->Activate();
    EXPECT_TRUE(hero->Herotime());
    EXPECT_EQ(TimeController::timeScaleTarget, 0.5f);
    // Collecting stops 0.1 s short of the end and the 0.2 s run afterwards go past it, to about
    // 10.1 s, so the checks close in on the 10 s from both sides.
    const std::vector<double> blips = Since(UISoundsFor(9.9), start);
    EXPECT_TRUE(hero->Herotime()) << "still slowed after 9.9 real seconds";
    EXPECT_LT(engine::Time::GameTime(), 9.0) << "the game ran slower than the clock";
    RunSeconds(0.2);
    EXPECT_FALSE(hero->Herotime());
    EXPECT_EQ(TimeController::timeScaleTarget, 1.0f);

    // Every second from 9 s left down to the first at 2.5 s or below, then every 0.2 s to the end.
    ExpectCountdown(blips, 8, 10.0);
}

TEST_F(HeroBoostTest, AResetDuringHeroTimeGivesBackTheSlowMotion) {
    Slot<HeroTime>();
    slot->Activate();
    RunSeconds(2.0);
    ASSERT_TRUE(hero->Herotime());
    slot->Reset();
    EXPECT_FALSE(hero->Herotime()) << "the hero-time count is released";
    EXPECT_EQ(TimeController::timeScaleTarget, 1.0f) << "and the time scale blends back";
    // With the 2 s before the reset this passes the moment the effect would have ended by itself.
    // An end that still fired would release the count again; a new start would then only lift it
    // from -1 to 0, and the last check would see no hero time.
    RunSeconds(10.0);
    EXPECT_FALSE(hero->Herotime());
    hero->Herotime(true);
    EXPECT_TRUE(hero->Herotime()) << "the count stayed balanced";
}

TEST_F(HeroBoostTest, TheMediPackIsBlockedWhileTheArmourIsFullAndHealsTheLowestLayer) {
    Slot<MediPack>();
    ASSERT_TRUE(armour->FullArmour());
    EXPECT_TRUE(slot->BlockActivate());
    armour->Damage();
    EXPECT_FALSE(armour->FullArmour());
    // No frame runs between the damage and this check, so the block has to follow the armour at
    // once, not at the next update.
    EXPECT_FALSE(slot->BlockActivate()) << "losing a layer unblocks it";
    slot->Activate();
    EXPECT_TRUE(armour->FullArmour());
    EXPECT_TRUE(slot->BlockActivate()) << "and full armour blocks it again";
}

class RoboZorvikTest : public HeroBoostTest {
protected:
    void SetUp() override {
        HeroBoostTest::SetUp();
        auto* blink = engine::Templates::Build("ExpiringBlink", [](engine::GameObject& root) {
                          auto* curve = root.AddComponent<zorvik::ProxyCurve>();
                          // The last key, at 3 s, sets the length of the blink and with it the
                          // start of the quick blips: 10 - 3 = 7 s, hence the 7 passed to
                          // ExpectCountdown.
                          curve->curve = engine::AnimationCurve{{0.0f, 0.0f}, {1.5f, 1.0f}, {3.0f, 0.0f}};
                          root.AddComponent<zorvik::Blinker>()->blink = curve;
                      })->GetComponent<zorvik::Blinker>();
        engine::GameObject* suitObject = engine::GameObject::Create("RoboZorvik");
        // Inactive until the hero, blink and clip are set, so the suit does not wake without them.
        suitObject->SetActive(false);
        suitObject->GetTransform()->SetParent(hero->GetTransform(), false);
        suit = suitObject->AddComponent<RoboZorvik>();
        suit->hero = hero;
        suit->expiringBlink = blink;
        suit->timerBlipClip = Blip();
        suitObject->SetActive(true);
    }

    RoboZorvik* suit = nullptr;
};

TEST_F(RoboZorvikTest, TheSuitBlipsEachSecondThenFiveTimesASecondWithTheBlinkAndStandsStillInARevive) {
    const double start = engine::Time::RealTime();
    suit->OnActivate();
    EXPECT_TRUE(armour->Invincible());
    // Stopping at 4.5 s puts the revive midway between the blips at 4 s and 5 s, where rounding to
    // a frame cannot push a blip across the change of state.
    std::vector<double> blips = Since(UISoundsFor(4.5), start);
    // Two seconds in the Revive state add two seconds to the suit.
    hero->GamePlayState(zorvik::HeroGamePlayState::Revive);
    const std::vector<double> reviving = UISoundsFor(2.0);
    EXPECT_TRUE(reviving.empty());
    hero->GamePlayState(zorvik::HeroGamePlayState::Cover);
    // Taking off the 2 s of the revive leaves the suit's own time: a blip at 7 s on the clock
    // counts as 5 s. Without this the gap after the blip at 4 s would read 3 s.
    for (double t : Since(UISoundsFor(5.4), start)) blips.push_back(t - 2.0);
    EXPECT_TRUE(armour->Invincible()) << "11.9 s in, 2 of them reviving";
    RunSeconds(0.2);
    EXPECT_FALSE(armour->Invincible());
    EXPECT_FALSE(suit->active);

    // Every second until the 3 s of the blink are left, then every 0.2 s.
    ExpectCountdown(blips, 7, 10.0);
    EXPECT_NEAR(blips[7] - blips[6], 0.2, 1.5 / 60.0) << "the first quick blip";
}

TEST_F(RoboZorvikTest, ARevivePutsTheSuitOnOnlyWhenTheModeAsksAndNeverInATutorial) {
    struct Case {
        const char* name;
        bool modeAsks;
        bool tutorial;
        bool worn;
    };
    const Case cases[] = {{"story", true, false, true},
                          {"mode without the suit", false, false, false},
                          {"tutorial", true, true, false}};
    for (const Case& c : cases) {
        zorvik::GameModeController::storyModeDefinition.reviveRoboZorvik = c.modeAsks;
        zorvik::TutorialManager::TutorialSectionActive(c.tutorial);
        hero->onRevive.Raise();
        EXPECT_EQ(armour->Invincible(), c.worn) << c.name;
        // The cases share one suit, so the invincibility from the first must be gone before the
        // second, which expects none.
        suit->OnReset();
        EXPECT_FALSE(armour->Invincible()) << c.name << ": the count is given back";
    }
    zorvik::TutorialManager::TutorialSectionActive(false);
    zorvik::GameModeController::storyModeDefinition.reviveRoboZorvik = true;

    // A second start restarts it from full length; the soak wears it a third as long.
    zorvik::DebugSoakTest::SetSoakEnabled(true);
    suit->OnActivate();
    RunSeconds(2.0);
    // A third of 10 s is about 3.33 s. From this start the suit is still on after 3.2 s and off
    // after 3.4 s; timed from the first start it would end 1.33 s from here. The second start must
    // not add another hold on the invincibility either, since one end has to clear it.
    suit->OnActivate();
    RunSeconds(3.2);
    EXPECT_TRUE(armour->Invincible());
    RunSeconds(0.2);
    EXPECT_FALSE(armour->Invincible());
    zorvik::DebugSoakTest::SetSoakEnabled(false);
}

}  // namespace
