#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Placed on cameras: when frames take too long, renders into one shared off-screen texture at a
// reduced resolution and stretches the result over the screen. The scale moves in steps of 0.1:
// drops take effect at once, rises only after more than a real second at or above the scale in force.
class DynamicResolution : public engine::Behaviour {
public:
    static constexpr int maxFramTimings = 10;

    engine::Ref<engine::Camera> cam;
    engine::Vector2 scale{1.0f, 1.0f};   // texture-coordinate scale of the final copy
    engine::Vector2 offset{0.0f, 0.0f};  // texture-coordinate offset of the final copy
    float lastResolutionScale = 1.0f;    // the scale in force
    float frameRateTarget30 = 0.04f;     // seconds per frame at a 30 fps target
    float frameRateTarget60 = 0.02f;     // seconds per frame at a 60 fps target
    float resolutionScale = 1.0f;        // smoothed, not stepped
    float timer = 0.0f;
    engine::Rect scaledRect{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Rect defaultRect{0.0f, 0.0f, 1.0f, 1.0f};

    // No other live dynamic camera renders after this one.
    bool IsLastCamera() const;

    static const std::vector<engine::Ref<DynamicResolution>>& DynamicCameras() { return dynamicCameras; }
    static engine::RenderTexture* DynamicTexture() { return dynamicTexture.Get(); }
    // Copies of the shared texture to the screen so far (nothing is drawn headless).
    static int CopiesToScreen() { return copiesToScreen; }

    void Start() override;
    void Update() override;
    void OnPreRender() override;
    void OnPostRender() override;
    void OnDestroy() override;

    static std::vector<engine::Ref<DynamicResolution>> dynamicCameras;
    static engine::Ref<engine::RenderTexture> dynamicTexture;
    static int copiesToScreen;

private:
    void Step();
    static bool RenderingScaled(float lastScale);
};

}  // namespace zorvik
