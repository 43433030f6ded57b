/*
 * Pushes a level's lighting and fog to the render settings and to global shader values. OnEnable
 * claims the static instance and looks up the shader property ids, Start finds the fog origin and
 * pushes everything once, and Update then refreshes only the fog distances, which move with the
 * hero. The ids are zero until an OnEnable has run, so that has to come before any push.
 */
#include "levels/LightingSettings.h"

#include <algorithm>
#include <cmath>

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "levels/LightingController.h"

namespace zorvik {

engine::Ref<LightingSettings> LightingSettings::instance;
int LightingSettings::shadowColourID = 0;
int LightingSettings::shadowStrengthID = 0;
int LightingSettings::shadowSharpnessID = 0;
int LightingSettings::rimLightID = 0;
int LightingSettings::rimLightStrengthID = 0;
int LightingSettings::heroRimLightID = 0;
int LightingSettings::heroRimLightStrengthID = 0;
int LightingSettings::heroLightStrengthID = 0;
int LightingSettings::fogStartDistanceID = 0;
int LightingSettings::fogInverseDistanceID = 0;

namespace {
const engine::ClassRegistration<LightingSettings> registration{
    "LightingSettings", [](auto& c) {
        using S = LightingSettings;
        c.Method("SetLightingParameters", &S::SetLightingParameters)
            .Field("ambientLight", &S::ambientLight)
            .Field("ambientIntensity", &S::ambientIntensity)
            .Field("shadowColor", &S::shadowColor)
            .Field("shadowStrength", &S::shadowStrength)
            .Field("shadowSharpness", &S::shadowSharpness)
            .Field("rimLight", &S::rimLight)
            .Field("rimLightStrength", &S::rimLightStrength)
            .Field("heroRimLight", &S::heroRimLight)
            .Field("heroRimLightStrength", &S::heroRimLightStrength)
            .Field("heroLightStrength", &S::heroLightStrength)
            .Field("enableFog", &S::enableFog)
            .Field("fogColour", &S::fogColour)
            .Field("fogMode", &S::fogMode)
            .Field("fogDensity", &S::fogDensity)
            .Field("fogStartDistance", &S::fogStartDistance)
            .Field("fogEndDistance", &S::fogEndDistance)
            .Field("fogOriginObjectTag", &S::fogOriginObjectTag)
            .Field("userHeroFogOffset", &S::userHeroFogOffset);
    }};
const engine::EnumRegistration<engine::FogMode> fogModeNames{
    "FogMode",
    {{"Linear", engine::FogMode::Linear},
     {"Exponential", engine::FogMode::Exponential},
     {"ExponentialSquared", engine::FogMode::ExponentialSquared}}};
// Only the instance is dropped here; the ids can stay, since each OnEnable looks them up again.
const engine::Statics::Registration reset{"LightingSettings", [] { LightingSettings::instance.Reset(); }};
}  // namespace

void LightingSettings::OnEnable() {
    LightingSettings* previous = instance.Get();
    // The whole object goes, with its other components. Outside play the older settings stay alive
    // and merely lose their place as the instance.
    if (previous && previous != this && engine::Application::IsPlaying())
        engine::Object::Destroy(previous->GetGameObject());
    // Assigned after the destroy call, so the instance ends up as this one whether the older one's
    // OnDestroy runs at once or later.
    instance = this;
    shadowColourID = engine::Shader::PropertyToID("_ShadowColor");
    shadowStrengthID = engine::Shader::PropertyToID("_ShadowStrength");
    shadowSharpnessID = engine::Shader::PropertyToID("_ShadowSharpness");
    rimLightID = engine::Shader::PropertyToID("_RimLight");
    rimLightStrengthID = engine::Shader::PropertyToID("_RimLightStrength");
    heroRimLightID = engine::Shader::PropertyToID("_HeroRimLight");
    heroRimLightStrengthID = engine::Shader::PropertyToID("_HeroRimLightStrength");
    heroLightStrengthID = engine::Shader::PropertyToID("_HeroLightStrength");
    fogStartDistanceID = engine::Shader::PropertyToID("_FogStartDistance");
    fogInverseDistanceID = engine::Shader::PropertyToID("_FogInverseDistance");
}

void LightingSettings::OnDestroy() {
    // Settings that were already replaced must not clear the reference to their successor.
    if (instance == this) instance.Reset();
}

void LightingSettings::Start() {
    if (engine::Application::IsPlaying()) {
        if (!rimLight) engine::Log::Error("No rim light texture set for level.", GetGameObject());
        if (!heroRimLight) engine::Log::Error("No hero rim light texture set for level.", GetGameObject());
    }
    // Without a tag no origin is looked up, and SetFogDistance falls back to the main camera.
    if (!fogOriginObjectTag.empty())
        fogOriginObject = CachedUniqueTagObjectMap::GetObject(fogOriginObjectTag);
    SetLightingParameters();
}

// Changes to any other field take effect only when SetLightingParameters is called again.
void LightingSettings::Update() {
    SetFogDistance();
}

void LightingSettings::SetLightingParameters() {
    engine::Shader::SetGlobalColor(shadowColourID, shadowColor);
    engine::Shader::SetGlobalFloat(shadowStrengthID, shadowStrength);
    engine::Shader::SetGlobalFloat(shadowSharpnessID, shadowSharpness);
    LightingController::defaultAmbientLight = ambientLight;
    engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
    engine::RenderSettings::SetAmbientLight(ambientLight);
    engine::RenderSettings::SetAmbientIntensity(ambientIntensity);
    engine::Shader::SetGlobalTexture(rimLightID, rimLight.Get());
    engine::Shader::SetGlobalFloat(rimLightStrengthID, rimLightStrength);
    engine::Shader::SetGlobalTexture(heroRimLightID, heroRimLight.Get());
    engine::Shader::SetGlobalFloat(heroRimLightStrengthID, heroRimLightStrength);
    engine::Shader::SetGlobalFloat(heroLightStrengthID, heroLightStrength);
    engine::RenderSettings::SetFog(enableFog);
    engine::RenderSettings::SetFogColor(fogColour);
    engine::RenderSettings::SetFogDensity(fogDensity);
    engine::RenderSettings::SetFogMode(fogMode);
    SetFogDistance();
}

// With the default distances of 100 and 500 and a hero 40 ahead of the origin, ahead is 40 - 15 =
// 25, so the fog runs from 125 to 525.
void LightingSettings::SetFogDistance() {
    // Asked for again while the reference is empty, so a hero that appears after Start is still
    // picked up.
    if (!hero) hero = Hero::GetHero();
    float offset = 0.0f;
    if (const Hero* fogHero = hero.Get(); fogHero && userHeroFogOffset) {
        const engine::GameObject* origin = fogOriginObject.Get();
        // The camera is held only in the local pointer, so whichever camera is main at the time of
        // the call is used.
        if (!origin)
            if (const engine::Camera* main = engine::Camera::Main()) origin = main->GetGameObject();
        if (origin) {
            const engine::Transform* from = origin->GetTransform();
            // The projection on the unit forward axis ignores sideways movement: a hero 30 ahead
            // and 40 to the side counts as 30, not 50.
            offset = engine::Vector3::Dot(fogHero->GetTransform()->GetPosition() - from->GetPosition(),
                                          from->Forward().Normalized());
        }
    }
    // A hero behind the origin counts as level with it, so ahead never drops below -15; that is
    // also its value without a hero or with userHeroFogOffset off.
    const float ahead = std::max(0.0f, offset) - FogHeroOffset;
    const float start = fogStartDistance + ahead;
    const float end = fogEndDistance + ahead;
    bool changed = false;
    // The comparison is with the last distance sent, not with the previous frame, so slow drift
    // adds up: in steps of 0.04 the third one, at 0.12, is sent.
    if (std::fabs(lastFogStart - start) > FogChangeThreshold) {
        lastFogStart = start;
        engine::RenderSettings::SetFogStartDistance(start);
        engine::Shader::SetGlobalFloat(fogStartDistanceID, start);
        changed = true;
    }
    if (std::fabs(lastFogEnd - end) > FogChangeThreshold) {
        lastFogEnd = end;
        engine::RenderSettings::SetFogEndDistance(end);
        changed = true;
    }
    // Shaders get the inverse of the fog's length scaled by the colour's alpha: 1 / 400 = 0.0025
    // for the defaults. The floor of 1 keeps the division finite when the end is not beyond the
    // start.
    if (changed)
        engine::Shader::SetGlobalFloat(fogInverseDistanceID, fogColour.a / std::max(1.0f, end - start));
}

}  // namespace zorvik
