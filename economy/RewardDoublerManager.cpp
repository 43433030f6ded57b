/*
 * Combines a saved unlock flag with an in-memory switch: the doubler counts as on while either is
 * set. Activating and suspending touch only the switch, and compare the combined state so that an
 * event marks a real change.
 */
#include "economy/RewardDoublerManager.h"

#include "core/save/UnlockablesManager.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

engine::Event<> RewardDoublerManager::onRewardDoublerEnabled;
engine::Event<> RewardDoublerManager::onRewardDoublerDisabled;
bool RewardDoublerManager::oneTimeActivationEnabled = false;

namespace {
const engine::ClassRegistration<RewardDoublerManager> registration{"RewardDoublerManager"};
const engine::Statics::Registration reset{"RewardDoublerManager", [] { RewardDoublerManager::Reset(); }};
}  // namespace

bool RewardDoublerManager::IsUnlocked() { return UnlockablesManager::IsUnlocked(unlockId); }

bool RewardDoublerManager::RewardDoublerEnabled() { return IsUnlocked() || oneTimeActivationEnabled; }

void RewardDoublerManager::Unlock() { UnlockablesManager::Unlock(unlockId); }

void RewardDoublerManager::ActivateOneTimeRewardDoubler() {
    // Read before the switch is set; afterwards it would be true in every case and the event would
    // not be raised.
    const bool wasEnabled = RewardDoublerEnabled();
    oneTimeActivationEnabled = true;
    if (!wasEnabled) onRewardDoublerEnabled.Raise();
}

void RewardDoublerManager::SuspendOneTimeRewardDoubler() {
    const bool wasEnabled = RewardDoublerEnabled();
    oneTimeActivationEnabled = false;
    // With the unlock owned, the doubler stays on after the switch is cleared, so no event goes
    // out.
    if (wasEnabled && !RewardDoublerEnabled()) onRewardDoublerDisabled.Raise();
}

void RewardDoublerManager::Reset() {
    onRewardDoublerEnabled.Clear();
    onRewardDoublerDisabled.Clear();
    oneTimeActivationEnabled = false;
}

}  // namespace zorvik
