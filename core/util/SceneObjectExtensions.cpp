/*
 * Helpers that work on whole object hierarchies: setting layers and active flags, measuring
 * bounds, copying a mesh and recentring a parent. The recursive setters handle an object before
 * its children and ignore null. CalculateBounds is the most involved: it may move the object for a
 * moment, lets BoundsWalk gather the extents depth first, then puts the object back.
 */
#include "core/util/SceneObjectExtensions.h"

#include <limits>

#include "core/runtime/LayerManager.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace zorvik {

namespace {
// Running extents of one walk. The caller starts low at the largest float and high at its
// negative, so the first Widen replaces both; found tells a real result from those starting
// values.
struct BoundsWalk {
    bool includeColliders;
    int skippedLayer;  // -1 when nothing is skipped
    engine::Vector3 low;
    engine::Vector3 high;
    bool found = false;

    void Widen(const engine::Vector3& min, const engine::Vector3& max) {
        low = engine::Vector3::Min(low, min);
        high = engine::Vector3::Max(high, max);
        found = true;
    }

    // Inactive objects are skipped with everything below them.
    void Visit(const engine::Transform* transform) {
        const engine::GameObject* object = transform->GetGameObject();
        if (!object->ActiveSelf()) return;
        // A skipped layer leaves out this object's own components only; its children are still
        // visited and judged by their own layers.
        if (skippedLayer < 0 || object->GetLayer() != skippedLayer) {
            for (const auto& component : object->Components()) {
                if (const auto* renderer = dynamic_cast<const engine::Renderer*>(component.get())) {
                    // A disabled component adds nothing, but the loop goes on to the object's
                    // other components.
                    if (!renderer->IsEnabled()) continue;
                    const engine::Bounds b = renderer->GetBounds();
                    Widen(b.Min(), b.Max());
                } else if (const auto* collider = dynamic_cast<const engine::Collider*>(component.get())) {
                    if (!includeColliders || !collider->IsEnabled()) continue;
                    engine::Vector3 min, max;
                    collider->GetBounds(min, max);
                    Widen(min, max);
                }
            }
        }
        for (const engine::Transform* child : transform->Children()) Visit(child);
    }
};

// The factor that brings a world scale to 1, so 4 gives 0.25. The test keeps a zero scale out of
// the division.
float UnscaleFactor(float worldScale) { return worldScale > 0.0f ? 1.0f / worldScale : worldScale; }
}  // namespace

void SceneObjectExtensions::SetLayerRecursively(engine::GameObject* object, int layer) {
    if (object) SetLayerRecursively(object->GetTransform(), layer);
}

void SceneObjectExtensions::SetLayerRecursively(engine::Transform* transform, int layer) {
    if (!transform) return;
    transform->GetGameObject()->SetLayer(layer);
    for (engine::Transform* child : transform->Children()) SetLayerRecursively(child, layer);
}

void SceneObjectExtensions::SetActiveRecursivelyNoAlloc(engine::GameObject* object, bool active) {
    if (object) SetActiveRecursivelyNoAlloc(object->GetTransform(), active);
}

// Sets the flag on each object of the hierarchy, not just the root, so earlier differences between
// the children's own flags are lost.
void SceneObjectExtensions::SetActiveRecursivelyNoAlloc(engine::Transform* transform, bool active) {
    if (!transform) return;
    transform->GetGameObject()->SetActive(active);
    for (engine::Transform* child : transform->Children()) SetActiveRecursivelyNoAlloc(child, active);
}

float SceneObjectExtensions::Duration(const engine::AnimationCurve& curve) { return curve.Duration(); }

// Self measures the object as if it stood unrotated at the world origin with a world scale of 1;
// otherwise it is measured where it is. The result grows by bufferZone on each side.
engine::Bounds SceneObjectExtensions::CalculateBounds(engine::GameObject* instance, engine::Space space,
                                                     const engine::Vector3& bufferZone, bool includeColliders,
                                                     bool includeDisabledLayer) {
    // Without an object the result is the buffer alone around the origin, the same size as for an
    // object with nothing to measure.
    if (!instance) return engine::Bounds(engine::Vector3(), bufferZone * 2.0f);
    engine::Transform* transform = instance->GetTransform();
    // The pose is saved in local terms, so restoring it does not depend on the parent's pose.
    const engine::Vector3 localPosition = transform->GetLocalPosition();
    const engine::Quaternion localRotation = transform->GetLocalRotation();
    const engine::Vector3 localScale = transform->GetLocalScale();
    const bool ownSpace = space == engine::Space::Self;
    if (ownSpace) {
        // Read before the pose changes. With a local scale of 2 under a parent scaled by 3, the
        // world scale is 6 and the local scale becomes 2 / 6, which the parent brings back to 1.
        const engine::Vector3 world = transform->GetLossyScale();
        transform->SetPosition(engine::Vector3());
        transform->SetRotation(engine::Quaternion::Identity());
        transform->SetLocalScale(engine::Vector3(localScale.x * UnscaleFactor(world.x),
                                                 localScale.y * UnscaleFactor(world.y),
                                                 localScale.z * UnscaleFactor(world.z)));
    }

    constexpr float kFar = std::numeric_limits<float>::max();
    BoundsWalk walk{includeColliders, includeDisabledLayer ? -1 : LayerManager::GetDisabledLayer(),
                    engine::Vector3(kFar, kFar, kFar), engine::Vector3(-kFar, -kFar, -kFar)};
    walk.Visit(transform);
    // Nothing was measured, so the bounds shrink to the object's position. This has to come before
    // the pose is restored: in Self space that position is still the origin.
    if (!walk.found) walk.low = walk.high = transform->GetPosition();

    if (ownSpace) {
        transform->SetLocalPosition(localPosition);
        transform->SetLocalRotation(localRotation);
        transform->SetLocalScale(localScale);
    }
    return engine::Bounds::FromMinMax(walk.low - bufferZone, walk.high + bufferZone);
}

// Carries over the name and the seven arrays set below; other mesh data is not passed on here.
// Null gives null.
engine::Mesh* SceneObjectExtensions::Clone(const engine::Mesh* original) {
    if (!original) return nullptr;
    auto* copy = engine::World::CreateAsset<engine::Mesh>(original->GetName());
    copy->SetVertices(original->GetVertices());
    copy->SetTriangles(original->GetTriangles());
    copy->SetColors(original->GetColors());
    copy->SetUV(original->GetUV());
    copy->SetUV2(original->GetUV2());
    copy->SetBindPoses(original->GetBindPoses());
    copy->SetBoneWeights(original->GetBoneWeights());
    return copy;
}

// Moves the object to the middle of the box around its direct children's positions, which is not
// their mean: x values of 0, 1 and 10 give 5. Deeper descendants are not considered.
void SceneObjectExtensions::CenterObjectOnChildrensAverage(engine::GameObject* object) {
    // Without children the extents would keep their starting values, so the object is left alone.
    if (!object || object->GetTransform()->GetChildCount() == 0) return;
    engine::Transform* transform = object->GetTransform();
    constexpr float kFar = 2147483648.0f;
    engine::Vector3 low(kFar, kFar, kFar);
    engine::Vector3 high(-kFar, -kFar, -kFar);
    for (const engine::Transform* child : transform->Children()) {
        low = engine::Vector3::Min(low, child->GetPosition());
        high = engine::Vector3::Max(high, child->GetPosition());
    }
    const engine::Vector3 centre = (low + high) * 0.5f;
    const engine::Vector3 offset = centre - transform->GetPosition();
    transform->SetPosition(centre);
    for (engine::Transform* child : transform->Children()) child->SetLocalPosition(child->GetLocalPosition() - offset);
}

}  // namespace zorvik
