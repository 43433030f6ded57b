#pragma once

#include "core/time/TimeController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "hero/CameraFocusMoment.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace zorvik {

class Enemy;
class Health;

// An armoured enemy: a hull and a turret as two rigid bodies. While it lives its engine and track
// loops follow how fast the engine point moves and turns and how far the hull is out of view; the
// turret rides on its locator. When its health runs out hull and turret are thrown up spinning and
// four explosions go off under a focus moment in slow motion.
class Tank : public engine::Behaviour {
public:
    void OnDeath();
    void OnReset();
    // The death sequence, on game time.
    engine::Task Explode();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::Rigidbody> bodyRigidbody;
    engine::Ref<engine::Rigidbody> turretRigidbody;
    engine::Ref<engine::Transform> turretLocator;
    engine::Ref<engine::GameObject> explosionEffect;
    engine::AnimationCurve tankEnginePitch;
    engine::AnimationCurve tankEngineVolume;
    engine::AnimationCurve tankTracksVolume;
    // Its transform is also the point whose motion is measured.
    engine::Ref<engine::AudioSource> tankEngineSound;
    engine::Ref<engine::AudioSource> tankTracksSound;
    CameraFocusMomentParameters focusMoment = CameraFocusMomentParameters::Default();
    engine::Vector3 lastPosition;
    engine::Quaternion lastRotation = engine::Quaternion::Identity();
    // Per second: how fast the engine pitch may move and its volume may fall.
    float intertia = 2.0f;

private:
    engine::Ref<Health> health;
    // The death sequence's slow motion: however the sequence stops, it is undone.
    SlowMotionHold slowMotion;
};

}  // namespace zorvik
