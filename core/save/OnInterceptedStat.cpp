/*
 * Adds one to the counter for statId at each interception the watched Projectile reports, flight
 * after flight. Awake subscribes first, the projectile's destroy event clears the flag, and Update
 * subscribes again once the projectile is live.
 */
#include "core/save/OnInterceptedStat.h"

#include "combat/Projectile.h"
#include "core/save/StatCounter.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<OnInterceptedStat> registration{"OnInterceptedStat"};
}  // namespace

void OnInterceptedStat::OnIntercepted(Projectile& /*intercepted*/) {
    if (counter) counter->Increment();
}

void OnInterceptedStat::Awake() {
    if (!projectile) {
        engine::Log::Warning("OnInterceptedStat has no Projectile set; looking for one on its own object", this);
        projectile = GetComponent<Projectile>();
    }
    counter = StatCounter::GetStatCounter(statId);
    if (!projectile) {
        engine::Log::Warning("OnInterceptedStat found no Projectile on its own object and counts nothing", this);
        return;
    }
    Subscribe();
}

// The retry that picks up a relaunched projectile; while the flag is set the call returns at once.
void OnInterceptedStat::Update() { Subscribe(); }

// Once per flight: between a return to the pool and the next launch there is nothing to hear.
void OnInterceptedStat::Subscribe() {
    Projectile* watched = projectile.Get();
    // Without the flag, Update would add the handler again on each call and one interception would
    // count several times.
    if (subscribed || !watched || watched->IsDestroyed()) return;
    watched->onIntercepted.Add(this, &OnInterceptedStat::OnIntercepted);
    watched->onDestroy.Add(this, &OnInterceptedStat::OnProjectileDestroyed);
    subscribed = true;
}

// The projectile empties both lists right after this.
void OnInterceptedStat::OnProjectileDestroyed(Projectile& /*destroyed*/) { subscribed = false; }

void OnInterceptedStat::OnDestroy() {
    Projectile* watched = projectile.Get();
    // A clear flag means that no handler of this component is left to remove.
    if (!watched || !subscribed) return;
    watched->onIntercepted.Remove(this, &OnInterceptedStat::OnIntercepted);
    watched->onDestroy.Remove(this, &OnInterceptedStat::OnProjectileDestroyed);
}

}  // namespace zorvik
