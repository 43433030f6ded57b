/*
 * Keeps one process-wide set of ambient and fog values behind static getters and setters. The
 * accessors all go through S(), so a write shows in the next read, and setters store what they are
 * given without clamping or checking one value against another. The reset registered with Statics
 * puts the whole set back at once.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Statics.h"

namespace engine {

namespace {
// Both the first use and the reset build a State from these initialisers, so a new field needs its
// default here to be restored with the rest.
struct State {
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
};

// A function-local static is built on the first call, so code that runs during another file's
// static initialisation can already use it.
State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"RenderSettings", [] { S() = State{}; }};
}  // namespace

AmbientMode RenderSettings::GetAmbientMode() {
    return S().ambientMode;
}
void RenderSettings::SetAmbientMode(AmbientMode mode) {
    S().ambientMode = mode;
}
Color RenderSettings::GetAmbientLight() {
    return S().ambientLight;
}
void RenderSettings::SetAmbientLight(const Color& colour) {
    S().ambientLight = colour;
}
float RenderSettings::GetAmbientIntensity() {
    return S().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float intensity) {
    S().ambientIntensity = intensity;
}
bool RenderSettings::GetFog() {
    return S().fog;
}
void RenderSettings::SetFog(bool on) {
    S().fog = on;
}
Color RenderSettings::GetFogColor() {
    return S().fogColor;
}
void RenderSettings::SetFogColor(const Color& colour) {
    S().fogColor = colour;
}
FogMode RenderSettings::GetFogMode() {
    return S().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    S().fogMode = mode;
}
float RenderSettings::GetFogDensity() {
    return S().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    S().fogDensity = density;
}
float RenderSettings::GetFogStartDistance() {
    return S().fogStartDistance;
}
void RenderSettings::SetFogStartDistance(float distance) {
    S().fogStartDistance = distance;
}
float RenderSettings::GetFogEndDistance() {
    return S().fogEndDistance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    S().fogEndDistance = distance;
}

}  // namespace engine
