/*
 * Both queries ignore their argument, so null is accepted, and give constant answers: false and a
 * default-constructed time span.
 */
#include "economy/SpecialOfferManager.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SpecialOfferManager> registration{"SpecialOfferManager"};
}  // namespace

bool SpecialOfferManager::IsItemOnOffer(const InventoryItem* /*item*/) { return false; }

engine::TimeSpan SpecialOfferManager::GetOfferTimeLeft(const SpecialOffer* /*offer*/) { return {}; }

}  // namespace zorvik
