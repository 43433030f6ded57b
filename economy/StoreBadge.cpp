/*
 * Drives two badges from the daily blueprint items and the live offers. The ordinary badge shows
 * until the items have been viewed, the special one only after that and while an offer is live, so
 * a refresh does not turn on both. Refreshes come from enabling, from currency and offer events,
 * and from a per-frame look at the viewed flag.
 */
#include "economy/StoreBadge.h"

#include "core/util/ToStringExtensions.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "items/DailyBlueprintItemsManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<StoreBadge> registration{"StoreBadge", [](auto& c) {
    c.Field("counter", &StoreBadge::counter)
        .Field("activation", &StoreBadge::activation)
        .Field("specialCounter", &StoreBadge::specialCounter)
        .Field("specialActivation", &StoreBadge::specialActivation)
        .Method("UpdateBagde", &StoreBadge::UpdateBagde);
}};
}  // namespace

void StoreBadge::OnEnable() {
    VirtualCurrencyManager::onVirtualCurrencyChanged.Add(this, &StoreBadge::UpdateBagde);
    SpecialOfferManager::onLiveOffersChanged.Add(this, &StoreBadge::UpdateBagde);
    // Changes made while the badge was disabled were not heard, so it catches up here.
    UpdateBagde();
}

void StoreBadge::OnDisable() {
    VirtualCurrencyManager::onVirtualCurrencyChanged.Remove(this, &StoreBadge::UpdateBagde);
    SpecialOfferManager::onLiveOffersChanged.Remove(this, &StoreBadge::UpdateBagde);
}

void StoreBadge::Update() {
    // Comparing with the last value seen keeps the texts from being set again every frame.
    if (DailyBlueprintItemsManager::HasViewed() != lastViewed) UpdateBagde();
}

void StoreBadge::UpdateBagde() {
    const bool viewed = DailyBlueprintItemsManager::HasViewed();
    lastViewed = viewed;
    if (activation) activation->SetActive(!viewed);
    if (counter) counter->SetText(ToStringExtensions::ToStringLookup(DailyBlueprintItemsManager::GetPurcahsableItemCount()));
    const int live = static_cast<int>(SpecialOfferManager::GetCurrentOffers().size());
    // With two live offers and the items not yet viewed, the special badge stays off although its
    // counter already reads 2.
    if (specialActivation) specialActivation->SetActive(live >= 1 && viewed);
    if (specialCounter) specialCounter->SetText(ToStringExtensions::ToStringLookup(live));
}

}  // namespace zorvik
