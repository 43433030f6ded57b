#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/save/StatID.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
}  // namespace engine

namespace zorvik {

class InAppPurchase;
class VirtualCurrencyPurchase;

// The three game currencies (coins, energy, gems) and the only place they are earned and spent.
// Each lives in saved stat counters: the balance the displays show, and start, earned and spent,
// from which the balance is recomputed after every change (balance = max(0, earned + start -
// spent)); a pending gift from the back end waits in a fifth counter until it is paid out.
// Nearly everything is static; the one component in the initialisation scene carries the price
// text materials.
//
// Amounts are whole numbers held in float counters, so no change may carry a counter past
// largestExactAmount; a negative amount, a sink above the total, or such an overflow is refused
// with a logged error and changes nothing.
class VirtualCurrencyManager : public engine::Behaviour {
public:
    enum class VirutalCurrencySourceType {
        Gift = 0,
        EarnedLevel = 1,
        RewardedVideoDoubled = 2,
        Reward = 3,
        PurchaseDoubled = 4,
        Purchase = 5,
        Conversion = 6,
        RewardedVideo = 7,
        Objective = 8,
        Debug = 9,
        SanityCheck = 10,
        NewUser = 11,
        TimerRebate = 12,
        TimerCharged = 13,
        Raid = 14,
        ZorvikReward = 15,
        SurvivalPrize = 16,
        BonusAdViewRewards = 17,
    };
    using PurchaseCallback = std::function<void(bool success, const std::string& error)>;

    static constexpr const char* START_CURRENCY_SET = "START_CURRENCY_SET";
    // 2^24: the largest whole number a float counter holds exactly.
    static constexpr int largestExactAmount = 16777216;
    // The failure answer of a price that cannot be taken at all (negative, or past the largest amount).
    static constexpr const char* invalidPriceError = "Invalid price.";

    // Registration and start-up.
    static void RegisterVirtualCurrency(StatID currencyId);
    static void SetDefaultValues();
    static void SetStartingCurrencyValues();

    // Bookkeeping.
    static int GetEarned(StatID currencyId);
    static int GetSpent(StatID currencyId);
    static int GetTotal(StatID currencyId);
    static int GetStartingCurrencyValue(StatID currencyId);
    static bool CanAffordPurchase(StatID currencyId, float price);
    static void SanityCheckCurrency(StatID currencyID);
    // Whether a source of that value would be taken.
    static bool CanSource(StatID currencyID, int64_t value);
    // False when refused.
    static bool SourceCurrency(StatID currencyID, int value, VirutalCurrencySourceType sourceType);
    static bool SinkCurrency(StatID currencyID, int value, const std::string& spentOn);
    // A price that can be paid is taken first, then the callback hears (true, empty), then the game
    // saves when asked; every call answers once.
    static void TryPurchaseWithVirtualCurrency(StatID currencyId, int price, const std::string& itemId,
                                               const std::string& itemToPurcahseInfo, PurchaseCallback callback,
                                               bool autoPurchaseIfShortfallResolved,
                                               const std::string& overrideAdPlacement, bool saveOnPurchase);
    static void TryPurchaseWithVirtualCurrency(const InAppPurchase& purchase, PurchaseCallback callback);

    // Pending gifts.
    static int GetPendingGift(StatID currencyId);
    static void AddPendingGift(StatID currencyId, int amount);
    static void AwardPendingGift(StatID currencyId);

    // Packs, sorted by priority, then quantity.
    static void AddVirtualCurrencyPurchase(VirtualCurrencyPurchase* purchase);
    static std::vector<VirtualCurrencyPurchase*> GetVirtualCurrencyInAppPurchases(StatID currencyId, int minimum,
                                                                                  bool includeAdViews);
    static std::vector<VirtualCurrencyPurchase*> GetVirtualCurrencyAdOffers(StatID currencyId, int minimum);

    // Value and look.
    static float GetRealWorldValueInCents(StatID currencyId);
    static engine::Material* GetCurrencyTextMaterial(StatID currencyId);
    static engine::Material* GetCurrencyTextOnTopMaterial(StatID currencyId);

    // Counter names.
    static std::string GetStartCurrenyId(StatID currencyId);
    static std::string GetEarnedCurrenyId(StatID currencyId);
    static std::string GetSpentCurrenyId(StatID currencyId);
    static std::string GetCurrencyGiftId(StatID currencyId);

    // Display texts.
    static std::string GetCurrencyIconPluralId(StatID currencyId);
    static std::string GetCurrencyPluralId(StatID currencyId);
    static std::string GetCurrencyIconShortPluralId(StatID currencyId);
    static std::string GetCurrencyIconValueId(StatID currencyId);
    static std::string GetCurrencyIconValueHeadingId(StatID currencyId);
    static std::string GetCurrencyIconPlural(StatID currencyId, int quantity, bool includeValue);
    static std::string GetCurrencyPlural(StatID currencyId, int quantity, bool includeValue, const std::string& format);
    static std::string GetCurrencyIconShortPlural(StatID currencyId, int quantity, bool includeValue,
                                                  const std::string& format);
    static std::string GetCurrencyValue(StatID currencyId, int quantity);
    static std::string GetCurrencyIconValue(StatID currencyId, int quantity, const std::string& format);
    static std::string GetCurrencyIconValueHeading(StatID currencyId, int quantity);

    static VirtualCurrencyManager* GetInstance();

    static int defaultGems;
    static int defaultEnergy;
    static int defaultCoins;

    static engine::Event<StatID, int, VirutalCurrencySourceType> onVirtualCurrencySource;
    static engine::Event<StatID, int, const std::string&> onVirtualCurrencySink;
    static engine::Event<> onVirtualCurrencyChanged;

    void Awake() override;

    // Scene data, indexed gems 0, coins 1, energy 2.
    std::vector<engine::Ref<engine::Material>> currencyMaterials;
    std::vector<engine::Ref<engine::Material>> currencyOnTopMaterials;

    static void Reset();
};

}  // namespace zorvik
