#include "economy/StoreMenu.h"

#include "engine/reflect/Registration.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<StoreMenu> registration{"StoreMenu"};
}  // namespace

void StoreMenu::ShowStore() { ShowStoreFocused(StoreSection::SpecialOffers); }

void StoreMenu::ShowStoreFocused(const StoreSection section) {
    StoreMenu* store = UIPopupMananger::ShowPopup<StoreMenu>("StoreMenu", UIMenuManager::StackOptions::Pop);
    if (store) store->Focus(section, false);
}

void StoreMenu::Focus(const StoreSection section, const bool blend) {
    focusedSection = section;
    focusBlended = blend;
}

}  // namespace zorvik
