// A continue taken in the booted game, in a briefing and in a mission: the hero dies, the continue
// menu's revive button brings him back at his checkpoint, and the level still plays to its end
// under the soak's taps. A briefing's first death also teaches the revive with a bubble that holds
// game time until it is dismissed.
#include <algorithm>
#include <string>

#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/TimeController.h"
#include "debug/DebugSoakTest.h"
#include "debug/DebugSoakTestButton.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelController.h"
#include "screens/ContinueMenu.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/input/UIElement.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

using zorvik::Constants;

class BootContinueTest : public testing_support::EngineTest {
protected:
    // Hits the hero until his last armour is gone and waits for the continue menu.
    static bool DieToTheContinueMenu() {
        zorvik::HeroArmourController* armour = zorvik::Hero::GetHero()->ArmourController.Get();
        for (int hit = 0; hit < 10 && armour->IsAlive(); ++hit) {
            armour->Damage();
            RunSeconds(1.5);
        }
        return testing_support::RunUntilMenu(Constants::Menus::ContinueMenu, 600);
    }

    static void TapTheReviveButton() {
        const zorvik::UIMenu* menu = zorvik::UIMenuManager::GetInstance()->GetMenu(Constants::Menus::ContinueMenu);
        ASSERT_NE(menu, nullptr);
        const engine::Transform* button = menu->GetTransform()->Find("ContinueButton");
        ASSERT_NE(button, nullptr);
        const engine::Collider* box = button->GetGameObject()->GetComponent<engine::Collider>();
        const engine::Vector3 p = zorvik::UIMenuManager::UICamera()->WorldToScreenPoint(box->BoundsCenter());
        Tap({p.x, p.y});
    }

    // Plays on under the soak until the level completes or `seconds` of game time pass.
    static bool PlaysToItsEnd(double seconds) {
        bool ended = false;
        zorvik::LevelController::onLevelComplete.Add(nullptr, [&ended] { ended = true; });
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !ended; ++frame) RunFrame();
        zorvik::DebugSoakTest::StopSoak();
        zorvik::LevelController::onLevelComplete.Clear();
        return ended;
    }
};

TEST_F(BootContinueTest, AContinueInABriefingOrAMissionLeavesALevelThatStillEnds) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    struct Case {
        const char* level;
        bool reviveTaught;
    };
    for (const Case& c : {Case{"OceanBriefing01", false}, Case{"Ocean01", true}}) {
        SCOPED_TRACE(c.level);
        if (c.reviveTaught) zorvik::UnlockablesManager::Unlock(zorvik::ContinueMenu::TutorialFlag);
        ASSERT_TRUE(testing_support::EnterLevel(c.level));
        RunSeconds(2.0);
        ASSERT_TRUE(DieToTheContinueMenu()) << "under " << testing_support::TopMenuName();
        TapTheReviveButton();
        RunSeconds(3.0);
        EXPECT_TRUE(zorvik::Hero::GetHero()->IsAlive());
        EXPECT_TRUE(testing_support::TopMenuName().starts_with("HUD")) << testing_support::TopMenuName();
        EXPECT_EQ(zorvik::TimeController::TimeScale() == 0.0f, !c.reviveTaught)
            << "the first revive's bubble holds the game";
        if (!c.reviveTaught) {
            // The soak's taps can reach the bubble's way out.
            const zorvik::SpeechBubble* bubble = nullptr;
            for (const zorvik::SpeechBubble* shown : engine::GameObject::FindObjectsOfType<zorvik::SpeechBubble>(false))
                if (!shown->Dismissed()) bubble = shown;
            ASSERT_NE(bubble, nullptr);
            ASSERT_TRUE(bubble->dismissButton);
            const auto& targets = zorvik::DebugSoakTestButton::targets;
            EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [bubble](const auto& ref) {
                return ref && ref->GetGameObject() == bubble->dismissButton->GetGameObject();
            }));
        }
        EXPECT_TRUE(PlaysToItsEnd(300.0));
        EXPECT_EQ(zorvik::TimeController::TimeScale(), 1.0f);
    }
}

// With the energy gone, the revive button carries the notice that a video pays for it.
TEST_F(BootContinueTest, TheContinueMenuMarksTheVideoReviveWhenTheEnergyFallsShort) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::UnlockablesManager::Unlock(zorvik::ContinueMenu::TutorialFlag);
    ASSERT_TRUE(testing_support::EnterLevel("Ocean01"));
    const zorvik::UIMenu* menu = zorvik::UIMenuManager::GetInstance()->GetMenu(Constants::Menus::ContinueMenu);
    ASSERT_NE(menu, nullptr);
    const auto* screen = menu->GetGameObject()->GetComponent<zorvik::ContinueMenu>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->adNotifier);
    const zorvik::StatID energy = zorvik::StatID::CurrencyEnergy;
    zorvik::VirtualCurrencyManager::SinkCurrency(energy, zorvik::VirtualCurrencyManager::GetTotal(energy), "test");
    ASSERT_TRUE(DieToTheContinueMenu());
    RunFrames(10);
    EXPECT_TRUE(screen->VideoWatchReviveAvailable()) << "no energy for the revive, and a video is ready";
    EXPECT_TRUE(screen->adNotifier->ActiveSelf());
}

}  // namespace
