/*
 * Casts a ray from each node of the spline on the same object and moves the node to the nearest
 * accepted hit, held back by an offset. Nodes are stored in the spline's local space while the
 * casts run in world space, so positions are converted on the way out and back. Hits on objects
 * with an ignored tag are passed over.
 */
#include "levels/SplineAutoAlign.h"

#include <algorithm>

#include "core/runtime/PhysicsNoAllocHelper.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SplineAutoAlign> registration{
    "SplineAutoAlign", [](auto& c) {
        using S = SplineAutoAlign;
        c.Method("AutoAlign", &S::AutoAlign)
            .Field("raycastLayers", &S::raycastLayers)
            .Field("offset", &S::offset)
            .Field("ignoreTags", &S::ignoreTags)
            .Field("raycastDirection", &S::raycastDirection);
    }};
}  // namespace

void SplineAutoAlign::AutoAlign() {
    // A zero vector gives the cast no direction, so the nodes are left as they are.
    if (raycastDirection == engine::Vector3::Zero()) {
        engine::Log::Warning(GetGameObject()->GetName() + ": The raycast direction is zero!",
                             GetGameObject());
        return;
    }
    engine::Spline* spline = GetComponent<engine::Spline>();
    if (!spline) return;
    const engine::Transform* transform = spline->GetTransform();
    for (int node = 0; node < spline->NodeCount(); ++node) {
        const engine::Vector3 from = transform->TransformPoint(spline->GetNodePosition(node));
        // The default mask of -1 turns into a value with all 32 bits set, which selects every
        // layer.
        const int count = PhysicsNoAllocHelper::RaycastAll(from, raycastDirection, engine::Physics::Infinity,
                                                           static_cast<uint32_t>(raycastLayers));
        const engine::RaycastHit* nearest = nullptr;
        for (int i = 0; i < count; ++i) {
            // The results lie in a shared buffer of which only the first count entries belong to
            // this cast. The pointer kept in nearest refers into it, so it must be used before the
            // next cast.
            const engine::RaycastHit& hit = PhysicsNoAllocHelper::raycastResults[static_cast<size_t>(i)];
            const std::string tag = hit.collider ? hit.collider->GetGameObject()->GetTag() : std::string();
            if (std::find(ignoreTags.begin(), ignoreTags.end(), tag) != ignoreTags.end()) continue;
            // The hits are not taken to be sorted, so the distances are compared.
            if (!nearest || hit.distance < nearest->distance) nearest = &hit;
        }
        // A node without an accepted hit stays put. For a hit at height 2, a downward direction of
        // length 1 and an offset of 0.1, the node lands at 2.1; a direction of length 2 would
        // double that gap.
        if (nearest)
            spline->SetNodePosition(
                node, transform->InverseTransformPoint(nearest->point - raycastDirection * offset));
    }
}

}  // namespace zorvik
