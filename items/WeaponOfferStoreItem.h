#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class GameObject;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class ScrollingMenuElement;
class WeaponOffer;
class WeaponUIMount;

// The store tile of a live weapon offer: the weapon, its name and tier, the offer price beside the
// normal one, the saving, and a countdown (time-limited offers) or a one-time badge (instant ones).
// The tile keeps the display copy of the offer it was given under its own object, so the copy goes
// with the tile; a tap opens the offer's popup.
class WeaponOfferStoreItem : public engine::Behaviour {
public:
    static constexpr const char* placement = "StoreItem";

    void Initialise(WeaponOffer* offer);
    void ShowOffer();

    void Update() override;

    // Scene data.
    engine::Ref<WeaponUIMount> mount;
    engine::Ref<engine::RichText> price;
    engine::Ref<engine::RichText> oldPrice;
    engine::Ref<engine::RichText> weaponName;
    engine::Ref<engine::Renderer> tierIcon;
    engine::Ref<engine::GameObject> oneTimeOfferObject;
    engine::Ref<engine::GameObject> timerObject;
    engine::Ref<engine::RichText> timerText;
    engine::Ref<engine::GameObject> percentOffObject;
    engine::Ref<engine::RichText> percentOffText;
    engine::Ref<ScrollingMenuElement> scrollingMenuElement;

    // Runtime.
    engine::Ref<WeaponOffer> currentOffer;
    std::string expiredString;
    // The time left when the countdown was last written; zero makes the next frame write it.
    engine::TimeSpan lastTimeLeft;
};

}  // namespace zorvik
