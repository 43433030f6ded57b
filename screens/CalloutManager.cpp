/*
 * Gives static access to the callout templates of the current manager and fills the pools for
 * those listed in preAllocate. Awake registers the manager and OnDestroy withdraws it. Outside
 * that span the list accessors return a shared empty list and the single ones null, so callers can
 * loop over a list unchecked but must test a single template.
 */
#include "screens/CalloutManager.h"

#include "core/runtime/ObjectPoolManager.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

CalloutManager* CalloutManager::instance = nullptr;

namespace {
const engine::ClassRegistration<CalloutManager> registration{"CalloutManager"};
const engine::Statics::Registration reset{"CalloutManager", [] { CalloutManager::instance = nullptr; }};

// The accessors return references, so the empty list has to outlive the call.
const CalloutManager::Templates& None() {
    static const CalloutManager::Templates empty;
    return empty;
}
}  // namespace

void CalloutManager::Awake() {
    // The manager that wakes last is the one the accessors use.
    instance = this;
    for (const auto& callout : preAllocate) {
        // Each listed template asks for 3 instances, so four templates ask for 12.
        if (callout) ObjectPoolManager::PreAllocatePool(callout.Get(), preAllocateCount, false);
    }
}

void CalloutManager::OnDestroy() {
    // Leaves the entry alone when another manager has taken over.
    if (instance == this) instance = nullptr;
}

// The reference points into the manager's own list, so it must not be kept beyond the manager's
// life.
const CalloutManager::Templates& CalloutManager::MultiKillCallouts() { return instance ? instance->multiKill : None(); }
const CalloutManager::Templates& CalloutManager::HeadshotStreakCallouts() {
    return instance ? instance->headshotStreak : None();
}
const CalloutManager::Templates& CalloutManager::PowerShotCallouts() { return instance ? instance->powerShot : None(); }
const CalloutManager::Templates& CalloutManager::ChainKillCallouts() { return instance ? instance->chainKill : None(); }
const CalloutManager::Templates& CalloutManager::RapidKillCallouts() { return instance ? instance->rapidKill : None(); }
// Null also when a manager exists but its slot was left empty.
engine::GameObject* CalloutManager::QuickDrawCallout() { return instance ? instance->quickDraw.Get() : nullptr; }
engine::GameObject* CalloutManager::JuggleCallout() { return instance ? instance->juggle.Get() : nullptr; }
engine::GameObject* CalloutManager::PinnedCallout() { return instance ? instance->pinned.Get() : nullptr; }
const CalloutManager::Templates& CalloutManager::ChickenMultiKillCallouts() {
    return instance ? instance->chickenMultiKillCallouts : None();
}
const CalloutManager::Templates& CalloutManager::ChickenChainKillCallouts() {
    return instance ? instance->chickenChainKillCallouts : None();
}
engine::GameObject* CalloutManager::ChickenBarrelKillCallout() {
    return instance ? instance->chickenBarrelKillCallout.Get() : nullptr;
}
engine::GameObject* CalloutManager::ChickenFlameCallout() {
    return instance ? instance->chickenFlameCallout.Get() : nullptr;
}

}  // namespace zorvik
