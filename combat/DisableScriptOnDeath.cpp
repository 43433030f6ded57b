/*
 * Disables the listed components when a Health reports death, skipping entries that no longer
 * resolve. Start subscribes once. Nothing here listens for a reset, so a revived object does not
 * get its components back from this class.
 */
#include "combat/DisableScriptOnDeath.h"

#include "combat/Health.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DisableScriptOnDeath> registration{"DisableScriptOnDeath", [](auto& c) {
    c.Field("health", &DisableScriptOnDeath::health).Field("disableScripts", &DisableScriptOnDeath::disableScripts);
}};
}  // namespace

void DisableScriptOnDeath::Start() {
    if (zorvik::Health* target = health.Get(); target && !subscribed) {
        target->onDeath.Add(this, &DisableScriptOnDeath::OnDeath);
        subscribed = true;
    }
}

void DisableScriptOnDeath::OnDeath() {
    for (const engine::Ref<engine::Behaviour>& script : disableScripts)
        if (engine::Behaviour* live = script.Get()) live->SetEnabled(false);
}

}  // namespace zorvik
