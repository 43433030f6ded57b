#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// The reward doubler: on for good once its product is owned (an unlock flag in the save), or for
// the rest of the run after a watched video. Only the video's switch raises the two events; the
// unlock changes the state silently. The state is static.
class RewardDoublerManager : public engine::Behaviour {
public:
    static constexpr const char* unlockId = "REWARD_DOUBLER";

    static bool IsUnlocked();
    static bool RewardDoublerEnabled();
    static void Unlock();
    static void ActivateOneTimeRewardDoubler();
    static void SuspendOneTimeRewardDoubler();

    static engine::Event<> onRewardDoublerEnabled;
    static engine::Event<> onRewardDoublerDisabled;

    // Kept in memory only.
    static bool oneTimeActivationEnabled;

    static void Reset();
};

}  // namespace zorvik
