/*
 * Fills a store panel with the tiles of the current offers and hides the panel when there are
 * none. PopulateOffers starts with ClearPlacements, so a refresh replaces the old tiles instead of
 * adding to them. The placements list carries the tiles from one call to the next and is what
 * ClearPlacements walks to destroy them.
 */
#include "economy/LimitedOffersPanel.h"

#include "economy/LimitedOffer.h"
#include "economy/LimitedOfferManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SpecialOffersPanel> registration{"SpecialOffersPanel", [](auto& c) {
    c.Method("PopulateOffers", &SpecialOffersPanel::PopulateOffers)
        .Field("offerLocationCenter", &SpecialOffersPanel::offerLocationCenter);
}};

// Where the tile of position p sits, offset by its own width w.
float TileX(size_t position, size_t count, float w) {
    // With w = 4, two tiles sit at -2 and 2, three at -4, 0 and 4, so tiles of equal width touch
    // without overlapping. A single tile gets 0.
    if (count == 2) return position == 0 ? -w / 2.0f : w / 2.0f;
    if (count == 3) return position == 0 ? -w : (position == 2 ? w : 0.0f);
    return 0.0f;
}
}  // namespace

void SpecialOffersPanel::PopulateOffers() {
    ClearPlacements();
    const std::vector<SpecialOffer*> offers = SpecialOfferManager::GetCurrentOffers();
    if (offers.empty()) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    engine::Transform* center = offerLocationCenter ? offerLocationCenter.Get() : GetTransform();
    for (size_t p = 0; p < offers.size(); ++p) {
        ScrollingMenuElement* tile = offers[p]->GetStorePlacement();
        if (!tile) continue;
        placements.emplace_back(tile);
        engine::Transform* transform = tile->GetTransform();
        transform->SetParent(center, false);
        transform->SetLocalPosition({});
        // Measured under its final parent, because TileX needs the width before the tile can get
        // its real position.
        tile->CalculateDimensions();
        const float w = tile->GetDimensions().x;
        transform->SetLocalPosition({TileX(p, offers.size(), w), 0.0f, 0.0f});
    }
    // Offers can exist without yielding a single tile; the panel is then hidden again.
    GetGameObject()->SetActive(!placements.empty());
}

void SpecialOffersPanel::ClearPlacements() {
    for (const engine::Ref<ScrollingMenuElement>& placement : placements) {
        ScrollingMenuElement* tile = placement.Get();
        if (!tile) continue;
        engine::GameObject* tileObject = tile->GetGameObject();
        // Hidden and detached first, so the old tile has left the panel even if its destruction
        // takes effect later.
        tileObject->SetActive(false);
        tileObject->GetTransform()->SetParent(nullptr, false);
        engine::Object::Destroy(tileObject);
    }
    placements.clear();
}

}  // namespace zorvik
