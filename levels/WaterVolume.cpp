#include "levels/WaterVolume.h"

#include "audiofx/EffectManager.h"
#include "core/runtime/GlobalSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WaterVolume> registration{
    "WaterVolume", [](auto& c) {
        using W = WaterVolume;
        c.Field("splashEffect", &W::splashEffect)
            .Field("splashEffectOffset", &W::splashEffectOffset)
            .Field("waterVolume", &W::waterVolume)
            .Field("waterBounceSpeed", &W::waterBounceSpeed)
            .Field("waterBounceMax", &W::waterBounceMax)
            .Field("waterDragSpeed", &W::waterDragSpeed)
            .Field("horizontalWaterVolume", &W::horizontalWaterVolume)
            .Field("effectOnStay", &W::effectOnStay);
    }};
}  // namespace

void WaterVolume::Update() {
    canTrigger = true;
}

engine::Vector3 WaterVolume::SplashPoint(const engine::Collider& other) const {
    const engine::Vector3 centre = other.BoundsCenter();
    const engine::Collider* water = waterVolume.Get();
    if (!water) return centre;
    if (horizontalWaterVolume) return {centre.x, water->BoundsMax().y, centre.z};
    return engine::Vector3::Max(water->BoundsMin(), engine::Vector3::Min(water->BoundsMax(), centre));
}

void WaterVolume::Splash(const engine::Vector3& at) const {
    EffectManager::SpawnEffect(splashEffect.Get(), at + splashEffectOffset, engine::Quaternion::Identity(),
                               nullptr);
}

void WaterVolume::OnTriggerEnter(engine::Collider* other) {
    if (!canTrigger || !other) return;
    const engine::Vector3 at = SplashPoint(*other);
    Splash(at);
    engine::Rigidbody* body = other->AttachedRigidbody();
    if (!body || body->IsKinematic()) return;
    const engine::Vector3 g = GlobalSettings::GlobalMovement;
    // Both changes are judged on the velocity the body came in with.
    const engine::Vector3 v = body->GetVelocity();
    body->AddForceAtPosition((g - engine::Vector3(v.x, 0.0f, 0.0f)) * waterDragSpeed, at,
                             engine::ForceMode::VelocityChange);
    if (v.y < 0.0f) {
        const float t = waterBounceSpeed.GetT((g - engine::Vector3(v.x, 0.0f, 0.0f)).Magnitude());
        body->AddForce(engine::Vector3::Up() * (-v.y * 2.0f * t * waterBounceMax),
                       engine::ForceMode::VelocityChange);
    }
}

void WaterVolume::OnTriggerExit(engine::Collider* other) {
    if (effectOnStay && other) Splash(SplashPoint(*other));
}

}  // namespace zorvik
