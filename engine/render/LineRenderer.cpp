/*
 * Stores a line's points with range-checked access and derives its bounds from them. Both bounds
 * queries rest on the local box; only the frame differs.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
const ClassRegistration<LineRenderer> registration{"LineRenderer", [](auto&) {}};
}  // namespace

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= GetPositionCount()) {
        Log::Warning("LineRenderer: position index " + std::to_string(index) + " is out of range", this);
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) return Vector3();
    return positions[static_cast<size_t>(index)];
}

Bounds LineRenderer::GetLocalBounds() const {
    if (positions.empty()) return Bounds();
    // Seeding with the first point keeps the origin out: points at x 2 and x 4 give a box from 2
    // to 4.
    Bounds b(positions.front(), Vector3());
    for (const Vector3& p : positions) b.Encapsulate(p);
    return b;
}

Bounds LineRenderer::GetBounds() const {
    // World-space points need no transform, so the local box is already the answer.
    if (useWorldSpace) {
        if (positions.empty()) {
            const Transform* t = GetTransform();
            return Bounds(t ? t->GetPosition() : Vector3(), Vector3());
        }
        return GetLocalBounds();
    }
    return Renderer::GetBounds();
}

}  // namespace engine
