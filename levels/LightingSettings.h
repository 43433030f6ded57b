#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace zorvik {

class Hero;

// A level's lighting and fog: pushed to the renderer and, as global shader values, to the game's
// shaders when it starts. The fog follows the hero: the further he has moved ahead of the fog
// origin along its forward axis, the further out the fog starts. One lives at a time: one that
// becomes active during play destroys the object of the one before it.
class LightingSettings : public engine::Behaviour {
public:
    // The fog keeps this far ahead of the hero's progress.
    static constexpr float FogHeroOffset = 15.0f;
    // A distance reaches the renderer only when it moves more than this.
    static constexpr float FogChangeThreshold = 0.1f;

    static LightingSettings* Current() { return instance.Get(); }

    void SetLightingParameters();
    void SetFogDistance();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    engine::Color ambientLight = engine::Color::White();
    float ambientIntensity = 1.0f;
    engine::Color shadowColor = engine::Color::Black();
    float shadowStrength = 1.0f;
    float shadowSharpness = 1.0f;
    engine::Ref<engine::Texture> rimLight;
    float rimLightStrength = 0.5f;
    engine::Ref<engine::Texture> heroRimLight;
    float heroRimLightStrength = 0.5f;
    float heroLightStrength = 1.0f;
    bool enableFog = true;
    engine::Color fogColour = engine::Color::White();
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStartDistance = 100.0f;
    float fogEndDistance = 500.0f;
    std::string fogOriginObjectTag;
    bool userHeroFogOffset = true;

    // Runtime.
    engine::Ref<engine::GameObject> fogOriginObject;
    engine::Ref<Hero> hero;
    float lastFogStart = 0.0f;
    float lastFogEnd = 0.0f;

    static engine::Ref<LightingSettings> instance;
    static int shadowColourID;
    static int shadowStrengthID;
    static int shadowSharpnessID;
    static int rimLightID;
    static int rimLightStrengthID;
    static int heroRimLightID;
    static int heroRimLightStrengthID;
    static int heroLightStrengthID;
    static int fogStartDistanceID;
    static int fogInverseDistanceID;
};

}  // namespace zorvik
