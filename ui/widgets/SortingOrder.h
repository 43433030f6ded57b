/*
 * Writes sortingOrder to the renderer on enable or on call, or 0 while enableSortingOrder is off.
 */
#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace zorvik {

// Fixes a renderer's draw order.
class SortingOrder : public engine::Behaviour {
public:
    void SetRenderOrder();

    void Start() override;
    void OnEnable() override;

    bool enableSortingOrder = true;
    int32_t sortingOrder = 0;
    engine::Ref<engine::Renderer> Renderer;
};

}  // namespace zorvik
