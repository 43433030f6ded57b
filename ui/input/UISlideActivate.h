#pragma once

#include <string>

#include "core/runtime/Invoker.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class UIElementInputData;
class UIMenuManager;

// Slide to activate: fires once the finger has moved far enough in a set screen direction during
// one touch. The progress grows with the square of each frame's movement along the direction.
// A key or a named input axis can activate it too.
class UISlideActivate : public engine::Behaviour {
public:
    UISlideActivate() = default;
    UISlideActivate(const UISlideActivate& other) = default;

    void OnInputDown(UIElementInputData* input);
    void OnInputCanceled(UIElementInputData* input);
    void OnInputMoved(UIElementInputData* input);
    void OnInputStationary(UIElementInputData* input);
    void OnInputUp(UIElementInputData* /*input*/) {}
    void OnInputTapped(UIElementInputData* /*input*/) {}
    void OnInputHoverBegin(UIElementInputData* /*input*/) {}
    void OnInputHoverEnd() {}
    void Activate();
    void OnPostLoad();
    void FireEvent(Invoker& invoker);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    bool debugEvents = false;
    float inputOnMoveMovementThreshold = 10.0f;
    engine::Vector3 activateDirection{0.0f, 1.0f, 0.0f};
    float directionDotThreshold = 0.0f;
    float cancelDotThreshold = 0.0f;
    bool allowMultipleActivations = false;
    bool enableKeyCode = false;
    engine::KeyCode keyCode = engine::KeyCode::None;
    bool enableKeyAxes = false;
    std::string accessName;
    Invoker onActivateEvent{"On Activate Event", true};
    Invoker onCanceledEvent{"On Canceled Event", true};
    Invoker onStationaryEvent{"On Stationary Event", true};
    Invoker onMovedEvent{"On Moved Event", true};

private:
    engine::Ref<UIMenuManager> uiMenuManager;
    bool accessWasOn = false;
    bool fired = false;
    float accumulator = 0.0f;
};

}  // namespace zorvik
