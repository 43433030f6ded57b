/*
 * Tests where a touch goes down against a viewport rectangle and has the element ignore the touch
 * when it falls on the wrong side.
 */
#include "ui/input/UIScreenActivateZone.h"

#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementInputData.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<UIScreenActivateZone> registration{"UIScreenActivateZone", [](auto& c) {
    c.Method("OnInputDown", &UIScreenActivateZone::OnInputDown);
}};
}  // namespace

void UIScreenActivateZone::Start() {
    // The depth gives the flat rectangle room around the z of 0 used in the test. The bounds are
    // built once, so later edits to the corners have no effect.
    activateZoneMin.z = -1.0f;
    activateZoneMax.z = 1.0f;
    testBounds.SetMinMax(activateZoneMin, activateZoneMax);
    uiElement = GetComponent<UIElement>();
}

void UIScreenActivateZone::OnInputDown(UIElementInputData* input) {
    if (!IsEnabled() || !input || !input->cam) return;
    const engine::Vector3 viewport = input->cam->ScreenToViewportPoint(input->position);
    const bool inside = testBounds.Contains({viewport.x, viewport.y, 0.0f});
    // With a zone from (0, 0) to (0.5, 1) and activateInside true, a touch at x 0.7 is not inside,
    // so it is ignored.
    if (inside != activateInside && uiElement) uiElement->IgnoreInput(input);
}

}  // namespace zorvik
