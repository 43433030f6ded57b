/*
 * Counts hides and shows and switches a group of renderers when the count crosses between -1 and
 * 0. SetVisible and the counter setter both end in Apply, which compares the wanted state with the
 * main renderer, switches the main and extra renderers and then raises the event. An instance that
 * follows another listens to that event and copies the counter, so a change passes down a chain of
 * followers.
 */
#include "audiofx/RendererExtra.h"

#include <algorithm>

#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RendererExtra> registration{"RendererExtra"};
}  // namespace

void RendererExtra::Awake() {
    if (!mainRenderer) {
        if (engine::Application::IsPlaying())
            engine::Log::Warning(GetGameObject()->GetName() + " RendererExtra has no renderer set; taking its own",
                                 GetGameObject());
        mainRenderer = GetGameObject()->GetComponent<engine::Renderer>();
    }
    // Appends to the list, so extras set in the scene or added earlier stay.
    extraRenderers.insert(extraRenderers.end(), preCachedRenderers.begin(), preCachedRenderers.end());
}

void RendererExtra::SetVisible(bool visible) {
    // Hides nest: two of them give -2, the first show gives -1 and the model stays hidden, the
    // second gives 0 and it appears.
    visibilityCounter += visible ? 1 : -1;
    if (visibilityCounter > 0) engine::Log::Error("visibilityCounter > 0", GetGameObject());
    // Apply needs a main renderer to compare against, so the first extra still alive takes that
    // part; it stays in the extra list as well.
    if (!mainRenderer) {
        for (const auto& extra : extraRenderers)
            if (extra) {
                mainRenderer = extra;
                break;
            }
    }
    Apply();
}

void RendererExtra::VisibilityCounter(int value) {
    visibilityCounter = value;
    Apply();
}

void RendererExtra::ControlVisibility(engine::Renderer* renderer) {
    if (!renderer) return;
    Add(renderer);
}

void RendererExtra::ControlVisibility(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    for (const auto& renderer : renderers)
        if (renderer) Add(renderer.Get());
}

void RendererExtra::ControlVisibility(const engine::GameObject* object) {
    if (!object) return;
    engine::Log::Warning(GetGameObject()->GetName() + " RendererExtra ControlVisibility GetComponentsInChildren Renderer",
                         GetGameObject());
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) Add(renderer);
}

void RendererExtra::StopControllingVisibility(const engine::Renderer* renderer) { Remove(renderer); }

void RendererExtra::StopControllingVisibility(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    for (const auto& renderer : renderers) Remove(renderer.Get());
}

void RendererExtra::StopControllingVisibility(const engine::GameObject* object) {
    if (!object) return;
    engine::Log::Warning(
        GetGameObject()->GetName() + " RendererExtra StopControllingVisibility GetComponentsInChildren Renderer",
        GetGameObject());
    for (const engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) Remove(renderer);
}

void RendererExtra::CopyVisibilityFrom(RendererExtra* other) {
    // Unsubscribes from the old controller first, so that its later changes no longer overwrite
    // this counter.
    if (RendererExtra* previous = controller.Get())
        previous->onVisibilityChanged.Remove(this, &RendererExtra::OnControllerVisibilityChanged);
    controller = other;
    if (!other) {
        VisibilityCounter(0);
        return;
    }
    other->onVisibilityChanged.Add(this, &RendererExtra::OnControllerVisibilityChanged);
    // Takes over the current state at once; the event alone would bring it only at the next
    // change.
    OnControllerVisibilityChanged();
}

void RendererExtra::PreCacheRenderers(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    if (engine::Application::IsPlaying()) {
        engine::Log::Warning("PreCacheRenderers() This is an editor only function", GetGameObject());
        return;
    }
    preCachedRenderers = renderers;
}

// Runs only when the controller's visibility flips: if that goes from -1 to -2, this counter stays
// at -1, which is still hidden.
void RendererExtra::OnControllerVisibilityChanged() {
    // The controller's counter overwrites this instance's own hides and shows.
    if (const RendererExtra* other = controller.Get()) VisibilityCounter(other->visibilityCounter);
}

void RendererExtra::Apply() {
    engine::Renderer* main = mainRenderer.Get();
    const bool wanted = visibilityCounter >= 0;
    // The main renderer's own state decides whether there is anything to do. If it already
    // matches, the extras are left alone and no event is raised.
    if (!main || main->IsEnabled() == wanted) return;
    main->SetEnabled(wanted);
    // Goes backwards because erasing an emptied reference shifts only entries already visited.
    for (size_t i = extraRenderers.size(); i-- > 0;) {
        if (engine::Renderer* extra = extraRenderers[i].Get())
            extra->SetEnabled(wanted);
        else
            extraRenderers.erase(extraRenderers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Raised last, so listeners find all the renderers already switched.
    onVisibilityChanged.Raise();
}

// Does not look for duplicates: a renderer added twice is listed twice, and Remove takes off one
// entry per call.
void RendererExtra::Add(engine::Renderer* renderer) {
    extraRenderers.emplace_back(renderer);
    renderer->SetEnabled(IsVisible());
}

void RendererExtra::Remove(const engine::Renderer* renderer) {
    if (!renderer) return;
    const auto found = std::find(extraRenderers.begin(), extraRenderers.end(), renderer);
    if (found != extraRenderers.end()) extraRenderers.erase(found);
}

}  // namespace zorvik
