#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

// One visibility counter for a model that several features hide and show: visible while the
// counter is 0 or above, each hide takes one off, each show puts one back. It drives its own
// renderer and the extra renderers handed to it, and can follow another instance's counter.
class RendererExtra : public engine::Behaviour {
public:
    // Above 0 (more shows than hides) is logged and still means visible.
    void SetVisible(bool visible);
    bool IsVisible() const { return visibilityCounter >= 0; }
    int VisibilityCounter() const { return visibilityCounter; }
    void VisibilityCounter(int value);
    // Takes the renderers over and sets them to the current visibility at once.
    void ControlVisibility(engine::Renderer* renderer);
    void ControlVisibility(const std::vector<engine::Ref<engine::Renderer>>& renderers);
    void ControlVisibility(const engine::GameObject* object);
    // Gives the renderers back as they are.
    void StopControllingVisibility(const engine::Renderer* renderer);
    void StopControllingVisibility(const std::vector<engine::Ref<engine::Renderer>>& renderers);
    void StopControllingVisibility(const engine::GameObject* object);
    // Follows `other`'s counter from now on; none detaches and shows the model (counter 0).
    void CopyVisibilityFrom(RendererExtra* other);
    // An editor aid; while the game runs it only logs.
    void PreCacheRenderers(const std::vector<engine::Ref<engine::Renderer>>& renderers);

    void Awake() override;

    engine::Event<> onVisibilityChanged;

    // Scene data.
    std::vector<engine::Ref<engine::Renderer>> preCachedRenderers;
    std::vector<engine::Ref<engine::Renderer>> extraRenderers;
    engine::Ref<RendererExtra> controller;
    engine::Ref<engine::Renderer> mainRenderer;
    // Runtime.
    int visibilityCounter = 0;

private:
    void Apply();
    void OnControllerVisibilityChanged();
    void Add(engine::Renderer* renderer);
    void Remove(const engine::Renderer* renderer);
};

}  // namespace zorvik
