#pragma once

#include <string>

#include "combat/ImpactInfo.h"
#include "combat/WeaponProjectileInfo.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

class Callout;
class SoundEffectDefinition;

// A shot in flight, on a pooled object made from a template. A launcher takes an instance at the
// muzzle pose and hands it the shot record with Launched; the kind flies in its hooks, hands the
// record to the warhead on arrival and gives itself back with DestroyMe, which runs once per launch.
// Every per-step hook stops as soon as the projectile is destroyed.
class Projectile : public engine::Behaviour {
public:
    Projectile();
    // A copy keeps the tuned fields and starts never launched, unsubscribed and with empty events.
    Projectile(const Projectile& other);

    // Seconds until the projectile reaches its aim point.
    virtual float GetInterceptionTime();
    virtual void OnIntercepted();
    virtual void OnProjectileFixedUpdate();
    virtual void OnProjectileUpdate();
    virtual void OnProjectileLateUpdate();
    virtual void OnProjectileLaunched(WeaponProjectileInfo projectileInfo);
    // Returns a flying projectile to the pool and deactivates its object; an inactive one is left.
    virtual void OnLevelReset();
    virtual void OnPooled();

    // Starts a flight from the current pose with a copy of the record.
    void Launched(WeaponProjectileInfo newProjectileInfo);
    // Ends the flight: back to the pool (still active, on the disabled layer), disabled, both event
    // lists emptied. Later calls do nothing until the next launch.
    void DestroyMe();
    // Shot down or deflected at `position`: callout, sound, the kind's hook, then onIntercepted.
    void Intercepted(const engine::Vector3& position);
    void OnEndOfLevelAutoPool() { DestroyMe(); }
    // 1 at launch, 0 at the aim point, by the distance covered along the launch line.
    float GetTravelToTargetT() const;
    bool IsDestroyed() const { return destroyed; }

    // Whether the ray from `point` along `direction`, as long as it, meets a collision-effect object.
    static bool PreCheckFXCollision(const engine::Vector3& point, const engine::Vector3& direction);
    // Tells every collision-effect object along point + direction (at most ten) that the shot passed,
    // by the message "TriggerFXCollision" with its own copy of the impact record; true when any was.
    static bool CheckFXCollision(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& point,
                                 const engine::Vector3& direction);
    // The tip the continue screen shows after the hero's death: the play mode's own tip in a vehicle
    // or in run-and-gun, else `id`.
    static void SetProTipId(const std::string& id);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    // Scene data.
    engine::Ref<Callout> interceptedCallout;
    engine::Ref<SoundEffectDefinition> interceptedSound;

    WeaponProjectileInfo projectileInfo;
    engine::Event<Projectile&> onIntercepted;
    engine::Event<Projectile&> onDestroy;
    // Working record for kinds that apply a hit themselves; the base never reads it.
    ImpactInfo impactInfo;
    static ImpactInfo fxImpactInfo;
    engine::Vector3 launchPosition;
    engine::Vector3 lastFixedPosition;
    engine::Vector3 fixedPosition;
    // Scene data: a visual child drawn between physics steps, one step behind.
    engine::Ref<engine::Transform> lerpPosition;
    float positionLerpTime = 0.0f;
    bool registered = false;
    bool destroyed = false;

protected:
    // Turns the transform to face along `direction`; a zero direction keeps the heading.
    void SetForward(const engine::Vector3& direction);
};

}  // namespace zorvik
