#pragma once

#include <map>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class Transform;
}  // namespace engine

namespace zorvik {

class Weapon;

// Per-icon corrections of an icon template's placement in a mount.
class WeaponUIMountOffset : public engine::Behaviour {
public:
    engine::Vector3 positionOffset;
    engine::Vector3 rotationOffset;  // Euler angles, degrees
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

// Shows a copy of a model inside a menu: placed at the mount's anchor on the anchor's layer, its
// meshes drawn with interface copies of their materials and an outline shell behind each (or as a
// wireframe blueprint), and scaled and centred so that its visible bounds fit `iconBounds`. Holds at
// most one icon.
class WeaponUIMount : public engine::Behaviour {
public:
    static constexpr const char* noOutlineTag = "NoOutline";

    engine::GameObject* GetIcon() const { return icon.Get(); }
    bool HasMountedObject() const;
    void ClearWeaponMount();

    // The copy of the template under the parent; it becomes the mounted icon.
    engine::GameObject* Mount(engine::GameObject* templateObject, engine::Transform* parent, bool greyScale);
    engine::GameObject* MountBlueprint(engine::GameObject* templateObject, engine::Transform* parent);
    void MountInstanceOfTemplate(engine::GameObject* templateObject, bool greyScale);
    // The given instance is copied and left as it was.
    void MountInstanceOfWeapon(Weapon* instance);
    void MountBlueprintOfWeapon(Weapon* instance);

    void CenterIcon(bool useZasX);
    void AdjustIcon(const engine::Vector3& adjustPosition, const engine::Vector3& adjustRotation,
                    const engine::Vector3& adjustScale);

    // Scene data.
    engine::Ref<engine::Transform> mount;
    engine::Ref<engine::Transform> primaryMount;
    engine::Ref<engine::Transform> secondaryMount;
    engine::Bounds iconBounds;
    engine::Ref<engine::Material> outlineMaterial;
    engine::Ref<engine::Material> blueprintMaterial;

    // Runtime.
    engine::Ref<Weapon> weapon;
    engine::Ref<engine::GameObject> icon;

    // Shared by every mount for the whole run: the outline material of the first mount created,
    // for meshes drawn with depth scaling, and one interface copy per source material.
    static engine::Ref<engine::Material> outlineMaterialDepthScale;
    static std::map<engine::ObjectId, engine::Ref<engine::Material>> materialInstances;
    // The cached copy of a material, made on first use; none for none.
    static engine::Material* GetMaterialInstance(engine::Material* source);
    static void Reset();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* Copy(engine::GameObject* templateObject, engine::Transform* parent);
    void ResetMount();
    void MountWeapon(Weapon* instance, bool blueprint);
    void MaterialPass(engine::GameObject* root, bool greyScale, bool blueprint);
    void AddOutline(engine::MeshFilter* filter, int sortingOrder, bool depth, bool blueprint);
    void ReleaseIconMeshes();

    // Meshes made for the mounted icon (wireframes, smoothed outlines); freed with it.
    std::vector<engine::Ref<engine::Mesh>> iconMeshes;
};

}  // namespace zorvik
