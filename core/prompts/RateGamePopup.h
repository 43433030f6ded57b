#pragma once

#include <string>

#include "core/startup/Scene.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class SimplePopup;

// Decides when to ask the player to rate the game, shows the "RateGamePopup" simple popup and
// remembers the answer in the preferences. The state is static: one prompt for the application.
class RateGamePopup : public engine::Behaviour {
public:
    static constexpr int minimumRateAttempsInSession = 2;
    static constexpr int mimimumSessions = 2;
    static constexpr Scene minimumCompletedLevel = Scene::Ocean05;
    static constexpr int delayRateSessions = 5;

    void OnRemoteSettingsUpdated();
    void OnSessionStart();
    // Asked after each mission's tally.
    static void TryShowRateAppPopup();
    static void RateGame();
    static void SetNeverRate();
    static void DelayRating();

    void Awake() override;

    static bool neverRateApp;
    static int rateDelaySessions;
    static std::string lastRatedVersion;
    static std::string requestRateVersion;
    static int rateAttemptsThisSession;
    static engine::Ref<SimplePopup> popup;

    static void Reset();

private:
    static void DismissPopup();
};

}  // namespace zorvik
