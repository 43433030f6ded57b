// A won level stays won in the booted game: once the soak's taps have played a level to its end,
// the hits that still land (a shot on its way, the fallen jungle boss's bite, the soak's own random
// damage) kill nobody, no continue is offered, no energy is taken and nothing fails; the game goes
// on as after any win: a mission to the armoury, a world's final boss to the next world's briefing,
// a survival level to the next one and the last to the survival menu.
#include <functional>
#include <string>

#include "WonLevels.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "enemies/Tankasaurus.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DeviceClock.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroGamePlayState.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/SurvivalMenu.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using namespace zorvik;
using won_levels::End;
using won_levels::kFrame;
using testing_support::TopMenuName;

int Energy() { return VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy); }

// The hero of the level in play; none in the menu scene, whose podium hero takes no hits.
HeroArmourController* PlayingHero() {
    Hero* hero = Hero::GetHero();
    HeroArmourController* armour = hero ? hero->ArmourController.Get() : nullptr;
    return armour && armour->hero ? armour : nullptr;
}

// What lands on the hero now: a shot reaching his body, and a bite, the jungle boss's own where it
// stands, else a direct hit as bites and hazards deal one.
void LandHits() {
    HeroArmourController* armour = PlayingHero();
    if (!armour) return;
    Hero* hero = armour->hero.Get();
    if (Shootable* body = hero->Shootable.Get()) {
        ImpactInfo shot = ImpactInfo::GetDefault();
        shot.point = hero->GetTransform()->GetPosition();
        body->Impact(shot);
    }
    const auto bosses = engine::GameObject::FindObjectsOfType<Tankasaurus>(false);
    if (!bosses.empty()) bosses.front()->Bite();
    else armour->Damage();
}

// Watches a won level from its end on: hits land every half second while its hero is in play,
// until the next level starts.
class AfterTheEnd {
public:
    AfterTheEnd() : energy(Energy()) {
        engine::Log::Clear();
        failed = LevelController::onLevelFailed.Add(nullptr, [this] { ++failures; });
        started = LevelController::onLevelStart.Add(nullptr, [this] { next = true; });
    }
    ~AfterTheEnd() {
        LevelController::onLevelFailed.Remove(failed);
        LevelController::onLevelStart.Remove(started);
    }
    AfterTheEnd(const AfterTheEnd&) = delete;
    AfterTheEnd& operator=(const AfterTheEnd&) = delete;

    // One frame, `player` touching the screen or not.
    void Frame(const bool player) {
        if (!next && ++frames % 15 == 0) LandHits();
        if (const HeroArmourController* armour = PlayingHero(); !next && armour && !armour->IsAlive()) died = true;
        continueOffered = continueOffered || TopMenuName() == Constants::Menus::ContinueMenu;
        if (player) won_levels::PlayerFrame();
        else engine::Engine::RunFrame(kFrame);
    }
    // Frames until `reached` holds; false when it does not within `seconds`.
    bool Until(const std::function<bool()>& reached, const double seconds, const bool player = true) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (reached()) return true;
            Frame(player);
        }
        return reached();
    }

    void ExpectNothingLost() const {
        EXPECT_GT(frames, 0);
        EXPECT_FALSE(died);
        EXPECT_FALSE(engine::Log::Contains("The hero died"));
        EXPECT_FALSE(continueOffered);
        EXPECT_FALSE(engine::Log::Contains("Bought revive"));
        EXPECT_GE(Energy(), energy) << "no energy spent";
        EXPECT_EQ(failures, 0);
        EXPECT_FALSE(LevelController::FailedMission);
    }

private:
    int energy = 0;
    uint64_t failed = 0;
    uint64_t started = 0;
    bool next = false;
    int failures = 0;
    int frames = 0;
    bool died = false;
    bool continueOffered = false;
};

class BootWonLevelTest : public testing_support::EngineTest {};

TEST_F(BootWonLevelTest, HitsAfterAMissionsEndLoseNothingAndTheArmouryFollows) {
    ASSERT_TRUE(won_levels::BootToTheMainMenu());
    ASSERT_TRUE(won_levels::WinStory("Ocean01"));
    EXPECT_EQ(Hero::GetHero()->GamePlayState(), HeroGamePlayState::Podium) << "the level ends on the podium";
    AfterTheEnd after;
    EXPECT_TRUE(after.Until([] { return won_levels::MenuSettled(Constants::Menus::TallyMenu); }, 10.0, false));
    after.Until([] { return false; }, 5.0, false);
    EXPECT_TRUE(after.Until([] { return won_levels::MenuSettled(Constants::Menus::ArmouryMenu); }, 120.0))
        << "under " << TopMenuName();
    after.ExpectNothingLost();
    EXPECT_TRUE(LevelController::GetLevelDefinition("Ocean01")->IsComplete());
}

// The jungle boss played to its end, its fallen machine biting while nobody touches the tally; then
// the player's Continue takes the game on to the next world.
TEST_F(BootWonLevelTest, TheFallenJungleBossBitesAnUntouchedTallyInVainAndTheNextWorldFollows) {
    ASSERT_TRUE(won_levels::BootToTheMainMenu());
    ASSERT_TRUE(won_levels::WinStory("JungleBoss01"));
    AfterTheEnd after;
    after.Until([] { return false; }, 30.0, false);
    EXPECT_TRUE(won_levels::MenuSettled(Constants::Menus::TallyMenu)) << "the tally waits, under " << TopMenuName();
    EXPECT_TRUE(won_levels::Offered(won_levels::Tally()->continueButton));
    EXPECT_TRUE(after.Until(
        [] { return won_levels::ActiveScene() == "AlpineRailBriefing01" && TopMenuName().starts_with("HUD"); }, 120.0))
        << "under " << TopMenuName() << " in " << won_levels::ActiveScene();
    after.ExpectNothingLost();
}

// Today's survival run: its first level won, hit behind the survival loading menu; the next one
// skipped to the last, which is won and hit on its way to the run's tally and the survival menu.
TEST_F(BootWonLevelTest, HitsAfterASurvivalLevelsEndLoseNothingAndTheRunIsWon) {
    // A Wednesday: three levels, which the soak's taps win on this day.
    engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 1, 14, 10).Ticks());
    ASSERT_TRUE(won_levels::BootToTheMainMenu());
    UIFlowController::ShowSurvivalMenu(UIMenuManager::TransitionType::Forward, nullptr, false, false);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalMenu, 600));
    UIMenuManager::GetInstance()->GetCurrentMenu()->GetComponent<SurvivalMenu>()->TryStartSurvival();
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDMenu, 1800));
    ASSERT_EQ(GameModeController::GetSurvivalLevelCount(), 3);

    const std::string first = won_levels::ActiveScene();
    ASSERT_EQ(won_levels::SoakToTheEnd(600.0), End::Completed) << first;
    {
        AfterTheEnd after;
        EXPECT_TRUE(after.Until([] { return TopMenuName() == Constants::Menus::SurvivalLoadingMenu; }, 5.0, false));
        EXPECT_TRUE(after.Until([&first] { return won_levels::ActiveScene() != first && TopMenuName() == Constants::Menus::HUDMenu; },
                                60.0, false));
        after.ExpectNothingLost();
    }
    GameModeController::CompleteLevel();
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalLoadingMenu, 120));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDMenu, 1800));
    ASSERT_EQ(GameModeController::GetSurvivalLevelIndex(), 2);

    const std::string last = won_levels::ActiveScene();
    ASSERT_EQ(won_levels::SoakToTheEnd(600.0), End::Completed) << last;
    AfterTheEnd after;
    after.Until([] { return false; }, 5.0, false);
    // The day's completion prize may wait there in its popup.
    EXPECT_TRUE(after.Until(
        [] { return TopMenuName() == Constants::Menus::SurvivalMenu && !UIMenuManager::GetInstance()->Transitioning(); },
        180.0))
        << "under " << TopMenuName();
    after.ExpectNothingLost();
    EXPECT_TRUE(GameModeController::CompletionPrizeWon || GameModeController::IsCompletionPrizeAwarded())
        << "the run was won";
}

}  // namespace
