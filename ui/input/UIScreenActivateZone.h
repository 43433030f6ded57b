#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class UIElement;
class UIElementInputData;

// Lets an element take only touches that begin inside (or outside) a rectangle of the screen, in
// viewport units; other touches go on to whatever lies behind.
class UIScreenActivateZone : public engine::Behaviour {
public:
    void OnInputDown(UIElementInputData* input);

    void Start() override;

    // Scene data.
    engine::Vector3 activateZoneMin;
    engine::Vector3 activateZoneMax;
    bool activateInside = true;

private:
    engine::Ref<UIElement> uiElement;
    engine::Bounds testBounds;
};

}  // namespace zorvik
