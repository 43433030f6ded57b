#include "engine/render/RenderPass.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
int64_t passCount = 0;

const Statics::Registration reset{"RenderPass", [] { passCount = 0; }};
const FrameHooks::Registration trails{FramePhase::Simulation, "Trails", [] { RenderPass::SimulateRenderers(Time::DeltaTime()); }};
const FrameHooks::Registration render{FramePhase::Render, "Render", [] { RenderPass::Run(); }};

// Callbacks may add or destroy components, so the list is copied as handles first.
template <class Call>
void ForLiveComponents(const GameObject* go, Call&& call) {
    if (!go) return;
    std::vector<Ref<Component>> components;
    components.reserve(go->Components().size());
    for (const auto& c : go->Components()) components.emplace_back(c.get());
    for (const Ref<Component>& c : components)
        if (c && c->IsLive()) call(*c);
}
}  // namespace

int64_t RenderPass::LastPass() { return passCount; }

void RenderPass::SimulateRenderers(float deltaTime) {
    std::vector<Renderer*> renderers;
    CollectRenderers(renderers);
    std::vector<Ref<Renderer>> handles(renderers.begin(), renderers.end());
    for (const Ref<Renderer>& r : handles)
        if (r) r->Simulate(deltaTime);
}

void RenderPass::Run() {
    ++passCount;
    std::vector<Camera*> cameraList = Camera::AllCameras();
    std::stable_sort(cameraList.begin(), cameraList.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const std::vector<Ref<Camera>> cameras(cameraList.begin(), cameraList.end());

    std::vector<Renderer*> rendererList;
    CollectRenderers(rendererList);
    const std::vector<Ref<Renderer>> renderers(rendererList.begin(), rendererList.end());

    std::unordered_set<ObjectId> told;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || !camera->IsLive()) continue;
        ForLiveComponents(camera->GetGameObject(), [](Component& c) { c.OnPreRender(); });
        told.clear();
        for (const Ref<Renderer>& renderer : renderers) {
            if (!renderer || !renderer->IsLive() || !camera) continue;
            const GameObject* go = renderer->GetGameObject();
            if (!camera->SeesLayer(go->GetLayer()) || !camera->IntersectsFrustum(renderer->GetBounds())) continue;
            renderer->MarkVisible(passCount);
            if (!told.insert(go->GetInstanceId()).second) continue;
            Camera* seeing = camera.Get();
            ForLiveComponents(go, [seeing](Component& c) { c.OnWillRenderObject(seeing); });
        }
        if (camera) ForLiveComponents(camera->GetGameObject(), [](Component& c) { c.OnPostRender(); });
    }
}

}  // namespace engine
