#include "ui/widgets/AnchorToObject.h"

#include "core/util/SceneObjectExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AnchorToObject> registration{"AnchorToObject", [](auto& c) {
    c.Method("UpdatePosition", &AnchorToObject::UpdatePosition);
}};

engine::Vector3 PointOf(const engine::Bounds& b, const engine::Vector3& anchor) {
    const engine::Vector3 lo = b.Min(), hi = b.Max();
    return {engine::Mathf::Lerp(lo.x, hi.x, anchor.x), engine::Mathf::Lerp(lo.y, hi.y, anchor.y),
            engine::Mathf::Lerp(lo.z, hi.z, anchor.z)};
}
}  // namespace

void AnchorToObject::Start() {
    if (anchorOnStart) UpdatePosition();
}

void AnchorToObject::Update() {
    if (updateAnchorPosition) UpdatePosition();
}

void AnchorToObject::CalculateAnchorObjectBounds() {
    if (anchorToObject)
        anchorObjectBounds = SceneObjectExtensions::CalculateBounds(anchorToObject->GetGameObject(), engine::Space::World,
                                                                    engine::Vector3::Zero(), includeColliders,
                                                                    includeDisabledLayers);
    else
        anchorObjectBounds = engine::Bounds(GetTransform()->GetPosition(), engine::Vector3::Zero());
}

void AnchorToObject::CalculateMyBounds() {
    myBounds = SceneObjectExtensions::CalculateBounds(GetGameObject(), engine::Space::World, padding, includeColliders,
                                                      includeDisabledLayers);
}

void AnchorToObject::UpdatePosition() {
    CalculateAnchorObjectBounds();
    const engine::Vector3 target = PointOf(anchorObjectBounds, objectAnchor);
    CalculateMyBounds();
    const engine::Vector3 own = PointOf(myBounds, myAnchor);
    const engine::Vector3 move = target - own + offset;
    const engine::Vector3 current = GetTransform()->GetLocalPosition();
    const engine::Vector3 moved = current + move;
    GetTransform()->SetLocalPosition({x ? moved.x : current.x, y ? moved.y : current.y, z ? moved.z : current.z});
}

}  // namespace zorvik
