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
    projectile->onIntercepted.Add(this, &OnInterceptedStat::OnIntercepted);
}

void OnInterceptedStat::OnDestroy() {
    if (projectile) projectile->onIntercepted.Remove(this, &OnInterceptedStat::OnIntercepted);
}

}  // namespace zorvik
