#pragma once

#include <map>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "combat/WeaponId.h"
#include "engine/scene/Ref.h"
#include "hero/HeroAnimationStates.h"
#include "hero/HeroAttachPointId.h"
#include "hero/HeroGamePlayState.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace zorvik {

class HeroArmourController;
class HeroAudioController;
class HeroAvatar;
class RendererExtra;

// The player character. For now its look-up, its liveness and its play mode.
class Hero : public engine::Behaviour {
public:
    // The hero of the loaded scenes, cached; none when there is none.
    static Hero* GetHero();

    void Awake() override;

    // The armour controller's alive flag; false without one.
    bool IsAlive() const;
    // What the hero is carried by; none frees it.
    void SetAttachPoint(engine::Transform* attachPoint);
    void OverrideSpeed(bool overrideSpeed, float speed);
    // Takes the look's animation controller; the look is kept for the parts that fit to it.
    void SetHeroAvatar(HeroAvatar* newAvatar);
    HeroAvatar* CurrentAvatar() const;
    static constexpr float RespawnTime = 1.0f;
    // The killing hit or a death volume; a death already playing is left alone.
    void PlayDeathAnimation();
    void RestoreTimeScale();
    void Death();
    void Hurt();
    void Revive();
    // Around a checkpoint's revive: the respawn starts, then the hero is back in play.
    void RespawnStarted();
    void Respawn();
    void RespawnFinished();
    HeroGamePlayState GamePlayState() const { return gamePlayState; }
    void GamePlayState(HeroGamePlayState value) { gamePlayState = value; }
    // The id of the weapon in the hero's hands.
    WeaponId ActiveWeaponId() const { return activeWeaponId; }
    void ActiveWeaponId(WeaponId value) { activeWeaponId = value; }
    bool IsRidingVehicle() const { return isRidingVehicle; }
    void IsRidingVehicle(bool value) { isRidingVehicle = value; }

    // The hero's position with its height raised to the last grounded aim height when that is
    // higher: where enemies aim and turn.
    engine::Vector3 EnemyAimPosition() const;
    // Enemies do not attack a sneaking hero.
    bool Sneaking() const { return sneaking; }
    void Sneaking(bool value) { sneaking = value; }

    // The named bone of the current model; the hero's own transform when the model lacks it.
    engine::Transform* GetAttachPoint(HeroAttachPointId id);
    void ResetHeroAvatar();
    bool IsInvulnerable() const;

    engine::Event<int> onFootstep;
    engine::Event<> onJump;
    engine::Event<> onGrenadeThrow;
    engine::Event<> onRoll;
    engine::Event<> onDeath;
    engine::Event<> onRespawn;
    engine::Event<> onRevive;
    engine::Event<> onDryFire;
    engine::Event<> onHurt;
    engine::Event<HeroAnimationStates> onTriggerAnimationState;
    engine::Event<> onLedgeLanding;
    engine::Event<> onGrenadeActivated;
    engine::Event<> onGrenadeProximity;

    engine::Ref<HeroArmourController> ArmourController;
    engine::Ref<engine::Transform> aimOrigin;
    engine::Ref<RendererExtra> rendererExtra;
    engine::Ref<HeroAudioController> heroAudio;
    engine::Ref<HeroAvatar> defaultHeroAvatar;
    engine::Ref<engine::SkinnedMeshRenderer> bodyRenderer;
    engine::Ref<engine::GameObject> hurtEffect;
    engine::Ref<engine::GameObject> bloodEffect;
    engine::Ref<engine::GameObject> bloodInstance;
    bool DeathTrigger = false;
    bool IsReviving = false;
    float InvulnerableEndTime = 0.0f;
    int deathCounter = 0;
    std::map<HeroAttachPointId, engine::Ref<engine::Transform>> heroAttachPoints;
    float lastGroundedAimHeight = 0.0f;
    engine::Ref<engine::Transform> attachPoint;
    bool speedOverridden = false;
    float overrideSpeed = 0.0f;
    int respawnCount = 0;

    static engine::Ref<Hero> heroInstance;

private:
    HeroGamePlayState gamePlayState = HeroGamePlayState::Cover;
    bool sneaking = false;
    WeaponId activeWeaponId = WeaponId::None;
    bool isRidingVehicle = false;
    engine::Ref<HeroAvatar> currentAvatar;
};

}  // namespace zorvik
