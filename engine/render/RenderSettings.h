#pragma once

#include "engine/math/Color.h"

namespace engine {

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene-wide lighting and fog the renderer would draw with. Nothing is drawn; the values are
// kept for what reads them back.
class RenderSettings {
public:
    static AmbientMode GetAmbientMode();
    static void SetAmbientMode(AmbientMode mode);
    static Color GetAmbientLight();
    static void SetAmbientLight(const Color& colour);
    static float GetAmbientIntensity();
    static void SetAmbientIntensity(float intensity);

    static bool GetFog();
    static void SetFog(bool on);
    static Color GetFogColor();
    static void SetFogColor(const Color& colour);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static float GetFogDensity();
    static void SetFogDensity(float density);
    static float GetFogStartDistance();
    static void SetFogStartDistance(float distance);
    static float GetFogEndDistance();
    static void SetFogEndDistance(float distance);
};

}  // namespace engine
