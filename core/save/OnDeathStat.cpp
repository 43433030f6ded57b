/*
 * Adds one to the counter for statId at each death the watched Health reports. Awake falls back to
 * a Health on its own object when none is set, then binds the handler; OnDestroy unbinds it.
 */
#include "core/save/OnDeathStat.h"

#include "combat/Health.h"
#include "core/save/StatCounter.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<OnDeathStat> registration{"OnDeathStat"};
}  // namespace

void OnDeathStat::OnDeath() {
    if (counter) counter->Increment();
}

void OnDeathStat::Awake() {
    if (!health) {
        engine::Log::Warning("OnDeathStat has no Health set; looking for GetComponent<Health> on its own object", this);
        health = GetComponent<Health>();
    }
    // Fetched before the handler is added, so a death reported right after finds it.
    counter = StatCounter::GetStatCounter(statId);
    if (!health) {
        engine::Log::Warning("OnDeathStat found no Health on its own object and counts nothing", this);
        return;
    }
    health->onDeath.Add(this, &OnDeathStat::OnDeath);
}

void OnDeathStat::OnDestroy() {
    if (health) health->onDeath.Remove(this, &OnDeathStat::OnDeath);
}

}  // namespace zorvik
