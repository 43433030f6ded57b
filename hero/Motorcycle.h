#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "hero/HeroAnimationStates.h"
#include "hero/MotobikeAnimationHelper.h"

namespace engine {
class AnimationClip;
class Animator;
class Collider;
class GameObject;
class Object;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace zorvik {

class EngineAudio;
class Hero;
class HeroMovementStateTrigger;
class SharedParticleEmitter;
class VehicalSpringPhysics;
class Weapon;

// A rideable motorcycle placed in a level. A sequence step puts the hero on it through the bike's own
// movement trigger; the hero shoots with the bike's weapon, his jumps make the bike jump, and a
// later step throws him off over a ramp, after which the bike may crash. The hero's death on the
// bike crashes it; his respawn puts it back under the bike and rides on. Its body is a child of the
// bike object; the body's contacts reach the bike through a MotorcycleCollisionRelay on it.
class Motorcycle : public engine::Behaviour {
public:
    static constexpr int CountedCollisions = 3;
    static constexpr float ExplodingCollisionSpeed = 5.0f;

    void Mount(Hero* newHero, HeroAnimationStates mountState);
    // Ignored with no hero on the bike or while a throw is scheduled.
    void Dismount();
    void ThrowHero();
    void ResetBike();
    bool IsMounted() const { return mounted; }
    Hero* Rider() const;
    // A contact of the bike's body, handed on by its relay.
    void OnBodyCollision(const engine::Collision& collision);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    engine::Event<Hero*> onMountStarted;

    // Scene data.
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Collider> bodyCollider;
    engine::Ref<engine::Animator> animator;
    engine::Ref<HeroMovementStateTrigger> heroMovementTrigger;
    MotorbikeAnimationState mountedAnimation = MotorbikeAnimationState::Wheelie;
    engine::Ref<engine::AnimationClip> heroMountAnimation;
    engine::Ref<engine::AnimationClip> dismountAnimation;
    HeroAnimationStates respawnHeroAnimation = HeroAnimationStates::MotorcycleRide;
    bool crashOnDismount = true;
    engine::Ref<Weapon> mountedWeapon;
    engine::Ref<SharedParticleEmitter> frontEmitter;
    engine::Ref<SharedParticleEmitter> backEmitter;
    engine::Ref<SharedParticleEmitter> idleEmitter;
    bool lockEmittersToGroundHeight = true;
    float emitterGroundHeight = 0.0f;
    engine::Ref<engine::GameObject> crashEffect;
    engine::Ref<engine::GameObject> explosionEffect;
    std::string rideSpecificObjective = "NotSet";
    std::string crashSpecificObjective = "NotSet";
    // A clip or a sound definition.
    engine::Ref<engine::Object> jumpSound;
    engine::Ref<EngineAudio> engineAudio;
    engine::Ref<VehicalSpringPhysics> vehicalSpringPhysics;
    bool explodeOnCollision = true;

    // Runtime.
    bool mounted = false;
    bool dismounting = false;
    int crashCount = 0;

private:
    engine::Task RideRoutine();
    void OnHeroJump();
    void OnHeroDeath();
    void OnHeroRespawn();
    void Subscribe(Hero& rider);
    void Unsubscribe();
    // The crash physics, the animator off and the crash objectives.
    void CrashBody();
    void ParkBody();
    engine::Vector3 BikePosition() const;
    void UpdateDust(SharedParticleEmitter* emitter, bool wanted) const;

    engine::Ref<Hero> hero;
};

// Beside the bike's rigid body: hands the body's contacts to the bike above it.
class MotorcycleCollisionRelay : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<Motorcycle> motorcycle;
};

}  // namespace zorvik
