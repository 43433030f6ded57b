/*
 * Numbers the eligible mesh renderers under a root by their first shared material, from a counter
 * that runs on across calls until the statics reset.
 */
#include "engine/render/StaticBatching.h"

#include <map>

#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
int lastBatch = 0;
const Statics::Registration reset{"StaticBatching", [] { lastBatch = 0; }};
}  // namespace

int StaticBatching::Combine(GameObject* root) {
    if (!root) return 0;
    std::map<const Material*, int> batches;
    for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->IsPartOfStaticBatch() || !renderer->IsEnabled()) continue;
        const MeshFilter* filter = renderer->GetGameObject()->GetComponent<MeshFilter>();
        if (!filter || !filter->GetSharedMesh()) continue;
        // The counter moves only for a material new to this call: from 4, materials A, A, B get 5,
        // 5, 6 and Combine returns 2. Renderers without a material share the null key.
        const auto [at, added] = batches.try_emplace(renderer->GetSharedMaterial(), lastBatch + 1);
        if (added) ++lastBatch;
        renderer->StaticBatchIndex(at->second);
    }
    return static_cast<int>(batches.size());
}

}  // namespace engine
