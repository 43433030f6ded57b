#include "items/RewardCaseManager.h"

#include "core/save/RemoteSettingsHelper.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RewardCaseManager> rewardCaseManagerRegistration{"RewardCaseManager"};
}  // namespace

float RewardCaseManager::blueprintNewChance = 0.333f;
float RewardCaseManager::blueprintRepeatMaxChance = 1.0f;

namespace {
const engine::Statics::Registration reset{"RewardCaseManager", [] {
    RewardCaseManager::blueprintNewChance = 0.333f;
    RewardCaseManager::blueprintRepeatMaxChance = 1.0f;
}};
}

// Subscribed for the life of the application; the coded defaults hold until the first update.
void RewardCaseManager::Awake() { RemoteSettingsHelper::Updated.Add(this, &RewardCaseManager::OnRemoteSettingsUpdate); }

// A key missing from an update keeps the current value, which is the read's default.
void RewardCaseManager::OnRemoteSettingsUpdate() {
    blueprintNewChance = RemoteSettingsHelper::GetFloat("blueprintNewChance", blueprintNewChance);
    blueprintRepeatMaxChance = RemoteSettingsHelper::GetFloat("blueprintRepeatMaxChance", blueprintRepeatMaxChance);
}

}  // namespace zorvik
