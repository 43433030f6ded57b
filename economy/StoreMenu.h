#pragma once

#include <vector>

#include "economy/StoreSection.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class ScrollingMenu;
class ScrollingMenuElement;
class SpecialOffersPanel;
class UIDragScroll;

// The store popup "StoreMenu": one scrolling list of sections, the live offers first while there is
// one, then the daily blueprints, the gem, coin and energy packs and the account restore button.
// Each opening refreshes the daily store, marks it viewed, reports the store and saves; opening and
// closing it are moments for the offer engine.
class StoreMenu : public engine::Behaviour {
public:
    static void ShowStore();
    // Shows the popup with Pop, refreshes it and jumps to the section without blending.
    static void ShowStoreFocused(StoreSection focusSection);
    void Focus(StoreSection focusSection, bool blend);
    // The close button.
    void Dismiss();
    void UpdateMenuElements();

    void OnEnable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<SpecialOffersPanel> specialOffersPanel;
    engine::Ref<ScrollingMenuElement> specialOffersElement;
    engine::Ref<ScrollingMenuElement> blueprintsElement;
    engine::Ref<ScrollingMenuElement> gemsElement;
    engine::Ref<ScrollingMenuElement> coinsElement;
    engine::Ref<ScrollingMenuElement> energyElement;
    engine::Ref<ScrollingMenuElement> restoreAccountButton;
    engine::Ref<ScrollingMenu> scrollingMenu;
    engine::Ref<UIDragScroll> scroller;

    // Runtime: the sections shown now, in order.
    std::vector<engine::Ref<ScrollingMenuElement>> elements;
    // The section last asked for and whether the scroll blended there.
    StoreSection focusedSection = StoreSection::SpecialOffers;
    bool focusBlended = false;

private:
    ScrollingMenuElement* SectionElement(StoreSection section) const;

    // The log tells one showing of this store and its one end: a cover taken off shows it again, and
    // a popup that takes its place or a scene load ends it without its close button.
    bool toldShown = false;
    bool toldClosed = false;
};

}  // namespace zorvik
