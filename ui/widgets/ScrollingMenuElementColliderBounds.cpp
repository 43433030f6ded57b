/*
 * Resizes a box collider from a menu item's reported dimensions, once at start and again on each
 * size event.
 */
#include "ui/widgets/ScrollingMenuElementColliderBounds.h"

#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Registration.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ScrollingMenuElementColliderBounds> registration{"ScrollingMenuElementColliderBounds"};
constexpr float kThickness = 0.1f;
}  // namespace

void ScrollingMenuElementColliderBounds::Start() {
    if (!menuElement) return;
    menuElement->onDimensionsChanged.Add(this, &ScrollingMenuElementColliderBounds::ResizeCollider);
    // The item may have measured itself before this subscription, so the first size is fetched
    // directly.
    ResizeCollider(menuElement.Get());
}

void ScrollingMenuElementColliderBounds::ResizeCollider(ScrollingMenuElement* /*element*/) {
    if (!boundsCollider || !menuElement) return;
    const engine::Vector3 size = menuElement->GetDimensions();
    // The item's depth is ignored: size (3, 2) with padding (0.5, 0.5, 0) gives (3.5, 2.5, 0.1).
    boundsCollider->SetSize(engine::Vector3(size.x, size.y, kThickness) + padding);
    boundsCollider->SetCenter(menuElement->GetCenter());
}

}  // namespace zorvik
