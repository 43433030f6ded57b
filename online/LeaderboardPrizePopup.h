#pragma once

#include <string>

#include "economy/LimitedOffer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

class LeaderboardPrizeOffer;
class SoundEffectDefinition;
class WeaponUIMount;

// The popup of a leaderboard prize: the case model, its name in its tier's colours, the player's
// place and round, and a collect button. It owns the offer copy it shows and destroys it on closing;
// closing it without collecting delivers nothing.
class LeaderboardPrizePopup : public engine::Behaviour {
public:
    using DismissedCallback = SpecialOffer::DismissedCallback;

    // Opens the offer's own popup, or "LeaderboardPrizePopup", on top of the popup stack and fills it.
    static LeaderboardPrizePopup* Show(LeaderboardPrizeOffer* offer, DismissedCallback dismissed,
                                       const std::string& placement);
    void ShowOffer(LeaderboardPrizeOffer* offer, DismissedCallback dismissed, const std::string& placement);
    // The collect button: counts the product, ends the offer, opens the case and closes.
    void OnCollect();
    void Dismiss();
    bool Dismissed() const { return dismissed; }
    void Dismissed(bool value) { dismissed = value; }

    void OnDestroy() override;

    // Scene data; the position and round texts may be absent.
    engine::Ref<WeaponUIMount> mount;
    engine::Ref<engine::RichText> prizeText;
    engine::Ref<engine::RichText> modeRound;
    engine::Ref<engine::RichText> positionText;
    engine::Ref<SoundEffectDefinition> popOnSound;

    // Runtime.
    engine::Ref<LeaderboardPrizeOffer> currentOffer;
    DismissedCallback dismissedAction;
    std::string currentPlacement;

private:
    void ReleaseOffer();

    bool dismissed = false;
    bool collected = false;
};

}  // namespace zorvik
