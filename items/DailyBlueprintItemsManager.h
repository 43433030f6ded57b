#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "items/ItemRarity.h"

namespace zorvik {

class WeaponItem;

// The daily blueprint store: each UTC day up to three weapons the player can still improve, picked
// by tier rules from a shuffle seeded with the day, each with a daily stock of parts sold for coins
// at a price per tier. All state is class-wide; the component only ties it to the save's load and
// save and to the development key.
class DailyBlueprintItemsManager : public engine::Behaviour {
public:
    static constexpr const char* DAILY_ITEM_VIEWED = "DAILY_ITEM_VIEWED";
    static constexpr const char* DAILY_ITEM_RESET = "DAILY_ITEM_RESET";
    static constexpr const char* DAILY_ITEM_DAY = "DAILY_ITEM_DAY";
    static constexpr const char* DAILY_BLUEPRINTS_PURCHASED = "DAILY_BLUEPRINTS_PURCHASED";
    static constexpr const char* DAILY_BLUEPRINTS = "DAILY_BLUEPRINTS";

    // Day and list.
    // The day check: true when a new UTC day began and the new list has parts to sell.
    static bool UpdateDailyStore();
    static void RefreshDailyStore();
    static void RefreshDailyBlueprints();
    static void FillEmptyItems();
    // The registry's weapons, in its order, that may still be offered today.
    static std::vector<WeaponItem*> GetAvailableBlueprints();
    static WeaponItem* GetDailyBlueprintItem(int index);
    static bool IsDailyBlueprint(const WeaponItem* weapon);
    static bool HasDailyBluePrints();
    // The slot rules and the fill on candidates already in their shuffled order, sorted by tier.
    static std::vector<WeaponItem*> PickDailyBlueprints(std::vector<WeaponItem*> candidates, int dayOfYear,
                                                         engine::DayOfWeek dayOfWeek);

    // Stock and prices, by slot.
    static int GetDailyBlueprintsLeft(int index);
    // May be 0 or below: sold out.
    static int GetDailyBlueprintsItemBlueprintsRemaining(int index);
    static int GetBaseBlueprintItemCost(ItemRarity tier);
    static int GetDailyBlueprintItemPrice(int index);
    static int GetDailyBlueprintItemTotalPrice(int index);
    static int GetBaseDailyWeaponItemPrice(ItemRarity tier);
    // Record purchases only; the caller pays and grants the parts.
    static void Purchase(int index);
    static int PurchaseAll(int index);
    static int GetPurcahsableItemCount();

    // Viewed flag and time.
    static bool HasViewed() { return userViewedStore; }
    static void StoreView() { userViewedStore = true; }
    // Until the next UTC midnight.
    static engine::TimeSpan TimeLeft();

    static engine::Event<> onItemsChanged;

    static int dailyBlueprintMax;
    static bool userViewedStore;
    static int resetCount;
    static std::vector<engine::Ref<WeaponItem>> blueprintItems;
    static std::array<int, 4> totalBlueprintsPerDay;
    static std::vector<int> blueprintPurchases;
    static std::array<int, 4> dailyBlueprintPriceTeirs;
    static std::array<int, 4> dailyWeaponPriceTeirs;
    static int lastDay;

    static void OnSave();
    void OnLoad();
    static void Reset();

    void Awake() override;
    void Update() override;

private:
    static void SortByTier();
    static int Seed();
    static WeaponItem* SlotWeapon(int index);
    static int PurchasesAt(int index);
};

}  // namespace zorvik
