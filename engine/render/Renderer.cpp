/*
 * Holds what renderers have in common: a list of them by instance id, material slots, world bounds
 * and visibility. A renderer enters the list on construction; the render pass collects it from
 * there and stamps it with the pass number, which IsVisible compares with the latest pass. Slots
 * stay shared until GetMaterials swaps in copies, which OnDestroy destroys.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "engine/render/detail/LiveList.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
detail::LiveList& Renderers() {
    static detail::LiveList list;
    return list;
}
const Statics::Registration reset{"Renderers", [] { Renderers().Clear(); }};
}  // namespace

namespace detail {
RendererEntry::RendererEntry() { Renderers().Add(GetInstanceId()); }
// An implicit copy constructor would leave the clone out of the list, so the pass would never
// reach it.
RendererEntry::RendererEntry(const RendererEntry& other) : Behaviour(other) { Renderers().Add(GetInstanceId()); }
}  // namespace detail

void RenderPass::CollectRenderers(std::vector<Renderer*>& out) { Renderers().Collect(out); }

Material* Renderer::GetSharedMaterial() const { return materials.empty() ? nullptr : materials.front().Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (materials.empty())
        materials.emplace_back(material);
    else
        materials.front() = material;
    // The slot holds a shared material again, so the next GetMaterials has to copy; copies made
    // earlier stay in ownCopies until OnDestroy.
    instanced.value = false;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> list) {
    materials = std::move(list);
    instanced.value = false;
}

Material* Renderer::GetMaterial() {
    const std::vector<Material*> all = GetMaterials();
    return all.empty() ? nullptr : all.front();
}

// Copies made for this renderer alone would otherwise outlive it: every popup or HUD built again
// would leave its copies behind.
void Renderer::OnDestroy() {
    for (const Ref<Material>& made : ownCopies.value)
        if (Material* copy = made.Get()) Object::Destroy(copy);
    ownCopies.value.clear();
}

std::vector<Material*> Renderer::GetMaterials() {
    if (!instanced.value) {
        for (Ref<Material>& slot : materials) {
            // Empty slots are left empty and come back as null, so result indices match slot
            // indices.
            if (!slot) continue;
            Material* copy = Material::Clone(*slot);
            copy->SetName(slot->GetName() + " (Instance)");
            slot = copy;
            ownCopies.value.emplace_back(copy);
        }
        instanced.value = true;
    }
    std::vector<Material*> out;
    out.reserve(materials.size());
    for (const Ref<Material>& slot : materials) out.push_back(slot.Get());
    return out;
}

Bounds Renderer::TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 center = m.MultiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        // Absolute values add up each axis's full reach: a 45 degree turn about z takes extents
        // (1, 1, 1) to x = 0.707 + 0.707 = 1.414.
        extents[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                       std::fabs(m(row, 2)) * local.extents.z;
    }
    Bounds b;
    b.center = center;
    b.extents = extents;
    return b;
}

Bounds Renderer::GetBounds() const {
    const Transform* t = GetTransform();
    return t ? TransformBounds(GetLocalBounds(), t->LocalToWorldMatrix()) : GetLocalBounds();
}

bool Renderer::IsVisible() const {
    // Run counts up before it marks, so marks start at 1. Without the zero test an unmarked
    // renderer would match LastPass before the first pass.
    return visiblePass.value != 0 && visiblePass.value == RenderPass::LastPass();
}

}  // namespace engine
