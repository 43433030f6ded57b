/*
 * Scrolls a texture offset by writing to a shared material, so everything drawn with that material
 * moves together. Awake finds the material and stores its offset, Update derives a new offset from
 * the clock, and OnDestroy can write the stored one back. The offset depends on absolute time and
 * not on earlier frames, so scrollers with equal settings stay in step.
 */
#include "audiofx/ScrollUVs.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ScrollUVs> registration{"ScrollUVs", [](auto& c) {
    using S = ScrollUVs;
    c.Field("realTime", &S::realTime)
        .Field("targetRenderer", &S::targetRenderer)
        .Field("sharedMaterial", &S::sharedMaterial)
        .Field("propertyName", &S::propertyName)
        .Field("xTimeScale", &S::xTimeScale)
        .Field("xWrapTime", &S::xWrapTime)
        .Field("xMin", &S::xMin)
        .Field("xMax", &S::xMax)
        .Field("yTimeScale", &S::yTimeScale)
        .Field("yWrapTime", &S::yWrapTime)
        .Field("yMin", &S::yMin)
        .Field("yMax", &S::yMax);
}};

// Where along [low, high] the offset is at t: a sawtooth of the wrap time, resting at high for any
// part of the cycle past 1.
float Scroll(const double t, const float timeScale, const float wrapTime, const float low, const float high) {
    // Worked out in double so a long running time keeps its fraction; a wrap time of 0 would make
    // fmod return NaN. With scale 1 and wrap time 0.5, t = 1.2 gives 0.2, a fifth of the way from
    // low to high.
    const double cycle = wrapTime != 0.0f ? std::fmod(t * timeScale, static_cast<double>(wrapTime)) : 0.0;
    return engine::Mathf::Lerp(low, high, static_cast<float>(cycle));
}
}  // namespace

void ScrollUVs::Awake() {
    if (!sharedMaterial) {
        engine::Renderer* renderer = targetRenderer ? targetRenderer.Get() : GetComponent<engine::Renderer>();
        if (renderer) sharedMaterial = renderer->GetSharedMaterial();
    }
    propertyId = engine::Shader::PropertyToID(propertyName);
    const engine::Material* material = sharedMaterial.Get();
    if (!material || propertyName.empty() || !material->HasProperty(propertyId)) {
        // Without a usable material and property, the reference is dropped, so Update and
        // OnDestroy have nothing to write to.
        sharedMaterial = nullptr;
        SetEnabled(false);
        return;
    }
    originalUVs = material->GetTextureOffset(propertyId);
}

void ScrollUVs::Update() {
    engine::Material* material = sharedMaterial.Get();
    if (!material) return;
    const double t = realTime ? engine::Time::RealTime() : engine::Time::GameTime();
    uvs = engine::Vector2(Scroll(t, xTimeScale, xWrapTime, xMin, xMax), Scroll(t, yTimeScale, yWrapTime, yMin, yMax));
    material->SetTextureOffset(propertyId, uvs);
}

void ScrollUVs::OnDestroy() {
    if (!IsEnabled()) return;
    if (engine::Material* material = sharedMaterial.Get()) material->SetTextureOffset(propertyId, originalUVs);
}

}  // namespace zorvik
