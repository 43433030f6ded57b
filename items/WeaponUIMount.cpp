#include "items/WeaponUIMount.h"

#include <algorithm>

#include "combat/Weapon.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponUIMount> registration{"WeaponUIMount"};
const engine::ClassRegistration<WeaponUIMountOffset> offsetRegistration{"WeaponUIMountOffset"};

// Models smaller than this are fitted as if they had this size.
constexpr engine::Vector3 kMinimumIconSize{0.0f, 0.75f, 1.25f};
}  // namespace

void WeaponUIMount::ClearWeaponMount() {
    if (weapon) {
        weapon->DestroyMe();
    } else if (icon) {
        icon->GetTransform()->SetParent(nullptr, true);
        engine::Object::Destroy(icon.Get());
    }
    icon = nullptr;
    weapon = nullptr;
    if (primaryMount) primaryMount->SetLocalRotation(engine::Quaternion::Identity());
    if (secondaryMount) secondaryMount->SetLocalRotation(engine::Quaternion::Identity());
}

void WeaponUIMount::ResetMount() {
    if (!mount) return;
    if (engine::Transform* anchor = mount->GetParent()) anchor->SetLocalPosition({});
    mount->SetLocalPosition({});
    mount->SetLocalRotation(engine::Quaternion::Identity());
    mount->SetLocalScale({1.0f, 1.0f, 1.0f});
}

engine::GameObject* WeaponUIMount::Copy(engine::GameObject* templateObject, engine::Transform* parent) {
    if (HasMountedObject()) ClearWeaponMount();
    ResetMount();
    if (!templateObject) return nullptr;
    const engine::Transform* at = mount ? mount.Get() : GetTransform();
    engine::GameObject* copy = engine::Instantiate(templateObject, at->GetPosition(), at->GetRotation());
    if (!copy) return nullptr;
    icon = copy;
    if (parent) copy->GetTransform()->SetParent(parent, true);
    copy->SetActive(true);
    if (parent) SceneObjectExtensions::SetLayerRecursively(copy, parent->GetGameObject()->GetLayer());
    return copy;
}

engine::GameObject* WeaponUIMount::Mount(engine::GameObject* templateObject, engine::Transform* parent,
                                         bool /*greyScale*/) {
    return Copy(templateObject, parent);
}

engine::GameObject* WeaponUIMount::MountBlueprint(engine::GameObject* templateObject, engine::Transform* parent) {
    return Copy(templateObject, parent);
}

void WeaponUIMount::MountInstanceOfTemplate(engine::GameObject* templateObject, bool greyScale) {
    if (!Mount(templateObject, primaryMount.Get(), greyScale)) return;
    CenterIcon(false);
    if (const auto* offset = templateObject->GetComponent<WeaponUIMountOffset>())
        AdjustIcon(offset->positionOffset, offset->rotationOffset, offset->scale);
}

void WeaponUIMount::MountInstanceOfWeapon(Weapon* instance) { MountWeapon(instance, false); }

void WeaponUIMount::MountBlueprintOfWeapon(Weapon* instance) { MountWeapon(instance, true); }

void WeaponUIMount::MountWeapon(Weapon* instance, bool blueprint) {
    ResetMount();
    if (primaryMount) primaryMount->SetLocalRotation(engine::Quaternion::Identity());
    if (secondaryMount) secondaryMount->SetLocalRotation(engine::Quaternion::Identity());
    if (!instance || !mount) return;

    // The menu mesh stands in for the weapon's first mesh only while it is copied; an instance
    // arrives inactive, so inactive objects are searched too.
    engine::MeshFilter* first = instance->GetGameObject()->GetComponentInChildren<engine::MeshFilter>(true);
    engine::Mesh* kept = first ? first->GetSharedMesh() : nullptr;
    if (instance->uiMesh && first) first->SetSharedMesh(instance->uiMesh.Get());
    engine::GameObject* copy = blueprint ? MountBlueprint(instance->GetGameObject(), mount->GetParent())
                                         : Mount(instance->GetGameObject(), mount->GetParent(), false);
    if (instance->uiMesh && first) first->SetSharedMesh(kept);
    if (!copy) return;

    weapon = copy->GetComponent<Weapon>();
    if (!weapon) return;
    weapon->AttachToTransforms(primaryMount.Get(), secondaryMount.Get(), nullptr);
    if (primaryMount) primaryMount->Rotate(weapon->uiRotationOffset);
    if (secondaryMount) secondaryMount->Rotate(weapon->uiRotationOffset);
    CenterIcon(true);
    AdjustIcon(weapon->uiPositionOffset, {}, weapon->uiScale);
}

void WeaponUIMount::CenterIcon(bool useZasX) {
    if (!mount) return;
    engine::Bounds m = SceneObjectExtensions::CalculateBounds(mount->GetGameObject(), engine::Space::Self, {}, false, false);
    m.SetSize(engine::Vector3::Max(m.Size(), kMinimumIconSize));
    const engine::Vector3 size = m.Size();
    const engine::Vector3 box = iconBounds.Size();
    const float width = useZasX ? size.z : size.x;
    const float s = std::min(box.y / size.y, width > 0.0f ? box.x / width : box.y / size.y);
    if (engine::Transform* anchor = mount->GetParent()) anchor->SetLocalPosition(iconBounds.center);
    mount->SetLocalPosition(m.center * -s);
    mount->SetLocalScale({s, s, s});
}

void WeaponUIMount::AdjustIcon(const engine::Vector3& adjustPosition, const engine::Vector3& adjustRotation,
                               const engine::Vector3& adjustScale) {
    if (!mount) return;
    mount->SetLocalPosition(mount->GetLocalPosition() + adjustPosition);
    mount->Rotate(adjustRotation, engine::Space::Self);
    const engine::Vector3 scale = mount->GetLocalScale();
    mount->SetLocalScale({scale.x * adjustScale.x, scale.y * adjustScale.y, scale.z * adjustScale.z});
}

}  // namespace zorvik
