/*
 * Converts the travel of a reference transform into a growing texture offset, so a wheel or track
 * seems to turn without its mesh rotating. Update measures the movement since the last frame, adds
 * the scaled world scroll, and applies the accumulated offset to the renderer's material.
 */
#include "hero/WheelUVs.h"

#include <algorithm>

#include "combat/Health.h"
#include "core/runtime/GlobalSettings.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WheelUVs> registration{
    "WheelUVs", [](auto& c) {
        c.Field("radius", &WheelUVs::radius)
            .Field("wheelRenderer", &WheelUVs::wheelRenderer)
            .Field("wheelTextureName", &WheelUVs::wheelTextureName)
            .Field("uvOffsetSpeedScale", &WheelUVs::uvOffsetSpeedScale)
            .Field("globalMovementScale", &WheelUVs::globalMovementScale)
            .Field("health", &WheelUVs::health)
            .Field("speedReferenceTransform", &WheelUVs::speedReferenceTransform);
    }};

constexpr float kMinimumRadius = 0.01f;
}  // namespace

engine::Transform* WheelUVs::Reference() const {
    engine::Transform* reference = speedReferenceTransform.Get();
    return reference ? reference : GetTransform();
}

void WheelUVs::Start() {
    lastPosition = Reference()->GetPosition();
}

void WheelUVs::Update() {
    if (const Health* vehicleHealth = health.Get(); vehicleHealth && !vehicleHealth->IsAlive()) return;
    // The lower limit is written back to the field and keeps the division below from meeting a
    // zero or negative radius.
    radius = std::max(radius, kMinimumRadius);
    inverseWheelLength = 1.0f / (2.0f * engine::Mathf::PI * radius);
    const engine::Transform* reference = Reference();
    const engine::Vector3 position = reference->GetPosition();
    const engine::Vector3 d =
        lastPosition - position +
        GlobalSettings::GlobalMovement * (engine::Time::DeltaTime() * globalMovementScale);
    lastPosition = position;
    const float distance =
        (d * (1.0f - engine::Vector3::Dot(reference->Right(), d.Normalized()))).Magnitude();
    // d is the ground's movement relative to the wheel, so a vehicle driving along its forward
    // axis gets a negative sign.
    const float sign = engine::Mathf::Sign(engine::Vector3::Dot(reference->Forward(), d));
    // One circumference shifts the texture by uvOffsetSpeedScale. With radius 0.5 and scale (1,
    // 0), driving 1.57 forward moves the offset by about -0.5 in x.
    uvOffset += uvOffsetSpeedScale * (distance * inverseWheelLength * sign);
    if (engine::Renderer* renderer = wheelRenderer.Get())
        if (engine::Material* material = renderer->GetMaterial())
            material->SetTextureOffset(wheelTextureName, uvOffset);
}

}  // namespace zorvik
