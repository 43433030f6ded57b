#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// A counter that flying tokens head for. For now the three registered targets and a display-only
// count of arrivals.
class CoinTweenTarget : public engine::Behaviour {
public:
    enum class TargetType { ArmouryCoins = 0, ArmouryGems = 1, HeroRating = 2 };

    // Raises the shown count by one; the balance behind it is not touched.
    void BumpCounter() { ++bumpedCount; }

    void Awake() override;
    void OnDestroy() override;

    static engine::Ref<CoinTweenTarget> ArmouryCoinTweenTarget;
    static engine::Ref<CoinTweenTarget> ArmouryGemTweenTarget;
    static engine::Ref<CoinTweenTarget> HeroRatingTweenTarget;

    TargetType targetType = TargetType::ArmouryCoins;
    int bumpedCount = 0;
};

}  // namespace zorvik
