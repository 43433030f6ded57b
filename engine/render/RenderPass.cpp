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

// The pass runs once per frame and never inside itself, so its lists are kept between frames and a
// steady frame allocates nothing.
struct Lists {
    std::vector<Camera*> cameraList;
    std::vector<Ref<Camera>> cameras;
    std::vector<Renderer*> rendererList;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Component>> components;
    std::unordered_set<ObjectId> told;
};

Lists& L() {
    static Lists* lists = new Lists;  // outlives static destruction, like the object tables
    return *lists;
}

// Callbacks may add or destroy components, so the list is copied as handles first.
template <class Call>
void ForLiveComponents(const GameObject* go, Call&& call) {
    if (!go) return;
    std::vector<Ref<Component>>& components = L().components;
    components.clear();
    for (const auto& c : go->Components()) components.emplace_back(c.get());
    for (const Ref<Component>& c : components)
        if (c && c->IsLive()) call(*c);
}
// Whether some component of the object answers OnWillRenderObject.
bool Listens(const GameObject* go) { return go->AnyOverrides(detail::kWillRender); }
}  // namespace

int64_t RenderPass::LastPass() { return passCount; }

void RenderPass::SimulateRenderers(float deltaTime) {
    Lists& lists = L();
    lists.rendererList.clear();
    CollectRenderers(lists.rendererList);
    lists.renderers.assign(lists.rendererList.begin(), lists.rendererList.end());
    for (const Ref<Renderer>& r : lists.renderers)
        if (r) r->Simulate(deltaTime);
}

void RenderPass::Run() {
    ++passCount;
    Lists& lists = L();
    Camera::CollectLiveCameras(lists.cameraList);
    // Insertion sort: stable like stable_sort, without its temporary buffer; camera lists are short.
    for (size_t i = 1; i < lists.cameraList.size(); ++i)
        for (size_t j = i; j > 0 && lists.cameraList[j]->depth < lists.cameraList[j - 1]->depth; --j)
            std::swap(lists.cameraList[j], lists.cameraList[j - 1]);
    lists.cameras.assign(lists.cameraList.begin(), lists.cameraList.end());
    const std::vector<Ref<Camera>>& cameras = lists.cameras;

    lists.rendererList.clear();
    CollectRenderers(lists.rendererList);
    lists.renderers.assign(lists.rendererList.begin(), lists.rendererList.end());
    const std::vector<Ref<Renderer>>& renderers = lists.renderers;

    std::unordered_set<ObjectId>& told = lists.told;
    for (const Ref<Camera>& cameraRef : cameras) {
        Camera* camera = cameraRef.Get();
        if (!camera || !camera->IsLive()) continue;
        ForLiveComponents(camera->GetGameObject(), [](Component& c) { c.OnPreRender(); });
        told.clear();
        Camera::ViewVolume view = camera->GetViewVolume();
        for (const Ref<Renderer>& rendererRef : renderers) {
            Renderer* renderer = rendererRef.Get();
            if (!renderer || !renderer->IsLive()) continue;
            const GameObject* go = renderer->GetGameObject();
            if (!camera->SeesLayer(go->GetLayer()) || !Camera::Intersects(view, renderer->GetBounds())) continue;
            renderer->MarkVisible(passCount);
            if (!Listens(go)) continue;
            if (!told.insert(go->GetInstanceId()).second) continue;
            ForLiveComponents(go, [camera](Component& c) { c.OnWillRenderObject(camera); });
            // A callback may have destroyed the camera, or moved it.
            if (cameraRef.Get() != camera) break;
            view = camera->GetViewVolume();
        }
        if (cameraRef.Get() == camera) ForLiveComponents(camera->GetGameObject(), [](Component& c) { c.OnPostRender(); });
    }
}

}  // namespace engine
