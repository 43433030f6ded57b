#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class StatDisplay;

// A counter on screen that tokens fly to. It fills one of four static slots when enabled (the last
// one enabled wins) and keeps its position for the tokens each frame. The slots are weak: a counter
// that went with its scene reads as none.
class CoinTweenTarget : public engine::Behaviour {
public:
    enum class TweenTarget : int32_t { HudCoins = 0, ArmouryCoins = 1, ArmouryGems = 2, HeroRating = 3 };

    static CoinTweenTarget* HudCoinTweenTarget() { return hudCoinTweenTarget.Get(); }
    static void HudCoinTweenTarget(CoinTweenTarget* value) { hudCoinTweenTarget = value; }
    static CoinTweenTarget* ArmouryCoinTweenTarget() { return armouryCoinTweenTarget.Get(); }
    static void ArmouryCoinTweenTarget(CoinTweenTarget* value) { armouryCoinTweenTarget = value; }
    static CoinTweenTarget* ArmouryGemTweenTarget() { return armouryGemTweenTarget.Get(); }
    static void ArmouryGemTweenTarget(CoinTweenTarget* value) { armouryGemTweenTarget = value; }
    static CoinTweenTarget* HeroRatingTweenTarget() { return heroRatingTweenTarget.Get(); }
    static void HeroRatingTweenTarget(CoinTweenTarget* value) { heroRatingTweenTarget = value; }

    engine::Vector3 GetTweenTarget() const { return tweenTarget; }
    // Real time since start-up when realTime is set, else game time.
    float GetTime() const;

    void OnEnable() override;
    void Update() override;

    // Scene data.
    TweenTarget target = TweenTarget::HudCoins;
    engine::Ref<StatDisplay> counter;
    bool realTime = false;

    engine::Vector3 tweenTarget;

    static engine::Ref<CoinTweenTarget> hudCoinTweenTarget;
    static engine::Ref<CoinTweenTarget> armouryCoinTweenTarget;
    static engine::Ref<CoinTweenTarget> armouryGemTweenTarget;
    static engine::Ref<CoinTweenTarget> heroRatingTweenTarget;
};

}  // namespace zorvik
