#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

namespace zorvik {

// The camera rig that follows the hero. For now its instance, its two cameras and the line-of-sight
// question enemies ask.
class HeroCamera : public engine::Behaviour {
public:
    static HeroCamera* Instance() { return instance.Get(); }
    // Whether a ray from the point to the aim camera meets nothing the hero can shoot on the way;
    // false without a rig or outside play.
    static bool TestLineOfSight(const engine::Vector3& testPoint);

    void Awake() override;
    void OnDestroy() override;

    // The camera aiming and on-screen tests use, and the rendering view camera.
    engine::Ref<engine::Camera> aimCamera;
    engine::Ref<engine::Camera> cameraNode;

    static engine::Ref<HeroCamera> instance;
};

}  // namespace zorvik
