#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Scrolls a texture offset of a shared material, so every object using it scrolls alike; the
// material gets its offset back when the component goes.
class ScrollUVs : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool realTime = false;
    engine::Ref<engine::Renderer> targetRenderer;
    engine::Ref<engine::Material> sharedMaterial;
    std::string propertyName = "_MainTex";
    float xTimeScale = 1.0f;
    float xWrapTime = 1.0f;
    float xMin = 0.0f;
    float xMax = 1.0f;
    float yTimeScale = 1.0f;
    float yWrapTime = 1.0f;
    float yMin = 0.0f;
    float yMax = 1.0f;
    engine::Vector2 uvs;
    engine::Vector2 originalUVs;
    int propertyId = 0;
};

}  // namespace zorvik
