#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/CameraShake.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace zorvik {

class Health;
class SoundEffectDefinition;
class SoundEffectInstance;

// A charging and firing laser beam on an enemy or boss weapon, all driven by two animated values:
// `beamBlend` (the charge and fire progress) and `beamVolume`. The beam reaches along the object's
// backward axis to what it hits, with a pulsing glow at its end, a scrolling and fading charge
// texture, a looping sound and a camera shake. It does no damage; its Health's death switches it off.
class BeamWeapon : public engine::Behaviour {
public:
    BeamWeapon() = default;
    // A copy keeps the tuned fields, not the held voice or shake.
    BeamWeapon(const BeamWeapon& other);

    // Switches the beam off for good: the object goes inactive and the shake fades out.
    void DisableBeam();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Scene data; the two values are animated.
    float beamBlend = 0.0f;
    engine::AnimationCurve beamWidth;
    engine::AnimationCurve beamLength;
    engine::AnimationCurve chargeColourAlpha;
    engine::AnimationCurve chargeScrollSpeed;
    engine::AnimationCurve beamShake;
    engine::Ref<zorvik::Health> health;
    // The layers the beam stops at, as a bit mask (-1: all).
    int32_t beamHitMask = -1;
    engine::Ref<engine::Transform> beamLengthScaleDynamic;
    engine::Ref<engine::Transform> beamScaleDynamic;
    engine::Ref<engine::Transform> beamImpactTransform;
    engine::Ref<engine::Renderer> chargeRenderer;
    engine::Ref<SoundEffectDefinition> laserShootSoundEffect;
    // The beam mesh's length at scale 1.
    float length = 1.0f;
    float maxLength = 100.0f;
    float beamVolume = 0.0f;

    // Runtime.
    int beamColourId = 0;
    int beamScrollId = 0;
    engine::Color beamColor = engine::Color::White();
    engine::Vector2 chargeScroll;
    engine::Ref<SoundEffectInstance> lastShootSoundInstance;
    std::shared_ptr<CameraShake::OneshotShake> cameraShake;

    static constexpr float castRadius = 0.5f;
    // How far a full beam reaches past what it hits.
    static constexpr float overshoot = 3.0f;
    static constexpr float shakeFrequency = 7.0f;
};

}  // namespace zorvik
