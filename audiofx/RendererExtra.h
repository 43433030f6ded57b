#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// One visibility counter for a model that several features hide and show: visible while the
// counter is 0 or above, each hide takes one off, each show puts one back.
class RendererExtra : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> extraRenderers;
    engine::Ref<engine::Renderer> mainRenderer;
    int visibilityCounter = 0;
    engine::Event<> onVisibilityChanged;

    void SetVisible(bool visible);
    bool IsVisible() const { return visibilityCounter >= 0; }

    void Awake() override;

private:
    void Apply();
};

}  // namespace zorvik
