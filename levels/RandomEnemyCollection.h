#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Enemy;
class Hero;
class StatCounter;

// The alternatives of an enemy template. A pick is weighted by chance tallies that grow by each
// entry's chance every time it is eligible and loses, and drop to zero when it wins, so long
// droughts grow unlikely.
class RandomEnemyCollection : public engine::Behaviour {
public:
    class RandomEnemy {
    public:
        // Whether the entry may be picked for a spawn at that point.
        bool CanSpawn(const Hero* hero, const engine::Vector3& spawnPosition, bool lineOfSight) const;
        float GetChance(const Hero* hero) const;

        engine::Ref<Enemy> enemyTemplate;
        float chance = 1.0f;
        float runNGunChance = 1.0f;
        float minimumMissionCount = 0.0f;
        std::string requiredUnlcok;
        MinMaxValue spawnRange{0.0f, 10000.0f};
        bool requiresLineOfSight = false;

        static std::shared_ptr<StatCounter> missionCounter;
    };

    // The weighted pick; defaultEnemy when no entry is eligible.
    Enemy* GetRandomEnemy(const Hero* heroToAttack, const engine::Vector3& spawnPosition, bool lineOfSight);
    bool Contains(const Enemy* enemyTemplate) const;
    int Count() const;

    // One tally per entry, by the collection's object id: a stable identity for the life of the game.
    static std::map<engine::ObjectId, std::vector<float>> collectionChanceTally;
    static std::vector<int> enemyIndicies;

    engine::Ref<Enemy> defaultEnemy;
    std::vector<RandomEnemy> enemies;
};

}  // namespace zorvik
