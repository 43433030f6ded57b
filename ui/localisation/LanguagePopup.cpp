#include "ui/localisation/LanguagePopup.h"

#include "core/save/Constants.h"
#include "engine/reflect/Registration.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LanguagePopup> registration{"LanguagePopup"};
}  // namespace

void LanguagePopup::OnEnable() {
    if (UIMenuManager* menus = UIMenuManager::GetInstance())
        menus->TransitionToMenu(Constants::Menus::LanguageLoadingMenu, UIMenuManager::TransitionType::Forward,
                                UIMenuManager::StackOptions::Push);
}

// Only takes the background away when nothing has been put over it meanwhile.
void LanguagePopup::OnDisable() {
    UIMenuManager* menus = UIMenuManager::GetInstance();
    if (menus && menus->IsCurrentMenu(Constants::Menus::LanguageLoadingMenu)) menus->PopTransitionMenu();
}

}  // namespace zorvik
