/*
 * Checks how a WeaponItem turns its level, parts and skins into stats, weapon instances, display
 * texts and loadout changes. MakeWeapon builds an inactive template Weapon and an item that points
 * to it; the tests then alter the level, the stat settings or the template and read the results
 * back. The expected numbers follow base * (1 + (maxScalar - 1) * (level - 1) / N), with N being
 * 10 for Standard, 8 for Heroic and 4 for Elite. Equipped weapon, skin index and current instance
 * are read through GlobalDataManager and LoadoutManager, which are shared static state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "combat/WeaponChargePower.h"
#include "combat/WeaponModifier.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/StatCounter.h"
#include "engine/scene/GameObject.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "missions/Objective.h"
#include "ui/localisation/LocalisationManager.h"
#include "support/EngineTest.h"

using zorvik::ItemRarity;
using zorvik::Weapon;
using zorvik::WeaponItem;

namespace {

// A skin that tries to change a level-scaled field and a free one.
class DoubleDamageSkin : public zorvik::WeaponModifier {
public:
    void ModifyInternal(Weapon& weapon) override {
        // Does not survive on the instance: at Heroic level 2 the test expects 11.25, not 22.5,
        // because the level-scaled value wins over the skin.
        weapon.baseDamage *= 2.0f;
        weapon.projectileSpeed = 99.0f;
        // Survives once the scope is unlocked, turning the template's 2 into 3; while the scope is
        // locked the zoom ends at 0 in spite of this addition.
        weapon.ScopeZoom += 1.0f;
    }
};

class WeaponItemTest : public testing_support::EngineTest {
protected:
    // Sets ItemId, tier and weaponTemplate before Initialise, then the level through the item's
    // counter. Skins can still be added afterwards, since they are looked up later than
    // Initialise.
    WeaponItem& MakeWeapon(const std::string& id, ItemRarity tier, int level) {
        auto* templateObject = engine::GameObject::Create(id + "Template");
        templateObject->SetActive(false);
        weapon = templateObject->AddComponent<Weapon>();
        weapon->baseDamage = 10.0f;
        // Differs from 1, the burst of a weapon whose burst attribute is still locked, so the
        // tests can tell the two states apart.
        weapon->burst = 3;
        weapon->ScopeZoom = 2.0f;
        weapon->ammoMax = 10;
        weapon->bulletsPerSecond = 2.0f;
        auto* item = engine::GameObject::Create(id)->AddComponent<WeaponItem>();
        item->ItemId = id;
        item->tier = tier;
        item->weaponTemplate = weapon;
        item->Initialise();
        SetLevel(*item, level);
        return *item;
    }
    // Writes the counter directly, so no parts are spent and no upgrade rule is applied.
    static void SetLevel(WeaponItem& item, int level) { item.ItemLevelCounter().SetIntValue(level); }
    // Template from the latest MakeWeapon call. The damage-per-second tests edit it after
    // Initialise and expect the item to pick up the change.
    Weapon* weapon = nullptr;
};

TEST_F(WeaponItemTest, StatsScaleWithTheLevelAndRound) {
    auto& item = MakeWeapon("rifle", ItemRarity::Standard, 1);
    item.damage.maxScalar = 2.0f;
    // With N = 10, level 6 gives 10 * (1 + 5/10) = 15 and level 10 gives 19, so the top level
    // stays just short of the full maxScalar.
    const std::vector<std::pair<int, float>> levels{{1, 10.0f}, {6, 15.0f}, {10, 19.0f}};
    for (auto [level, value] : levels) {
        SetLevel(item, level);
        EXPECT_FLOAT_EQ(item.GetCurrentValue(item.damage, 10.0f), value) << level;
    }
    item.damage.rounding = zorvik::WeaponStat::Rounding::Round;
    SetLevel(item, 2);
    EXPECT_FLOAT_EQ(item.GetCurrentValue(item.damage, 10.0f), 11.0f);
    // Exact halves go to the even neighbour, 2.5 to 2 and 3.5 to 4; rounding halves upwards would
    // turn the first into 3.
    zorvik::WeaponStat halves;
    halves.rounding = zorvik::WeaponStat::Rounding::Round;
    EXPECT_FLOAT_EQ(item.GetCurrentValue(halves, 2.5f), 2.0f);
    EXPECT_FLOAT_EQ(item.GetCurrentValue(halves, 3.5f), 4.0f);

    // Elite climbs faster: level 4 is 3/4 of the way, so 8 * (1 + 2 * 0.75) = 20.
    auto& elite = MakeWeapon("seeker", ItemRarity::Elite, 4);
    elite.damage.maxScalar = 3.0f;
    EXPECT_FLOAT_EQ(elite.GetCurrentValue(elite.damage, 8.0f), 20.0f);
}

TEST_F(WeaponItemTest, AnInstanceTakesTheLevelScaledStatsOverTheSkinAndGatesAttributes) {
    auto& item = MakeWeapon("heroic", ItemRarity::Heroic, 2);
    item.damage.maxScalar = 2.0f;
    // The unlock levels straddle levels 2 and 5, so the same item is seen with burst, second
    // headshot bonus and scope first locked and then unlocked.
    item.burst.unlockLevel = 3;
    item.headshot1.unlockLevel = 1;
    item.headshot2.unlockLevel = 4;
    item.scope.unlockLevel = 5;
    item.isSeeker.showStat = false;
    auto* skinObject = engine::GameObject::Create("skin");
    skinObject->GetTransform()->SetParent(item.GetGameObject()->GetTransform());
    skinObject->AddComponent<zorvik::WeaponSkinItem>()->skinId = "gold";
    skinObject->AddComponent<DoubleDamageSkin>();

    Weapon* copy = item.InitialiseWeaponTemplate();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(copy->GetGameObject()->GetName(), "heroic");
    // One of Heroic's eight steps: 10 + 10/8 = 11.25.
    EXPECT_FLOAT_EQ(copy->baseDamage, 10.0f + 10.0f * (1.0f / 8.0f));
    EXPECT_FLOAT_EQ(copy->projectileSpeed, 50.0f);
    EXPECT_EQ(copy->burst, 1);
    EXPECT_EQ(copy->headshotDamageBonus, 1);
    EXPECT_FALSE(copy->homing);  // a hidden attribute is never active on the instance
    EXPECT_FLOAT_EQ(copy->ScopeZoom, 0.0f);
    EXPECT_EQ(item.skinId(), "heroic_gold");

    // Level 5 equals the scope's unlock level, which shows that an attribute is active from that
    // level on, not from the one after.
    SetLevel(item, 5);
    copy = item.InitialiseWeaponTemplate();
    EXPECT_EQ(copy->burst, 3);
    EXPECT_EQ(copy->headshotDamageBonus, 2);
    EXPECT_FLOAT_EQ(copy->ScopeZoom, 3.0f);
    // A new instance comes from each of these calls, so a pointer kept from an earlier one does
    // not follow later level changes.
    EXPECT_NE(copy, item.InitialiseWeaponTemplate());
}

TEST_F(WeaponItemTest, CapacityIsTruncatedAndPowerShotsFollowTheirLevel) {
    auto& item = MakeWeapon("smg", ItemRarity::Standard, 10);
    item.capacity.maxScalar = 1.0f + 2.9f / 9.0f;  // 10 scaled to 12.9 at level 10
    item.powerWeapon.unlockLevel = 10;
    Weapon* copy = item.InitialiseWeaponTemplate();
    // The fraction is dropped: 12.9 gives 12, where rounding would give 13.
    EXPECT_EQ(copy->ammoMax, 12);
    EXPECT_FLOAT_EQ(copy->shotPower, 10.0f);
}

TEST_F(WeaponItemTest, DamagePerSecondUsesBurstFromItsLevelAndTheChargeTime) {
    auto& item = MakeWeapon("burster", ItemRarity::Heroic, 2);
    item.burst.unlockLevel = 3;
    // Burst unlocks at level 3, so level 2 counts one bullet per shot, 10 * 1 * 2 = 20, while the
    // upgraded figure looks one level ahead and gets 10 * 3 * 2 = 60.
    EXPECT_FLOAT_EQ(item.GetCurrentDPSValueMax(), 10.0f * 1.0f * 2.0f);
    EXPECT_FLOAT_EQ(item.GetUpgradedDPSValueMax(), 10.0f * 3.0f * 2.0f);
    weapon->GetGameObject()->AddComponent<zorvik::WeaponChargePower>();
    // One charge of 0.5 s per shot equals two shots a second, the same rate as bulletsPerSecond,
    // so the expected value stays 20.
    weapon->warmUpDuration = 0.5f;
    EXPECT_FLOAT_EQ(item.GetCurrentDPSValueMax(), 10.0f * 1.0f * 2.0f);
}

TEST_F(WeaponItemTest, StatTextsShowTheValueAndTheRoundedGainOfTheNextLevel) {
    // Fixes the pattern around the gain, so the expected texts do not depend on the loaded
    // language.
    zorvik::LocalisationManager::ChangeString("ID_WEAPON_STAT_UPGRADE_VALUE", "+[INSERT]");
    struct Case {
        int level;
        // 1000 is enough for the next level at the levels used here and 0 is not; an unaffordable
        // level leaves the gain empty.
        int parts;
        float maxScalar;
        const char* format;
        const char* shown;
        const char* gain;
    };
    // The shown value keeps its fraction as the format allows, but the gain compares whole
    // numbers. At level 6 the stat goes from 15 to 16, hence "+1".
    const std::vector<Case> cases{
        {1, 1000, 2.0f, "###0.#", "10", "+1"},
        {6, 1000, 2.0f, "###0.#", "15", "+1"},
        {2, 1000, 2.0f, "0.0", "11.0", "+1.0"},
        {2, 1000, 1.25f, "###0.#", "10.3", ""},   // 10.25 to 10.5: both round to 10
        {1, 1000, 0.5f, "###0.#", "10", ""},      // a falling stat shows no gain
        {10, 1000, 2.0f, "###0.#", "19", ""},     // top level
        {1, 0, 2.0f, "###0.#", "10", ""},         // too few parts for the next level
    };
    auto& item = MakeWeapon("rifle", ItemRarity::Standard, 1);
    for (const Case& c : cases) {
        SetLevel(item, c.level);
        item.ItemPartsCounter().SetIntValue(c.parts);
        item.damage.maxScalar = c.maxScalar;
        EXPECT_EQ(item.GetStatDisplayValueString(item.damage, 10.0f, c.format), c.shown) << c.level << " " << c.maxScalar;
        EXPECT_EQ(item.GetStatDisplayUpgradeValueString(item.damage, 10.0f, c.format), c.gain) << c.level << " " << c.maxScalar;
    }
}

TEST_F(WeaponItemTest, DamagePerSecondTextsRoundAndShowTheGainOnlyWhileUpgradable) {
    zorvik::LocalisationManager::ChangeString("ID_WEAPON_STAT_UPGRADE_VALUE", "+[INSERT]");
    auto& item = MakeWeapon("burster", ItemRarity::Heroic, 2);
    item.burst.unlockLevel = 3;
    item.ItemPartsCounter().SetIntValue(1000);
    EXPECT_EQ(item.GetDPSDisplayValueString(), "20");
    EXPECT_EQ(item.GetDPSDisplayUpgradeValueString(), "+40");
    weapon->bulletsPerSecond = 2.25f;  // 22.5 rounds to 22, 67.5 to 68
    EXPECT_EQ(item.GetDPSDisplayValueString(), "22");
    // The gain is taken between the rounded figures, 68 - 22 = 46; subtracting first would give
    // 45.
    EXPECT_EQ(item.GetDPSDisplayUpgradeValueString(), "+46");
    item.ItemPartsCounter().SetIntValue(0);
    EXPECT_EQ(item.GetDPSDisplayUpgradeValueString(), "");
}

TEST_F(WeaponItemTest, SkinIndexPastTheSkinsFallsBackToTheFirst) {
    auto& item = MakeWeapon("pistol", ItemRarity::Standard, 1);
    // Without skins the id is a fixed word; with one it is built from the item id and the skin id,
    // as in "heroic_gold".
    EXPECT_EQ(item.skinId(), "DEFAULT");
    for (const char* id : {"a", "b", "c"}) {
        auto* skinObject = engine::GameObject::Create(id);
        skinObject->GetTransform()->SetParent(item.GetGameObject()->GetTransform());
        skinObject->AddComponent<zorvik::WeaponSkinItem>()->skinId = id;
    }
    // Valid indices are 0 to 2, so 3 is the first one out of range.
    item.SkinIndex(3);
    EXPECT_EQ(item.GetCurrentSkin()->skinId, "a");
    // The corrected index is also saved, under the item id plus "_SkinIndex"; the -1 default would
    // reveal a value that was never stored.
    EXPECT_EQ(zorvik::GlobalDataManager::Get<int>("pistol_SkinIndex", -1), 0);
    item.SetSkin("c");
    EXPECT_EQ(item.SkinIndex(), 2);
    // An unknown id leaves the current choice alone instead of falling back to the first skin.
    item.SetSkin("missing");
    EXPECT_EQ(item.SkinIndex(), 2);
}

TEST_F(WeaponItemTest, TheLoadoutEndsThePreviousInstanceWhenANewOneIsMade) {
    auto& item = MakeWeapon("bazooka", ItemRarity::Standard, 1);
    // Held through a Ref because it reads as empty once the object is gone, whereas a raw pointer
    // would dangle.
    engine::Ref<Weapon> first = item.ModifiedWeaponTemplate();
    Weapon* second = item.ModifiedWeaponTemplate();
    // The old instance is checked only after a frame has run, which gives its removal time to take
    // effect.
    RunFrame();
    EXPECT_FALSE(first);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(zorvik::LoadoutManager::modifiedWeapon.Get(), second);
}

TEST_F(WeaponItemTest, ReequippingTheEquippedWeaponNotifiesWithoutAnObjectiveEvent) {
    auto& item = MakeWeapon("m4", ItemRarity::Standard, 1);
    int objectiveEvents = 0;
    int notified = 0;
    // Counts only the weapon change, since other objective events may pass through the same
    // signal.
    zorvik::Objective::onObjectEvent.Add(nullptr, [&](const std::string& id, float) { objectiveEvents += id == "WeaponChanged"; });
    zorvik::LoadoutManager::onWeaponChanged.Add(nullptr, [&](bool) { ++notified; });
    item.Equip(true, false);
    EXPECT_TRUE(item.IsEquipped());
    // Overwrites the saved id behind the item's back. The second Equip must restore it to "m4" and
    // notify again, yet still treat the weapon as already equipped.
    zorvik::GlobalDataManager::SetString("LoadoutWeapon", "other");
    item.Equip(true, false);
    EXPECT_EQ(objectiveEvents, 1);
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(zorvik::GlobalDataManager::GetString("LoadoutWeapon"), "m4");
}

}  // namespace
