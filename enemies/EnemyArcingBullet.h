#pragma once

#include "combat/Projectile.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace zorvik {

struct ImpactResult;
class Shootable;

// An enemy shell lobbed at the hero on a ballistic arc, moved along the closed-form parabola each
// frame by its own clock. The arc's path is fixed by the world gravity; a high arc is capped, which
// only slows the clock, so far shots hang longer in the air. A danger shell tests the hero once when
// it comes within reach of him; a plain one acts only through its contacts once they are on.
class EnemyArcingBullet : public Projectile {
public:
    enum class WarheadOrientation { Contact = 0, Transform = 1 };

    static constexpr float maxmimumLifetime = 10.0f;

    // Replaces the base's creation step: the level reset does not reach an enemy shell.
    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    float GetInterceptionTime() override;
    void OnIntercepted() override;
    void OnProjectileFixedUpdate() override;
    void OnProjectileUpdate() override;
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void Detonate();
    void OnDetonate();
    void Deflect();
    void OnImpact(const ImpactResult& result);
    int GetTravelLayer() const;

    void DangerBulletUpdate();
    void UpdateTimedEvents(float delta);
    void CheckOnScreen();
    void DetectCollisions();

    bool Deflected() const { return deflected; }
    void Deflected(bool value) { deflected = value; }

    // Tuned fields.
    float speed = 50.0f;
    float bulletLength = 1.0f;
    float gravityScalar = 1.0f;
    float maxArcHeight = 15.0f;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<zorvik::Shootable> shootable;
    bool deflectable = true;
    engine::Ref<engine::SphereCollider> sphereCollider;
    float checkRange = 2.0f;
    bool ignoreCover = false;
    bool dangerous = false;
    WarheadOrientation warheadCollisionTransform = WarheadOrientation::Contact;

    // Run-time state.
    bool detonated = false;
    bool attemptedImpact = false;
    int defaultLayer = 0;
    float startDistance = 0.0f;
    float maxHeight = 0.0f;
    engine::Vector3 target;
    engine::Vector3 position;
    engine::Vector3 startPosition;
    engine::Vector3 velocity;
    float lifeTimeLeftTimer = -1.0f;
    float detectCollisionTimer = -1.0f;
    float arcTimeScalar = 1.0f;
    float flightTime = 0.0f;
    float currentFlightTime = 0.0f;
    float lastOnScreenCheck = 0.0f;
    engine::Ref<engine::Camera> cam;

    // The arc clock's rate for a flight of `flightTime` over `startDistance`: below 1 when the arc's
    // height is capped at `maxArcHeight`, and 1 wherever it cannot be worked out (no distance, no
    // downward gravity, no positive height or scale).
    static float ArcTimeScalar(float speed, float startDistance, float gravityY, float gravityScalar, float maxArcHeight);

private:
    void SetLayer(int layer);
    void HoldBody();

    bool deflected = false;
    bool subscribed = false;
};

}  // namespace zorvik
