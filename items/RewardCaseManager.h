#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/RewardCase.h"

namespace zorvik {

// The reward-case manager. For now the two remotely tuned find-chance factors and the three case
// slots, which an earned case fills in order.
class RewardCaseManager : public engine::Behaviour {
public:
    static constexpr int MAX_CASE_SLOTS = 3;

    // Find-chance factor of an item not owned yet.
    static float blueprintNewChance;
    // Find-chance factor at the start of an owned item's upgrade path.
    static float blueprintRepeatMaxChance;

    void Awake() override;
    void OnRemoteSettingsUpdate();

    static bool HasEmptyCaseSlot();
    // The case put into the first empty slot; none, with an error, when every slot is taken.
    static RewardCase* CaseEarned();

    static std::array<engine::Ref<RewardCase>, MAX_CASE_SLOTS> caseSlots;
};

}  // namespace zorvik
