/*
 * Runs one hostage as a sequence step, from spawn to rescue, death or removal. The start event
 * spawns the hostage and hooks its events; those handlers and the parent sequence's progress lead
 * to Progress, which ends the step at the one configured event. A rescue also starts a task that
 * drops a pickup and reports when it is gone. The flags progressed and rescued block a second end
 * or rescue until a spawn or reset clears them.
 */
#include "levels/SequencedHostage.h"

#include <algorithm>

#include "core/runtime/ObjectPoolManager.h"
#include "enemies/Hostage.h"
#include "enemies/HostagePickups.h"
#include "enemies/Pickup.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/EnumDB.h"
#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Registration.h"
#include "engine/spline/Spline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"

namespace zorvik {

// Shared by all hostage steps, so the armour limit holds for the level and not for one hostage.
int SequencedHostage::levelArmourDropCount = 0;

namespace {
// Keeps the static reset handler from being added again at each rescue.
bool levelResetSubscribed = false;

const engine::ClassRegistration<SequencedHostage> registration{"SequencedHostage", [](auto& c) {
    using P = HostageSpawnParameters;
    // Fields inside the request are reached in two hops: this member pointer first, then one into
    // P.
    constexpr auto request = &SequencedHostage::spawnParameters;
    c.Field("sequenceProgressionEvent", &SequencedHostage::sequenceProgressionEvent)
        .Field("parentObject", &SequencedHostage::parentObject)
        .Field("parentOffsetPosition", &SequencedHostage::parentOffsetPosition)
        .Field("parentOffsetRotation", &SequencedHostage::parentOffsetRotation)
        .Field("pickupSpawnOffset", &SequencedHostage::pickupSpawnOffset)
        .Field("spawnParameters.hostageTemplate", request, &P::hostageTemplate)
        .Field("spawnParameters.faceHero", request, &P::faceHero)
        .Field("spawnParameters.parentOffsetPosition", request, &P::parentOffsetPosition)
        .Field("spawnParameters.parentOffsetRotation", request, &P::parentOffsetRotation)
        .Field("spawnParameters.animationPreview", request, &P::animationPreview)
        .Field("spawnParameters.spawnAnimation", request, &P::spawnAnimation)
        .Field("spawnParameters.idleLoopAnimation", request, &P::idleLoopAnimation)
        .Field("spawnParameters.rescuedAniamtion", request, &P::rescuedAniamtion)
        .Field("spawnParameters.defaultPosition", request, &P::defaultPosition);
}};
using Event = SequencedHostage::ProgressionEvent;
const engine::EnumRegistration<Event> progressionNames{
    "SequencedHostage.ProgressionEvent",
    {{"OnSpawned", Event::OnSpawned},
     {"OnPickupExpiredOrCollectedOrHostageKilled", Event::OnPickupExpiredOrCollectedOrHostageKilled},
     {"OnDisabled", Event::OnDisabled},
     {"OnRescueOrKilled", Event::OnRescueOrKilled},
     {"OnKilled", Event::OnKilled},
     {"OnRescue", Event::OnRescue},
     {"OnPickupExpiredOrCollected", Event::OnPickupExpiredOrCollected}}};
const engine::Statics::Registration reset{"SequencedHostage", [] {
    SequencedHostage::levelArmourDropCount = 0;
    levelResetSubscribed = false;
}};

constexpr float kStartDelay = 0.1f;
constexpr float kMinEndDelay = 0.3f;
constexpr float kDropDelay = 1.0f;
}  // namespace

SequencedHostage::SequencedHostage() {
    // Equal bounds fix the delay at 0.1. The clone constructor does not set it and leaves it to
    // the LevelSequence copy.
    startDelay.SetMinMax(kStartDelay, kStartDelay);
    Subscribe();
}

// The hostage instance and the two flags are not copied, so a clone does not share a hostage with
// its source.
SequencedHostage::SequencedHostage(const SequencedHostage& other)
    : LevelSequence(other),
      sequenceProgressionEvent(other.sequenceProgressionEvent),
      spawnParameters(other.spawnParameters),
      parentObject(other.parentObject),
      parentOffsetPosition(other.parentOffsetPosition),
      parentOffsetRotation(other.parentOffsetRotation),
      pickupSpawnOffset(other.pickupSpawnOffset) {
    Subscribe();
}

void SequencedHostage::Subscribe() {
    onSequenceStart.Add(this, &SequencedHostage::OnSequenceStart);
    onSequenceEnd.Add(this, &SequencedHostage::OnSequenceEnd);
    onSequenceReset.Add(this, &SequencedHostage::OnSequenceReset);
}

void SequencedHostage::SubscribeLevelReset() {
    if (levelResetSubscribed) return;
    levelResetSubscribed = true;
    LevelController::onLevelReset.Add(&SequencedHostage::OnLevelReset);
}

void SequencedHostage::OnLevelReset() { levelArmourDropCount = 0; }

void SequencedHostage::OnSequenceStart(LevelSequence* /*sequence*/) {
    // Lifts both bounds to at least 0.3 and keeps longer ones: 0.1 to 0.5 becomes 0.3 to 0.5,
    // while 1 to 2 stays.
    endDelay.SetMinMax(std::max(kMinEndDelay, endDelay.Min()), std::max(kMinEndDelay, endDelay.Max()));
    Spawn();
}

void SequencedHostage::Spawn() {
    // The former hostage is let go of, not destroyed. Were it still hooked, its death would count
    // as the new one's.
    if (instance) Unhook(true);
    instance = SpawnHostage();
    progressed = false;
    rescued = false;
    Hostage* hostage = instance.Get();
    if (!hostage) {
        // Nothing to wait for: the parent must not be held by a hostage that never came.
        Progress(ProgressionEvent::OnDisabled);
        // Progress has already ended a step that waits for OnDisabled; with any other setting the
        // end is forced here.
        if (!progressed) {
            progressed = true;
            EndSequence();
        }
        return;
    }
    hostage->onKilled.Add(this, &SequencedHostage::OnKilled);
    hostage->onRescued.Add(this, &SequencedHostage::OnRescued);
    hostage->onDestroyed.Add(this, &SequencedHostage::OnInstanceDestroyed);
    if (LevelSequence* parent = ParentSequence()) parent->onSequenceProgressed.Add(this, &SequencedHostage::CheckRescued);
    Progress(ProgressionEvent::OnSpawned);
}

Hostage* SequencedHostage::SpawnHostage() {
    // The placement is rewritten at each spawn, so the step's own offsets replace those held in
    // the request.
    spawnParameters.parentTransform = parentObject ? parentObject.Get() : GetTransform();
    spawnParameters.parentOffsetPosition = parentOffsetPosition;
    spawnParameters.parentOffsetRotation = parentOffsetRotation;
    return Hostage::Spawn(&spawnParameters);
}

// Counts a hostage that is still alive near the end of the sequence as rescued: a ProgressLeft of
// 2 returns, 1 or 0 goes on. The parent's event can arrive after the hostage was rescued, killed
// or removed, hence the other checks.
void SequencedHostage::CheckRescued(LevelSequence* sequence) {
    Hostage* hostage = instance.Get();
    if (rescued || !hostage || !hostage->IsAlive() || !sequence || sequence->ProgressLeft() > 1) return;
    if (hostage->GetTransform()->GetParent() == GetTransform()) hostage->GetTransform()->SetParent(nullptr, true);
    if (LevelSequence* parent = ParentSequence()) parent->onSequenceProgressed.Remove(this, &SequencedHostage::CheckRescued);
    OnRescued();
}

void SequencedHostage::OnRescued() {
    if (rescued) return;
    Hostage* hostage = instance.Get();
    // Unhooking and setting the flag come before Rescue, so a rescue event raised by that call
    // cannot start a second drop. The onDestroyed hook stays.
    Unhook(false);
    rescued = true;
    if (hostage) hostage->Rescue();
    SubscribeLevelReset();
    StartTask(DropPickup());
    Progress(ProgressionEvent::OnRescue);
    Progress(ProgressionEvent::OnRescueOrKilled);
}

engine::Task SequencedHostage::DropPickup() {
    co_await engine::WaitSeconds{kDropDelay};
    const HostageSpawnParameters& request = spawnParameters;
    const Hostage* hostageTemplate = request.hostageTemplate.Get();
    const HostagePickups* pickups = hostageTemplate ? hostageTemplate->hostagePickups.Get() : nullptr;
    const Pickup* drop = nullptr;
    if (pickups && !pickups->bonusPickups.empty()) {
        // The index is used unchecked, so it relies on Range leaving out its upper bound: three
        // pickups give 0, 1 or 2.
        const int index = engine::Random::Range(0, static_cast<int>(pickups->bonusPickups.size()));
        drop = pickups->bonusPickups[static_cast<size_t>(index)].Get();
    } else {
        engine::Log::Error(GetGameObject()->GetName() + ": the hostage template has no bonus pickups to drop",
                           GetGameObject());
    }
    const Hero* hero = Hero::GetHero();
    const HeroArmourController* armour = hero ? hero->ArmourController.Get() : nullptr;
    const GameModeDefinition& mode = GameModeController::GetSelectedGameModeDefinition();
    // Armour replaces the bonus pickup if the hero lacks some and the level limit allows it: with
    // a limit of 2, counts 0 and 1 pass and 2 fails. The roll comes last, so it is made only when
    // the other conditions hold.
    if (pickups && pickups->armourPickup && armour && !armour->FullArmour() &&
        static_cast<float>(levelArmourDropCount) < mode.maxHostageArmourPerLevel &&
        engine::Random::Value() < mode.hostageArmourDropChance) {
        ++levelArmourDropCount;
        drop = pickups->armourPickup.Get();
    }
    // Read after the delay, so the pickup appears where the hostage is by then, or at the step if
    // the hostage is gone.
    const Hostage* hostage = instance.Get();
    const engine::Vector3 at = (hostage ? hostage->GetTransform()->GetPosition() : GetTransform()->GetPosition()) +
                               pickupSpawnOffset;
    // An inactive pickup counts as finished, whether collected or expired. An empty ref skips the
    // wait, and the events below are still reported.
    engine::Ref<Pickup> spawned = ObjectPoolManager::InstantiatePooled(drop, at, engine::Quaternion::Identity());
    while (spawned && spawned->GetGameObject()->ActiveInHierarchy()) co_await engine::NextFrame{};
    Progress(ProgressionEvent::OnPickupExpiredOrCollected);
    Progress(ProgressionEvent::OnPickupExpiredOrCollectedOrHostageKilled);
}

void SequencedHostage::OnKilled() {
    Unhook(false);
    // Detached before Progress can end the step, so the body no longer depends on the parent it
    // was spawned under.
    if (Hostage* hostage = instance.Get()) hostage->GetTransform()->SetParent(nullptr, true);
    Progress(ProgressionEvent::OnKilled);
    Progress(ProgressionEvent::OnRescueOrKilled);
    Progress(ProgressionEvent::OnPickupExpiredOrCollectedOrHostageKilled);
}

void SequencedHostage::OnInstanceDestroyed() {
    if (instance) {
        // Unhook finds the hostage through instance, so the reset has to follow it.
        Unhook(true);
        instance.Reset();
    }
    Progress(ProgressionEvent::OnDisabled);
}

void SequencedHostage::Progress(ProgressionEvent progressionEvent) {
    // The flag is set before EndSequence, so an event raised while ending cannot end the step
    // twice. Listeners hear each event, matching or not: a step set to OnRescue ends there, and
    // the OnRescueOrKilled that follows is only raised.
    if (!progressed && progressionEvent == sequenceProgressionEvent) {
        progressed = true;
        EndSequence();
    }
    onProgress.Raise(progressionEvent);
}

void SequencedHostage::OnSequenceEnd(LevelSequence* /*sequence*/) {
    // Must run before the test below, because it may set rescued and so spare the hostage from
    // removal.
    CheckRescued(this);
    const Hostage* hostage = instance.Get();
    if (hostage && hostage->IsAlive() && !rescued) Despawn();
}

void SequencedHostage::OnSequenceReset(LevelSequence* /*sequence*/) {
    progressed = false;
    rescued = false;
    Despawn();
}

void SequencedHostage::Despawn() {
    Hostage* hostage = instance.Get();
    if (!hostage || !hostage->IsAlive()) return;
    // Unhooked before DestroyMe, so a removal by the step itself is not reported as OnDisabled.
    // The local pointer still reaches the hostage after the reset.
    Unhook(true);
    instance.Reset();
    hostage->DestroyMe();
}

void SequencedHostage::OnDestroy() {
    Despawn();
    // The parent may outlive this step and must not call into it afterwards.
    if (LevelSequence* parent = ParentSequence()) parent->onSequenceProgressed.Remove(this, &SequencedHostage::CheckRescued);
    LevelSequence::OnDestroy();
}

// With all false the onDestroyed hook is kept, so the later removal of a killed or rescued hostage
// still reaches OnInstanceDestroyed. The instance ref itself is left as it is.
void SequencedHostage::Unhook(bool all) {
    Hostage* hostage = instance.Get();
    if (!hostage) return;
    hostage->onKilled.Remove(this, &SequencedHostage::OnKilled);
    hostage->onRescued.Remove(this, &SequencedHostage::OnRescued);
    if (all) hostage->onDestroyed.Remove(this, &SequencedHostage::OnInstanceDestroyed);
}

}  // namespace zorvik
