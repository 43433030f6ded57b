#pragma once

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace zorvik {

class Health;

// Eyes on a renderer of their own that blink at random intervals and stay dark once dead.
class EnemyEyes : public engine::Behaviour {
public:
    static constexpr float darkSeconds = 0.1f;

    void Start() override;
    void Update() override;

    // Scene data.
    engine::Ref<engine::Renderer> Renderer;
    // None counts as alive.
    engine::Ref<zorvik::Health> health;

    // Runtime.
    engine::MaterialPropertyBlock propertyBlock;
    float blinkTimer = 0.0f;
    float nextBlink = 1.0f;
};

}  // namespace zorvik
