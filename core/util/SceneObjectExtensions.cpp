#include "core/util/SceneObjectExtensions.h"

#include "engine/math/AnimationCurve.h"

namespace zorvik {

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

void SceneObjectExtensions::SetActiveRecursivelyNoAlloc(engine::Transform* transform, bool active) {
    if (!transform) return;
    transform->GetGameObject()->SetActive(active);
    for (engine::Transform* child : transform->Children()) SetActiveRecursivelyNoAlloc(child, active);
}

float SceneObjectExtensions::Duration(const engine::AnimationCurve& curve) { return curve.Duration(); }

void SceneObjectExtensions::CenterObjectOnChildrensAverage(engine::GameObject* object) {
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
