/*
 * Runs the authored level map inside the menu scene and follows a tap on a level node to what it
 * opens: the start popup, the locked popup, or nothing. The fixture creates settings, language, UI
 * managers, wallet and level data before it adds the map, then collects the nodes and puts the
 * map's menu on top, without which no node answers. Tests change a level's definition or the
 * wallet, call OnSelected and give the popup a few frames to open. Payments are observed through
 * the wallet totals and the recorded currency events.
 */
#include "screens/MapLevelSelector.h"

#include <memory>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelType.h"
#include "screens/LevelLockedPopup.h"
#include "screens/LevelMapController.h"
#include "screens/MapInfoPin.h"
#include "screens/MapLockedPin.h"
#include "screens/StartLevelPopup.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"
#include "ui/UiScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace content {
// Declared by hand instead of through a header, so the signature has to be kept equal to the
// definition or the test stops linking.
void AddLevelMap();
}

namespace {

using economy_scene::SetTotal;
using zorvik::LevelDefinition;
using zorvik::LevelType;
using zorvik::LevelMapController;
using zorvik::MapLevelSelector;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;

// The authored map in the menu scene, with the popup layer and the wallet.
class MapLevelSelectorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        remote = std::make_shared<testing_support::FakeRemoteSettings>();
        // Installed before the managers and the map are made, so that whatever they ask of the
        // remote settings goes to the fake. The test keeps its own pointer in order to change
        // values later.
        engine::Services::SetRemoteSettings(remote);
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        ui_scene::MakeFrameServices();
        engine::Instantiate(engine::Templates::Get("LayerManager"));
        engine::Instantiate(engine::Templates::Get("UIManagers"));
        economy_scene::MakeCurrencyManagers();
        currency.Listen();
        zorvik::LevelController::Initialise();
        levels = zorvik::LevelController::LevelDefinitions();
        ASSERT_GE(levels.size(), 3u);
        content::AddLevelMap();
        // The nodes are read only after a frame has passed, which gives the new map the chance to
        // start and link itself up.
        RunFrame();
        for (const auto& node : engine::GameObject::Find("LevelMap")->GetComponentsInChildren<MapLevelSelector>())
            nodes.push_back(node);
        ASSERT_FALSE(nodes.empty());
        map = nodes.front()->mapController.Get();
        LevelMapController::instance = map;  // as showing the map's menu does
        // The map's menu on top: its nodes answer only then.
        ASSERT_NE(map->mapMenu.Get(), nullptr);
        zorvik::UIMenuManager::GetInstance()->InsertIntoStack(map->mapMenu.Get(), 0);
    }

    template <class T>
    static T* TopPopup() {
        // Returns null both when no popup is open and when the top one is of another kind, so a
        // null result proves only that a T is not on top.
        const zorvik::UIMenu* top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
        return top ? top->GetGameObject()->GetComponent<T>() : nullptr;
    }

    // Finds the first node of the type that has a level before it, which leaves out the first node
    // of the map. Tests on locked levels rely on that, as they go through previousLevel() without
    // a check. Returns null when the data holds no such node.
    MapLevelSelector* NodeOf(LevelType type) const {
        for (MapLevelSelector* node : nodes)
            if (node->levelDefinition->levelType == type && node->previousLevel()) return node;
        return nullptr;
    }

    std::shared_ptr<testing_support::FakeRemoteSettings> remote;
    economy_scene::CurrencyEvents currency;
    std::vector<LevelDefinition*> levels;
    std::vector<MapLevelSelector*> nodes;
    LevelMapController* map = nullptr;
};

TEST_F(MapLevelSelectorTest, TheAuthoredMapHasANodePerLevelLinkedInOrder) {
    ASSERT_EQ(nodes.size(), levels.size());
    EXPECT_EQ(nodes[0]->previousLevel(), nullptr);
    EXPECT_EQ(nodes[1]->previousLevel(), nodes[0]);
    LevelMapController* owner = nodes[0]->mapController.Get();
    ASSERT_NE(owner, nullptr);
    // The landing points may outnumber the levels, while the selectors have to match them one to
    // one.
    EXPECT_GE(owner->landingPoints.size(), levels.size());
    EXPECT_EQ(owner->mapLevelSelectors.size(), levels.size());
}

// The map stays in the menu scene under every other menu, and under none while a scene changes: a
// node answers only while its map's menu is on top.
TEST_F(MapLevelSelectorTest, ANodeAnswersOnlyWhileItsMapsMenuIsOnTop) {
    MapLevelSelector* node = NodeOf(LevelType::Mission);
    ASSERT_NE(node, nullptr);
    node->levelDefinition->Unlock();
    zorvik::UIMenuManager* menus = zorvik::UIMenuManager::GetInstance();
    zorvik::UIMenu* armoury = menus->GetMenu(zorvik::Constants::Menus::ArmouryMenu);
    ASSERT_NE(armoury, nullptr);
    const struct {
        const char* top;
        zorvik::UIMenu* menu;
        bool answers;
    } cases[] = {{"no menu", nullptr, false}, {"the armoury", armoury, false}, {"the map's menu", map->mapMenu.Get(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        // Position 0 is the top of the stack. The null menu stands for the moment in a scene
        // change when no menu is there, which the node has to survive without opening anything.
        menus->InsertIntoStack(c.menu, 0);
        node->OnSelected();
        RunFrames(3);
        auto* popup = TopPopup<zorvik::StartLevelPopup>();
        EXPECT_EQ(popup != nullptr, c.answers);
        // The popup is closed and given thirty frames to leave, so that one opened in this case is
        // not mistaken for an answer in the next.
        if (popup) popup->Dismiss();
        RunFrames(30);
    }
}

TEST_F(MapLevelSelectorTest, AMissionCostsItsOwnPriceCappedOrTheReplayPriceAndShowsItsBest) {
    MapLevelSelector* node = NodeOf(LevelType::Mission);
    ASSERT_NE(node, nullptr);
    LevelDefinition* level = node->levelDefinition.Get();
    level->Unlock();
    // Above the cap on purpose: a price of 14 is charged as 10.
    level->levelEnergyCost = 14;
    level->targetScore1 = 100;
    // With a first target of 100 the three medals need 100, 300 and 500, so 350 wins two of them
    // and leaves the third grey.
    level->SetHighScore(350);
    node->OnSelected();
    RunFrames(3);
    auto* popup = TopPopup<zorvik::StartLevelPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetPlayCost(), 10);
    // The score of 350 is already stored, yet the popup shows dashes until the level counts as
    // complete. Medals go by the score alone.
    EXPECT_EQ(popup->bestScore->GetText(), "---") << "never completed";
    EXPECT_EQ(popup->medal3Score->GetText(), "500");
    EXPECT_NE(popup->medal1->GetSharedMaterial()->GetShader(), popup->greyShader);
    EXPECT_NE(popup->medal2->GetSharedMaterial()->GetShader(), popup->greyShader);
    EXPECT_EQ(popup->medal3->GetSharedMaterial()->GetShader(), popup->greyShader) << "its target is not met";

    level->MarkAsComplete();
    // Completion switches the popup to the replay price, which can be set remotely. A value of -4
    // would pay the player for playing, so it is ignored and the coded price of 1 stands.
    remote->values["levelStartCost"] = -4;
    // The open popup is filled again from the node, since the changes to the level and to the
    // settings came after it was first shown.
    popup->ShowPopup(node);
    EXPECT_EQ(popup->GetPlayCost(), 1) << "a negative remote price keeps the coded one";
    EXPECT_EQ(popup->bestScore->GetText(), "350");
}

TEST_F(MapLevelSelectorTest, PlayTakesTheEnergyOnceAndStartsOnlyAfterPaying) {
    MapLevelSelector* node = NodeOf(LevelType::Mission);
    ASSERT_NE(node, nullptr);
    node->levelDefinition->Unlock();
    node->levelDefinition->levelEnergyCost = 3;
    // One short of the price of 3, so the first attempt has to fail at the payment and neither
    // take energy nor start the zoom.
    SetTotal(StatID::CurrencyEnergy, 2);
    node->OnSelected();
    RunFrames(3);
    auto* popup = TopPopup<zorvik::StartLevelPopup>();
    ASSERT_NE(popup, nullptr);
    currency.Clear();
    popup->TryPlay();
    RunFrames(3);
    EXPECT_TRUE(currency.sinks.empty()) << "too little energy takes nothing";
    EXPECT_FALSE(map->ZoomingToLevel());

    // The flag is static and outlives a single attempt, so it is put back by hand before the
    // second one.
    zorvik::StartLevelPopup::paymentOpen = false;
    SetTotal(StatID::CurrencyEnergy, 10);
    // Setting the total may itself be recorded, so the list is emptied afterwards; what it then
    // holds comes from TryPlay.
    currency.Clear();
    popup->TryPlay();
    // A double tap within one frame. The first call pays 3 of 10 and starts the zoom, and the
    // second must find the start already under way, or the total would drop to 4.
    popup->TryPlay();
    EXPECT_EQ(currency.sinks.size(), 1u) << "one payment per start";
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy), 7);
    EXPECT_TRUE(map->ZoomingToLevel());
    EXPECT_FALSE(LevelMapController::IsMapInteractable());
    node->OnSelected();
    RunFrames(3);
    EXPECT_EQ(TopPopup<zorvik::StartLevelPopup>(), nullptr) << "a tap while zooming does nothing";
}

TEST_F(MapLevelSelectorTest, ALockedLevelExplainsItsMedalsOrUnlocksForGemsSavedWithTheFlag) {
    MapLevelSelector* node = NodeOf(LevelType::Mission);
    ASSERT_NE(node, nullptr);
    LevelDefinition* level = node->levelDefinition.Get();
    const LevelDefinition* previous = node->previousLevel()->levelDefinition.Get();
    // Counted from the medals already earned, so the level is exactly three short whatever the
    // saved state holds.
    level->requiredMedals = zorvik::LevelController::GetMedalEarnedCount() + 3;
    node->OnSelected();
    RunFrames(3);
    EXPECT_EQ(TopPopup<zorvik::LevelLockedPopup>(), nullptr) << "the previous level is not complete";

    // A locked level offers its popup only once the level before it is complete. With that done,
    // the same tap that did nothing above now opens it.
    previous->Unlock();
    previous->MarkAsComplete();
    node->OnSelected();
    RunFrames(3);
    auto* popup = TopPopup<zorvik::LevelLockedPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->cost, 30);
    SetTotal(StatID::CurrencyGems, 40);
    // Tells three outcomes apart: -1 if no save ran, 0 if one ran while the level was still
    // locked, 1 if the unlock was already set. Saving the payment before the unlock would let a
    // player who quits at that moment lose 30 gems for nothing.
    int savedUnlocked = -1;
    zorvik::LoadSaveManager::onPreSave.Add(nullptr, [&] { savedUnlocked = level->IsUnlocked() ? 1 : 0; });
    popup->BuyNow();
    EXPECT_EQ(savedUnlocked, 1) << "the save after the payment holds the unlock";
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 10);
    // The popup closes over time, so its absence is checked only after a second.
    RunSeconds(1.0);
    EXPECT_TRUE(level->IsUnlocked());
    EXPECT_EQ(TopPopup<zorvik::LevelLockedPopup>(), nullptr);
}

TEST_F(MapLevelSelectorTest, TheTestingShortcutsWorkOnlyInDebugBuilds) {
    MapLevelSelector* node = NodeOf(LevelType::Mission);
    ASSERT_NE(node, nullptr);
    node->levelDefinition->Unlock();
    engine::InputInjector::SetKey(engine::KeyCode::LeftShift, true);
    // Gives the injected key a frame to register as held before the node looks at it.
    RunFrame();
    node->OnSelected();
    // In a debug build, shift and a tap lock the level again. Elsewhere the same input must leave
    // it unlocked, or players could change their own progress.
    if (zorvik::DebugTarloZorvik::IsDebugBuild())
        EXPECT_FALSE(node->levelDefinition->IsUnlocked());
    else
        EXPECT_TRUE(node->levelDefinition->IsUnlocked()) << "a release build ignores the shortcut";
}

}  // namespace

namespace {

TEST_F(MapLevelSelectorTest, PinsPopByDistanceWithAGapAndTheLockedOneNeedsThePreviousLevel) {
    MapLevelSelector* node = NodeOf(LevelType::Mission);
    ASSERT_NE(node, nullptr);
    zorvik::MapInfoPin* pin = node->pinInstance.Get();
    ASSERT_NE(pin, nullptr);
    node->levelDefinition->Unlock();
    RunFrame();
    EXPECT_TRUE(pin->unlocked) << "the pin follows its flag";
    engine::Transform* camera = map->mapCamera->GetTransform();
    struct Step {
        float distance;
        bool showing;
    };
    // Each step starts from the state before it: 11.2 keeps the pin showing on the way out and
    // hidden on the way back. The limit for appearing thus lies between 10.9 and 11.2, and the one
    // for vanishing between 11.2 and 12.
    for (const Step& s : {Step{10.0f, true}, Step{11.2f, true}, Step{12.0f, false}, Step{11.2f, false}, Step{10.9f, true}}) {
        camera->SetPosition(pin->GetTransform()->GetPosition() + engine::Vector3(0.0f, 0.0f, -s.distance));
        // The map places its camera every frame; the pins run after it in this frame.
        pin->Update();
        EXPECT_EQ(pin->showing, s.showing) << s.distance;
    }

    MapLevelSelector* locked = nullptr;
    for (MapLevelSelector* candidate : nodes)
        if (candidate->lockedPinInstance) locked = candidate;
    if (!locked) GTEST_SKIP() << "no level of the data needs medals";
    zorvik::MapLockedPin* lockedPin = locked->lockedPinInstance.Get();
    // States an implication: the pin may want to show only if the previous level is complete. It
    // also holds when the pin does not want to show at all.
    EXPECT_FALSE(lockedPin->Wanted() && !locked->previousLevel()->levelDefinition->IsComplete());
    locked->previousLevel()->levelDefinition->Unlock();
    locked->previousLevel()->levelDefinition->MarkAsComplete();
    // No frame runs between the completion and these checks, so the pin has to react to the flag's
    // change and not wait for its next update.
    EXPECT_TRUE(lockedPin->previousCompleted) << "the completion flag reaches the pin at once";
    EXPECT_TRUE(lockedPin->showing);
    // std::stoi throws on text that does not begin with a number, so this also proves that the
    // label holds a count.
    EXPECT_GE(std::stoi(lockedPin->number->GetText()), 0);
}

}  // namespace
