#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The reward-case manager. For now only the two remotely tuned find-chance factors.
class RewardCaseManager : public engine::Behaviour {
public:
    // Find-chance factor of an item not owned yet.
    static float blueprintNewChance;
    // Find-chance factor at the start of an owned item's upgrade path.
    static float blueprintRepeatMaxChance;

    void Awake() override;
    void OnRemoteSettingsUpdate();
};

}  // namespace zorvik
