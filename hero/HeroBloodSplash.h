#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace zorvik {

// A blood splash that scrolls its renderer's main texture once, from offset 0 to 1, on game time.
// The material is the shared one, so everything sharing it scrolls along.
class HeroBloodSplash : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Texture units per second of game time.
    float bloobScrollTime = 1.0f;
    engine::Ref<engine::Renderer> renderer;
    float v = 0.0f;
    engine::Ref<engine::Material> material;
};

}  // namespace zorvik
