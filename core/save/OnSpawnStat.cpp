/*
 * Adds one to the counter for statId at each spawn of the watched Enemy, Hostage or both. Awake
 * searches its own object when neither is set, and OnDestroy removes what Awake added.
 */
#include "core/save/OnSpawnStat.h"

#include "core/save/StatCounter.h"
#include "enemies/Enemy.h"
#include "enemies/Hostage.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<OnSpawnStat> registration{"OnSpawnStat"};
}  // namespace

void OnSpawnStat::OnSpawn() {
    if (counter) counter->Increment();
}

void OnSpawnStat::Awake() {
    if (!enemy && !hostage) {
        engine::Log::Warning("OnSpawnStat has no Enemy set; looking for one on its own object", this);
        enemy = GetComponent<Enemy>();
    }
    if (enemy) enemy->onSpawn.Add(this, &OnSpawnStat::OnSpawn);
    // Reached with both empty only after the Enemy search failed, so a found Enemy ends the
    // search, while a Hostage set beside an Enemy is still watched below.
    if (!enemy && !hostage) {
        engine::Log::Warning("OnSpawnStat has no Hostage set; looking for one on its own object", this);
        hostage = GetComponent<Hostage>();
    }
    if (hostage) hostage->onSpawn.Add(this, &OnSpawnStat::OnSpawn);
    if (!enemy && !hostage) engine::Log::Warning("OnSpawnStat found nothing to watch and counts nothing", this);
    counter = StatCounter::GetStatCounter(statId);
}

void OnSpawnStat::OnDestroy() {
    if (enemy) enemy->onSpawn.Remove(this, &OnSpawnStat::OnSpawn);
    if (hostage) hostage->onSpawn.Remove(this, &OnSpawnStat::OnSpawn);
}

}  // namespace zorvik
