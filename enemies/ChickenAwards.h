#pragma once

#include <cstdint>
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

// The kill callouts of chickens: flame-grilled, barrel kill, a chain of spray kills less than 2 s
// of game time apart and the multi-kill, resolved like the enemy awards (one candidate per frame,
// pending until a frame passes without a kill, one owner of the multi-kill) on counters of their
// own. No objective events; the combo's end does not break the chain.
class ChickenAwards : public engine::Behaviour {
public:
    using Callouts = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr int firstChainKillThreshold = 1;
    static constexpr double chainSeconds = 2.0;

    void OnImpact(const ImpactResult& impactResult);
    void OnReset();
    void ChainKill();
    // False when refused; true when accepted, even if the older candidate stays.
    bool SetBestAward(engine::GameObject* award, const engine::Vector3& position);
    bool SetBestAward(engine::GameObject* award);
    void SpawnAward(engine::GameObject* award, const engine::Vector3& position);
    void ResetMultiKillVariables();

    // The registry's tables (empty, or none, while no registry exists).
    static engine::GameObject* barrelKillCallout();
    static engine::GameObject* flameGrilledCallout();
    static const Callouts& multiKillCallouts();
    static const Callouts& chainKillCallouts();

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<Enemy> enemy;
    engine::Ref<zorvik::Health> health;
    engine::Vector3 awardSpawnOffset;

    // Runtime.
    engine::Ref<engine::GameObject> bestAward;
    engine::Vector3 bestAwardPosition;
    engine::Ref<engine::GameObject> bestAwardPending;
    engine::Vector3 bestAwardPositionPending;

    static int multiKillCount;
    static engine::Vector3 multiKillPositionTally;
    static int64_t lastKillFrame;
    // Game time of the last chicken kill.
    static double lastKillTime;
    static int chainedKills;
    // Weak, like the enemy awards' owner.
    static engine::Ref<ChickenAwards> multiKillOwner;

    static void Reset();

private:
    engine::Vector3 ChickenPosition() const;
};

}  // namespace zorvik
