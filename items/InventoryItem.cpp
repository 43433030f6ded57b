/*
 * Holds the progress of an inventory item as two saved counters, parts ever gained and levels
 * gained, and derives the rest from them. Parts are never spent: an upgrade raises the level, and
 * the parts that level consumed are subtracted when the current progress is read. Initialise must
 * run first, since it creates the counters, corrects them and repeats the correction after each
 * load. Purchases go through the currency service, whose answer calls Upgrade. The tier sets the
 * maximum level, the coin cost and the weight in random finds.
 */
#include "items/InventoryItem.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

#include "core/save/LoadSaveManager.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "items/RewardCaseManager.h"
#include "levels/LevelDefinition.h"
#include "online/AnalyticsManager.h"
#include "ui/localisation/LocalisationManager.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<InventoryItem> inventoryItemRegistration{"InventoryItem"};
}  // namespace

// Entry n is the number of parts needed to go from level n to n + 1, so entry 0 is the part that
// assembles the item.
const std::array<int, 10> InventoryItem::upgradeParts{1, 2, 4, 6, 8, 10, 15, 20, 25, 30};
// Coins per required part, by tier; GetUpgradeCost multiplies it by the parts of the current
// level.
const std::array<int, 4> InventoryItem::upgradeCost{500, 1000, 2000, 5000};

namespace {

// Indexed by tier. No entry may exceed the ten steps of upgradeParts.
constexpr std::array<int, 4> maxLevels{10, 8, 6, 4};
constexpr std::array<float, 4> rarityWeights{1.0f, 0.1f, 0.01f, 0.001f};

// Guards the four-entry tables, since ItemRarity also has values such as Count and All that are
// not tiers.
bool IsTier(int value) { return value >= 0 && value < 4; }

std::string Upper(std::string text) {
    // The parameter is unsigned char because std::toupper is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// A nameId set on the item wins; otherwise the key is built from ItemId, so "laser" gives
// "ID_ITEM_NAME_LASER".
std::string InventoryItem::NameId() const { return nameId.empty() ? "ID_ITEM_NAME_" + Upper(ItemId) : nameId; }

std::string InventoryItem::GetLocalisedName() const { return LocalisationManager::GetLocalisedString(NameId()); }

std::string InventoryItem::DescriptionId() const { return "ID_ITEM_DESCRIPTION_" + Upper(ItemId); }

std::string InventoryItem::GetLocalisedItemDescriptionDefault() const {
    return LocalisationManager::GetLocalisedString(DescriptionId());
}

std::string InventoryItem::GetLocalisedItemDescription() const {
    // A function set on the item replaces the default text.
    return getLocalisedItemDescription ? getLocalisedItemDescription() : GetLocalisedItemDescriptionDefault();
}

std::string InventoryItem::GetLocalisedPurchasePriceString() const {
    if (price == 0) return LocalisationManager::GetLocalisedString("[ID_ITEM_FREE]");
    return VirtualCurrencyManager::GetCurrencyIconValue(purchaseCurrency, price, "#,##0");
}

std::string InventoryItem::GetLocalisedUpgradePriceString() const {
    const int cost = GetUpgradeCost();
    if (cost == 0) return LocalisationManager::GetLocalisedString("[ID_ITEM_FREE]");
    return VirtualCurrencyManager::GetCurrencyIconValue(GetUpgradeCurrency(), cost, "#,##0");
}

engine::Material* InventoryItem::TierIcon() const {
    const auto index = static_cast<size_t>(tier);
    // The sign is tested apart from the size, because a negative tier turns into a huge index.
    return static_cast<int>(tier) >= 0 && index < tierIcons.size() ? tierIcons[index].Get() : nullptr;
}

// Also the key of the saved counter, so changing an ItemId cuts the item off from its saved parts;
// the same goes for ItemLevelId.
std::string InventoryItem::ItemPartsId() const { return Upper(ItemId) + "_PARTS"; }

std::string InventoryItem::ItemLevelId() const { return Upper(ItemId) + "_LEVEL"; }

// The first registration of an id decides its merge method.
StatCounter& InventoryItem::ItemPartsCounter() {
    // Created on first use and kept. The const readers do not create it and report 0 parts until
    // this has run.
    if (!itemPartsCounter) {
        itemPartsCounter = StatCounter::GetStatCounter(ItemPartsId());
        SaveStatsManager::RegisterSaveStat(ItemPartsId(), MergeMethod::AddChange);
    }
    return *itemPartsCounter;
}

StatCounter& InventoryItem::ItemLevelCounter() {
    if (!itemLevelCounter) {
        itemLevelCounter = StatCounter::GetStatCounter(ItemLevelId());
        SaveStatsManager::RegisterSaveStat(ItemLevelId(), MergeMethod::Max);
    }
    return *itemLevelCounter;
}

// An item unlocked by default counts as level 1 with a stored 0; a stored 3 then means level 4.
int InventoryItem::ItemLevel() const {
    const int gained = itemLevelCounter ? itemLevelCounter->IntValue() : 0;
    return (unlockedByDefault ? 1 : 0) + gained;
}

int InventoryItem::MaxLevel() const {
    const int value = static_cast<int>(tier);
    return IsTier(value) ? maxLevels[static_cast<size_t>(value)] : 10;
}

int InventoryItem::TotalItemParts() const { return itemPartsCounter ? itemPartsCounter->IntValue() : 0; }

// A normal item at level 3 has consumed 1 + 2 + 4 = 7 parts, so with 10 in total it shows 3 toward
// the next level.
int InventoryItem::ItemPartsForCurrentLevel() const { return TotalItemParts() - GetUpgradePartsConsumed(ItemLevel()); }

int InventoryItem::BoundedLevel(int level) const { return std::clamp(level, 0, static_cast<int>(upgradeParts.size())); }

int InventoryItem::GetUpgradePartsRequired(int level) {
    // Levels past the table use its last entry, so level 10 still answers 30 and never reads out
    // of range.
    return upgradeParts[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(upgradeParts.size()) - 1))];
}

// The sum of the whole table, 121 parts, whatever the tier.
int InventoryItem::MostParts() {
    int sum = 0;
    for (const int parts : upgradeParts) sum += parts;
    return sum;
}

// An item unlocked by default never paid the assembling part.
int InventoryItem::GetUpgradePartsConsumed(int level) const {
    int sum = 0;
    for (int index = unlockedByDefault ? 1 : 0; index < BoundedLevel(level); ++index)
        sum += upgradeParts[static_cast<size_t>(index)];
    return sum;
}

// Always counted from level 0, also for an item unlocked by default.
int InventoryItem::GetTotalUpgradePartsRequired(int forLevel) const {
    int sum = 0;
    // Capped at the tier's maximum level: the totals are 121, 66, 31 and 13 parts from the lowest
    // tier to the highest.
    for (int level = 0; level < BoundedLevel(std::min(forLevel, MaxLevel())); ++level) sum += GetUpgradePartsRequired(level);
    return sum;
}

// Parts the item can still take. In the highest tier with 5 parts at level 2 that is 13 - 5 = 8.
// It can reach 0 before the maximum level, when the parts are there but not yet used for upgrades.
int InventoryItem::GetUpgradePartsAvailable() const {
    if (ItemLevel() >= MaxLevel()) return 0;
    return GetTotalUpgradePartsRequired() - TotalItemParts();
}

float InventoryItem::GetUpgradePercent() const {
    // Converted to float before dividing, as 3 of 6 would be 0 in whole numbers. The clamp covers
    // parts beyond the next level.
    const float percent = static_cast<float>(ItemPartsForCurrentLevel()) / static_cast<float>(GetUpgradePartsRequired());
    return std::clamp(percent, 0.0f, 1.0f);
}

// Looks at level and parts only; the coins are tested by CanAffordUpgrade.
bool InventoryItem::CanUpgrade() const {
    return ItemLevel() < MaxLevel() && ItemPartsForCurrentLevel() >= GetUpgradePartsRequired();
}

// Every caller passes the current level, so the parts are those of the item's own level.
int InventoryItem::GetUpgradeCost(int rarity, int /*level*/) const {
    if (!IsTier(rarity)) return 0;
    // At level 3 the next step takes 6 parts, so an item of tier value 1 costs 1000 * 6 = 6000
    // coins. A rarity that is no tier costs 0, which the price text shows as free.
    return upgradeCost[static_cast<size_t>(rarity)] * GetUpgradePartsRequired(ItemLevel());
}

bool InventoryItem::IsAffordable() const {
    if (ItemLevel() >= MaxLevel()) return false;
    return CanAffordUpgrade();
}

bool InventoryItem::CanAffordUpgrade() const {
    return VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins) >= GetUpgradeCost();
}

bool InventoryItem::IsBlueprintUnlocked() const {
    // An owned item stays unlocked whatever its mission says, and an item without a mission is
    // never held back.
    return ItemLevel() > 0 || !missionRequired || missionRequired->IsUnlocked();
}

bool InventoryItem::CanBeFound() const {
    // An item whose parts already cover its remaining levels is left out, so finds are not wasted
    // on it.
    return canAppearInRewardCase && GetUpgradePartsAvailable() > 0 && IsBlueprintUnlocked();
}

bool InventoryItem::CanBeDailyBlueprint() const { return CanBeFound() && !SpecialOfferManager::IsItemOnOffer(this); }

float InventoryItem::GetRarityWeight(ItemRarity rarity) {
    const int value = static_cast<int>(rarity);
    return IsTier(value) ? rarityWeights[static_cast<size_t>(value)] : 1.0f;
}

float InventoryItem::GetSumRarityWeight() {
    float sum = 0.0f;
    for (float weight : rarityWeights) sum += weight;
    return sum;
}

// An owned item is weighted from the repeat factor toward the new-item factor as its parts fill up.
float InventoryItem::GetFindChance() const {
    const float newChance = RewardCaseManager::blueprintNewChance;
    const float repeatChance = RewardCaseManager::blueprintRepeatMaxChance;
    const float weight = RarityWeight();
    if (ItemLevel() < 1) return weight * newChance;
    const int total = GetTotalUpgradePartsRequired();
    const float filled =
        total == 0 ? 0.0f : std::clamp(static_cast<float>(TotalItemParts()) / static_cast<float>(total), 0.0f, 1.0f);
    // If the new factor were 1 and the repeat factor 0.5, an owned item with half its parts would
    // get 0.75 of its rarity weight. An unowned item gets the full new factor above.
    return weight * (repeatChance + (newChance - repeatChance) * filled);
}

void InventoryItem::AddParts(int addition) {
    // Summed in 64 bits and then clamped, because overflowing an int is undefined.
    const int64_t sum = int64_t{ItemPartsCounter().IntValue()} + addition;
    ItemPartsCounter().SetIntValue(static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)));
    onChanged.Raise();
}

// Parts, coins and the maximum level are the callers' checks.
void InventoryItem::Upgrade() {
    // The level goes up first, so the count below is measured against what the new level has
    // consumed.
    ItemLevelCounter().Increment();
    // Called only to make sure the counter exists, since the next line reads it through a const
    // method.
    ItemPartsCounter();
    const int missing = ItemPartsForCurrentLevel();
    // An item gained without enough parts is given the missing ones. From level 0 with no parts,
    // level 1 has consumed 1, so missing is -1 and one part is added. Listeners then hear
    // onChanged twice.
    if (missing < 0) AddParts(-missing);
    LoadSaveManager::MarkDirty();
    AnalyticsManager::LogInventoryItemUpgraded(*this);
    onChanged.Raise();
}

void InventoryItem::Own() {
    // Does nothing for an item already owned, so repeated calls do not raise the level.
    if (ItemLevel() < 1) Upgrade();
}

void InventoryItem::TryPurcahseItem(PurchaseCallback callback) {
    if (ItemLevel() > 0) {
        // The caller still hears the refusal, so a waiting screen is never left hanging.
        static constexpr const char* error = "Trying to own an owned item!";
        engine::Log::Error(error, this);
        if (callback) callback(false, error);
        return;
    }
    Purchase(purchaseCurrency, price, "[ID_PURCHASE_ITEM_INFO]", std::move(callback));
}

void InventoryItem::TryUpgradeItem(PurchaseCallback callback) {
    // At level 0 the same path assembles the item, so only the wording differs.
    Purchase(StatID::CurrencyCoins, GetUpgradeCost(), ItemLevel() < 1 ? "[ID_PURCHASE_ITEM_INFO]" : "[ID_UPGRADE_ITEM_INFO]",
             std::move(callback));
}

// The currency service answers before it takes the currency and saves, so the level gain is saved.
void InventoryItem::Purchase(StatID currency, int cost, const std::string& infoKey, PurchaseCallback callback) {
    const std::string info = LocalisationManager::InsertValueString(LocalisationManager::GetLocalisedString(infoKey),
                                                                    std::vector<std::string>{GetLocalisedName()});
    engine::Ref<InventoryItem> self(this);
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        currency, cost, ItemId, info,
        [self, callback = std::move(callback)](bool success, const std::string& error) {
            // The upgrade comes before the caller's callback, which therefore sees the new level.
            // If the item is gone the upgrade is skipped, but the callback still gets its answer.
            if (success && self) self->Upgrade();
            if (callback) callback(success, error);
        },
        false, std::string(), true);
}

void InventoryItem::Initialise() {
    // Both counters must exist before SanaityCheck, which passes over a missing one.
    ItemPartsCounter();
    ItemLevelCounter();
    SanaityCheck();
    LoadSaveManager::onPostLoad.Add(this, &InventoryItem::OnPostLoad);
}

// An item unlocked by default already holds level 1, so its counter stops one short of the maximum.
int InventoryItem::StoredLevelCeiling() const { return MaxLevel() - (unlockedByDefault ? 1 : 0); }

// Levels past the tier and parts outside what the level consumed and the tier's total are corrected.
void InventoryItem::SanaityCheck() {
    // The level is corrected before the parts, because the lower limit for parts is worked out
    // from ItemLevel.
    if (itemLevelCounter) {
        const int stored = itemLevelCounter->IntValue();
        const int bounded = std::clamp(stored, 0, StoredLevelCeiling());
        if (bounded != stored) {
            engine::Log::Warning("Item level " + std::to_string(stored) + " of " + ItemId + " is out of range; set to " +
                                     std::to_string(bounded),
                                 this);
            itemLevelCounter->SetIntValue(bounded);
        }
    }
    if (itemPartsCounter) {
        const int low = GetUpgradePartsConsumed(ItemLevel());
        // std::clamp needs low not above high, which the max guarantees. A normal item at level 3
        // with 5 stored parts is raised to 7, so its progress never reads negative.
        const int high = std::max(low, GetTotalUpgradePartsRequired());
        itemPartsCounter->SetIntValue(std::clamp(itemPartsCounter->IntValue(), low, high));
    }
}

void InventoryItem::OnPostLoad() {
    // Loaded values are corrected before onChanged is raised, so listeners read counters within
    // range.
    SanaityCheck();
    onChanged.Raise();
}

// Lower tiers come first, then lower uiPriority; 0 means neither decides the order.
int InventoryItem::MenuOrderCompareTo(const InventoryItem& other) const {
    if (tier != other.tier) return static_cast<int>(tier) < static_cast<int>(other.tier) ? -1 : 1;
    if (uiPriority != other.uiPriority) return uiPriority < other.uiPriority ? -1 : 1;
    return 0;
}

// This and the next three methods are defaults: nothing is mounted or equipped, and IsEquipped
// answers false.
void InventoryItem::MountIcon(WeaponUIMount* /*mount*/) {}

void InventoryItem::MountBlueprint(WeaponUIMount* /*mount*/) {}

void InventoryItem::Equip(bool /*saveToProfile*/, bool /*newItemEffect*/) {}

bool InventoryItem::IsEquipped() const { return false; }

std::string ItemRarityName(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Standard: return "Standard";
        case ItemRarity::Heroic: return "Heroic";
        case ItemRarity::Epic: return "Epic";
        case ItemRarity::Elite: return "Elite";
        case ItemRarity::Count: return "Count";
        case ItemRarity::All: return "All";
    }
    // Reached by a value outside the enumerators, which is printed as its number.
    return std::to_string(static_cast<int>(rarity));
}

}  // namespace zorvik
