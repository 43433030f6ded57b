#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/RewardCase.h"

namespace zorvik {

class StatCounter;
struct PrivateSaveData;

// The player's three case slots and the cycle of kinds they earn: a training run for new players,
// then a repeating cycle on the saved counter "CaseCycle". Held cases are inactive child copies of
// the kind templates; the slots are kept in the save's key-value store.
class RewardCaseManager : public engine::Behaviour {
public:
    static constexpr int MAX_CASE_SLOTS = 3;

    // Find-chance factor of an item not owned yet.
    static float blueprintNewChance;
    // Find-chance factor at the start of an owned item's upgrade path.
    static float blueprintRepeatMaxChance;

    static std::vector<engine::Ref<RewardCase>> caseTemplates;
    static std::shared_ptr<StatCounter> caseCycleIndex;
    static std::array<engine::Ref<RewardCase>, MAX_CASE_SLOTS> caseSlots;
    static engine::Ref<RewardCaseManager> instance;
    static engine::Event<> onStateChanged;

    static RewardCase* GetCaseById(const std::string& caseId);
    static RewardCase* GetCaseByRarity(CaseRarity rarity);
    static RewardCase* GetCaseBySlot(int slot);
    static int GetCaseSlot(const RewardCase* rewardCase);
    static bool ValidSlotIndex(int index) { return index >= 0 && index < MAX_CASE_SLOTS; }
    static bool HasEmptyCaseSlot();
    static bool HasOpenableCase();
    static bool HasLockedCase();
    static bool HasUnlockingCase();

    static RewardCase* PopCaseFromCycle();
    static RewardCase* CaseEarned();
    static RewardCase* CaseEarned(RewardCase* caseTemplate);
    static void ClearCases();
    static void Open(int slot, engine::GameObject* icon);
    static bool TryStartUnlocking(int slot);

    static bool PushHasBeenOffered();
    static int GetLongestCaseUnlockTimeSecondsRealtime();
    static void SetCaseReminder();
    static void SetReminder();
    static void SetGenericReminder();

    static void OnSave();
    void OnPostLoad();
    static void OnCustomMerge(PrivateSaveData& primaryData, PrivateSaveData& mergeData);
    void OnRemoteSettingsUpdate();

    static void Reset();

    void Awake() override;
    // Offers an unfinished opening again once a menu is idle.
    void Update() override;

    // Scene data.
    engine::Ref<RewardCase> trainingCase;
    engine::Ref<RewardCase> commonCase;
    engine::Ref<RewardCase> heroicCase;
    engine::Ref<RewardCase> epicCase;
    engine::Ref<RewardCase> eliteCase;
    std::vector<CaseRarity> trainingCycle;
    std::vector<CaseRarity> caseCycle;

    // Built at creation.
    std::vector<engine::Ref<RewardCase>> trainingTemplatesCycle;
    std::vector<engine::Ref<RewardCase>> caseTemplatesCycle;

private:
    static bool AnyInState(RewardCaseState state);
    // An inactive copy of the template under the manager; none without either.
    static RewardCase* MakeCopy(const RewardCase* caseTemplate);
    static void DestroyCopies();
};

}  // namespace zorvik
