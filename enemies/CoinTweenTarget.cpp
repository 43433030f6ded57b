#include "enemies/CoinTweenTarget.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

engine::Ref<CoinTweenTarget> CoinTweenTarget::ArmouryCoinTweenTarget;
engine::Ref<CoinTweenTarget> CoinTweenTarget::ArmouryGemTweenTarget;
engine::Ref<CoinTweenTarget> CoinTweenTarget::HeroRatingTweenTarget;

namespace {
const engine::ClassRegistration<CoinTweenTarget> registration{"CoinTweenTarget"};
const engine::Statics::Registration reset{"CoinTweenTarget", [] {
    CoinTweenTarget::ArmouryCoinTweenTarget.Reset();
    CoinTweenTarget::ArmouryGemTweenTarget.Reset();
    CoinTweenTarget::HeroRatingTweenTarget.Reset();
}};

engine::Ref<CoinTweenTarget>& Slot(CoinTweenTarget::TargetType type) {
    switch (type) {
        case CoinTweenTarget::TargetType::ArmouryGems: return CoinTweenTarget::ArmouryGemTweenTarget;
        case CoinTweenTarget::TargetType::HeroRating: return CoinTweenTarget::HeroRatingTweenTarget;
        case CoinTweenTarget::TargetType::ArmouryCoins:
        default: return CoinTweenTarget::ArmouryCoinTweenTarget;
    }
}
}  // namespace

void CoinTweenTarget::Awake() { Slot(targetType) = this; }

void CoinTweenTarget::OnDestroy() {
    if (Slot(targetType).Get() == this) Slot(targetType).Reset();
}

}  // namespace zorvik
