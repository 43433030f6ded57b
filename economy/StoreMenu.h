#pragma once

#include "economy/StoreSection.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// The store popup "StoreMenu". For now only showing it and scrolling it to a section.
class StoreMenu : public engine::Behaviour {
public:
    static void ShowStore();
    // Shows the popup with Pop and jumps to the section without blending.
    static void ShowStoreFocused(StoreSection section);
    void Focus(StoreSection section, bool blend);

    // The section last focused and whether it was blended.
    StoreSection focusedSection = StoreSection::SpecialOffers;
    bool focusBlended = false;
};

}  // namespace zorvik
