#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

// Splashes when its object sinks through the water level; rising out does not splash.
class SplashEffect : public engine::Behaviour {
public:
    void Trigger();

    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> effectTemplate;
    float waterLevel = 0.0f;
    engine::Vector3 oldPosition;
};

}  // namespace zorvik
