/*
 * Opens the store popup, builds its list of sections and scrolls to the one asked for. The static
 * calls bring up the popup, rebuild the list and then set the position, since Focus needs a list
 * that is already laid out. Each enabling refreshes the daily stock before the list is built from
 * it. Dismiss closes the popup, and two flags keep the log to one line for showing and one for
 * closing.
 */
#include "economy/StoreMenu.h"

#include "core/save/LoadSaveManager.h"
#include "economy/DynamicOfferManager.h"
#include "economy/LimitedOfferManager.h"
#include "economy/LimitedOffersPanel.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "items/DailyBlueprintItemsManager.h"
#include "missions/Objective.h"
#include "online/AnalyticsManager.h"
#include "ui/input/UIDragScroll.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

namespace {
const engine::EnumRegistration<StoreSection> sectionNames{
    "StoreSection",
    {{"DailyBlueprints", StoreSection::DailyBlueprints}, {"SpecialOffers", StoreSection::SpecialOffers},
     {"Gems", StoreSection::Gems}, {"Coins", StoreSection::Coins}, {"Energy", StoreSection::Energy}}};

const engine::ClassRegistration<StoreMenu> registration{"StoreMenu", [](auto& c) {
    c.Field("specialOffersPanel", &StoreMenu::specialOffersPanel)
        .Field("specialOffersElement", &StoreMenu::specialOffersElement)
        .Field("blueprintsElement", &StoreMenu::blueprintsElement)
        .Field("gemsElement", &StoreMenu::gemsElement)
        .Field("coinsElement", &StoreMenu::coinsElement)
        .Field("energyElement", &StoreMenu::energyElement)
        .Field("restoreAccountButton", &StoreMenu::restoreAccountButton)
        .Field("scrollingMenu", &StoreMenu::scrollingMenu)
        .Field("scroller", &StoreMenu::scroller)
        .Method("Focus", &StoreMenu::Focus)
        .Method("Dismiss", &StoreMenu::Dismiss)
        .Method("UpdateMenuElements", &StoreMenu::UpdateMenuElements);
}};
}  // namespace

// With no active offer SectionElement turns this request into the blueprints section, so the plain
// opening has a place to land either way.
void StoreMenu::ShowStore() { ShowStoreFocused(StoreSection::SpecialOffers); }

void StoreMenu::ShowStoreFocused(const StoreSection focusSection) {
    StoreMenu* store = UIPopupMananger::ShowPopup<StoreMenu>("StoreMenu", UIMenuManager::StackOptions::Pop);
    // Without a popup nothing is scrolled, and the offer manager is not told of an entry that did
    // not happen.
    if (!store) return;
    store->UpdateMenuElements();
    store->Focus(focusSection, false);
    DynamicOfferManager::StoreEnter();
}

void StoreMenu::OnEnable() {
    if (!toldShown) engine::Log::Info("Store shown");
    toldShown = true;
    // The order matters: the stock is refreshed, the list is built from it, and only then is the
    // store marked as viewed. The save follows the mark so that it can include it.
    DailyBlueprintItemsManager::UpdateDailyStore();
    UpdateMenuElements();
    DailyBlueprintItemsManager::StoreView();
    AnalyticsManager::OnPresentedStore("store", "ArmouryStore", "none", false);
    LoadSaveManager::SaveToDisk();
    Objective::TriggerObjectiveEvent("VisitStore", 1.0f);
}

ScrollingMenuElement* StoreMenu::SectionElement(const StoreSection section) const {
    switch (section) {
        case StoreSection::SpecialOffers:
            return SpecialOfferManager::HasActiveOffer() ? specialOffersElement.Get() : blueprintsElement.Get();
        case StoreSection::Gems: return gemsElement.Get();
        case StoreSection::Coins: return coinsElement.Get();
        case StoreSection::Energy: return energyElement.Get();
        // Leaves the switch for the shared return below, which also catches a value outside the
        // enum.
        case StoreSection::DailyBlueprints: break;
    }
    return blueprintsElement.Get();
}

void StoreMenu::Focus(const StoreSection focusSection, const bool blend) {
    // The request is recorded before the checks, so it is kept even when no scrolling is possible.
    // It holds the section asked for, not the blueprints element that may stand in for it.
    focusedSection = focusSection;
    focusBlended = blend;
    ScrollingMenuElement* element = SectionElement(focusSection);
    ScrollingMenu* menu = scrollingMenu.Get();
    if (!element || !menu || !menu->dragScroll) return;
    if (blend)
        menu->BlendToPosition(element);
    else
        menu->SetPositionToElement(element);
}

void StoreMenu::OnDestroy() {
    if (toldShown && !toldClosed) engine::Log::Info("Store closed");
}

void StoreMenu::Dismiss() {
    if (!toldClosed) engine::Log::Info("Store closed");
    // Set before the popup is dismissed, so that OnDestroy does not log the closing a second time.
    toldClosed = true;
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward);
    DynamicOfferManager::StoreExit();
}

void StoreMenu::UpdateMenuElements() {
    elements.clear();
    if (SpecialOffersPanel* panel = specialOffersPanel.Get()) panel->PopulateOffers();
    if (!SpecialOfferManager::GetCurrentOffers().empty()) elements.push_back(specialOffersElement);
    for (const engine::Ref<ScrollingMenuElement>* section :
         {&blueprintsElement, &gemsElement, &coinsElement, &energyElement, &restoreAccountButton})
        elements.push_back(*section);
    // Sections not set in the scene drop out and the rest keep their order. With no offers and no
    // coins element, the list is blueprints, gems, energy, restore button. It also means the
    // pointers collected below are not null.
    std::erase_if(elements, [](const engine::Ref<ScrollingMenuElement>& element) { return !element; });
    ScrollingMenu* menu = scrollingMenu.Get();
    if (!menu) return;
    menu->HideElements();
    std::vector<ScrollingMenuElement*> shown;
    for (const engine::Ref<ScrollingMenuElement>& element : elements) shown.push_back(element.Get());
    menu->Initialise(shown);
}

}  // namespace zorvik
