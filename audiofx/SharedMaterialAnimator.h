#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Copies an animated colour onto the main colour of its renderer's shared material every frame.
class SharedMaterialAnimator : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Renderer> targetRenderer;
    // Driven by an animation clip.
    engine::Color color = engine::Color::White();
};

}  // namespace zorvik
