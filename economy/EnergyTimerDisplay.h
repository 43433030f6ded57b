#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

// The widget beside the energy balance: the countdown to the next unit, hidden while energy is
// full, the no-internet texts while a unit waits for a trusted clock, and the rules when pressed.
class EnergyTimerDisplay : public engine::Behaviour {
public:
    void SetVisible(bool newVisibility);
    // Bound to the widget's button.
    void OnPressed();
    // Refreshes the text once a second of real time.
    engine::Task TimerUpdate();

    void Awake() override;
    void OnEnable() override;

    // Scene data.
    engine::Ref<engine::RichText> timerText;

    // Runtime.
    std::vector<engine::Ref<engine::Renderer>> renderers;
    bool visible = true;

private:
    void Refresh();
};

}  // namespace zorvik
