/*
 * Registers on-screen counters as destinations for flying tokens. Enabling one puts it into the
 * static slot chosen by its target value, from which spawners fetch it, and tokens then read its
 * cached position and its clock. The cached position is refreshed every Update, so tokens follow a
 * counter that moves.
 */
#include "enemies/CoinTweenTarget.h"

#include "engine/core/Statics.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "screens/StatDisplay.h"

namespace zorvik {

engine::Ref<CoinTweenTarget> CoinTweenTarget::hudCoinTweenTarget;
engine::Ref<CoinTweenTarget> CoinTweenTarget::armouryCoinTweenTarget;
engine::Ref<CoinTweenTarget> CoinTweenTarget::armouryGemTweenTarget;
engine::Ref<CoinTweenTarget> CoinTweenTarget::heroRatingTweenTarget;

namespace {
const engine::ClassRegistration<CoinTweenTarget> registration{"CoinTweenTarget", [](auto& c) {
    c.Field("target", &CoinTweenTarget::target).Field("realTime", &CoinTweenTarget::realTime);
}};
const engine::EnumRegistration<CoinTweenTarget::TweenTarget> targetNames{
    "CoinTweenTarget.TweenTarget",
    {{"HudCoins", CoinTweenTarget::TweenTarget::HudCoins},
     {"ArmouryCoins", CoinTweenTarget::TweenTarget::ArmouryCoins},
     {"ArmouryGems", CoinTweenTarget::TweenTarget::ArmouryGems},
     {"HeroRating", CoinTweenTarget::TweenTarget::HeroRating}}};
// All four slots are emptied together, so no counter from before the reset is handed out.
const engine::Statics::Registration reset{"CoinTweenTarget", [] {
    CoinTweenTarget::hudCoinTweenTarget.Reset();
    CoinTweenTarget::armouryCoinTweenTarget.Reset();
    CoinTweenTarget::armouryGemTweenTarget.Reset();
    CoinTweenTarget::heroRatingTweenTarget.Reset();
}};
}  // namespace

float CoinTweenTarget::GetTime() const {
    // A token measures its start and end on this one clock; with realTime set, its flight does not
    // depend on game time.
    return static_cast<float>(realTime ? engine::Time::RealTime() : engine::Time::GameTime());
}

void CoinTweenTarget::OnEnable() {
    // Enabling replaces whatever the slot held. There is no matching clear on disable, so a
    // disabled counter stays in its slot until another one is enabled or the slot is set or reset.
    switch (target) {
        case TweenTarget::HudCoins: hudCoinTweenTarget = this; break;
        case TweenTarget::ArmouryCoins: armouryCoinTweenTarget = this; break;
        case TweenTarget::ArmouryGems: armouryGemTweenTarget = this; break;
        case TweenTarget::HeroRating: heroRatingTweenTarget = this; break;
    }
    // Read here as well as in Update, so a token asking before the first Update already gets a
    // real position.
    tweenTarget = GetTransform()->GetPosition();
}

void CoinTweenTarget::Update() { tweenTarget = GetTransform()->GetPosition(); }

}  // namespace zorvik
