#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace zorvik {

class UIDragScroll;

// Scrolls a background texture with a list, one texture height per mesh height of scrolling.
class ScrollingMenuBackground : public engine::Behaviour {
public:
    void LateUpdate() override;

    engine::Ref<engine::Renderer> backgroundRenderer;
    engine::Ref<UIDragScroll> dragScroll;
    float scrollSpeed = 1.0f;
};

}  // namespace zorvik
