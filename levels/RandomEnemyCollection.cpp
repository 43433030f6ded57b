/*
 * Picks an enemy template by weighted chance, favouring entries that have gone long without
 * winning. GetRandomEnemy filters the entries through CanSpawn, adds each one's GetChance to its
 * tally, draws over the tallies and zeroes the winner's. The tallies, the index list and the
 * mission counter are static and shared by all collections, and the Statics registration clears
 * them together.
 */
#include "levels/RandomEnemyCollection.h"

#include <algorithm>

#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "enemies/Enemy.h"
#include "engine/core/Statics.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"

namespace zorvik {

std::map<engine::ObjectId, std::vector<float>> RandomEnemyCollection::collectionChanceTally;
// Scratch space for one pick: emptied and refilled by each GetRandomEnemy call, so it carries
// nothing over.
std::vector<int> RandomEnemyCollection::enemyIndicies;
std::shared_ptr<StatCounter> RandomEnemyCollection::RandomEnemy::missionCounter;

namespace {
const engine::ClassRegistration<RandomEnemyCollection> registration{"RandomEnemyCollection", [](auto& c) {
    using E = RandomEnemyCollection::RandomEnemy;
    c.Field("defaultEnemy", &RandomEnemyCollection::defaultEnemy)
        .Records("enemies", &RandomEnemyCollection::enemies, [](auto& r) {
            r.Field("enemyTemplate", &E::enemyTemplate)
                .Field("chance", &E::chance)
                .Field("runNGunChance", &E::runNGunChance)
                .Field("minimumMissionCount", &E::minimumMissionCount)
                .Field("requiredUnlcok", &E::requiredUnlcok)
                .Field("spawnRange", &E::spawnRange)
                .Field("requiresLineOfSight", &E::requiresLineOfSight);
        });
}};
const engine::Statics::Registration reset{"RandomEnemyCollection", [] {
    RandomEnemyCollection::collectionChanceTally.clear();
    RandomEnemyCollection::enemyIndicies.clear();
    RandomEnemyCollection::enemyIndicies.reserve(10);
    RandomEnemyCollection::RandomEnemy::missionCounter.reset();
}};

constexpr float kMinimumChance = 0.0001f;
}  // namespace

bool RandomEnemyCollection::RandomEnemy::CanSpawn(const Hero* hero, const engine::Vector3& spawnPosition,
                                                  bool lineOfSight) const {
    // Screenshot mode admits an entry before any other condition is looked at.
    if (DebugTarloZorvik::ScreenshotMode()) return true;
    if (!hero || !enemyTemplate) return false;
    // Fetched on first need and then kept for every entry until the statics are reset.
    if (!missionCounter) missionCounter = StatCounter::GetStatCounter(StatID::UniqueMissionsCompleted);
    if (minimumMissionCount > static_cast<float>(missionCounter->IntValue())) return false;
    if (!requiredUnlcok.empty() && !UnlockablesManager::IsUnlocked(requiredUnlcok)) return false;
    if (!lineOfSight && requiresLineOfSight) return false;
    const HeroCamera* rig = HeroCamera::Instance();
    const engine::Camera* view = rig ? rig->cameraNode.Get() : nullptr;
    // Without a camera there is no depth to measure, so the range does not limit the spawn.
    if (!view) return true;
    const engine::Vector3 offset = spawnPosition - hero->GetTransform()->GetPosition();
    // The depth runs from the hero along the camera's forward axis: a point 30 ahead and 40 to the
    // side gives 50 * 0.6 = 30, and one behind the hero is negative.
    const float depth = offset.Magnitude() * engine::Vector3::Dot(view->GetTransform()->Forward(), offset.Normalized());
    const float t = spawnRange.GetT(depth);
    // Both ends are excluded: a t of exactly 0 or 1 rejects the entry.
    return t > 0.0f && t < 1.0f;
}

float RandomEnemyCollection::RandomEnemy::GetChance(const Hero* hero) const {
    if (DebugTarloZorvik::ScreenshotMode()) return 1.0f;
    // Outside cover the chance is scaled: 2 with a runNGunChance of 0.5 counts as 1. Without a
    // hero it stays unscaled.
    if (hero && hero->GamePlayState() != HeroGamePlayState::Cover) return chance * runNGunChance;
    return chance;
}

// With chances 1 and 3 the first pick draws over tallies 1 and 3. If the second entry wins, its
// tally drops to 0, and the next pick draws over 2 and 3, which lifts the first entry from 1 in 4
// to 2 in 5.
Enemy* RandomEnemyCollection::GetRandomEnemy(const Hero* heroToAttack, const engine::Vector3& spawnPosition,
                                             bool lineOfSight) {
    // The first use of an id creates an empty list, which the resize then fills with zeros.
    std::vector<float>& tally = collectionChanceTally[GetInstanceId()];
    // A list made when the collection had another number of entries is brought to the current count.
    if (tally.size() != enemies.size()) tally.resize(enemies.size(), 0.0f);

    enemyIndicies.clear();
    float sum = 0.0f;
    for (size_t i = 0; i < enemies.size(); ++i) {
        const RandomEnemy& entry = enemies[i];
        if (!entry.CanSpawn(heroToAttack, spawnPosition, lineOfSight)) continue;
        const float entryChance = entry.GetChance(heroToAttack);
        // A skipped entry keeps its earlier tally but neither grows nor takes part in this draw.
        if (entryChance < kMinimumChance) continue;
        tally[i] += entryChance;
        enemyIndicies.push_back(static_cast<int>(i));
        sum += tally[i];
    }

    const float threshold = sum * engine::Random::Value();
    float running = 0.0f;
    for (const int i : enemyIndicies) {
        running += tally[static_cast<size_t>(i)];
        // The running total repeats the additions that made sum, in the same order, so the last
        // eligible entry ends exactly on it.
        if (running >= threshold) {
            tally[static_cast<size_t>(i)] = 0.0f;
            return enemies[static_cast<size_t>(i)].enemyTemplate.Get();
        }
    }
    return defaultEnemy.Get();
}

// The default enemy is not considered, and a null template matches nothing, since entries without
// one are skipped.
bool RandomEnemyCollection::Contains(const Enemy* enemyTemplate) const {
    for (const RandomEnemy& entry : enemies)
        if (entry.enemyTemplate && entry.enemyTemplate.Get() == enemyTemplate) return true;
    return false;
}

// Entries are values here: the ones that count are those with a template to spawn.
int RandomEnemyCollection::Count() const {
    return static_cast<int>(std::count_if(enemies.begin(), enemies.end(),
                                          [](const RandomEnemy& entry) { return static_cast<bool>(entry.enemyTemplate); }));
}

}  // namespace zorvik
