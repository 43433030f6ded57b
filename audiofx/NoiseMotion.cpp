/*
 * Keeps the starting local position from Awake and sets start plus scaled noise afresh in each
 * Update, so offsets don't add up and other writes to the position are replaced.
 */
#include "audiofx/NoiseMotion.h"

#include "audiofx/PerlinNoise.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<NoiseMotion> registration{"NoiseMotion"};
}  // namespace

void NoiseMotion::Awake() { initialPosition = GetTransform()->GetLocalPosition(); }

void NoiseMotion::Update() {
    time += engine::Time::UnscaledDeltaTime() * frequency;
    GetTransform()->SetLocalPosition(initialPosition + PerlinNoise::NoiseVector3D(time) * amplitude);
}

}  // namespace zorvik
