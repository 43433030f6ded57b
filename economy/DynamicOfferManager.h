#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"

namespace zorvik {

class SpecialOffer;
class WeaponItem;
class WeaponOffer;

// The offer engine. At start-up it turns five weapon lists into discounted weapon offers of five
// kinds; at a few moments of play (a level's tally, the store opening and closing, the armoury) it
// decides by fixed pacing rules whether an offer may be shown now, and picks one by weight among the
// lists that still have one: limited-time while fewer than the live limit are live, instant
// otherwise. A free gift comes at most once per set number of hours, and expired live offers are
// shown one last time before anything new. It shares its object with SpecialOfferManager, which
// starts it.
class DynamicOfferManager : public engine::Behaviour {
public:
    using OfferList = std::vector<engine::Ref<SpecialOffer>>;
    using WeaponList = std::vector<engine::Ref<WeaponItem>>;

    static constexpr const char* LAST_DAILY_OFFER_TIME = "LAST_DAILY_OFFER_TIME";
    static constexpr const char* standard24HourPrefix = "offer_standard_24hour_";
    static constexpr const char* big48HourOneTimePrefix = "offer_big_48hour_onetime_";
    static constexpr const char* massiveInstantOneTimePrefix = "offer_massive_onetime_";
    static constexpr const char* standardInstantPrefix = "offer_standard_";
    // Its own prefix, so a weapon in both instant lists yields two offers with two ids.
    static constexpr const char* bigInstantPrefix = "offer_big_instant_";

    // Entry points of the rest of the game; each does nothing while no engine exists.
    static void OnLevelEnd(bool forceOffer);
    static void StoreEnter();
    static void StoreExit();
    static void ArmouryScreen();
    static void OnInterstitalAdFill(const std::string& placement);
    static void OnRewardedAdFill(const std::string& placement);

    // Called once by the offer registry on the same object when it is created.
    void Initialise();
    void CreateOffers();
    void RemoteSettingsUpdated();
    void NewSession();
    void OnLoad();
    void OnSave();
    // The first offer in list order that may be picked now; none when none may.
    SpecialOffer* GetFirstValidOffer(const OfferList& offers) const;
    void PopuplateOfferLists();
    bool TryShowDailyFreeOffer(const std::string& placement);
    void TryShowRandomOffer(const std::string& placement, bool forceOffer);

    void Update() override;

    // Scene data.
    engine::Ref<WeaponOffer> weaponOfferTemplate;
    WeaponList standard24HourOfferWeapons;
    WeaponList big48HourOneTimeOfferWeapons;
    WeaponList massiveInstantOneTimeOfferWeapons;
    WeaponList standardInstantOfferWeapons;
    WeaponList bigInstantOfferWeapons;
    OfferList freeInstantOffers;
    float standardDiscountPercent = 0.25f;
    float bigDiscountPercent = 0.5f;
    float massiveDiscountPercent = 0.75f;

    // Made at start-up.
    OfferList standard24HourOffers;
    OfferList big48HourOneTimeOffers;
    OfferList massiveInstantOneTimeOffers;
    OfferList standardInstantOffers;
    OfferList bigInstantOffers;

    // The candidates of one pick, index by index; members, so that a copy of the engine names its own lists.
    std::vector<OfferList DynamicOfferManager::*> offerLists;
    std::vector<float> offerListWeights;
    std::vector<bool> offerListShuffle;

    static engine::Ref<DynamicOfferManager> instance;
    static float standardTimeOfferMix;
    static float bigTimeOfferMix;
    static float standardOfferMix;
    static float bigOfferMix;
    static float massizeOfferMix;
    static int levelsCompletedPerOffer;
    static int offerIntervalMinutes;
    static int maxOffersPerSession;
    static int freeOfferIntervalHours;
    static int levelsCompletedSinceLastOffer;
    static int offersThisSession;
    // Device clock, like the spacing test that reads it.
    static engine::DateTime lastOfferTime;
    // Server-corrected clock; saved.
    static engine::DateTime lastFreeOfferTime;
    static int timeBeforeFirstOffer;
    static engine::DateTime sessionStart;

    static void Reset();

private:
    // Shows the expired live offers if there are any; false when there were none.
    static bool ShowExpiringOffers(const std::string& placement);
    void AddCandidate(OfferList DynamicOfferManager::*offers, float weight);
    void ShowFreeOfferForTesting();
};

}  // namespace zorvik
