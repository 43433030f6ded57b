/*
 * Compares the object's height with the previous frame's and spawns a pooled effect at its pose
 * when it crosses the water level downwards.
 */
#include "audiofx/SplashEffect.h"

#include "core/runtime/ObjectPoolManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SplashEffect> registration{"SplashEffect", [](auto& c) {
    c.Method("Trigger", &SplashEffect::Trigger)
        .Field("effectTemplate", &SplashEffect::effectTemplate)
        .Field("waterLevel", &SplashEffect::waterLevel);
}};
}  // namespace

void SplashEffect::Trigger() {
    if (!effectTemplate) return;
    const engine::Transform* own = GetTransform();
    ObjectPoolManager::InstantiatePooled(effectTemplate.Get(), own->GetPosition(), own->GetRotation());
}

// Gives the first Update a real height to compare with, so an object that starts under water does
// not splash.
void SplashEffect::Start() { oldPosition = GetTransform()->GetPosition(); }

void SplashEffect::Update() {
    const engine::Vector3 position = GetTransform()->GetPosition();
    // With a level of 0, going from 0.3 to 0 splashes; sinking on from 0 does not, because the old
    // height is no longer above the level.
    if (oldPosition.y > waterLevel && position.y <= waterLevel) Trigger();
    oldPosition = position;
}

}  // namespace zorvik
