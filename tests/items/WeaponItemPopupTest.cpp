/*
 * Drives the weapon popup, the upgrade display, the upgrade badge and the armoury's case reminders
 * through a popup layer, with coins and clock set by the tests. TryUpgradeWeapon pays and raises
 * the level at once; what follows is a sequence on real time that locks the buttons and ends by
 * refreshing the popup, or by equipping a newly assembled weapon and closing. The tests therefore
 * check the item right after the call and the popup after a measured wait. MakeWeapon adds its
 * items to the shared loadout list, from which the badge counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/Weapon.h"
#include "core/save/StatCounter.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "items/ArmouryMenu.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/time/UnbiasedTime.h"
#include "items/InventoryItemBar.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "ui/widgets/SpeechBubble.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "items/WeaponItemPopup.h"
#include "items/WeaponUpgradePopup.h"
#include "missions/Objective.h"
#include "screens/MapObjectives.h"
#include "support/EngineTest.h"
#include "tests/economy/EconomyScene.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace content {
// Declared by hand instead of through a header, so a change to the parameters of the definition
// shows up here as a link error.
void AddWeaponsUpgradeBadge(engine::GameObject& control, const engine::Vector3& at, engine::GameObject* hint);
}  // namespace content

namespace {

using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using zorvik::WeaponItem;
using zorvik::WeaponItemPopup;
using zorvik::WeaponUpgradePopup;

// The game's popup layer with its weapon popups, the currency and one weapon item at a time.
class WeaponItemPopupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The popups come from this scene, and the frame lets its objects start before a weapon is
        // shown.
        economy_scene::MakeShopScene();
        RunFrame();
    }

    static WeaponItem& MakeWeapon(const std::string& id, int level, int parts,
                                  zorvik::ItemRarity tier = zorvik::ItemRarity::Standard) {
        // The weapon sits on an inactive template and supplies stats to the item. Level and parts
        // are written after Initialise, so they are the values a test starts with. Level 0 makes a
        // blueprint, level 1 or more an owned weapon. The scene keeps the item, so the reference
        // holds as long as its object does.
        auto* templateObject = engine::GameObject::Create(id + "Template");
        templateObject->SetActive(false);
        auto* weapon = templateObject->AddComponent<zorvik::Weapon>();
        weapon->ammoMax = 12;
        weapon->bulletsPerSecond = 3.0f;
        auto* item = engine::GameObject::Create(id)->AddComponent<WeaponItem>();
        item->ItemId = id;
        item->tier = tier;
        item->weaponTemplate = weapon;
        item->Initialise();
        item->ItemLevelCounter().SetIntValue(level);
        item->ItemPartsCounter().SetIntValue(parts);
        zorvik::LoadoutManager::weaponItems.push_back(item);
        return *item;
    }

    // Parts for the next level on top of what the level holds.
    static void CompleteParts(WeaponItem& item) { item.AddParts(item.GetUpgradePartsRequired() - item.ItemPartsForCurrentLevel()); }

    static void SetCoins(int coins) { economy_scene::SetTotal(StatID::CurrencyCoins, coins); }
    static int Coins() { return VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins); }

    static std::string Text(const engine::Ref<engine::RichText>& text) { return text ? text->GetText() : std::string(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }
    // Both halves are needed: the name tells that a weapon popup is on top, the Dismissed flag
    // that this one is not already leaving.
    static bool Open(const WeaponItemPopup* popup) {
        return zorvik::UIPopupMananger::IsCurrentPopup(WeaponItemPopup::popupName) && popup && !popup->Dismissed;
    }

    // Half a second lets the popup come up before texts and buttons are read. The returned pointer
    // is raw and no longer valid once the popup is destroyed, so tests that outlast the popup keep
    // a Ref.
    static WeaponItemPopup* ShowWeapon(WeaponItem& item) {
        WeaponItemPopup* popup = WeaponItemPopup::ShowWeapon(&item, zorvik::UIMenuManager::StackOptions::Push);
        RunSeconds(0.5);
        return popup;
    }
};

TEST_F(WeaponItemPopupTest, ABlueprintIsPaidAssembledEquippedAndThePopupCloses) {
    WeaponItem& blueprint = MakeWeapon("assembled", 0, 0);
    CompleteParts(blueprint);
    ASSERT_TRUE(blueprint.IsBlueprint());
    // Assembling costs 500, so 600 coins leave 100.
    SetCoins(600);
    WeaponItemPopup* popup = ShowWeapon(blueprint);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->upgradeButtonText), "Assemble");
    EXPECT_NE(Text(popup->upgradePrice).find("500"), std::string::npos) << Text(popup->upgradePrice);
    EXPECT_TRUE(Shown(popup->buyUpgrade));
    EXPECT_TRUE(Shown(popup->equipDisabled));

    // The sequence ends in the popup's destruction, at a moment the test does not fix. The Ref
    // turns false then, while the raw pointer could no longer be read.
    const engine::Ref<WeaponItemPopup> held(popup);
    popup->TryUpgradeWeapon();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(blueprint.ItemLevel(), 1);
    EXPECT_TRUE(popup->Upgrading());
    // Taps during the sequence change nothing.
    popup->Dismiss();
    popup->EquipWeapon();
    EXPECT_FALSE(popup->Dismissed);
    EXPECT_FALSE(blueprint.IsEquipped());

    // The glide lasts the menu's closing clip; real time runs while game time stands still.
    engine::Time::SetTimeScale(0.0f);
    const float glide = popup->menuOff->GetLength();
    RunSeconds(glide + 0.05);
    EXPECT_FALSE(Shown(popup->leftPanel));
    EXPECT_FALSE(Shown(popup->rightPanel));
    // Read while the popup still exists, since the wait that uses it leads up to the closing.
    const float unlock = popup->weaponDisplay->unlock->GetLength();
    ASSERT_TRUE(held);
    // The weapon is equipped between 0.3 and 0.7 seconds after the two clips: 0.05 + 0.25 is too
    // early, and another 0.4 is enough.
    RunSeconds(unlock + 0.25);
    EXPECT_FALSE(blueprint.IsEquipped());
    RunSeconds(0.4);
    EXPECT_TRUE(blueprint.IsEquipped());
    EXPECT_TRUE(!held || held->Dismissed) << "closed, or on its way out";
    EXPECT_FALSE(zorvik::UIPopupMananger::IsCurrentPopup(WeaponItemPopup::popupName));
    // The time scale is global, so it goes back to 1 for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

// Taken away by the layer during the glide, the popup ends the assembly it began as the assembly
// itself would: the weapon equipped and the menu beneath back from under the empty one it pushed.
TEST_F(WeaponItemPopupTest, APopupClosedByTheLayerDuringTheGlideEndsItsSequence) {
    WeaponItem& blueprint = MakeWeapon("closed", 0, 0);
    CompleteParts(blueprint);
    SetCoins(600);
    const engine::Ref<WeaponItemPopup> popup = ShowWeapon(blueprint);
    // The count before the upgrade is the reference. The sequence adds one empty menu, and closing
    // has to take exactly that one away again.
    const size_t menus = zorvik::UIMenuManager::GetInstance()->MenuStack().size();
    popup->TryUpgradeWeapon();
    RunFrame();
    ASSERT_EQ(zorvik::UIMenuManager::GetInstance()->MenuStack().size(), menus + 1) << "the menu beneath hidden";
    // One frame into the glide the popup cannot have reached the end of its sequence, so the
    // equipping and the menu's return have to come from its being closed.
    zorvik::UIPopupMananger::GetInstance()->ClearMenuStack();
    zorvik::UIPopupMananger::DismissObject(popup->GetGameObject(), zorvik::UIMenuManager::TransitionType::Back);
    RunSeconds(3.0);
    EXPECT_FALSE(popup);
    EXPECT_EQ(blueprint.ItemLevel(), 1);
    EXPECT_TRUE(blueprint.IsEquipped());
    EXPECT_EQ(zorvik::UIMenuManager::GetInstance()->MenuStack().size(), menus);
}

TEST_F(WeaponItemPopupTest, AnUpgradeLocksTheButtonsForItsSequenceThenRefreshesAndStays) {
    WeaponItem& owned = MakeWeapon("owned", 1, 0);
    CompleteParts(owned);
    // Exactly the price: equality is enough to buy, and the balance drops to 0.
    SetCoins(owned.GetUpgradeCost());
    WeaponItemPopup* popup = ShowWeapon(owned);
    EXPECT_EQ(Text(popup->upgradeButtonText), "Upgrade");
    EXPECT_EQ(Text(popup->weaponLevelCount), "1");
    popup->TryUpgradeWeapon();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(owned.ItemLevel(), 2);
    // The buttons work in pairs: the buy button gives way to the locked one, and equip to its
    // disabled twin.
    EXPECT_FALSE(Shown(popup->buyUpgrade));
    EXPECT_TRUE(Shown(popup->lockedUpgrade));
    EXPECT_FALSE(Shown(popup->equip));
    EXPECT_TRUE(Shown(popup->equipDisabled));
    engine::Time::SetTimeScale(0.0f);
    // 0.2 seconds before the end the text still shows the old level although the item is already
    // at 2; 0.1 seconds past the end it has caught up.
    RunSeconds(WeaponItemPopup::upgradeSeconds - 0.2);
    EXPECT_TRUE(popup->Upgrading());
    EXPECT_EQ(Text(popup->weaponLevelCount), "1");
    RunSeconds(0.3);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(popup->Upgrading());
    EXPECT_EQ(Text(popup->weaponLevelCount), "2");
    EXPECT_TRUE(Shown(popup->equip));
    EXPECT_TRUE(Open(popup));
}

// A popup that comes by itself over an upgrade stops its task; brought back, the upgrade plays again
// and frees the buttons, instead of refusing close and equip for good.
TEST_F(WeaponItemPopupTest, AnUpgradeCoveredByAPopupPlaysOnWhenBroughtBack) {
    WeaponItem& owned = MakeWeapon("covered", 1, 0);
    CompleteParts(owned);
    SetCoins(owned.GetUpgradeCost());
    WeaponItemPopup* popup = ShowWeapon(owned);
    popup->TryUpgradeWeapon();
    // The sequence is half a second in when the cover arrives, so its task is stopped midway.
    RunSeconds(0.5);
    auto* cover = zorvik::UIPopupMananger::ShowPopup<zorvik::UIMenu>("GenericPopup", zorvik::UIMenuManager::StackOptions::Push);
    ASSERT_NE(cover, nullptr);
    // Longer than the whole sequence, so a task still running under the cover would have ended by
    // now.
    RunSeconds(WeaponItemPopup::upgradeSeconds + 1.0);
    EXPECT_FALSE(popup->IsActiveAndEnabled());
    EXPECT_TRUE(popup->Upgrading()) << "nothing plays under the cover";
    zorvik::UIPopupMananger::Dismiss(cover, zorvik::UIMenuManager::TransitionType::Forward);
    // The wait allows for the whole length, because the upgrade plays again instead of picking up
    // the rest.
    RunSeconds(WeaponItemPopup::upgradeSeconds + 0.5);
    EXPECT_FALSE(popup->Upgrading());
    EXPECT_EQ(Text(popup->weaponLevelCount), "2");
    EXPECT_TRUE(Shown(popup->equip));
    EXPECT_TRUE(Open(popup));
}

TEST_F(WeaponItemPopupTest, TooFewCoinsLeaveLevelAndPartsAsTheyWere) {
    WeaponItem& owned = MakeWeapon("poor", 1, 0);
    CompleteParts(owned);
    // One coin below the price. The buy button is shown all the same, and the shortage is found
    // when it is tapped.
    SetCoins(owned.GetUpgradeCost() - 1);
    const int parts = owned.ItemPartsCounter().IntValue();
    WeaponItemPopup* popup = ShowWeapon(owned);
    EXPECT_TRUE(Shown(popup->buyUpgrade));
    popup->TryUpgradeWeapon();
    RunSeconds(0.5);
    EXPECT_EQ(owned.ItemLevel(), 1);
    EXPECT_EQ(owned.ItemPartsCounter().IntValue(), parts);
    EXPECT_FALSE(popup->Upgrading());
}

TEST_F(WeaponItemPopupTest, StatsAndAttributesFillTheirRowsInOrderAndShowTheirLocks) {
    WeaponItem& item = MakeWeapon("stats", 2, 0);
    item.capacity.headingId = "ID_WEAPON_STAT_NAME_AMMO_CAPACITY";
    item.bulletVelocity.headingId = "ID_WEAPON_STAT_NAME_BULLET_VELOCITY";
    item.chargeTime.headingId = "ID_WEAPON_STAT_NAME_CHARGE_TIME";
    item.burst.headingId = "ID_WEAPON_STAT_NAME_BURST";
    item.scope.headingId = "ID_WEAPON_STAT_NAME_SCOPE";
    item.headshot1.headingId = "ID_WEAPON_STAT_NAME_HEADSHOT_BOUNS";
    item.weaponTemplate->infiniteAmmo = true;
    // All seven are hidden first, so the rows depend on the three switched on below and not on
    // defaults. Scope, burst and headshot get levels 3, 1 and 5, out of order, which makes the
    // sorting visible.
    for (zorvik::WeaponAttribute* attribute : {&item.burst, &item.headshot1, &item.headshot2, &item.powerWeapon, &item.isSeeker,
                                               &item.grenadeLauncher, &item.scope})
        attribute->showStat = false;
    item.scope.showStat = true;
    item.scope.unlockLevel = 3;  // the next level
    item.burst.showStat = true;
    item.burst.unlockLevel = 1;
    item.headshot1.showStat = true;
    item.headshot1.unlockLevel = 5;

    // Inactive rows are skipped, so the result is what a player sees, in row order.
    const auto statTexts = [](const WeaponItemPopup& popup) {
        std::vector<std::string> names;
        for (const auto& display : popup.displayStats)
            if (display->GetGameObject()->ActiveSelf()) names.push_back(display->statName->GetText() + "=" + display->value->GetText());
        return names;
    };
    const auto attributeTexts = [](const WeaponItemPopup& popup) {
        std::vector<std::string> rows;
        for (const auto& display : popup.displayAttributes)
            if (display->GetGameObject()->ActiveSelf())
                rows.push_back(display->statName->GetText() + (display->lockIcon->ActiveSelf() ? " locked" : " open"));
        return rows;
    };

    WeaponItemPopup* popup = ShowWeapon(item);
    ASSERT_EQ(popup->displayStats.size(), 5u);
    ASSERT_EQ(popup->displayAttributes.size(), 7u);
    const std::vector<std::string> stats = statTexts(*popup);
    ASSERT_EQ(stats.size(), 5u);
    EXPECT_EQ(stats[2], "Ammo Capacity=Infinite");
    // Infinite ammo has nothing to gain from an upgrade, so its row leaves that value blank.
    EXPECT_EQ(popup->displayStats[2]->upgradeValue->GetText(), "");
    // Sorted by level: burst (1), scope (3), headshot (5). Not upgradable yet, so scope asks for its level.
    EXPECT_EQ(attributeTexts(*popup),
              (std::vector<std::string>{"Burst open", "Requires Level 3 locked", "Requires Level 5 locked"}));

    // With the parts the next level's attribute shows its name, still locked.
    CompleteParts(item);
    // Level 2 with full parts can go to 3, so the scope's name replaces its level demand, and the
    // lock stays until the upgrade is made. Headshot at 5 is further off and still asks for its
    // level.
    popup->UpdatePopup();
    EXPECT_EQ(attributeTexts(*popup), (std::vector<std::string>{"Burst open", "Scope locked", "Requires Level 5 locked"}));

    // A template with fewer rows leaves the last stat out; a hidden stat gives its row to the next.
    popup->displayStats.resize(4);
    popup->UpdatePopup();
    // The five stats end with Bullet Speed and Charge Time. Four rows cut Charge Time off; hiding
    // damage, which stands before both, moves them up by one and brings Charge Time into the
    // fourth row. rfind at position 0 tests for a prefix, so the value after the "=" does not
    // matter.
    EXPECT_EQ(statTexts(*popup).back().rfind("Bullet Speed", 0), 0u) << statTexts(*popup).back();
    item.damage.showStat = false;
    popup->UpdatePopup();
    EXPECT_EQ(statTexts(*popup).back().rfind("Charge Time", 0), 0u) << statTexts(*popup).back();
}

TEST_F(WeaponItemPopupTest, TheDisplayGlidesOnRealTimeTurnsOnlyAboutTheVerticalAndFollowsItsAnchor) {
    WeaponItem& item = MakeWeapon("glide", 1, 0);
    WeaponItemPopup* popup = ShowWeapon(item);
    WeaponUpgradePopup* display = popup->weaponDisplay.Get();
    engine::Transform* anchor = engine::GameObject::Create("Anchor")->GetTransform();
    anchor->SetPosition({4.0f, 0.0f, 0.0f});
    anchor->SetRotation(engine::Quaternion::Euler(20.0f, 30.0f, 0.0f));

    // Without a duration the display is at its anchor at once, before any frame. It takes the
    // anchor's 30 degrees about the vertical and drops the 20 degrees of tilt.
    display->SetAnchor(anchor, 0.0f);
    EXPECT_NEAR(display->GetTransform()->GetPosition().x, 4.0f, 1e-4f);
    const engine::Vector3 angles = display->GetTransform()->GetEulerAngles();
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);

    anchor->SetPosition({0.0f, 0.0f, 0.0f});
    anchor->SetRotation(engine::Quaternion::Euler(0.0f, -30.0f, 0.0f));  // 330: the short way back is through 0
    engine::Time::SetTimeScale(0.0f);
    display->SetAnchor(anchor, 0.5f);
    // Halfway through the 0.5 seconds, x from 4 to 0 stands at 2 and the turn from 30 to 330
    // stands at 0; the long way round would stand at 180. The tolerances leave room for frame
    // steps.
    RunSeconds(0.25);
    EXPECT_NEAR(display->GetTransform()->GetPosition().x, 2.0f, 0.25f);
    // DeltaAngle wraps around, so 359 and 1 both count as one degree away from 0.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(display->GetTransform()->GetEulerAngles().y, 0.0f), 0.0f, 4.0f);
    RunSeconds(0.4);
    anchor->SetPosition({0.0f, 1.0f, 0.0f});
    // 0.65 seconds have passed and the glide is over, so one frame carries the display straight to
    // the moved anchor, even with the time scale at 0.
    RunFrame();
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(display->GetTransform()->GetPosition().y, 1.0f, 1e-4f);
}

TEST_F(WeaponItemPopupTest, TheStandAloneDisplayEquipsAsTheClipStartsAndClosesWhenItEnds) {
    WeaponItem& item = MakeWeapon("standalone", 1, 0);
    WeaponUpgradePopup* popup = WeaponUpgradePopup::ShowUpgradeWeapon(&item);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(item.IsEquipped());
    // Open at half the clip and gone after one and a half, so the popup lasts about as long as the
    // clip. The equipping checked above comes without any wait.
    RunSeconds(popup->upgrade->GetLength() * 0.5);
    EXPECT_TRUE(zorvik::UIPopupMananger::IsCurrentPopup(WeaponUpgradePopup::popupName));
    RunSeconds(popup->upgrade->GetLength());
    EXPECT_FALSE(zorvik::UIPopupMananger::IsCurrentPopup(WeaponUpgradePopup::popupName));
}

TEST_F(WeaponItemPopupTest, TheBadgeCountsAffordableUpgradesAndGivesWayToTheArmouryHint) {
    WeaponItem& first = MakeWeapon("first", 1, 0);
    WeaponItem& second = MakeWeapon("second", 1, 0, zorvik::ItemRarity::Epic);
    CompleteParts(first);
    CompleteParts(second);
    MakeWeapon("short", 1, 0);  // no parts: never counted
    // The counts below need two different prices, so that a balance can cover one weapon and not
    // the other.
    ASSERT_LT(first.GetUpgradeCost(), second.GetUpgradeCost());
    // The dearer price alone is less than both together. Each weapon is compared with the full
    // balance, so both count, although buying either would leave too little for the other.
    SetCoins(second.GetUpgradeCost());

    engine::GameObject* control = engine::GameObject::Create("Control");
    engine::GameObject* hint = engine::GameObject::Create("Hint");
    hint->GetTransform()->SetParent(control->GetTransform());
    content::AddWeaponsUpgradeBadge(*control, {}, hint);
    auto* badge = control->GetComponentInChildren<zorvik::WeaponsUpgradeBadge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->activation->ActiveSelf());
    EXPECT_EQ(badge->counter->GetText(), "2");
    EXPECT_FALSE(hint->ActiveSelf());

    // No frame runs between the change and the check: the badge follows the balance directly.
    SetCoins(first.GetUpgradeCost());
    EXPECT_EQ(badge->counter->GetText(), "1");
    SetCoins(0);
    EXPECT_FALSE(badge->activation->ActiveSelf());
    // The text is kept current while the badge is hidden, so it does not show an old number when
    // it returns.
    EXPECT_EQ(badge->counter->GetText(), "0");

    SetCoins(second.GetUpgradeCost());
    auto* objective = engine::GameObject::Create("Objective")->AddComponent<zorvik::Objective>();
    objective->armouryGoalHint = true;
    // While the current objective points to the armoury, the hint takes the badge's place. The
    // count stays at 2 underneath, and raising null brings the badge back.
    zorvik::MapObjectives::onHintObjectiveChanged.Raise(objective);
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_FALSE(badge->activation->ActiveSelf());
    EXPECT_EQ(badge->counter->GetText(), "2");
    zorvik::MapObjectives::onHintObjectiveChanged.Raise(nullptr);
    EXPECT_TRUE(badge->activation->ActiveSelf());
}

}  // namespace

namespace {

// The armoury's start-mission button over the game's case slots.
class ArmouryReminderTest : public WeaponItemPopupTest {
protected:
    void SetUp() override {
        WeaponItemPopupTest::SetUp();
        // The clock is set before the time service loads and before the case manager is made, so
        // the stamps in the test count from 10:00.
        SetClock(10, 0);
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        // The game after its first load: offline play allowed, so no connection check waits.
        zorvik::UnbiasedTime::OnLoad();
        engine::Instantiate(engine::Templates::Get("RewardCaseManager"));
        RunFrame();
        armoury = engine::GameObject::Create("Armoury")->AddComponent<zorvik::ArmouryMenu>();
        armoury->tutorialBubbleTemplate = engine::Templates::Get("SpeechBubble")->GetComponent<zorvik::SpeechBubble>();
    }
    static void SetClock(int hour, int minute) {
        engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 3, 1, hour, minute, 0).Ticks());
        RunFrame();
    }
    // Fixes the timer at two hours whichever kind the cycle yields, so the clock times in the test
    // hold. It needs a free slot, because CaseEarned returns null when there is none.
    static zorvik::RewardCase* Earn() {
        zorvik::RewardCase* held = zorvik::RewardCaseManager::CaseEarned();
        held->timerMinutes = 120;
        held->timerSeconds = 0;
        return held;
    }
    // The read time of the reminder this press shows (a held bubble adds its opening), or -1
    // when it shows none.
    float Press() {
        // The bubble of an earlier press may still be there, so a reminder counts as new only if
        // the pointer has changed. Its read time is taken before the frame runs.
        zorvik::SpeechBubble* before = armoury->bubble.Get();
        armoury->TryStartMission();
        zorvik::SpeechBubble* shown = armoury->bubble.Get();
        const float read = shown && shown != before ? shown->MinReadTime() : -1.0f;
        RunFrame();
        return read;
    }
    zorvik::ArmouryMenu* armoury = nullptr;
};

TEST_F(ArmouryReminderTest, ALockedCaseRemindsEveryFourthPressAndAnOpenableOneTheFirstAndEleventh) {
    EXPECT_FLOAT_EQ(Press(), -1.0f) << "no case, no reminder";

    zorvik::RewardCase* first = Earn();
    const float firstRead = Press();
    ASSERT_GE(firstRead, 0.0f) << "one locked case";
    // Showing a reminder sets the counter that spaces the next ones: presses 2 to 4 are quiet and
    // press 5 shows it again.
    EXPECT_EQ(armoury->caseMessageDisplayed, zorvik::ArmouryMenu::unlockReminderPresses);
    for (int press = 2; press <= 4; ++press) EXPECT_FLOAT_EQ(Press(), -1.0f) << press;
    EXPECT_GE(firstRead, 0.5f) << "the first reminder holds at least half a second";
    const float againRead = Press();
    EXPECT_FLOAT_EQ(againRead, 0.0f) << "the second is read at once";

    first->StartUnlocking();
    Earn();
    armoury->caseMessageDisplayed = 0;
    // With the counter at 0 the spacing cannot be what keeps this press quiet. One timer is
    // already running, so the locked case beside it calls for no reminder.
    EXPECT_FLOAT_EQ(Press(), -1.0f) << "one unlocking and one locked";

    // The timer began at 10:00 and lasts 120 minutes, so a minute after 12:00 the first case can
    // be opened.
    SetClock(12, 1);  // the first has run out
    ASSERT_TRUE(zorvik::RewardCaseManager::HasOpenableCase());
    // The reminder about an openable case has a first showing of its own: the longer read time
    // returns, although the one about a locked case was already down to 0. Nine quiet presses
    // follow, instead of three.
    EXPECT_NEAR(Press(), firstRead, 1e-4f);
    for (int press = 2; press <= 10; ++press) EXPECT_FLOAT_EQ(Press(), -1.0f) << press;
    EXPECT_NEAR(Press(), againRead, 1e-4f) << "press 11 reminds again";

    // Leaving dismisses the reminder.
    zorvik::SpeechBubble* shown = armoury->bubble.Get();
    armoury->OnTransitionOff(zorvik::UIMenuManager::TransitionType::Forward);
    // The armoury lets go of the bubble at once. No frame has run since, so the old pointer can
    // still be read and shows the bubble as dismissed.
    EXPECT_EQ(armoury->bubble.Get(), nullptr);
    EXPECT_TRUE(shown->Dismissed());
}

}  // namespace
