#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class LevelDefinition;
class MapLevelSelector;
class StretchyBubbleBackground;

// "StartLevelPopup": a mission's name, medal targets and best score, and the play button with its
// energy price. The level starts only once the energy is taken, and only once per popup.
class StartLevelPopup : public engine::Behaviour {
public:
    static StartLevelPopup* Show(MapLevelSelector* selector);
    void ShowPopup(MapLevelSelector* selector);
    int GetPlayCost() const;
    void TryPlay();
    void Play(bool success, const std::string& error);
    void Dismiss();

    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::RichText> playButtonText;
    engine::Ref<engine::RichText> bestScore;
    engine::Ref<engine::RichText> bestScoreTitle;
    engine::Ref<engine::RichText> medal1Score;
    engine::Ref<engine::RichText> medal2Score;
    engine::Ref<engine::RichText> medal3Score;
    engine::Ref<engine::Renderer> medal1;
    engine::Ref<engine::Renderer> medal2;
    engine::Ref<engine::Renderer> medal3;
    std::string greyShader = "Medal/Grey";
    engine::Ref<engine::RichText> levelTitle;
    engine::Ref<StretchyBubbleBackground> background;
    engine::Ref<engine::GameObject> dismissButton;

    engine::Ref<LevelDefinition> levelDefinition;
    engine::Ref<MapLevelSelector> selector;
    int levelStartCost = 1;
    int levelEnergyCostMax = 10;

    // A payment is open (this popup's, or its shortfall popup's): further taps on play or on a node
    // start nothing.
    static bool paymentOpen;

private:
    bool started = false;
};

}  // namespace zorvik
