/*
 * Turns chicken kills into callouts. OnImpact offers weapon and chain callouts as this chicken's
 * candidate and adds the kill to counters shared by all instances; LateUpdate then lets
 * ResolveFrame settle them. In the frame of a kill the winner only becomes pending, and it is
 * spawned in a later frame without a kill, so a better award can still replace it. One instance at
 * a time owns the shared multi-kill.
 */
#include "enemies/ChickenAwards.h"

#include <algorithm>

#include "combat/Health.h"
#include "combat/WeaponId.h"
#include "core/runtime/ObjectPoolManager.h"
#include "enemies/AwardCandidates.h"
#include "enemies/Enemy.h"
#include "engine/core/Statics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "screens/Callout.h"
#include "screens/CalloutManager.h"

namespace zorvik {

// Shared by all chickens, so a multi-kill can span several of them. These outlive any instance,
// which is why Reset is registered below.
int ChickenAwards::multiKillCount = 0;
engine::Vector3 ChickenAwards::multiKillPositionTally;
int64_t ChickenAwards::lastKillFrame = 0;
double ChickenAwards::lastKillTime = 0.0;
int ChickenAwards::chainedKills = 0;
engine::Ref<ChickenAwards> ChickenAwards::multiKillOwner;

namespace {
const engine::ClassRegistration<ChickenAwards> registration{"ChickenAwards", [](auto& c) {
    c.Field("enemy", &ChickenAwards::enemy)
        .Field("health", &ChickenAwards::health)
        .Field("awardSpawnOffset", &ChickenAwards::awardSpawnOffset);
}};
const engine::Statics::Registration reset{"ChickenAwards", [] { ChickenAwards::Reset(); }};

using award_candidates::Entry;
}  // namespace

void ChickenAwards::Reset() {
    multiKillCount = 0;
    multiKillPositionTally = engine::Vector3::Zero();
    lastKillFrame = 0;
    lastKillTime = 0.0;
    chainedKills = 0;
    multiKillOwner.Reset();
}

engine::GameObject* ChickenAwards::barrelKillCallout() { return CalloutManager::ChickenBarrelKillCallout(); }
engine::GameObject* ChickenAwards::flameGrilledCallout() { return CalloutManager::ChickenFlameCallout(); }
const ChickenAwards::Callouts& ChickenAwards::multiKillCallouts() { return CalloutManager::ChickenMultiKillCallouts(); }
const ChickenAwards::Callouts& ChickenAwards::chainKillCallouts() { return CalloutManager::ChickenChainKillCallouts(); }

void ChickenAwards::Awake() {
    if (Enemy* watched = enemy.Get()) {
        watched->onImpact.Add(this, &ChickenAwards::OnImpact);
        watched->onReset.Add(this, &ChickenAwards::OnReset);
    }
}

void ChickenAwards::OnDestroy() {
    if (Enemy* watched = enemy.Get()) {
        watched->onImpact.Remove(this, &ChickenAwards::OnImpact);
        watched->onReset.Remove(this, &ChickenAwards::OnReset);
    }
}

// Clears only this chicken's own candidates; the shared counters may still belong to kills of
// others.
void ChickenAwards::OnReset() {
    bestAward.Reset();
    bestAwardPending.Reset();
    bestAwardPosition = engine::Vector3::Zero();
    bestAwardPositionPending = engine::Vector3::Zero();
}

void ChickenAwards::OnDisable() {
    // An owner that stops updating would keep the multi-kill, and ResolveFrame drops the
    // candidates of instances that aren't the owner.
    if (multiKillOwner.Get() == this) ResetMultiKillVariables();
}

void ChickenAwards::OnImpact(const ImpactResult& impactResult) {
    if (!impactResult.wasKilled) return;
    const WeaponProjectileInfo& shot = impactResult.impactInfo.weaponProjectileInfo;
    // Runs before lastKillTime is updated below, because the chain is measured from the previous
    // kill. A shot with sprayId -1 leaves the chain count alone but still moves that time.
    if (shot.sprayId != -1) ChainKill();
    if (shot.weaponId == WeaponId::FlameThrower)
        SetBestAward(flameGrilledCallout());
    else if (shot.weaponId == WeaponId::BarrelExplosion)
        SetBestAward(barrelKillCallout());
    ++multiKillCount;
    lastKillFrame = engine::Time::FrameCount();
    lastKillTime = engine::Time::GameTime();
    // The tally is a sum that ResolveFrame divides by multiKillCount, so both must change
    // together: kills at x 2 and x 4 place the callout around x 3.
    multiKillPositionTally = multiKillPositionTally + ChickenPosition();
}

void ChickenAwards::ChainKill() {
    if (engine::Time::GameTime() < lastKillTime + chainSeconds) {
        ++chainedKills;
        // The kill that opens a chain leaves the count at 0, so the next one in time makes it 1
        // and maps to entry 0. Entry clamps the index, so a long chain repeats the last callout.
        if (chainedKills >= firstChainKillThreshold) SetBestAward(Entry(chainKillCallouts(), chainedKills - 1));
    } else {
        chainedKills = 0;
    }
}

bool ChickenAwards::SetBestAward(engine::GameObject* award, const engine::Vector3& position) {
    return award_candidates::Offer(bestAward, bestAwardPosition, award, position);
}

bool ChickenAwards::SetBestAward(engine::GameObject* award) {
    return SetBestAward(award, ChickenPosition() + awardSpawnOffset);
}

void ChickenAwards::SpawnAward(engine::GameObject* award, const engine::Vector3& position) {
    if (award) ObjectPoolManager::InstantiatePooled(award, position, engine::Quaternion::Identity());
}

void ChickenAwards::LateUpdate() { award_candidates::ResolveFrame(*this, multiKillCallouts()); }

// Leaves the chain count and last kill time alone, as a chain may go on after a multi-kill has
// been shown.
void ChickenAwards::ResetMultiKillVariables() {
    multiKillOwner.Reset();
    bestAwardPending.Reset();
    bestAwardPositionPending = engine::Vector3::Zero();
    multiKillCount = 0;
    multiKillPositionTally = engine::Vector3::Zero();
}

engine::Vector3 ChickenAwards::ChickenPosition() const {
    const Enemy* watched = enemy.Get();
    if (!watched) return GetTransform()->GetPosition();
    // The body's position is preferred because physics can carry it away from the enemy's own
    // transform.
    if (const engine::Rigidbody* body = watched->Rigidbody.Get()) return body->GetTransform()->GetPosition();
    return watched->GetTransform()->GetPosition();
}

}  // namespace zorvik
