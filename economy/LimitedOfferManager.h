#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace zorvik {

class InventoryItem;
class SpecialOffer;

// The registry of known offers and the list of live limited-time offers, each with the moment it
// went live on the server-corrected clock. Offers are looked up by id only, so a display copy named
// like its offer stands for it. All state is class-wide; the component starts the offer engine on its
// object and ties the live list to the save.
class SpecialOfferManager : public engine::Behaviour {
public:
    static constexpr const char* SO_CURRENT_OFFERS = "SO_CURRENT_OFFERS";
    static constexpr const char* SO_TIME_STAMPS = "SO_TIME_STAMPS";

    static void AddSpecialOffer(SpecialOffer* newOffer);
    // The one way to present an offer: a limited-time one goes live at its first presentation.
    static void ShowOffer(SpecialOffer* specialOffer, const std::string& placement);
    static void EndOffer(SpecialOffer* specialOffer);
    static SpecialOffer* GetOfferById(const std::string& offerId);
    // Not clamped: an expired live offer has a negative time left; anything not live has zero.
    static engine::TimeSpan GetOfferTimeLeft(const SpecialOffer* offer);
    static engine::TimeSpan GetOfferTimeLeft(const std::string& offerId);
    static bool HasOfferExpired(const SpecialOffer* offer);
    static bool HasOfferExpired(const std::string& offerId);
    static bool IsOfferActive(const std::string& offerId);
    static bool IsOfferActive(const SpecialOffer* offer);
    static bool HasActiveOffer();
    static bool HasExpiringOffers();
    static std::vector<SpecialOffer*> GetCurrentOffers();
    static bool CanMakeLimitedTimeOffer();
    // Drops live ids whose offer is unknown or no longer valid; expiry alone drops nothing.
    static void RemoveInvalidOffers();
    // Shows the expired live offers newest first, each once the previous popup closed, and ends them.
    // The caller starts it on an object of its own.
    static engine::Task ShowExpiringOffers(std::string placement);
    static bool IsItemOnOffer(const InventoryItem* item);

    static void Load();
    static void Save();

    static engine::Event<> onLiveOffersChanged;

    static int MaxLiveOffers;
    // Parallel: entry i of one belongs to entry i of the other.
    static std::vector<std::string> currentOffers;
    static std::vector<engine::DateTime> timeStamps;
    static std::vector<engine::Ref<SpecialOffer>> specialOffers;
    static engine::Ref<SpecialOfferManager> instance;

    void Awake() override;

    static void Reset();

private:
    static void RemoveLiveAt(size_t index);
    static int LiveIndex(const std::string& offerId);
};

}  // namespace zorvik
