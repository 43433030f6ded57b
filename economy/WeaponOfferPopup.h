#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/LimitedOffer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class GameObject;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class RarityGraphicDefinition;
class SoundEffectDefinition;
class StretchyBubbleBackground;
class WeaponOffer;
class WeaponUIMount;

// The popup of a weapon offer: the weapon as a 3D icon with its name, description and tier, the offer
// price beside the struck regular price, the saving and, for a limited-time offer, a countdown. It
// works on the display copy it is given and destroys it when it closes.
class WeaponOfferPopup : public engine::Behaviour {
public:
    using DismissedCallback = SpecialOffer::DismissedCallback;

    // Opens the offer's own popup, or "WeaponOfferPopup", on top of the popup stack and fills it.
    static WeaponOfferPopup* Show(WeaponOffer* offer, DismissedCallback dismissed, const std::string& placement);
    void ShowOffer(WeaponOffer* offer, DismissedCallback dismissed, const std::string& placement);
    // The buy button.
    void TryPurchase();
    // The copy's product reported a completed purchase.
    void OnPurchased();
    // The close button; also called after a purchase.
    void Dismiss();
    bool Dismissed() const { return dismissed; }
    void Dismissed(bool value) { dismissed = value; }

    void Update() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<WeaponUIMount> mount;
    engine::Ref<engine::RichText> price;
    engine::Ref<engine::RichText> oldPrice;
    engine::Ref<engine::GameObject> strike;
    engine::Ref<engine::RichText> weaponName;
    engine::Ref<engine::RichText> weaponDescription;
    engine::Ref<engine::RichText> weaponTier;
    engine::Ref<engine::Renderer> tierIcon;
    engine::Ref<engine::Renderer> weaponTierBackground;
    engine::Ref<engine::RichText> offerTitle;
    engine::Ref<StretchyBubbleBackground> offerTitleBackground;
    engine::Ref<engine::RichText> offerSubText;
    engine::Ref<engine::RichText> timerText;
    engine::Ref<SoundEffectDefinition> lightningSound;
    engine::Ref<engine::GameObject> offerValueObject;
    engine::Ref<engine::RichText> offerValueText;
    engine::Ref<WeaponOffer> currentOffer;
    std::vector<engine::Ref<RarityGraphicDefinition>> tierDefinition;

    // Runtime.
    std::optional<engine::MaterialPropertyBlock> weaponTierBackgroundBlock;
    DismissedCallback dismissedAction;
    std::string expiringString;
    std::string callToAction;
    std::string currentPlacement;
    engine::TimeSpan lastTimeLeft;

private:
    void ShowTier(const WeaponOffer& offer);
    void ShowPrices(const WeaponOffer& offer);
    void ShowTimer(const WeaponOffer& offer);
    std::string ExpiredTimerText() const;
    // Ends the copy and tells the caller, once, whether or not the popup was dismissed through the stack.
    void Close();

    bool dismissed = false;
    bool purchased = false;
    bool expiredShown = false;
};

}  // namespace zorvik
