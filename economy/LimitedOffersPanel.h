#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

class ScrollingMenuElement;

// Lays out the store tiles of the live offers in the store menu: one in the middle, two side by side,
// three left, centre and right. It owns the tiles and destroys them when it clears.
class SpecialOffersPanel : public engine::Behaviour {
public:
    void PopulateOffers();
    void ClearPlacements();

    // Scene data.
    engine::Ref<engine::Transform> offerLocationCenter;

    // Runtime.
    std::vector<engine::Ref<ScrollingMenuElement>> placements;
};

}  // namespace zorvik
