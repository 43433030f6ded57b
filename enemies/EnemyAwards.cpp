/*
 * Listens to one enemy's impacts and turns a notable kill into objective events at once and into a
 * candidate callout for the frame. OnImpact runs the award checks in order, and those that find an
 * award pass it to SetBestAward; Update adds the pinned one. LateUpdate then has the candidates
 * settled and closes the headshot streak. The counters are static, so a kill on one enemy can
 * continue a streak begun on another, while the tracked flags belong to the instance.
 */
#include "enemies/EnemyAwards.h"

#include <algorithm>

#include "combat/Health.h"
#include "combat/WeaponId.h"
#include "core/runtime/ObjectPoolManager.h"
#include "enemies/AwardCandidates.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/core/Statics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "missions/ComboCounter.h"
#include "missions/Objective.h"
#include "screens/Callout.h"
#include "screens/CalloutManager.h"

namespace zorvik {

int EnemyAwards::multiKillCount = 0;
int EnemyAwards::grenadeMultiKill = 0;
int EnemyAwards::shotgunMultiKill = 0;
int EnemyAwards::quadzookaMultiKill = 0;
engine::Vector3 EnemyAwards::multiKillPositionTally;
int64_t EnemyAwards::lastKillFrame = 0;
int EnemyAwards::chainedKills = 0;
int32_t EnemyAwards::lastKillSprayId = -1;
int EnemyAwards::headshotStreakCount = 0;
int32_t EnemyAwards::lastHeadshotRoundIndex = 0;
bool EnemyAwards::headshotThisFrame = false;
int64_t EnemyAwards::headshotResetFrame = -1;
bool EnemyAwards::shotRegistered = false;
int EnemyAwards::rapidStreak = 0;
int EnemyAwards::lastBulletLaunchedCount = 0;
engine::Ref<EnemyAwards> EnemyAwards::multiKillOwner;
bool EnemyAwards::staticsInitialised = false;

namespace {
const engine::ClassRegistration<EnemyAwards> registration{"EnemyAwards", [](auto& c) {
    c.Field("enemy", &EnemyAwards::enemy)
        .Field("health", &EnemyAwards::health)
        .Field("awardSpawnOffset", &EnemyAwards::awardSpawnOffset)
        .Field("grenadeDeathEvent", &EnemyAwards::grenadeDeathEvent);
}};
const engine::Statics::Registration reset{"EnemyAwards", [] { EnemyAwards::Reset(); }};

}  // namespace

// Puts the shared state back to the values of the definitions above. Two of them are -1 because
// they must match nothing: OnImpact skips spray id -1, and no frame count equals -1. Clearing
// staticsInitialised lets the next Awake subscribe ResetStreaks again.
void EnemyAwards::Reset() {
    multiKillCount = grenadeMultiKill = shotgunMultiKill = quadzookaMultiKill = 0;
    multiKillPositionTally = engine::Vector3::Zero();
    lastKillFrame = 0;
    chainedKills = 0;
    lastKillSprayId = -1;
    headshotStreakCount = 0;
    lastHeadshotRoundIndex = 0;
    headshotThisFrame = false;
    headshotResetFrame = -1;
    shotRegistered = false;
    rapidStreak = 0;
    lastBulletLaunchedCount = 0;
    multiKillOwner.Reset();
    staticsInitialised = false;
}

// Called from each Awake, but the flag lets only the first through; without it a combo's end would
// call ResetStreaks once per enemy.
void EnemyAwards::InitialiseStatics() {
    if (staticsInitialised) return;
    staticsInitialised = true;
    ComboCounter::onComboOver.Add(&EnemyAwards::ResetStreaks);
}

// ---- the registry's tables

engine::GameObject* EnemyAwards::quickDrawCallout() { return CalloutManager::QuickDrawCallout(); }
engine::GameObject* EnemyAwards::juggleCallout() { return CalloutManager::JuggleCallout(); }
engine::GameObject* EnemyAwards::pinnedCallout() { return CalloutManager::PinnedCallout(); }
const EnemyAwards::Callouts& EnemyAwards::multiKillCallouts() { return CalloutManager::MultiKillCallouts(); }
const EnemyAwards::Callouts& EnemyAwards::powerShotCallouts() { return CalloutManager::PowerShotCallouts(); }
const EnemyAwards::Callouts& EnemyAwards::chainKillCallouts() { return CalloutManager::ChainKillCallouts(); }
const EnemyAwards::Callouts& EnemyAwards::headshotStreakCallouts() { return CalloutManager::HeadshotStreakCallouts(); }
const EnemyAwards::Callouts& EnemyAwards::rapidKillCallouts() { return CalloutManager::RapidKillCallouts(); }

// ---- life cycle

void EnemyAwards::Awake() {
    InitialiseStatics();
    if (Enemy* watched = enemy.Get()) {
        watched->onImpact.Add(this, &EnemyAwards::OnImpact);
        watched->onReset.Add(this, &EnemyAwards::OnReset);
    }
}

void EnemyAwards::OnDestroy() {
    if (Enemy* watched = enemy.Get()) {
        watched->onImpact.Remove(this, &EnemyAwards::OnImpact);
        watched->onReset.Remove(this, &EnemyAwards::OnReset);
    }
}

void EnemyAwards::OnReset() {
    // Without this the next death of a reused enemy would not count towards a multi-kill.
    multiKillTracked = false;
    pinnedAwarded = false;
    headShotCounted = false;
    bestAward.Reset();
    bestAwardPending.Reset();
    bestAwardPosition = engine::Vector3::Zero();
    bestAwardPositionPending = engine::Vector3::Zero();
}

void EnemyAwards::Update() {
    const Enemy* watched = enemy.Get();
    if (watched && watched->Pinned() && !pinnedAwarded) {
        pinnedAwarded = true;
        SetBestAward(pinnedCallout());
    }
}

void EnemyAwards::OnDisable() {
    // Only the owner closes the multi-kill; otherwise an unrelated enemy being disabled would wipe
    // a tally still in progress.
    if (multiKillOwner.Get() == this) ResetMultiKillVariables();
}

// ---- hits

void EnemyAwards::OnImpact(const ImpactResult& impactResult) {
    Enemy* watched = enemy.Get();
    const ImpactInfo& info = impactResult.impactInfo;
    const WeaponProjectileInfo& shot = info.weaponProjectileInfo;
    if (impactResult.wasKilled) {
        if (shot.impactType == ImpactType::Explosion) Objective::TriggerObjectiveEvent("KillExplosion", 1.0f);
        if (shot.weaponId == WeaponId::BarrelExplosion) Objective::TriggerObjectiveEvent("BarrelKill", 1.0f);
        // Kills without a spray id neither extend nor break the chain.
        if (shot.sprayId != -1) ChainKill(info);
        // Depth 0 earns nothing, so the table starts at depth 1: a hitDepth of 2 reads entry 1.
        if (info.hitDepth >= 1) {
            Objective::TriggerObjectiveEvent("Powershot", 1.0f);
            Offer(powerShotCallouts(), info.hitDepth - 1, info.point);
        }
        QuickDraw();
        RapidKill();
        switch (shot.weaponId) {
            case WeaponId::Grenade:
            case WeaponId::GrenadeLauncher:
            case WeaponId::GrenadeLauncherAutomatic:
            case WeaponId::M4EliteGrenadeLauncher:
                Objective::TriggerObjectiveEvent("KillGrenade", 1.0f);
                if (shot.weaponId == WeaponId::M4EliteGrenadeLauncher)
                    Objective::TriggerObjectiveEvent("KillGrenadeM4Elite", 1.0f);
                if (shot.weaponId == WeaponId::Grenade && !grenadeDeathEvent.empty())
                    Objective::TriggerObjectiveEvent(grenadeDeathEvent, 1.0f);
                break;
            default: break;
        }
    }
    // Runs for head hits that do not kill too, and before the death block below, because that
    // block compares this shot's round with the one stored here.
    if (impactResult.victomType == VictomType::EnemyHead) {
        Objective::TriggerObjectiveEvent("Headshot", 1.0f);
        CheckHeadshotStreak(impactResult);
    }
    // Asks whether the enemy died in this frame, not whether this impact killed it, so other
    // impacts of the same frame are looked at too; multiKillTracked and headShotCounted stop them
    // from counting one death twice.
    const Health* own = health.Get();
    const bool diedThisFrame = own && own->DiedThisFrame();
    if (diedThisFrame && !multiKillTracked) {
        multiKillTracked = true;
        ++multiKillCount;
        lastKillFrame = engine::Time::FrameCount();
        multiKillPositionTally = multiKillPositionTally + EnemyPosition();
        if (shot.weaponId == WeaponId::Grenade) ++grenadeMultiKill;
        if (shot.weaponId == WeaponId::Shotgun) ++shotgunMultiKill;
        if (shot.weaponId == WeaponId::BazookaQuad) ++quadzookaMultiKill;
    }
    if (diedThisFrame) {
        shotRegistered = true;
        if (impactResult.victomType == VictomType::EnemyHead && shot.roundIndex == lastHeadshotRoundIndex) {
            if (info.type == ImpactType::Bullet && !headShotCounted) {
                Objective::TriggerObjectiveEvent("KillHeadshot", 1.0f);
                headShotCounted = true;
                headshotThisFrame = true;
                ++headshotStreakCount;
                // The count has already risen, so the second headshot kill in a row reads entry 0
                // and the third entry 1; the first offers nothing.
                if (headshotStreakCount >= HEADSHOT_STREAK_START)
                    Offer(headshotStreakCallouts(), headshotStreakCount - HEADSHOT_STREAK_START, info.point);
            }
        } else if (impactResult.victomType == VictomType::Hat && info.type == ImpactType::Bullet) {
            // A bullet that takes the hat as the enemy dies does not raise the streak, but marks
            // the frame so that LateUpdate keeps it.
            headshotThisFrame = true;
        }
    }
    if (watched && !watched->TouchedGround() && watched->juggleable && watched->JuggleCount() == 3) {
        Objective::TriggerObjectiveEvent("Juggle", 1.0f);
        SetBestAward(juggleCallout());
    }
}

// Counts kills that share a spray id. The first kill of a spray sets the count to 0; the second
// makes it 1, sends KillChain with 2 and offers entry 0; the third sends 3 and offers entry 1. The
// id is stored last, after the comparison with the previous kill.
void EnemyAwards::ChainKill(const ImpactInfo& impactInfo) {
    const int32_t sprayId = impactInfo.weaponProjectileInfo.sprayId;
    if (sprayId == lastKillSprayId) {
        ++chainedKills;
        if (chainedKills >= firstChainKillThreshold) {
            Objective::TriggerObjectiveEvent("KillChain", static_cast<float>(chainedKills + 1));
            Offer(chainKillCallouts(), chainedKills - 1, impactInfo.point);
        }
    } else {
        chainedKills = 0;
    }
    lastKillSprayId = sprayId;
}

void EnemyAwards::QuickDraw() {
    const Enemy* watched = enemy.Get();
    if (watched && watched->DangerBulletChargingCount >= 1) SetBestAward(quickDrawCallout());
}

// Counts kills made between enemy shots. If the launch count was 7 at the last rapid kill and is
// now 8, the streak restarts at 0. An enemy that has fired earns nothing, and returning before the
// count is noted leaves the old one for the next kill to compare. The streak serves as the index
// before it rises, so the first kill asks for entry 0.
void EnemyAwards::RapidKill() {
    const Enemy* watched = enemy.Get();
    if (!watched || watched->SpawnParameters.ignoreRapidKill) return;
    const int launched = EnemyBulletLauncher::EnemyBulletsLaunched();
    if (lastBulletLaunchedCount != launched) rapidStreak = 0;
    if (watched->ShotCount != 0) return;
    lastBulletLaunchedCount = launched;
    Offer(rapidKillCallouts(), rapidStreak, EnemyPosition() + awardSpawnOffset);
    ++rapidStreak;
}

void EnemyAwards::OnEnemyShot(Projectile* /*projectile*/) { rapidStreak = 0; }

// ---- headshot streak

void EnemyAwards::HatHit(const ImpactResult& impactResult) { CheckHeadshotStreak(impactResult); }

// Keeps the streak while head hits come from the same round or the next one. After round 5, a hit
// by round 5 or 6 continues it, while round 7 resets it. The round is stored after the reset,
// which would otherwise overwrite it with 0.
void EnemyAwards::CheckHeadshotStreak(const ImpactResult& impactResult) {
    const int32_t round = impactResult.impactInfo.weaponProjectileInfo.roundIndex;
    if (round != lastHeadshotRoundIndex && round != lastHeadshotRoundIndex + 1) ResetHeadshotStreak();
    lastHeadshotRoundIndex = round;
}

// Stamps the current frame as well, so LateUpdate skips its own check this frame and a headshot
// counted after the reset stands as the first of a new streak.
void EnemyAwards::ResetHeadshotStreak() {
    headshotStreakCount = 0;
    lastHeadshotRoundIndex = 0;
    headshotResetFrame = engine::Time::FrameCount();
    shotRegistered = false;
    headshotThisFrame = false;
}

void EnemyAwards::ResetStreaks() {
    ResetHeadshotStreak();
    chainedKills = 0;
    rapidStreak = 0;
}

bool EnemyAwards::HeadshotReset() { return headshotResetFrame == engine::Time::FrameCount(); }

// ---- candidates and the after-frame step

bool EnemyAwards::SetBestAward(engine::GameObject* award, const engine::Vector3& position) {
    return award_candidates::Offer(bestAward, bestAwardPosition, award, position);
}

bool EnemyAwards::SetBestAward(engine::GameObject* award) { return SetBestAward(award, EnemyPosition() + awardSpawnOffset); }

void EnemyAwards::SpawnAward(engine::GameObject* award, const engine::Vector3& position) {
    if (award) ObjectPoolManager::InstantiatePooled(award, position, engine::Quaternion::Identity());
}

void EnemyAwards::LateUpdate() {
    award_candidates::ResolveFrame(*this, multiKillCallouts());

    // The first instance to get here in a frame does the check for all; the stamp below makes
    // HeadshotReset true for the others. A kill this frame without a headshot mark ends the
    // streak, and the flags are then cleared for the next frame.
    if (!HeadshotReset() && !headshotThisFrame && shotRegistered) headshotStreakCount = 0;
    headshotResetFrame = engine::Time::FrameCount();
    shotRegistered = false;
    headshotThisFrame = false;
}

// Closes the multi-kill and lets go of its owner. Each weapon tally is tested before it is zeroed,
// and two kills with the same weapon are enough for its event.
void EnemyAwards::ResetMultiKillVariables() {
    multiKillOwner.Reset();
    bestAwardPending.Reset();
    bestAwardPositionPending = engine::Vector3::Zero();
    multiKillCount = 0;
    if (grenadeMultiKill >= 2) Objective::TriggerObjectiveEvent("KillMultiGrenade", 1.0f);
    grenadeMultiKill = 0;
    if (quadzookaMultiKill >= 2) Objective::TriggerObjectiveEvent("KillMultiQuadzooka", 1.0f);
    quadzookaMultiKill = 0;
    if (shotgunMultiKill >= 2) Objective::TriggerObjectiveEvent("KillMultiShotgun", 1.0f);
    shotgunMultiKill = 0;
    multiKillPositionTally = engine::Vector3::Zero();
}

// ---- helpers

engine::Vector3 EnemyAwards::EnemyPosition() const {
    // Prefers the rigidbody's transform, then the enemy's own; without an enemy this object's
    // position stands in.
    const Enemy* watched = enemy.Get();
    if (!watched) return GetTransform()->GetPosition();
    if (const engine::Rigidbody* body = watched->Rigidbody.Get()) return body->GetTransform()->GetPosition();
    return watched->GetTransform()->GetPosition();
}

void EnemyAwards::Offer(const Callouts& table, int index, const engine::Vector3& position) {
    if (engine::GameObject* award = award_candidates::Entry(table, index)) SetBestAward(award, position);
}

}  // namespace zorvik
