/*
 * Carries one reward case at a time and presents it through a prize popup. Initialise must run
 * before ShowOffer, because each showing clones the object and copies the prize set there onto the
 * clone. The popup works on that clone, so initialising the offer again leaves a prize already on
 * display unchanged. If no popup can be opened, ShowOffer itself runs the delivery steps and calls
 * the callback.
 */
#include "online/LeaderboardPrizeOffer.h"

#include "economy/InAppPurchase.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "items/CrateRewardPopup.h"
#include "items/RaritySettings.h"
#include "items/RewardCase.h"
#include "items/RewardContainer.h"
#include "items/WeaponUIMount.h"
#include "online/LeaderboardPrizePopup.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LeaderboardPrizeOffer> registration{"LeaderboardPrizeOffer", [](auto& c) {
    c.Field("icon", &LeaderboardPrizeOffer::icon)
        .Field("prizeName", &LeaderboardPrizeOffer::prizeName)
        .Field("position", &LeaderboardPrizeOffer::position)
        .Field("round", &LeaderboardPrizeOffer::round)
        .Field("offerPopup", &LeaderboardPrizeOffer::offerPopup)
        .Field("raritySettings", &LeaderboardPrizeOffer::raritySettings)
        .Field("rewardCase", &LeaderboardPrizeOffer::rewardCase);
}};
}  // namespace

void LeaderboardPrizeOffer::Initialise(const int newPosition, const int newRound, RewardCase* prize) {
    position = newPosition;
    round = newRound;
    rewardCase = prize;
    // A null prize empties the name and icon, and the colour below falls back to white, so nothing
    // of the previous prize remains.
    prizeName = prize ? prize->GetLocalisedName() : std::string();
    icon = prize ? prize->GetGameObject() : nullptr;
    // The name shows in the colours of the case's guaranteed tier.
    const RewardContainer* container = prize ? prize->rewards.Get() : nullptr;
    const RaritySettings* looks = raritySettings.Get();
    const RarityGraphicDefinition* look = container && looks ? looks->GetRaritySettings(container->atLeastOneOfTeir) : nullptr;
    prizeColour = look ? look->textGradient : engine::CornerGradient(engine::Color::White());
}

void LeaderboardPrizeOffer::ShowOffer(DismissedCallback dismissedCallback, const std::string& placement) {
    // The base gets an empty callback because the real one goes to the popup, or is called at the
    // end of this method. Passing it to both could run it twice.
    SpecialOffer::ShowOffer({}, placement);
    LeaderboardPrizeOffer* copy = MakeDisplayCopy();
    if (LeaderboardPrizePopup* popup = copy ? LeaderboardPrizePopup::Show(copy, dismissedCallback, placement) : nullptr) {
        shownIn = popup;
        return;
    }
    // No popup layer to show it in: the case is handed over at once rather than lost.
    engine::Log::Warning("Leaderboard prize: no popup to show it in; the case is opened at once", GetGameObject());
    // Follows the order of the popup's OnCollect: the product is counted, then the offer succeeds,
    // here without a mount. If cloning failed, this offer stands in for the copy and is not
    // destroyed.
    LeaderboardPrizeOffer* offer = copy ? copy : this;
    if (InAppPurchase* product = offer->inAppPurchase.Get()) product->OnPurhased();
    offer->OfferSuccessful(placement, nullptr);
    if (copy) engine::Object::Destroy(copy->GetGameObject());
    if (dismissedCallback) dismissedCallback();
}

void LeaderboardPrizeOffer::OnOfferSuccess(WeaponUIMount* uiMount) {
    const RewardCase* prize = rewardCase.Get();
    if (!prize || !prize->rewards) {
        engine::Log::Error("Leaderboard prize without a reward case", GetGameObject());
        return;
    }
    // Prefers the model in the popup's mount; without a mount or a model in it, the case object
    // stored by Initialise is used.
    engine::GameObject* shown = uiMount ? uiMount->GetIcon() : nullptr;
    CrateRewardPopup::Show(shown ? shown : icon.Get(), prize->rewards.Get());
}

// Already false inside the dismissed callback, since the popup sets its flag before calling it.
bool LeaderboardPrizeOffer::IsShowing() const {
    const LeaderboardPrizePopup* popup = shownIn.Get();
    return popup && !popup->Dismissed();
}

// Null means the object could not be cloned, which ShowOffer handles like a missing popup. A field
// added to Initialise must be copied here too, or the popup will not see its value.
LeaderboardPrizeOffer* LeaderboardPrizeOffer::MakeDisplayCopy() const {
    const engine::GameObject* original = GetGameObject();
    if (!original) return nullptr;
    engine::GameObject* object = engine::Instantiate(original, original->GetTransform()->GetParent());
    if (!object) return nullptr;
    object->SetName(original->GetName());
    auto* copy = object->GetComponent<LeaderboardPrizeOffer>();
    if (!copy) return nullptr;
    copy->position = position;
    copy->round = round;
    copy->icon = icon;
    copy->prizeColour = prizeColour;
    copy->prizeName = prizeName;
    copy->rewardCase = rewardCase;
    return copy;
}

}  // namespace zorvik
