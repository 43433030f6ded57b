#pragma once

#include "core/util/MinMaxValue.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace zorvik {

// Water: what enters it splashes, is dragged along with the world scroll and, when falling, bounces
// off the surface by how fast it moves against the water.
class WaterVolume : public engine::Behaviour {
public:
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    engine::Ref<engine::GameObject> splashEffect;
    engine::Vector3 splashEffectOffset;
    // The water body whose bounds give the surface.
    engine::Ref<engine::Collider> waterVolume;
    MinMaxValue waterBounceSpeed{5.0f, 20.0f};
    float waterBounceMax = 0.75f;
    float waterDragSpeed = 0.5f;
    bool horizontalWaterVolume = true;
    bool effectOnStay = false;

    // Entries count only once the volume has had a frame.
    bool canTrigger = false;

private:
    engine::Vector3 SplashPoint(const engine::Collider& other) const;
    void Splash(const engine::Vector3& at) const;
};

}  // namespace zorvik
