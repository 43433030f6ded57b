#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Stands in for the play of a level whose content is not authored yet: after playSeconds of game
// time it completes the level (the tutorial's flag, when one is set) and returns to the main menu,
// the way a finished level does. It also places the scene's hero when the level starts.
class LevelStandIn : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    float playSeconds = 5.0f;
    std::string tutorialFlag;

private:
    float played = 0.0f;
    bool finished = false;
};

}  // namespace zorvik
