#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/detail/NotCopied.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Material;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

namespace detail {
// Keeps every renderer (and every clone of one) in the render pass's list.
class RendererEntry : public Behaviour {
protected:
    RendererEntry();
    RendererEntry(const RendererEntry& other);
};
}  // namespace detail

// The base of everything that draws: materials, property block, sorting, bounds and visibility.
// Headless, it draws nothing; the render pass tells it which cameras would see it.
class Renderer : public detail::RendererEntry {
public:
    // The first shared material; setting it affects every renderer that shares it.
    Material* GetSharedMaterial() const;
    void SetSharedMaterial(Material* material);
    const std::vector<Ref<Material>>& GetSharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> list);
    // This renderer's own copy of its first material, made on first access; from then on the
    // shared material reads as that copy too. The copies go with the renderer.
    Material* GetMaterial();
    std::vector<Material*> GetMaterials();
    // Puts a material in the first slot without copying it.
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    bool HasInstanceMaterial() const { return instanced.value; }

    // Keeps a copy of the block; an empty block clears the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }
    // Writes this renderer's overrides into `block` (emptied first).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock; }
    bool HasPropertyBlock() const { return !propertyBlock.IsEmpty(); }

    // World axis-aligned bounds of what the renderer shows.
    virtual Bounds GetBounds() const;
    // Bounds in the object's own space (zero size at its origin for a bare renderer).
    virtual Bounds GetLocalBounds() const { return Bounds(); }
    // True when a camera would have drawn it in the last render pass.
    bool IsVisible() const;
    // Part of a static batch (StaticBatching::Combine): drawn with the batch's combined mesh.
    bool IsPartOfStaticBatch() const { return staticBatch.value > 0; }
    int StaticBatchIndex() const { return staticBatch.value; }
    void StaticBatchIndex(int index) { staticBatch.value = index; }

    int sortingOrder = 0;
    int sortingLayerID = 0;
    std::string sortingLayerName = "Default";
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    void OnDestroy() override;

    // Engine side: once per frame in the simulation phase (trails follow their object here).
    virtual void Simulate(float /*deltaTime*/) {}
    void MarkVisible(int64_t renderPass) { visiblePass.value = renderPass; }
    // The axis-aligned box around `local` once transformed by `matrix`.
    static Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

private:
    std::vector<Ref<Material>> materials;
    MaterialPropertyBlock propertyBlock;
    detail::NotCopied<bool> instanced;
    // The copies GetMaterials made, which this renderer owns.
    detail::NotCopied<std::vector<Ref<Material>>> ownCopies;
    detail::NotCopied<int64_t> visiblePass;
    detail::NotCopied<int> staticBatch;
};

}  // namespace engine
