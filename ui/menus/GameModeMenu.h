#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace zorvik {

class Objective;
class UIElement;

// The story and survival buttons of the mode menus: the button of the selected mode is switched off
// and the other on, and a hint marks the survival button while the map hints at an objective that
// needs the survival mode.
class GameModeMenu : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnGameModeChanged();
    void OnHintObjectiveChanged(Objective* hint);

    // Scene data.
    engine::Ref<UIElement> storyModeButton;
    engine::Ref<UIElement> survivalModeButton;
    engine::Ref<engine::GameObject> survivalObjectiveHint;
};

}  // namespace zorvik
