#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Counted hiding on the disabled layer and counted deactivation, so nested requests balance.
// Hidden while disabledLayerCounter is below 0; active while activeCounter is 0 or more.
class SceneObjectExtra : public engine::Behaviour {
public:
    int Layer() const { return layer; }
    // While hidden, only the layer to return to changes.
    void Layer(int value);
    // true adds one, false subtracts one: false hides, true releases one hide.
    void SetDisabled(bool disabled, bool recursively);
    void SetActive(bool active);

    void Awake() override;

    int disabledLayerCounter = 0;
    int layer = 0;
    int activeCounter = 0;
};

}  // namespace zorvik
