/*
 * Runs the continue menu shown after the hero's death: its countdown, the price of a revive, the
 * free revive of the tutorial and the way to game over. The unlocked tutorial flag chooses the
 * path: with it StartCountDown counts down, without it the menu teaches the revive and no timer
 * runs. Prices come from a fake remote settings service that the fixture installs before the menu
 * exists. The fixture also listens for the mission-failed objective event and counts it.
 */
#include "screens/ContinueMenu.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/RoboZorvik.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/UnlockablesManager.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/Templates.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "hero/Hero.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

using zorvik::ContinueMenu;

class ContinueMenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        remote = std::make_shared<testing_support::FakeRemoteSettings>();
        engine::Services::SetRemoteSettings(remote);
        engine::GameObject* object = engine::GameObject::Create("ContinueMenu");
        object->SetActive(false);
        menu = object->AddComponent<ContinueMenu>();
        menu->counter = engine::GameObject::Create("Counter")->AddComponent<engine::RichText>();
        menu->timerLowMaterial = engine::World::CreateAsset<engine::Material>("Low");
        object->SetActive(true);
        // The listener captures the fixture and counts only the failure event, so other objective
        // events do not disturb the count.
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) {
            if (id == "MissionFailed") ++failures;
        });
        RunFrame();
    }

    std::string Counter() const { return std::string(menu->counter->GetText()); }

    std::shared_ptr<testing_support::FakeRemoteSettings> remote;
    ContinueMenu* menu = nullptr;
    int failures = 0;
};

TEST_F(ContinueMenuTest, ACountOfThreeShowsEachNumberForASecondAndZeroLongerThenTheGameIsOver) {
    zorvik::UnlockablesManager::Unlock(ContinueMenu::TutorialFlag);
    zorvik::GameModeController::storyModeDefinition.continueTimerDuration = 3;
    menu->StartCountDown();
    std::vector<std::string> seen;
    // Samples fall at 0.5, 1.5, 2.5 and 3.5 s. Zero is shown from 3.0 to 4.5 s, so the later waits
    // check 4.4 s, still zero, and 4.6 s, when game over has begun. The failure follows only by
    // 5.2 s.
    RunSeconds(0.5);  // sampled in the middle of each number
    for (int number = 0; number < 4; ++number) {
        seen.push_back(Counter());
        if (number < 3) RunSeconds(1.0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(menu->counter->GetFontSharedMaterial(), menu->timerLowMaterial.Get()) << "the last number is low";
    RunSeconds(0.9);
    EXPECT_EQ(Counter(), "0") << "zero lasts a second and a half";
    RunSeconds(0.2);
    EXPECT_NE(Counter(), "0");
    EXPECT_TRUE(menu->gameOver);
    EXPECT_EQ(failures, 0);
    RunSeconds(0.6);
    EXPECT_EQ(failures, 1) << "the game mode fails the run after the game-over sequence";
}

TEST_F(ContinueMenuTest, RemotePricesRiseWithEachPaidReviveOfALevelAndNegativeOnesAreIgnored) {
    zorvik::UnlockablesManager::Unlock(ContinueMenu::TutorialFlag);
    // Set by hand because this test never calls StartCountDown; while it is false the revive costs
    // 0.
    menu->tutorialComplete = true;
    EXPECT_EQ(menu->GetReviveCost(), 1) << "the coded price";
    remote->values["revive_baseCost"] = 2;
    remote->values["revive_incrementalCost"] = 3;
    remote->FireUpdate();
    // The new values are taken over when this event is raised, so changing the fake's values alone
    // would not alter the price.
    zorvik::RemoteSettingsHelper::Updated.Raise();
    std::vector<int> prices;
    for (int paid = 0; paid < 3; ++paid) {
        // The price is the base plus the increment for each revive already paid: 2, then 2 + 3 =
        // 5, then 2 + 2 * 3 = 8.
        menu->paidRevives = paid;
        prices.push_back(menu->GetReviveCost());
    }
    EXPECT_EQ(prices, (std::vector<int>{2, 5, 8}));
    zorvik::LevelController::onLevelStart.Raise();
    EXPECT_EQ(menu->GetReviveCost(), 2) << "a new level starts the count again";

    // A negative value is refused with a warning and the last good base cost of 2 stays in force.
    remote->values["revive_baseCost"] = -4;
    zorvik::RemoteSettingsHelper::Updated.Raise();
    EXPECT_EQ(menu->baseCost, 2);
    EXPECT_TRUE(Logged("revive_baseCost", engine::LogLevel::Warning));
}

TEST_F(ContinueMenuTest, TheFirstStoryDeathTeachesTheReviveWithAFreeReviveAndNoCountdown) {
    menu->buttonText = engine::GameObject::Create("Button")->AddComponent<engine::RichText>();
    // The tutorial flag is not unlocked here, which selects the teaching path with its empty
    // counter and a price of 0.
    menu->StartCountDown();
    EXPECT_FALSE(menu->tutorialComplete);
    EXPECT_EQ(menu->GetReviveCost(), 0);
    EXPECT_EQ(Counter(), "");
    EXPECT_NE(std::string(menu->buttonText->GetText()).find("REVIVE"), std::string::npos) << menu->buttonText->GetText();
    // Longer than a full default count, which from 5 down takes 5 + 1.5 = 6.5 s, so a timer
    // running unseen would have ended the game by now.
    RunSeconds(10.0);
    EXPECT_FALSE(menu->gameOver) << "no countdown runs";
    EXPECT_EQ(failures, 0);
    menu->BuyRevivePressed();
    EXPECT_TRUE(Logged("The hero continues in ", engine::LogLevel::Info)) << "the free revive";
}

TEST_F(ContinueMenuTest, GivingUpWhileARevivePurchaseIsOpenDoesNothing) {
    zorvik::UnlockablesManager::Unlock(ContinueMenu::TutorialFlag);
    menu->StartCountDown();
    menu->counterPaused = true;  // a purchase is under way
    menu->GameOver();
    EXPECT_FALSE(menu->gameOver);
    // A running count would have moved on from 5 after this second.
    RunSeconds(1.0);
    EXPECT_EQ(Counter(), "5") << "the count is held";
    menu->counterPaused = false;
    menu->GameOver();
    EXPECT_TRUE(menu->gameOver);
    // Buying would pause the counter, so a flag that stays false shows the press was ignored.
    menu->BuyRevivePressed();
    EXPECT_FALSE(menu->counterPaused) << "a revive after game over began does nothing";
}

TEST_F(ContinueMenuTest, AfterTheTutorialsReviveTheSecondBubbleNamesTheRobotSuitsSeconds) {
    // Two lookups are nested: the number first fills a plural form, giving "7 seconds", and that
    // text then fills the bubble's sentence. The forms are separated by bars and have no space
    // after the mark, yet the finished text has one.
    zorvik::LocalisationManager::LoadStrings(
        "test", {{"PLURAL_SECOND", "[INSERT]seconds|[INSERT]second|[INSERT]seconds"},
                 {"ID_TUTORIAL_REVIVE_02", "Invincible for [INSERT]."}});
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject::Create("Menus")->AddComponent<zorvik::UIMenuManager>()->mainUIMenuManager = true;
    menu->bubbleTemplate = engine::Templates::Build("Bubble", [](engine::GameObject& root) {
                               root.AddComponent<zorvik::SpeechBubble>()->speechText =
                                   root.AddComponent<engine::RichText>();
                           })->GetComponent<zorvik::SpeechBubble>();
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    auto* hero = heroObject->AddComponent<zorvik::Hero>();
    engine::GameObject* suit = engine::GameObject::Create("RoboZorvik");
    // The suit is a child of the hero, and its duration of 7 is the number expected in the bubble.
    suit->GetTransform()->SetParent(heroObject->GetTransform(), false);
    suit->AddComponent<zorvik::RoboZorvik>()->duration = 7.0f;
    RunFrame();

    menu->StartCountDown();
    hero->onRespawn.Raise();
    // The second bubble appears only after the respawn time has passed; the extra 0.2 s is a
    // margin.
    RunSeconds(zorvik::Hero::RespawnTime + 0.2);
    zorvik::SpeechBubble* shown = menu->bubble.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(std::string(shown->speechText->GetText()), "Invincible for 7 seconds.");
}

}  // namespace
