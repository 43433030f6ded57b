#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Material;
class Renderer;
}  // namespace engine

namespace zorvik {

// The aiming mark on the UI camera, offset from the touch by a distance in inches so that it sits
// beside the finger on any screen; it pulses when shown and fades out when hidden. Nothing sets the
// master switch CrosshairActivated, so the mark stays hidden unless something does.
class Crosshair : public engine::Behaviour {
public:
    static void Show();
    static void Pulse();
    static void Hide();
    static engine::Vector3 Offset();
    static void Offset(const engine::Vector3& value);
    // The offset in the UI camera's world space: inches through dots per inch over screen height.
    static engine::Vector3 GetOffsetValue();
    static engine::Vector3 GetCrosshairOffsetViewportPosition();
    static void SetPosition(const engine::Vector2& screenPosition);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static bool CrosshairActivated;
    static engine::Ref<Crosshair> instance;
    static engine::Ref<engine::Camera> uiCamera;
    static engine::Ref<engine::Material> material;
    static bool hide;
    static float hideTime;
    static engine::Color color;
    static float crosshairDepth;
    static float displayTime;

    // Scene data.
    engine::Vector3 offsetInches;
    engine::Ref<engine::Renderer> Renderer;
    engine::AnimationCurve scaleCurve;
    float pulseDuration = 0.3f;
    float fadeDuration = 0.1f;
};

}  // namespace zorvik
