#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/StatID.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/ItemRarity.h"

namespace engine {
class Material;
}

namespace zorvik {

class LevelDefinition;
class StatCounter;
class WeaponUIMount;

// A collectable piece of equipment. Its level and blueprint parts live in two saved counters; every
// rule about parts, levels and prices is derived from them and the fixed upgrade tables.
class InventoryItem : public engine::Behaviour {
public:
    enum class ExcludeType : int { Include = 0, Exclude = 1, ExcludeInRelease = 2 };
    using PurchaseCallback = std::function<void(bool success, const std::string& error)>;

    // Parts needed from level L to L+1 (index 0 assembles the item), and coins per part by tier.
    static const std::array<int, 10> upgradeParts;
    static const std::array<int, 4> upgradeCost;

    std::string ItemId;
    std::string nameId;
    bool unlockedByDefault = false;
    bool canAppearInRewardCase = true;
    ItemRarity tier = ItemRarity::Standard;
    std::vector<engine::Ref<engine::Material>> tierIcons;
    engine::Ref<LevelDefinition> missionRequired;
    bool canBePurchased = false;
    int price = 0;
    StatID purchaseCurrency = StatID::CurrencyGems;
    int uiPriority = 0;
    ExcludeType exclude = ExcludeType::Include;
    engine::Event<> onChanged;
    std::function<std::string()> getLocalisedItemDescription;

    // Identity and texts.
    std::string NameId() const;
    std::string GetLocalisedName() const;
    std::string DescriptionId() const;
    std::string GetLocalisedItemDescriptionDefault() const;
    std::string GetLocalisedItemDescription() const;
    std::string GetLocalisedPurchasePriceString() const;
    std::string GetLocalisedUpgradePriceString() const;
    engine::Material* TierIcon() const;

    // Counters and levels.
    std::string ItemPartsId() const;
    std::string ItemLevelId() const;
    StatCounter& ItemPartsCounter();
    StatCounter& ItemLevelCounter();
    int ItemLevel() const;
    int MaxLevel() const;
    int TotalItemParts() const;
    int ItemPartsForCurrentLevel() const;
    bool IsMaxLevel() const { return ItemLevel() >= MaxLevel(); }
    bool IsOwned() const { return ItemLevel() > 0; }
    int GetUpgradePartsRequired() const { return GetUpgradePartsRequired(ItemLevel()); }
    static int GetUpgradePartsRequired(int level);
    // The parts that take an item of any tier from nothing to the last level of the table.
    static int MostParts();
    int GetUpgradePartsConsumed() const { return GetUpgradePartsConsumed(ItemLevel()); }
    int GetUpgradePartsConsumed(int level) const;
    int GetTotalUpgradePartsRequired() const { return GetTotalUpgradePartsRequired(MaxLevel()); }
    int GetTotalUpgradePartsRequired(int forLevel) const;
    int GetUpgradePartsAvailable() const;
    float GetUpgradePercent() const;
    bool CanUpgrade() const;
    bool IsBlueprint() const { return ItemLevel() == 0 && CanUpgrade(); }

    // Prices.
    static StatID GetUpgradeCurrency() { return StatID::CurrencyCoins; }
    int GetUpgradeCost() const { return GetUpgradeCost(static_cast<int>(tier), ItemLevel()); }
    int GetUpgradeCost(int rarity, int level) const;
    bool IsAffordable() const;
    bool CanAffordUpgrade() const;

    // Finding.
    bool IsBlueprintUnlocked() const;
    bool CanBeFound() const;
    // Findable and not on a live weapon offer.
    bool CanBeDailyBlueprint() const;
    float RarityWeight() const { return GetRarityWeight(tier); }
    static float GetRarityWeight(ItemRarity rarity);
    static float GetSumRarityWeight();
    float GetFindChance() const;

    // Changes.
    // The counter stops at the int range instead of wrapping.
    void AddParts(int addition);
    void Upgrade();
    void Own();
    void TryPurcahseItem(PurchaseCallback callback);
    void TryUpgradeItem(PurchaseCallback callback);
    void OnChanged() { onChanged.Raise(); }

    // Life cycle and order.
    void Initialise();
    void SanaityCheck();
    void OnPostLoad();
    int MenuOrderCompareTo(const InventoryItem& other) const;
    bool Exclude() const { return exclude == ExcludeType::Exclude; }

    virtual void MountIcon(WeaponUIMount* mount);
    virtual void MountBlueprint(WeaponUIMount* mount);
    virtual void Equip(bool saveToProfile, bool newItemEffect);
    virtual bool IsEquipped() const;

private:
    // Levels past the table (a level counter above what the tier allows) are bounded here.
    int BoundedLevel(int level) const;
    int StoredLevelCeiling() const;
    void Purchase(StatID currency, int cost, const std::string& infoKey, PurchaseCallback callback);

    std::shared_ptr<StatCounter> itemPartsCounter;
    std::shared_ptr<StatCounter> itemLevelCounter;
};

}  // namespace zorvik
