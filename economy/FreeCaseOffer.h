#pragma once

#include "economy/FreeOffer.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class RewardCase;

// A gift of a reward case, opened at once on collection.
class FreeCaseOffer : public FreeOffer {
public:
    void OnOfferSuccess(WeaponUIMount* uiMount) override;

    // Scene data.
    engine::Ref<RewardCase> rewardCase;
};

}  // namespace zorvik
