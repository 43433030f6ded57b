#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/HeroActionState.h"

namespace zorvik {

class Hero;
class UIElement;

// The HUD button that lets the player jump while the hero offers an action. It stays off outside
// levels, in briefings and the final cut scene, and while the hero takes no input.
class ActionButton : public engine::Behaviour {
public:
    // The cached hero, looked up again when it is gone.
    static Hero* HeroInstance();

    void UpdateState(HeroActionState state);
    // Bound to the button's press.
    void ActionPressed();
    void ResetActionButtonInstance();

    void OnEnable() override;
    void OnDisable() override;

    static engine::Ref<Hero> hero;

    // Scene data.
    engine::Ref<UIElement> uiElement;
};

}  // namespace zorvik
