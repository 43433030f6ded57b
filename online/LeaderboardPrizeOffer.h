#pragma once

#include <string>

#include "economy/LimitedOffer.h"
#include "engine/math/CornerGradient.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

class LeaderboardPrizePopup;
class RaritySettings;
class RewardCase;

// A free prize: one reward case for a survival position and round (0 and 0 for the daily completion
// prize). The offer is long-lived and re-initialised for each prize; each showing works on a copy of
// its object that the prize popup owns. Collecting opens the case.
class LeaderboardPrizeOffer : public SpecialOffer {
public:
    void Initialise(int position, int round, RewardCase* prize);
    void ShowOffer(DismissedCallback dismissedCallback, const std::string& placement) override;
    void OnOfferSuccess(WeaponUIMount* uiMount) override;

    // A copy of this offer's object under the same parent, named like it, carrying this prize.
    LeaderboardPrizeOffer* MakeDisplayCopy() const;
    // Whether the popup of this offer's latest showing is still up, not closed.
    bool IsShowing() const;

    // Scene data.
    engine::Ref<engine::GameObject> icon;
    std::string prizeName;
    int position = 0;
    int round = 0;
    engine::CornerGradient prizeColour;
    engine::Ref<LeaderboardPrizePopup> offerPopup;
    engine::Ref<RaritySettings> raritySettings;
    engine::Ref<RewardCase> rewardCase;

private:
    engine::Ref<LeaderboardPrizePopup> shownIn;
};

}  // namespace zorvik
