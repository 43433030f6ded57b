#include "items/RewardCaseManager.h"

#include "core/save/RemoteSettingsHelper.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RewardCaseManager> rewardCaseManagerRegistration{"RewardCaseManager"};
}  // namespace

float RewardCaseManager::blueprintNewChance = 0.333f;
float RewardCaseManager::blueprintRepeatMaxChance = 1.0f;
std::array<engine::Ref<RewardCase>, RewardCaseManager::MAX_CASE_SLOTS> RewardCaseManager::caseSlots;

namespace {
engine::Ref<RewardCaseManager> instance;

const engine::Statics::Registration reset{"RewardCaseManager", [] {
    RewardCaseManager::blueprintNewChance = 0.333f;
    RewardCaseManager::blueprintRepeatMaxChance = 1.0f;
    for (auto& slot : RewardCaseManager::caseSlots) slot.Reset();
    instance.Reset();
}};
const engine::ClassRegistration<RewardCase> caseRegistration{"RewardCase"};
const engine::ClassRegistration<RewardContainer> containerRegistration{"RewardContainer"};
}

// Subscribed for the life of the application; the coded defaults hold until the first update.
void RewardCaseManager::Awake() {
    if (!instance) instance = this;
    RemoteSettingsHelper::Updated.Add(this, &RewardCaseManager::OnRemoteSettingsUpdate);
}

// A key missing from an update keeps the current value, which is the read's default.
void RewardCaseManager::OnRemoteSettingsUpdate() {
    blueprintNewChance = RemoteSettingsHelper::GetFloat("blueprintNewChance", blueprintNewChance);
    blueprintRepeatMaxChance = RemoteSettingsHelper::GetFloat("blueprintRepeatMaxChance", blueprintRepeatMaxChance);
}

bool RewardCaseManager::HasEmptyCaseSlot() {
    for (const auto& slot : caseSlots)
        if (!slot) return true;
    return false;
}

RewardCase* RewardCaseManager::CaseEarned() {
    for (auto& slot : caseSlots) {
        if (slot) continue;
        engine::GameObject* held = engine::GameObject::Create("RewardCase");
        held->SetActive(false);
        if (instance) held->GetTransform()->SetParent(instance->GetTransform(), false);
        slot = held->AddComponent<RewardCase>();
        return slot.Get();
    }
    engine::Log::Error("No case slots free!");
    return nullptr;
}

}  // namespace zorvik
