#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/ImpactResult.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace zorvik {

class Enemy;
class Health;
class Projectile;

// Turns an enemy's notable kills into award callouts and objective events. Each frame an enemy
// keeps one best candidate callout, which after the frame becomes its pending callout; a pending
// callout shows up only in the first frame after the last kill, so kills in the same or in
// consecutive frames merge into one multi-kill shown by the instance that owns it. Streak and
// multi-kill counters are static, shared by every enemy; streaks end with the combo.
class EnemyAwards : public engine::Behaviour {
public:
    using Callouts = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr int HEADSHOT_STREAK_START = 2;
    static constexpr int firstChainKillThreshold = 1;

    void OnImpact(const ImpactResult& impactResult);
    void OnReset();
    // False when refused; true when accepted, even if the older candidate stays.
    bool SetBestAward(engine::GameObject* award, const engine::Vector3& position);
    bool SetBestAward(engine::GameObject* award);
    void SpawnAward(engine::GameObject* award, const engine::Vector3& position);
    void ChainKill(const ImpactInfo& impactInfo);
    void QuickDraw();
    void RapidKill();
    void OnEnemyShot(Projectile* projectile);
    void ResetMultiKillVariables();

    static void HatHit(const ImpactResult& impactResult);
    static void CheckHeadshotStreak(const ImpactResult& impactResult);
    static void ResetHeadshotStreak();
    static void ResetStreaks();
    // The end-of-frame headshot check has run this frame, or the streak was reset this frame.
    static bool HeadshotReset();

    // The registry's tables (empty, or none, while no registry exists).
    static engine::GameObject* quickDrawCallout();
    static engine::GameObject* juggleCallout();
    static engine::GameObject* pinnedCallout();
    static const Callouts& multiKillCallouts();
    static const Callouts& powerShotCallouts();
    static const Callouts& chainKillCallouts();
    static const Callouts& headshotStreakCallouts();
    static const Callouts& rapidKillCallouts();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<Enemy> enemy;
    engine::Ref<zorvik::Health> health;
    engine::Vector3 awardSpawnOffset;
    std::string grenadeDeathEvent;

    // Runtime.
    bool multiKillTracked = false;
    bool headShotCounted = false;
    bool pinnedAwarded = false;
    engine::Ref<engine::GameObject> bestAward;
    engine::Vector3 bestAwardPosition;
    engine::Ref<engine::GameObject> bestAwardPending;
    engine::Vector3 bestAwardPositionPending;

    static int multiKillCount;
    static int grenadeMultiKill;
    static int shotgunMultiKill;
    static int quadzookaMultiKill;
    static engine::Vector3 multiKillPositionTally;
    static int64_t lastKillFrame;
    static int chainedKills;
    static int32_t lastKillSprayId;
    static int headshotStreakCount;
    static int32_t lastHeadshotRoundIndex;
    static bool headshotThisFrame;
    // The frame of the last headshot check or streak reset; -1 before any.
    static int64_t headshotResetFrame;
    static bool shotRegistered;
    static int rapidStreak;
    static int lastBulletLaunchedCount;
    // Weak: an owner that went with its scene reads as none, so another instance can claim.
    static engine::Ref<EnemyAwards> multiKillOwner;
    static bool staticsInitialised;

    static void Reset();

private:
    static void InitialiseStatics();
    engine::Vector3 EnemyPosition() const;
    void Offer(const Callouts& table, int index, const engine::Vector3& position);
};

}  // namespace zorvik
