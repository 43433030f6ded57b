#pragma once

#include <optional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// The scene's ambient light at run time, shared by the whole game: it starts from the level's
// colour, blends to others along a curve (lighting triggers of interiors and outdoor stretches)
// and adds short coloured flashes (interior effects of explosions and the like) while accepted;
// the brightest flash wins per channel. Every time is game time.
class LightingController : public engine::Behaviour {
public:
    // One flash of an interior: its colour scaled by its curve over the seconds since it began.
    struct LightingEffect {
        LightingEffect(const engine::Color& effectColour, const engine::AnimationCurve& effectBrightness);

        engine::Color colour;
        float startTime = 0.0f;
        engine::AnimationCurve brightness;
    };

    static engine::Color AmbientLight() { return ambientLight; }
    static void AmbientLight(const engine::Color& colour) { ambientLight = colour; }
    static bool InteriorLightingEffectsEnabled() { return interiorLightingEffectsEnabled; }
    static void InteriorLightingEffectsEnabled(bool value) { interiorLightingEffectsEnabled = value; }
    // Along a curve that lasts past time 0, from wherever the ambient is; otherwise at once.
    static void BlendAmbientLight(const engine::Color& newAmbient, const engine::AnimationCurve& blendCurve);
    // Nothing unless interior effects are accepted.
    static void StartInteriorLightingEffect(const engine::Color& colour,
                                            const engine::AnimationCurve& brightness);

    void Start() override;
    void Update() override;

    static void Reset();

    static engine::Color defaultAmbientLight;
    static engine::Color ambientLightTarget;
    static engine::Color startBlendColour;
    static float startBlendTime;
    static std::optional<engine::AnimationCurve> ambientBlendCurve;
    static engine::Color additionalLight;
    static std::vector<LightingEffect> interiorLightingEffects;

private:
    static engine::Color ambientLight;
    static bool interiorLightingEffectsEnabled;
};

}  // namespace zorvik
