// The interface materials of 3D icons and the parts icon models are made of. An engine material
// has a property only once it is authored, and the icon mount looks each one up, so every value
// the interface shaders read is authored here.
#include "content/InterfaceMaterials.h"

#include <memory>

#include "core/util/ProxyMesh.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "items/WeaponUIMount.h"

namespace content {

namespace {

// Supplies three material factories through one resource folder and builds box-shaped icon parts
// that draw with the first of them. Loading goes by folder and name, so it depends on the
// registration having run at a reset. A part gets its mesh first, then its material, and last an
// outline copy made from that mesh, so the mesh filter has to be filled before the outline step.
// The outline tag takes a separate route and is defined during static initialisation.
std::unique_ptr<engine::Object> UIModel() {
    auto material = std::make_unique<engine::Material>("Zorvik/UIModel");
    material->SetName("UIModel");
    material->SetTexture("_MainTex", engine::World::CreateAsset<engine::Texture2D>("UIModelPaint", 512, 512));
    material->SetTexture("_PatternTex", engine::World::CreateAsset<engine::Texture2D>("UIModelPattern", 256, 256));
    material->DeclareProperty("_DecalTex");  // models without decals leave it empty
    material->SetFloat("_DepthScale", 1.0f);
    material->SetFloat("_GreyScalar", 0.0f);
    return material;
}

std::unique_ptr<engine::Object> Outline() {
    auto material = std::make_unique<engine::Material>("Zorvik/UIOutline");
    material->SetName("Outline");
    material->SetColor("_Color", engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
    material->SetFloat("_OutlineWidth", 0.02f);
    material->SetFloat("_DepthScale", 1.0f);
    return material;
}

std::unique_ptr<engine::Object> Blueprint() {
    auto material = std::make_unique<engine::Material>("Zorvik/UIBlueprint");
    material->SetName("Blueprint");
    material->SetColor("_Color", engine::Color(0.35f, 0.75f, 1.0f, 1.0f));
    material->SetFloat("_WireThickness", 0.04f);
    material->SetFloat("_DepthScale", 1.0f);
    return material;
}

// Closed, with four vertices of its own per face, as exported models are.
engine::Mesh* BoxMesh(const std::string& name, const engine::Vector3& size) {
    auto* mesh = engine::World::CreateAsset<engine::Mesh>(name);
    // Half extents, since the faces are placed from the box's centre: a size of {2, 4, 6} gives h
    // = {1, 2, 3}.
    const engine::Vector3 h = size * 0.5f;
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    const engine::Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        // The modulo walks the axes in a cycle, so u cross w is n for each of the three: with a =
        // 1, n is Y, u is Z and w is X.
        const engine::Vector3 n = axes[a], u = axes[(a + 1) % 3], w = axes[(a + 2) % 3];
        for (const float side : {-1.0f, 1.0f}) {
            // Index of this face's first vertex, read before the four corners are appended; the
            // six faces start at 0, 4, 8, 12, 16 and 20.
            const int base = static_cast<int>(vertices.size());
            const engine::Vector3 centre = engine::Vector3::Scale(n * side, h);
            const engine::Vector3 du = engine::Vector3::Scale(u, h), dw = engine::Vector3::Scale(w, h);
            vertices.insert(vertices.end(), {centre - du - dw, centre + du - dw, centre + du + dw, centre - du + dw});
            // The corners run the same way round on both sides, so the negative face swaps the
            // last two indices of each triangle to wind the opposite way. With base 8 that gives
            // 8, 10, 9 and 8, 11, 10.
            if (side > 0.0f)
                triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            else
                triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    // Needs the triangles already set, because the normals are derived from them.
    mesh->RecalculateNormals();
    return mesh;
}

// The flag lives inside the lambda, so a later reset returns before registering the same names
// again.
const engine::Statics::Registration registration{"Content.InterfaceMaterials", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Resources::Register(kInterfaceMaterials, "UIModel", UIModel);
    engine::Resources::Register(kInterfaceMaterials, "Outline", Outline);
    engine::Resources::Register(kInterfaceMaterials, "Blueprint", Blueprint);
}, -100};

// Part of the start-up tag list, like the project's other tags.
struct Tags {
    Tags() { engine::Tags::Define(zorvik::WeaponUIMount::noOutlineTag); }
};
// Constructing this object defines the tag, without waiting for the reset that registers the
// materials.
const Tags tags;

}  // namespace

// Builds the full resource path: "Outline" loads "InterfaceMaterials/Outline".
engine::Material* InterfaceMaterial(const std::string& name) {
    return engine::Resources::Load<engine::Material>(std::string(kInterfaceMaterials) + "/" + name);
}

void PrepareOutlineMesh(engine::GameObject& meshObject) {
    const auto* filter = meshObject.GetComponent<engine::MeshFilter>();
    // Works on a clone, so the smoothing below leaves the normals of the shown mesh as they were.
    // An object without a filter, or with nothing to clone, gets no ProxyMesh.
    engine::Mesh* smooth = filter ? zorvik::SceneObjectExtensions::Clone(filter->GetSharedMesh()) : nullptr;
    if (!smooth) return;
    smooth->SetName(filter->GetSharedMesh()->GetName() + "Outline");
    // The wide angle lets normals join across the 90 degree edges of a box, where the shown mesh
    // has separate vertices per face.
    smooth->RecalculateNormals(180.0f);
    meshObject.AddComponent<zorvik::ProxyMesh>()->mesh = smooth;
}

engine::GameObject* IconModelPart(engine::GameObject& parent, const std::string& name, const engine::Vector3& size,
                                  const engine::Vector3& at) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->GetTransform()->SetParent(parent.GetTransform(), false);
    part->GetTransform()->SetLocalPosition(at);
    part->AddComponent<engine::MeshFilter>()->SetSharedMesh(BoxMesh(name + "Mesh", size));
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(InterfaceMaterial("UIModel"));
    // Has to follow the mesh filter step, as it clones the mesh found there; run earlier it would
    // return without adding anything.
    PrepareOutlineMesh(*part);
    return part;
}

}  // namespace content
