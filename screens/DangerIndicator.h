#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Animator;
class Camera;
}  // namespace engine

namespace zorvik {

// One warning mark hovering on the UI over a point of the world. It stays on only while something
// asks for it every frame, and follows the camera after each frame.
class DangerIndicator : public engine::Behaviour {
public:
    static constexpr float minDangerTime = 0.01f;

    // Ignored for a point outside the main camera's view.
    static void Show(const engine::Vector3& worldPosition);
    static void SetUIPosition(const engine::Vector3& worldPosition);
    void Deactivate();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static engine::Ref<DangerIndicator> instance;
    static float indicatorDepth;
    static float dangerTime;
    static engine::Vector3 lastWorldPosition;

    // Scene data.
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> dangerAnimation;
};

}  // namespace zorvik
