#pragma once

#include <string>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class FlipBookAnimation;

// Shows a flip book on a renderer through its own property block, so renderers sharing the
// material animate independently. The book restarts at every enable.
class FlipBookMaterialTexture : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    engine::Ref<FlipBookAnimation> flipBookAnimation;
    std::string textureProperty = "_MainTex";
    int texturePropertyId = 0;
    // Set, the book runs on game time; clear, on real time since start-up.
    bool realTime = false;
    engine::Ref<engine::Renderer> targetRenderer;
    engine::MaterialPropertyBlock animationBlock;
    float startTime = 0.0f;

private:
    float Clock() const;
};

}  // namespace zorvik
