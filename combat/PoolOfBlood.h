#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace zorvik {

// A blood pool that grows once: its main texture's scale goes from 0 to 1 along one axis, smoothed
// on game time. Each pool has its own material copy, so pools grow on their own.
class PoolOfBlood : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Scene data: the smoothing time in seconds.
    float bloobScrollTime = 1.0f;
    engine::Ref<engine::Renderer> renderer;

    // Runtime.
    float v = 0.0f;
    float velocity = 0.0f;
    engine::Ref<engine::Material> material;
};

}  // namespace zorvik
