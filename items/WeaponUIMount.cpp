/*
 * Shows a copy of an object or weapon as an icon in a menu slot, scaled to fit the slot's box. A
 * mount call clears the old icon, copies the source, swaps in shared material copies and adds an
 * outline shell to the meshes; then CenterIcon fits the result and AdjustIcon applies hand-set
 * offsets on top. That order matters, since the fit overwrites position and scale. Material copies
 * are static and shared by all mounts until Reset, while generated meshes belong to one mount and
 * are released with its icon.
 */
#include "items/WeaponUIMount.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "core/util/ProxyMesh.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/WireframeMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/SortingOrder.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponUIMount> registration{"WeaponUIMount"};
const engine::ClassRegistration<WeaponUIMountOffset> offsetRegistration{"WeaponUIMountOffset"};
const engine::Statics::Registration reset{"WeaponUIMount", [] { WeaponUIMount::Reset(); }};

// Models smaller than this are fitted as if they had this size.
constexpr engine::Vector3 kMinimumIconSize{0.0f, 0.75f, 1.25f};
constexpr int kInterfaceQueue = 3000;
constexpr int kBlueprintQueue = 3001;
constexpr float kModelDepthScale = 0.6f;
constexpr float kBlueprintDepthScale = 0.59f;
constexpr float kOutlineDepthScale = 0.8f;
constexpr float kOutlineFlatScale = 1.1f;
// A negative bias selects finer mip levels, here two levels finer, which keeps small icons sharp.
constexpr float kTextureMipMapBias = -2.0f;

// The property ids are looked up on first use and then kept, so no shader call runs during static
// initialisation.
int DepthScaleId() {
    static const int id = engine::Shader::PropertyToID("_DepthScale");
    return id;
}
int GreyScalarId() {
    static const int id = engine::Shader::PropertyToID("_GreyScalar");
    return id;
}
// MaterialPass loops over exactly three entries; change its loop bound together with this array.
const int* TextureIds() {
    static const int ids[] = {engine::Shader::PropertyToID("_MainTex"), engine::Shader::PropertyToID("_PatternTex"),
                              engine::Shader::PropertyToID("_DecalTex")};
    return ids;
}

// Every mesh filter on an active object under root, in hierarchy order. A previous icon that is
// being destroyed may still hang there until the end of the frame; it is not part of this one.
std::vector<engine::MeshFilter*> Meshes(const engine::GameObject* root) {
    // The list is a snapshot. MaterialPass adds outline shells with mesh filters of their own
    // while it walks the list, and those must not get outlines in turn.
    std::vector<engine::MeshFilter*> meshes;
    for (engine::MeshFilter* filter : root->GetComponentsInChildren<engine::MeshFilter>())
        if (!filter->IsMarkedForDestruction()) meshes.push_back(filter);
    return meshes;
}
}  // namespace

engine::Ref<engine::Material> WeaponUIMount::outlineMaterialDepthScale;
// Keyed by the instance id of the source material, so icons with the same source share one copy.
std::map<engine::ObjectId, engine::Ref<engine::Material>> WeaponUIMount::materialInstances;

void WeaponUIMount::Reset() {
    outlineMaterialDepthScale.Reset();
    materialInstances.clear();
}

// Clones the source on first request, or again if the stored copy is gone. Whatever is written to
// the result shows on every icon using that source; per-icon values belong in a property block.
engine::Material* WeaponUIMount::GetMaterialInstance(engine::Material* source) {
    if (!source) return nullptr;
    engine::Ref<engine::Material>& copy = materialInstances[source->GetInstanceId()];
    if (!copy) copy = engine::Material::Clone(*source);
    return copy.Get();
}

// The copy is static, so the first mount to wake with an outline material supplies it for all the
// others.
void WeaponUIMount::Awake() {
    if (!outlineMaterialDepthScale && outlineMaterial) outlineMaterialDepthScale = engine::Material::Clone(*outlineMaterial);
}

void WeaponUIMount::OnDestroy() { ReleaseIconMeshes(); }

// Destroys the meshes made for this icon, the wireframes and smoothed clones. They are assets
// rather than children of the icon, so destroying the icon's object does not remove them.
void WeaponUIMount::ReleaseIconMeshes() {
    for (const engine::Ref<engine::Mesh>& mesh : iconMeshes)
        if (mesh) engine::Object::Destroy(mesh.Get());
    iconMeshes.clear();
}

bool WeaponUIMount::HasMountedObject() const { return icon || weapon; }

void WeaponUIMount::ClearWeaponMount() {
    // For a mounted weapon, icon refers to the same copy, so the weapon is tested first and the
    // object is torn down once.
    if (weapon) {
        weapon->DestroyMe();
    } else if (icon) {
        // Destruction takes effect at the end of the frame. Detaching now keeps the old icon out
        // of the mesh search and bounds of a new one mounted in the same frame.
        icon->GetTransform()->SetParent(nullptr, true);
        engine::Object::Destroy(icon.Get());
    }
    icon = nullptr;
    weapon = nullptr;
    ReleaseIconMeshes();
    if (primaryMount) primaryMount->SetLocalRotation(engine::Quaternion::Identity());
    if (secondaryMount) secondaryMount->SetLocalRotation(engine::Quaternion::Identity());
}

// Puts the mount and its parent back in a neutral pose, undoing the last CenterIcon and
// AdjustIcon.
void WeaponUIMount::ResetMount() {
    if (!mount) return;
    if (engine::Transform* anchor = mount->GetParent()) anchor->SetLocalPosition({});
    mount->SetLocalPosition({});
    mount->SetLocalRotation(engine::Quaternion::Identity());
    mount->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Empties the slot before looking at the template, so a null template leaves it cleared. The mount
// is reset before the copy is made because the copy takes its world position and rotation, which
// the later parenting preserves.
engine::GameObject* WeaponUIMount::Copy(engine::GameObject* templateObject, engine::Transform* parent) {
    if (HasMountedObject()) ClearWeaponMount();
    ResetMount();
    if (!templateObject) return nullptr;
    const engine::Transform* at = mount ? mount.Get() : GetTransform();
    engine::GameObject* copy = engine::Instantiate(templateObject, at->GetPosition(), at->GetRotation());
    if (!copy) return nullptr;
    icon = copy;
    if (parent) copy->GetTransform()->SetParent(parent, true);
    // The source may be inactive, as weapon instances are, and the copy would inherit that.
    copy->SetActive(true);
    if (parent) SceneObjectExtensions::SetLayerRecursively(copy, parent->GetGameObject()->GetLayer());
    return copy;
}

// With a parent, the material pass covers everything under it and not just the copy. Without an
// outline material the copy keeps the template's materials and gets no shell.
engine::GameObject* WeaponUIMount::Mount(engine::GameObject* templateObject, engine::Transform* parent, bool greyScale) {
    engine::GameObject* copy = Copy(templateObject, parent);
    if (copy && outlineMaterial) MaterialPass(parent ? parent->GetGameObject() : copy, greyScale, false);
    return copy;
}

engine::GameObject* WeaponUIMount::MountBlueprint(engine::GameObject* templateObject, engine::Transform* parent) {
    engine::GameObject* copy = Copy(templateObject, parent);
    if (!copy) return nullptr;
    engine::GameObject* root = parent ? parent->GetGameObject() : copy;
    if (engine::Material* blueprint = blueprintMaterial.Get()) {
        const engine::WireframeMesh::Options quads;
        for (engine::MeshFilter* filter : Meshes(root)) {
            if (const engine::Mesh* source = filter->GetSharedMesh()) {
                // The wireframe replaces the mesh on the copy's filter, so the source mesh stays
                // intact. It is recorded after Copy has run, since Copy releases the meshes of the
                // previous icon.
                engine::Mesh* wire = engine::WireframeMesh::Generate(*source, quads);
                iconMeshes.emplace_back(wire);
                filter->SetSharedMesh(wire);
            }
            if (engine::Renderer* renderer = filter->GetComponent<engine::Renderer>()) {
                renderer->SetSharedMaterial(blueprint);
                blueprint->renderQueue = kBlueprintQueue;
                if (blueprint->HasProperty(DepthScaleId())) blueprint->SetFloat(DepthScaleId(), kBlueprintDepthScale);
            }
        }
    }
    if (outlineMaterial) MaterialPass(root, false, true);
    return copy;
}

// Grey goes on each renderer through its property block: the copy is shared by every icon of the
// model, so a grey and a coloured icon of it can be shown side by side.
void WeaponUIMount::MaterialPass(engine::GameObject* root, bool greyScale, bool blueprint) {
    // Declared outside the loop, so it carries over: once one material has the depth property,
    // that mesh and those after it get the depth outline.
    bool depth = false;
    for (engine::MeshFilter* filter : Meshes(root)) {
        engine::GameObject* meshObject = filter->GetGameObject();
        engine::Renderer* renderer = meshObject->GetComponent<engine::Renderer>();
        // A mesh without a renderer has nothing to draw its shell behind; the shell takes -1.
        const int order = renderer ? renderer->sortingOrder : 0;
        if (engine::Material* copy = renderer ? GetMaterialInstance(renderer->GetSharedMaterial()) : nullptr) {
            renderer->SetSharedMaterial(copy);
            if (copy->HasProperty(DepthScaleId())) {
                copy->SetFloat(DepthScaleId(), kModelDepthScale);
                depth = true;
            }
            // The bias is set on the texture itself, which the material copy shares with its
            // source.
            for (int i = 0; i < 3; ++i)
                if (copy->HasProperty(TextureIds()[i]))
                    if (engine::Texture* texture = copy->GetTexture(TextureIds()[i])) texture->mipMapBias = kTextureMipMapBias;
            if (!blueprint && copy->HasProperty(GreyScalarId())) {
                // The shared copy stays at 0 and a grey icon overrides it with 1 in its own block.
                // For a coloured icon the block is empty, which also clears an earlier override.
                copy->SetFloat(GreyScalarId(), 0.0f);
                engine::MaterialPropertyBlock block;
                if (greyScale) block.SetFloat(GreyScalarId(), 1.0f);
                renderer->SetPropertyBlock(block);
            }
            copy->renderQueue = kInterfaceQueue;
        }
        if (!meshObject->CompareTag(noOutlineTag)) AddOutline(filter, order, depth, blueprint);
    }
}

// Adds a child object that draws the outline of one mesh. Its identity local transform makes it
// follow the mesh exactly.
void WeaponUIMount::AddOutline(engine::MeshFilter* filter, int sortingOrder, bool depth, bool blueprint) {
    engine::GameObject* meshObject = filter->GetGameObject();
    engine::GameObject* shell = engine::GameObject::Create(meshObject->GetName() + "Outline");
    shell->SetLayer(meshObject->GetLayer());
    engine::Transform* transform = shell->GetTransform();
    transform->SetParent(meshObject->GetTransform(), false);
    transform->SetLocalPosition({});
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});

    auto* shellFilter = shell->AddComponent<engine::MeshFilter>();
    const auto* proxy = meshObject->GetComponent<ProxyMesh>();
    // A ready-made proxy mesh is used as it is and not recorded for release, because this mount
    // did not create it.
    if (proxy && proxy->mesh) {
        shellFilter->SetSharedMesh(proxy->mesh.Get());
    } else {
        engine::Log::Warning(std::string(blueprint ? "smooth mesh not cached " : "smooth mesh no cached ") + meshObject->GetName(),
                             meshObject);
        engine::Mesh* smooth = SceneObjectExtensions::Clone(filter->GetSharedMesh());
        if (smooth) {
            // A limit of 180 degrees means no edge counts as hard, so normals are smoothed across
            // all of them. The work is done on a clone to leave the model's own normals alone.
            smooth->RecalculateNormals(180.0f);
            iconMeshes.emplace_back(smooth);
        }
        shellFilter->SetSharedMesh(smooth);
    }

    auto* shellRenderer = shell->AddComponent<engine::MeshRenderer>();
    // The two sources have different ids and so lead to two cached copies. That lets 0.8 for depth
    // models and 1.1 for flat ones exist side by side instead of overwriting each other.
    engine::Material* source = depth && outlineMaterialDepthScale ? outlineMaterialDepthScale.Get() : outlineMaterial.Get();
    if (engine::Material* copy = GetMaterialInstance(source)) {
        shellRenderer->SetSharedMaterial(copy);
        copy->renderQueue = kInterfaceQueue;
        if (copy->HasProperty(DepthScaleId())) {
            if (depth)
                copy->SetFloat(DepthScaleId(), kOutlineDepthScale);
            else if (!blueprint)
                copy->SetFloat(DepthScaleId(), kOutlineFlatScale);
        }
    }
    if (!blueprint) {
        // One step behind the mesh: a renderer at order 5 gets its shell at 4. Blueprint shells
        // take a fixed -1 instead, whatever the order of their mesh.
        shellRenderer->sortingOrder = sortingOrder - 1;
        return;
    }
    auto* sorting = shell->AddComponent<SortingOrder>();
    sorting->Renderer = shellRenderer;
    sorting->sortingOrder = -1;
    sorting->SetRenderOrder();
}

// Fits by the model's x and y size. The optional offset is read from the template and applied
// after the fit.
void WeaponUIMount::MountInstanceOfTemplate(engine::GameObject* templateObject, bool greyScale) {
    if (!Mount(templateObject, primaryMount.Get(), greyScale)) return;
    CenterIcon(false);
    if (const auto* offset = templateObject->GetComponent<WeaponUIMountOffset>())
        AdjustIcon(offset->positionOffset, offset->rotationOffset, offset->scale);
}

void WeaponUIMount::MountInstanceOfWeapon(Weapon* instance) { MountWeapon(instance, false); }

void WeaponUIMount::MountBlueprintOfWeapon(Weapon* instance) { MountWeapon(instance, true); }

// Mounts a copy of the weapon and leaves the instance to the caller. A null instance resets the
// pose but does not remove an icon that is already mounted.
void WeaponUIMount::MountWeapon(Weapon* instance, bool blueprint) {
    ResetMount();
    // The rotations below are relative, so without this reset they would add up from one weapon to
    // the next.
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
    // Restored before the check for a failed copy, so the caller's instance gets its own mesh back
    // on either path.
    if (instance->uiMesh && first) first->SetSharedMesh(kept);
    if (!copy) return;

    weapon = copy->GetComponent<Weapon>();
    if (!weapon) return;
    // The parts are attached and turned before CenterIcon, so that the bounds under the mount are
    // measured in the pose that is shown.
    weapon->AttachToTransforms(primaryMount.Get(), secondaryMount.Get(), nullptr);
    if (primaryMount) primaryMount->Rotate(weapon->uiRotationOffset);
    if (secondaryMount) secondaryMount->Rotate(weapon->uiRotationOffset);
    CenterIcon(true);
    AdjustIcon(weapon->uiPositionOffset, {}, weapon->uiScale);
}

// Scales the mount evenly to fit iconBounds and centres the model in it. Weapons pass true, which
// takes their z length as the width on screen.
void WeaponUIMount::CenterIcon(bool useZasX) {
    if (!mount) return;
    engine::Bounds m = SceneObjectExtensions::CalculateBounds(mount->GetGameObject(), engine::Space::Self, {}, false, false);
    m.SetSize(engine::Vector3::Max(m.Size(), kMinimumIconSize));
    const engine::Vector3 size = m.Size();
    const engine::Vector3 box = iconBounds.Size();
    const float width = useZasX ? size.z : size.x;
    // The tighter direction wins. A box 2 wide and 1 high with a model 4 long and 1 high gives
    // min(1/1, 2/4) = 0.5. The minimum size keeps the height above zero; the width may be zero
    // when x is used, and then the height alone decides.
    const float s = std::min(box.y / size.y, width > 0.0f ? box.x / width : box.y / size.y);
    if (engine::Transform* anchor = mount->GetParent()) anchor->SetLocalPosition(iconBounds.center);
    // Scaling moves the model's centre to centre * s from the mount's origin, so the opposite
    // offset brings it onto the anchor. With s = 0.5, a centre at y = 0.2 needs y = -0.1.
    mount->SetLocalPosition(m.center * -s);
    mount->SetLocalScale({s, s, s});
}

// Works relative to the present pose, so it must follow CenterIcon and run once per fit. A fitted
// scale of 0.5 with an adjustment of 1.2 becomes 0.6. The position offset is in the parent's units
// and is not multiplied by the fitted scale.
void WeaponUIMount::AdjustIcon(const engine::Vector3& adjustPosition, const engine::Vector3& adjustRotation,
                               const engine::Vector3& adjustScale) {
    if (!mount) return;
    mount->SetLocalPosition(mount->GetLocalPosition() + adjustPosition);
    mount->Rotate(adjustRotation, engine::Space::Self);
    const engine::Vector3 scale = mount->GetLocalScale();
    mount->SetLocalScale({scale.x * adjustScale.x, scale.y * adjustScale.y, scale.z * adjustScale.z});
}

}  // namespace zorvik
