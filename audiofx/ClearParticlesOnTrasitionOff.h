#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

class UIMenu;

// Clears the shared particles whenever the menu on its object transitions off.
class ClearParticlesOnTrasitionOff : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTransitionOff(UIMenuManager::TransitionType type);

    engine::Ref<UIMenu> menu;
};

}  // namespace zorvik
