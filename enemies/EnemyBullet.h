#pragma once

#include "combat/Projectile.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Renderer;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace zorvik {

class ProxyCurve;

struct ImpactResult;
class Shootable;

// The straight enemy shot: a constant velocity integrated at each physics step toward where the
// hero was, travelling with him; on the travel layer until its collision timer runs out, drawn on
// top for a moment, deflected back toward the camera when the hero shoots it, and, when dangerous,
// tested against the hero near the end of its flight.
class EnemyBullet : public Projectile {
public:
    static constexpr float maxmimumLifetime = 10.0f;

    EnemyBullet() = default;
    EnemyBullet(const EnemyBullet& other);

    // Replaces the base's creation step: an enemy bullet does not hear the level reset.
    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    float GetInterceptionTime() override;
    void OnIntercepted() override;
    void OnProjectileFixedUpdate() override;
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnPooled() override;
    void Detonate();
    // The straight bullet goes back to the pool; kinds that linger after detonating replace it.
    virtual void OnDetonate();
    void Deflect();
    void OnImpact(const ImpactResult& result);
    static int GetTravelLayer();
    void SetRenderDepth(float depthScale);
    void SetRenderDepthOnTop() { SetRenderDepth(0.2f); }

    bool Deflected() const { return deflected; }
    void Deflected(bool value) { deflected = value; }
    engine::Vector3 Velocity() const { return velocity; }

    // Tuned fields.
    float speed = 50.0f;
    float bulletLength = 1.0f;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<zorvik::Shootable> shootable;
    bool deflectable = true;
    engine::Ref<engine::SphereCollider> sphereCollider;
    bool ignoreCover = false;
    bool dangerous = false;
    engine::Ref<engine::Renderer> onTopRenderer;
    // By the distance to the target at launch: the bullet's uniform scale and a factor on its speed.
    engine::Ref<ProxyCurve> enemyBulletScaleAtDistance;
    engine::Ref<ProxyCurve> enemyBulletSpeedScaleAtDistance;

    // Run-time state.
    bool detonated = false;
    bool attemptedImpact = false;
    float instanceSpeed = 50.0f;
    int defaultLayer = 0;
    engine::Vector3 lastPosition;
    engine::Vector3 velocity;
    float renderDepthOnTopTimer = -1.0f;
    float lifeTimeLeftTimer = -1.0f;
    float detectCollisionTimer = -1.0f;
    bool preCheckTrue = false;
    float lastOnScreenCheck = 0.0f;
    engine::Ref<engine::Camera> cam;

protected:
    void RunDangerBulletHitTest(float delta);
    void TimedEvents(float delta);

private:
    void FlightStep(float delta);
    void FaceVelocity();
    void SetLayer(int layer);

    bool deflected = false;
    engine::MaterialPropertyBlock propertyBlock;
};

}  // namespace zorvik
