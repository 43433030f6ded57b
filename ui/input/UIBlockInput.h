#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

class UIElementInputData;

// Swallows every sample its element receives, so nothing behind it reacts.
class UIBlockInput : public engine::Behaviour {
public:
    void OnInputDown(UIElementInputData* input);
    void OnInputUp(UIElementInputData* input);
    void OnInputMoved(UIElementInputData* input);
    void OnInputStationary(UIElementInputData* input);
    void OnInputTapped(UIElementInputData* input);
};

}  // namespace zorvik
