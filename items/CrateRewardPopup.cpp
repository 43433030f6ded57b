#include "items/CrateRewardPopup.h"

#include "core/save/Constants.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CrateRewardPopup> registration{"CrateRewardPopup"};
}  // namespace

CrateRewardPopup* CrateRewardPopup::Show(engine::GameObject* caseObject, RewardContainer* rewards) {
    auto* popup = UIPopupMananger::ShowPopup<CrateRewardPopup>(Constants::Popups::CrateRewardPopup,
                                                               UIMenuManager::StackOptions::Push);
    if (!popup) {
        engine::Log::Warning("CrateRewardPopup::Show: the popup could not be shown.");
        return nullptr;
    }
    popup->crateObject = caseObject;
    popup->rewardContainer = rewards;
    return popup;
}

}  // namespace zorvik
