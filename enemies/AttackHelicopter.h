#pragma once

#include "core/time/TimeController.h"
#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "hero/CameraFocusMoment.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace engine

namespace zorvik {

class AttachedEffect;
class Health;

// A flying enemy's engine sound and crash. It hangs in the air under its own power until its health
// runs out; then the engine catches fire, the camera holds on the wreck in slow motion, gravity takes
// hold over one second while the rotor winds down, the body spins and every impact throws a crash
// effect. The pooled helicopter flies again when it is enabled.
class AttackHelicopter : public engine::Behaviour {
public:
    void OnDeath();
    void OnContact(const engine::Collision& collision);
    engine::Task Crash();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<zorvik::Health> health;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::AudioSource> AudioSource;
    // The max while flying, falling to the min during the crash.
    MinMaxValue audioPitch{0.5f, 1.0f};
    engine::Ref<engine::Transform> engineFireTransform;
    engine::Ref<AttachedEffect> engineFireEffect;
    engine::Ref<engine::GameObject> crashEffect;
    // The share of gravity the component applies, 0 to 1.
    float gravityScalar = 0.0f;
    bool crashing = false;
    CameraFocusMomentParameters focusMoment = CameraFocusMomentParameters::Default();

private:
    // Contacts of a body on another object reach OnContact through its relay.
    bool relayed = false;
    // The crash's slow motion: however the crash stops, it is undone.
    SlowMotionHold slowMotion;
};

}  // namespace zorvik
