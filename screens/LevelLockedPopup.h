#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

class MapLevelSelector;
class StretchyBubbleBackground;

// "LevelLockedPopup": the medals a level still needs, and its unlock for 10 gems per missing medal.
class LevelLockedPopup : public engine::Behaviour {
public:
    static constexpr int gemsPerMedal = 10;

    static LevelLockedPopup* Show(MapLevelSelector* selector);
    void ShowPopup(MapLevelSelector* selector);
    void BuyNow();
    void Unlock(bool success, const std::string& error);
    void Dismiss();

    // Scene data.
    engine::Ref<StretchyBubbleBackground> background;
    engine::Ref<engine::GameObject> dismissButton;
    engine::Ref<engine::RichText> popupTitle;
    engine::Ref<engine::RichText> medalsRequired;
    engine::Ref<engine::RichText> worldName;
    engine::Ref<engine::RichText> unlockNowPrice;

    int cost = 0;
    engine::Ref<MapLevelSelector> levelSelector;
};

}  // namespace zorvik
