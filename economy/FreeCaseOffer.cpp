/*
 * On collection, opens the crate popup with the rewards of the case set in the scene, passing the
 * mount's icon if there is a mount; without a case nothing opens.
 */
#include "economy/FreeCaseOffer.h"

#include "engine/reflect/Registration.h"
#include "items/CrateRewardPopup.h"
#include "items/RewardCase.h"
#include "items/WeaponUIMount.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<FreeCaseOffer> registration{"FreeCaseOffer", [](auto& c) {
    c.Field("rewardCase", &FreeCaseOffer::rewardCase);
}};
}  // namespace

void FreeCaseOffer::OnOfferSuccess(WeaponUIMount* uiMount) {
    const RewardCase* gift = rewardCase.Get();
    if (!gift) return;
    CrateRewardPopup::Show(uiMount ? uiMount->GetIcon() : nullptr, gift->rewards.Get());
}

}  // namespace zorvik
