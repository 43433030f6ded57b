#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The debug panel's test operations, each bound to a button. Gone outside debug builds.
class SkipLevel : public engine::Behaviour {
public:
    void Awake() override;

    void Skip();
    void CompleteObjective();
    void ResetGame();
    void ToggleCinematicMode();
    void StartNewUserFlow();
    void UnlockAllLevels();
    void EarnCase();
    void TestInterstital();
    void TestInterstitalWithValueCheck();
    void EnableDefaultAdProvider();
    void DisableDefaultAdProvider();
    void TestRewardedVideo();
    void TestNotificiation();

    static void RewardAction();
    static void CancelAction();
    static void ErrorAction();
};

}  // namespace zorvik
