/*
 * Applies an authored movement setup to the hero when a volume fires, remembers the last eligible
 * volume as the checkpoint, and replays it to bring him back. Trigger does the applying for a
 * first pass, a resume and a respawn alike. TriggerCheckpoint places the hero, clears the
 * checkpoint's used-up mark and fires it; it then either finishes at once or starts HeroRevive,
 * which plays the revive state, waits, and calls FinishRespawn. The checkpoint and its triggerable
 * flag are static, so they are shared by all instances and cleared through Statics.
 */
#include "levels/HeroMovementStateTrigger.h"

#include "core/runtime/LayerManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"

namespace zorvik {

engine::Ref<HeroMovementStateTrigger> HeroMovementStateTrigger::checkpoint;
bool HeroMovementStateTrigger::wasTriggerableAtCheckpoint = false;

namespace {
const engine::ClassRegistration<HeroMovementStateTrigger> registration{
    "HeroMovementStateTrigger", [](auto& c) {
        using T = HeroMovementStateTrigger;
        // Trigger schedules this method through Invoke with the same string, so the two spellings
        // must stay equal.
        c.Method("AutoFollowOn", &T::AutoFollowOn)
            .Field("triggerState", &T::triggerState)
            .Field("followOnState", &T::followOnState)
            .Field("overrideReviveState", &T::overrideReviveState)
            .Field("followSpline", &T::followSpline)
            .Field("optionalAttachNode", &T::optionalAttachNode)
            .Field("mirrorHero", &T::mirrorHero)
            .Field("autoFollowOn", &T::autoFollowOn)
            .Field("autoFollowTime", &T::autoFollowTime)
            .Field("disableCheckpoint", &T::disableCheckpoint)
            .Field("reviveAtDeathPosition", &T::reviveAtDeathPosition)
            .Field("canBeExhusted", &T::canBeExhusted)
            .Field("targetingPrediction", &T::targetingPrediction)
            .Field("ignoreZeroVeloctiy", &T::ignoreZeroVeloctiy)
            .Field("nonInteractable", &T::nonInteractable)
            .Field("disableJump", &T::disableJump)
            .Field("disableDodge", &T::disableDodge)
            .Field("attachOffsetScalar", &T::attachOffsetScalar)
            .Field("animationStartTimeNormalised", &T::animationStartTimeNormalised)
            .Field("crossfade", &T::crossfade)
            .Field("overrideSpeed", &T::overrideSpeed)
            .Field("speed", &T::speed);
    }};
const engine::Statics::Registration reset{"HeroMovementStateTrigger", [] { HeroMovementStateTrigger::Reset(); }};
const engine::EnumRegistration<HeroAnimationStates> stateNames{
    "HeroAnimationStates",
    {{"None", HeroAnimationStates::None},
     {"Run", HeroAnimationStates::Run},
     {"Jump", HeroAnimationStates::Jump},
     {"Roll", HeroAnimationStates::Roll},
     {"RunNewWeapon", HeroAnimationStates::RunNewWeapon},
     {"RunReload", HeroAnimationStates::RunReload},
     {"CoverStand", HeroAnimationStates::CoverStand},
     {"CoverReload", HeroAnimationStates::CoverReload},
     {"CoverNewWeapon", HeroAnimationStates::CoverNewWeapon},
     {"CoverBored", HeroAnimationStates::CoverBored},
     {"GrenadeReady", HeroAnimationStates::GrenadeReady},
     {"GrenadeThrow", HeroAnimationStates::GrenadeThrow},
     {"Hang", HeroAnimationStates::Hang},
     {"Climb", HeroAnimationStates::Climb},
     {"IdleStand", HeroAnimationStates::IdleStand},
     {"IdleReload", HeroAnimationStates::IdleReload},
     {"Fall", HeroAnimationStates::Fall},
     {"Death", HeroAnimationStates::Death},
     {"MotorcycleMount", HeroAnimationStates::MotorcycleMount},
     {"MotorcycleDismount", HeroAnimationStates::MotorcycleDismount},
     {"Recoil", HeroAnimationStates::Recoil},
     {"CoverSneak", HeroAnimationStates::CoverSneak},
     {"Slide", HeroAnimationStates::Slide},
     {"MotorcycleRide", HeroAnimationStates::MotorcycleRide},
     {"LadderClimb", HeroAnimationStates::LadderClimb},
     {"TallySequence", HeroAnimationStates::TallySequence},
     {"TallySequenceShort", HeroAnimationStates::TallySequenceShort},
     {"CoverStandKinematic", HeroAnimationStates::CoverStandKinematic},
     {"CoverIdle", HeroAnimationStates::CoverIdle},
     {"HangFromChopper", HeroAnimationStates::HangFromChopper},
     {"JetSkiMount", HeroAnimationStates::JetSkiMount},
     {"Podium", HeroAnimationStates::Podium},
     {"TurretRide", HeroAnimationStates::TurretRide},
     {"ZeroG", HeroAnimationStates::ZeroG},
     {"ZeroGCover", HeroAnimationStates::ZeroGCover},
     {"ZeroGTransition", HeroAnimationStates::ZeroGTransition},
     {"ZeroGLanding", HeroAnimationStates::ZeroGLanding},
     {"Revive", HeroAnimationStates::Revive},
     {"JetPackFly", HeroAnimationStates::JetPackFly},
     {"JetPackCrash", HeroAnimationStates::JetPackCrash},
     {"MoonEscape", HeroAnimationStates::MoonEscape},
     {"IdleStandKinematic", HeroAnimationStates::IdleStandKinematic},
     {"DiveRoll", HeroAnimationStates::DiveRoll},
     {"LoungeChair", HeroAnimationStates::LoungeChair},
     {"VehicleDeath", HeroAnimationStates::VehicleDeath},
     {"MoonCrashRecovery", HeroAnimationStates::MoonCrashRecovery},
     {"Reload", HeroAnimationStates::Reload},
     {"WeaponIdle", HeroAnimationStates::WeaponIdle},
     {"Aim", HeroAnimationStates::Aim},
     {"FallDeath", HeroAnimationStates::FallDeath},
     {"JetPackCrashLanding", HeroAnimationStates::JetPackCrashLanding},
     {"JeepMount", HeroAnimationStates::JeepMount},
     {"JeepDrive", HeroAnimationStates::JeepDrive}}};

constexpr float kCrossFade = 0.2f;
// The ray starts 0.75 above the attach point and is 10 long, so it finds ground down to 9.25 below
// that point.
constexpr float kGroundProbeHeight = 0.75f;
constexpr float kGroundProbeLength = 10.0f;
// Seconds HeroRevive still waits between reviving the armour and calling FinishRespawn.
constexpr float kReviveFreeTime = 0.5f;
}  // namespace

void HeroMovementStateTrigger::Reset() {
    checkpoint.Reset();
    wasTriggerableAtCheckpoint = false;
}

HeroMovementStateTrigger::HeroMovementStateTrigger() { Subscribe(); }

HeroMovementStateTrigger::HeroMovementStateTrigger(const HeroMovementStateTrigger& other)
    : HeroEnvironmentTrigger(other),
      triggerState(other.triggerState),
      followOnState(other.followOnState),
      overrideReviveState(other.overrideReviveState),
      followSpline(other.followSpline),
      optionalAttachNode(other.optionalAttachNode),
      mirrorHero(other.mirrorHero),
      autoFollowOn(other.autoFollowOn),
      autoFollowTime(other.autoFollowTime),
      disableCheckpoint(other.disableCheckpoint),
      reviveAtDeathPosition(other.reviveAtDeathPosition),
      canBeExhusted(other.canBeExhusted),
      targetingPrediction(other.targetingPrediction),
      ignoreZeroVeloctiy(other.ignoreZeroVeloctiy),
      nonInteractable(other.nonInteractable),
      disableJump(other.disableJump),
      disableDodge(other.disableDodge),
      attachOffsetScalar(other.attachOffsetScalar),
      animationStartTimeNormalised(other.animationStartTimeNormalised),
      crossfade(other.crossfade),
      overrideSpeed(other.overrideSpeed),
      speed(other.speed) {
    Subscribe();
}

void HeroMovementStateTrigger::Subscribe() {
    onTrigger.Add(this, &HeroMovementStateTrigger::Trigger);
    onResume.Add(this, &HeroMovementStateTrigger::Trigger);
}

void HeroMovementStateTrigger::Awake() { Initialise(); }

engine::Transform* HeroMovementStateTrigger::AttachTransform() const {
    engine::Transform* node = optionalAttachNode.Get();
    return node ? node : GetTransform();
}

void HeroMovementStateTrigger::Trigger(Hero* hero) {
    if (!hero) return;
    // The mark blocks checkpoints alone; a volume that sets no state, or has its checkpoint
    // disabled, fires again each time. The respawn code clears the mark first, or this line would
    // swallow its replay.
    if (IsCheckpoint() && exhusted) return;
    if (canBeExhusted) exhusted = true;
    if (triggerState != HeroAnimationStates::None) {
        hero->TriggerAnimationState(triggerState, animationStartTimeNormalised, crossfade ? kCrossFade : 0.0f);
        if (!disableCheckpoint) {
            checkpoint = this;
            // Read after the state change above, so it records the hero as the new state leaves
            // him. HeroRevive hands this value back to him.
            wasTriggerableAtCheckpoint = hero->IsTriggerable();
        }
    }
    if (followOnState != HeroAnimationStates::None) {
        if (autoFollowOn) {
            // Cleared on each firing and set by AutoFollowOn once autoFollowTime has passed, so
            // FinishRespawn can tell whether the follow-on has already happened.
            followedOn = false;
            Invoke("AutoFollowOn", autoFollowTime);
        } else {
            hero->SetFollowOnAnimationState(followOnState);
        }
    }
    // From here on each setting is written even if the volume changes no state, defaults included.
    // A volume therefore replaces what the previous one left: with disableJump false it turns off
    // an earlier volume's true.
    hero->SetAttachPoint(AttachTransform());
    hero->SetFollowSpline(followSpline.Get());
    hero->Mirror(mirrorHero);
    hero->TargetPrediction = targetingPrediction;
    hero->IgnoreZeroVelocity = ignoreZeroVeloctiy;
    hero->OverrideSpeed(overrideSpeed, speed);
    hero->NonInteractable = nonInteractable;
    hero->DisableJump = disableJump;
    hero->DisableDodge = disableDodge;
    hero->AttachOffsetTriggerScalar = attachOffsetScalar;
}

// Runs later from the Invoke timer, so it looks the hero up afresh instead of relying on the one
// passed to Trigger. The follow-on counts as reached even if there is no hero by then.
void HeroMovementStateTrigger::AutoFollowOn() {
    followedOn = true;
    if (Hero* hero = Hero::GetHero()) hero->TriggerAnimationState(followOnState, 0.0f, kCrossFade);
}

// Takes only the height from the ground hit and keeps the attach point's x and z: an attach point
// at (4, 2, 0) above ground at height 0.5 gives (4, 0.5, 0).
engine::Vector3 HeroMovementStateTrigger::GetGroundPosition() const {
    const engine::Vector3 p = AttachTransform()->GetPosition();
    // The hits land in a shared buffer of which only the first count entries belong to this cast,
    // so they must be used before another cast is made.
    const int count = PhysicsNoAllocHelper::RaycastAll(p + engine::Vector3::Up() * kGroundProbeHeight,
                                                       engine::Vector3::Down(), kGroundProbeLength,
                                                       LayerManager::GetGroundLayerMask());
    const Hero* hero = Hero::GetHero();
    const engine::GameObject* heroObject = hero ? hero->GetGameObject() : nullptr;
    const engine::RaycastHit* nearest = nullptr;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = PhysicsNoAllocHelper::raycastResults[static_cast<size_t>(i)];
        // Trigger volumes, such as a checkpoint's own, and the hero's collider are not ground;
        // counting them would leave him standing on a volume or on himself.
        if (!hit.collider || hit.collider->IsTrigger() || hit.collider->GetGameObject() == heroObject) continue;
        // The nearest hit is searched for, so the order of the results does not matter.
        if (!nearest || hit.distance < nearest->distance) nearest = &hit;
    }
    return nearest ? engine::Vector3(p.x, nearest->point.y, p.z) : p;
}

void HeroMovementStateTrigger::TriggerCheckpoint(const bool wasAlive) {
    HeroMovementStateTrigger* point = checkpoint.Get();
    Hero* hero = Hero::GetHero();
    if (!point || !hero) return;
    // Read before RespawnStarted, so the placing below rests on how he died, whatever that call
    // changes.
    const bool deathVolume = hero->DeathTrigger;
    hero->RespawnStarted();
    // A death volume sends him back to the checkpoint in every case. Otherwise he stays where he
    // died if the checkpoint asks for that or if he is in the RunNGun state.
    if (deathVolume || (!point->reviveAtDeathPosition && hero->GamePlayState() != HeroGamePlayState::RunNGun)) {
        hero->GetTransform()->SetPosition(point->GetGroundPosition());
        // Brings physics up to date with the new position before the checkpoint fires, instead of
        // leaving it at the old place until the next physics step.
        engine::Physics::SyncTransforms();
    }
    HeroCamera::CutToTargetSettings();
    // Must come before Trigger, which returns at once for a checkpoint that is used up.
    point->exhusted = false;
    point->Trigger(hero);
    if (wasAlive) FinishRespawn(hero);
    else point->StartTask(HeroRevive(engine::Ref<Hero>(hero)));
}

engine::Task HeroMovementStateTrigger::CountDown(float seconds) {
    // A zero or negative time finishes without waiting, so the revive goes straight on to its next
    // step.
    if (seconds > 0.0f) co_await engine::WaitSeconds{seconds};
}

// The hero is held by Ref and tested again after each wait, because he can be destroyed in
// between; the task then ends without finishing the respawn. The checkpoint is read here for its
// revive state and again in FinishRespawn, so a change during the waits counts there.
engine::Task HeroMovementStateTrigger::HeroRevive(const engine::Ref<Hero> hero) {
    if (!hero) co_return;
    const HeroMovementStateTrigger* point = checkpoint.Get();
    const HeroAnimationStates reviveState = point && point->overrideReviveState != HeroAnimationStates::None
                                                ? point->overrideReviveState
                                                : HeroAnimationStates::Revive;
    hero->TriggerAnimationState(reviveState, 0.0f, kCrossFade);
    hero->IsTriggerable(wasTriggerableAtCheckpoint);
    co_await CountDown(Hero::RespawnTime);
    if (!hero) co_return;
    if (HeroArmourController* armour = hero->ArmourController.Get()) armour->Revive();
    co_await CountDown(kReviveFreeTime);
    if (!hero) co_return;
    FinishRespawn(hero.Get());
}

// If the automatic follow-on has already happened, the hero goes on in that state; otherwise the
// checkpoint fires again and its own state takes over from the revive. For example, with
// autoFollowTime 3 and a revive lasting 4 seconds, AutoFollowOn has run by now and the first
// branch is taken; with a revive of 2 seconds it is the second. RespawnFinished is called in both
// cases, and also without a checkpoint.
void HeroMovementStateTrigger::FinishRespawn(Hero* hero) {
    if (!hero) return;
    if (HeroMovementStateTrigger* point = checkpoint.Get()) {
        if (point->followOnState != HeroAnimationStates::None && point->followedOn) {
            hero->TriggerAnimationState(point->followOnState, 0.0f, kCrossFade);
        } else {
            point->exhusted = false;
            point->Trigger(hero);
        }
    }
    hero->RespawnFinished();
}

}  // namespace zorvik
