#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

// On the level map's menu: story mode, the podium's map state, an interstitial readied for the
// level start, the music lowered while the map shows, and the medal total.
class LevelMapMenu : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<engine::RichText> levelMedalCounter;
    bool started = false;

private:
    void EnableStep();
    void OnTransitionOff();

    bool transitionOffHooked = false;
};

}  // namespace zorvik
