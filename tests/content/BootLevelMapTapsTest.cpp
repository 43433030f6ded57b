// The level map of the booted game answers only while its menu is up: taps through the white flash
// of a lost survival run start nothing, and once a level is starting from it nothing on it answers.
// A level chosen on it plays out, the tutorial beach too, and no popup stands over it.
#include <cmath>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "economy/StoreMenu.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Log.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/LevelMapController.h"
#include "screens/MapLevelSelector.h"
#include "screens/StartLevelPopup.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using testing_support::TopMenuName;
using testing_support::TopPopup;
using zorvik::Constants;

std::string ActiveScene() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : std::string();
}

// The screen points of the unlocked nodes that the map's camera shows, when a map is loaded.
std::vector<engine::Vector2> UnlockedNodePoints() {
    std::vector<engine::Vector2> points;
    const auto* map = engine::GameObject::FindObjectOfType<zorvik::LevelMapController>();
    const engine::Camera* camera = map ? map->mapCamera.Get() : nullptr;
    if (!camera) return points;
    for (const auto& node : map->mapLevelSelectors) {
        if (!node || !node->IsUnlocked()) continue;
        const engine::Collider* box = node->GetGameObject()->GetComponent<engine::Collider>();
        if (!box) continue;
        const engine::Vector3 p = camera->WorldToScreenPoint(box->BoundsCenter());
        if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x > engine::Screen::Width() || p.y > engine::Screen::Height()) continue;
        points.push_back({p.x, p.y});
    }
    return points;
}

// The node of a level on the loaded map.
zorvik::MapLevelSelector* NodeOf(const std::string& level) {
    const auto* map = engine::GameObject::FindObjectOfType<zorvik::LevelMapController>();
    if (!map) return nullptr;
    for (const auto& node : map->mapLevelSelectors)
        if (node && node->levelDefinition && node->levelDefinition->levelNameId() == level) return node.Get();
    return nullptr;
}

class BootLevelMapTapsTest : public testing_support::EngineTest {
protected:
    static bool BootToTheMainMenu() {
        engine::SceneManager::LoadScene(0);
        return testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200) &&
               testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames);
    }

    // The map shown and settled: its progression played, its nodes answering.
    static bool ShowTheMap() {
        zorvik::UIFlowController::ShowLevelMap(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
        if (!testing_support::RunUntilMenu(Constants::Menus::LevelMapMenu, 1200)) return false;
        for (int frame = 0; frame < 1200; ++frame) {
            const auto* map = engine::GameObject::FindObjectOfType<zorvik::LevelMapController>();
            if (map && map->NodesAnswer() && std::abs(map->blendingTOffset) < 1e-3f) return true;
            RunFrame();
        }
        return false;
    }

    // A player's tap on a button of the menus or popups, through the UI camera.
    static void TapButton(const engine::GameObject* button) {
        const engine::Collider* box = button->GetComponentInChildren<engine::Collider>();
        const engine::Vector3 p = zorvik::UIMenuManager::UICamera()->WorldToScreenPoint(box->BoundsCenter());
        Tap({p.x, p.y});
    }

    // A player's tap on the middle of a node, as the map's camera shows it.
    static void TapNode(const zorvik::MapLevelSelector& node) {
        const engine::Camera* camera = node.mapController->mapCamera.Get();
        const engine::Vector3 p = camera->WorldToScreenPoint(node.GetGameObject()->GetComponent<engine::Collider>()->BoundsCenter());
        Tap({p.x, p.y});
    }
};

// Replayed from the map, the tutorial beach loads behind the loading menu, so its script starts while
// that load still runs. Unplayed, it plays out as on the first run and ends on the title.
TEST_F(BootLevelMapTapsTest, TheBeachChosenOnTheMapPlaysOut) {
    ASSERT_TRUE(BootToTheMainMenu());
    ASSERT_TRUE(ShowTheMap());
    const zorvik::MapLevelSelector* beach = NodeOf("Beach01");
    ASSERT_NE(beach, nullptr);
    int completed = 0;
    zorvik::LevelController::onLevelComplete.Add(nullptr, [&completed] { ++completed; });
    TapNode(*beach);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200)) << TopMenuName();
    EXPECT_EQ(ActiveScene(), "Beach01");
    EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames)) << TopMenuName();
    EXPECT_EQ(completed, 1);
    zorvik::LevelController::onLevelComplete.Clear();
}

// The hero falls in a survival level; the white flash loads the menu scene a few frames before the
// survival tally's menu comes. A player tapping the map's nodes all the while starts no level and
// opens no start popup, and the tally comes.
TEST_F(BootLevelMapTapsTest, TapsThroughTheFlashAfterALostSurvivalRunStartNothing) {
    ASSERT_TRUE(BootToTheMainMenu());
    ASSERT_TRUE(testing_support::ReachTheLastSurvivalLevel());
    const std::string level = ActiveScene();
    int starts = 0;
    zorvik::LevelController::onLevelStart.Add(nullptr, [&starts] { ++starts; });

    zorvik::HeroArmourController* armour = zorvik::Hero::GetHero()->ArmourController.Get();
    for (int hit = 0; hit < 10 && armour->IsAlive(); ++hit) {
        armour->Damage();
        RunSeconds(1.5);
    }
    ASSERT_FALSE(armour->IsAlive());
    int taps = 0;
    bool popup = false;
    for (int frame = 0; frame < 1200 && TopMenuName() != Constants::Menus::SurvivalProgressTally; frame += 2) {
        const std::vector<engine::Vector2> points = UnlockedNodePoints();
        if (points.empty()) {
            RunFrames(2);
        } else {
            Tap(points[static_cast<size_t>(taps) % points.size()]);
            ++taps;
        }
        popup = popup || TopPopup<zorvik::StartLevelPopup>() != nullptr;
    }
    ASSERT_EQ(TopMenuName(), Constants::Menus::SurvivalProgressTally);
    EXPECT_GT(taps, 0) << "the map was there to be tapped";
    // A node's start waits a moment before its level loads; the tally goes on to its own menu.
    EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::TallyMenu, 1200)) << TopMenuName();
    EXPECT_FALSE(popup);
    EXPECT_EQ(starts, 0) << "no level started";
    EXPECT_EQ(ActiveScene(), zorvik::SceneHelper::Name(zorvik::Scene::ArmouryScene));
    zorvik::LevelController::onLevelStart.Clear();
}

// After Play on a mission's node the map zooms in for a moment before the level loads. A tap on the
// map menu's store button within that moment opens nothing, and a popup that comes by itself then
// (a message) is gone when the level begins: no store or other popup stands over the level.
TEST_F(BootLevelMapTapsTest, NoStoreOrOtherPopupTappedOrShownWhileALevelStartsStandsOverTheLevel) {
    ASSERT_TRUE(BootToTheMainMenu());
    zorvik::LevelDefinition* briefing = zorvik::LevelController::GetLevelDefinition("OceanBriefing01");
    zorvik::LevelDefinition* mission = zorvik::LevelController::GetLevelDefinition("Ocean01");
    ASSERT_TRUE(briefing && mission);
    briefing->Unlock();
    briefing->MarkAsComplete();
    mission->Unlock();
    const struct {
        const char* name;
        float after;
        bool message;
    } cases[] = {{"store halfway", 0.4f, false}, {"store at the end", 0.75f, false}, {"a message", 0.4f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zorvik::VirtualCurrencyManager::SourceCurrency(zorvik::StatID::CurrencyEnergy, 10,
                                                       zorvik::VirtualCurrencyManager::VirutalCurrencySourceType::Debug);
        engine::Log::Clear();
        ASSERT_TRUE(ShowTheMap());
        const zorvik::MapLevelSelector* node = NodeOf("Ocean01");
        ASSERT_NE(node, nullptr);
        TapNode(*node);
        RunSeconds(0.5);
        zorvik::StartLevelPopup* start = TopPopup<zorvik::StartLevelPopup>();
        ASSERT_NE(start, nullptr);
        TapButton(start->GetTransform()->Find("Content/PlayButton")->GetGameObject());
        ASSERT_TRUE(node->mapController->ZoomingToLevel()) << "played";

        RunSeconds(c.after);
        if (c.message)
            zorvik::GenericPopup::GetInstance(zorvik::UIMenuManager::StackOptions::Push)
                ->ShowPopupAndTranslate("ID_CASE_NO_INTERNET", "", nullptr, "ID_OK", nullptr, false);
        else
            TapButton(zorvik::UIMenuManager::GetInstance()->GetMenu(Constants::Menus::LevelMapMenu)->GetTransform()->Find("StoreButton")->GetGameObject());

        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDMenu, 1200)) << TopMenuName();
        EXPECT_EQ(ActiveScene(), "Ocean01");
        RunSeconds(2.0);
        EXPECT_FALSE(zorvik::UIPopupMananger::IsShowingPopup());
        EXPECT_FALSE(Logged("Store shown"));
        EXPECT_FALSE(engine::GameObject::FindObjectOfType<zorvik::StoreMenu>(true)) << "no store, not even covered";
    }
}

}  // namespace
