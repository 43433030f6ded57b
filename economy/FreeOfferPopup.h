#pragma once

#include <string>

#include "economy/LimitedOffer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

class FreeOffer;
class SoundEffectDefinition;
class WeaponUIMount;

// The popup of a free gift: its 3D icon, coloured heading and description, and one collect button.
// Closing it without collecting forfeits the gift. It works on the display copy it is given and
// destroys it when it closes.
class FreeOfferPopup : public engine::Behaviour {
public:
    using DismissedCallback = SpecialOffer::DismissedCallback;

    // Opens the offer's own popup, or "FreeOfferPopup", on top of the popup stack and fills it.
    static FreeOfferPopup* Show(FreeOffer* offer, DismissedCallback dismissed, const std::string& placement);
    void ShowOffer(FreeOffer* offer, DismissedCallback dismissed, const std::string& placement);
    // The collect button.
    void OnCollect();
    // The close button; also called after collecting.
    void Dismiss();
    bool Dismissed() const { return dismissed; }
    void Dismissed(bool value) { dismissed = value; }

    void OnDestroy() override;

    // Scene data.
    engine::Ref<WeaponUIMount> mount;
    engine::Ref<engine::RichText> itemName;
    engine::Ref<engine::RichText> description;
    engine::Ref<SoundEffectDefinition> lightningSound;

    // Runtime.
    engine::Ref<FreeOffer> currentOffer;
    DismissedCallback dismissedAction;
    std::string currentPlacement;

private:
    // Ends the copy and tells the caller, once, whether or not the popup was dismissed through the stack.
    void Close();

    bool dismissed = false;
    bool collected = false;
};

}  // namespace zorvik
