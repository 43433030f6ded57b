#pragma once

#include <array>
#include <string>

#include "engine/io/Device.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/services/BackendService.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class CaseMenuItemSimple;

// The daily survival screen: today's run, the time to the next UTC midnight, the completion prize,
// the player's place and best score with the round's three prize tiers, and the play button with
// its price (the first run of a UTC day is free, later ones cost energy). It hands out the completion
// prize and pending leaderboard prizes when no popup is in the way, and prompts players with an old
// application before they compete online. Menus run on real time.
class SurvivalMenu : public engine::Behaviour {
public:
    static constexpr const char* kLeaderboardStatistic = "SurvivalZorvikDaily";

    // The play button.
    void TryStartSurvival();
    void ShowLeaderboard();
    void DebugNextDay();
    void DebugToday();

    void TryStartSurvivalInternal();
    int GetPrice() const;
    void StartSurvival(bool success, const std::string& error);
    static bool HasUpToDateAppVersion();
    void AwardCompletionPrize();
    void ResetMenu(bool forceTargetScoreUpdate);
    void DisplayLeaderboard(const engine::LeaderboardEntry* entry, int version);
    void OnLeaderboardTargetScoresUpdated();
    void OnAccountInfoChanged();
    void OnPostLoad();
    void OnLeaderboardScoreUpdated();
    static void OnRemoteSettingsUpdated();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<engine::Renderer> previewImage;
    engine::Ref<engine::RichText> levelsName;
    engine::Ref<engine::RichText> levelsCount;
    engine::Ref<engine::RichText> timer;
    engine::Ref<CaseMenuItemSimple> completionPrize;
    engine::Ref<engine::GameObject> prizeToday;
    engine::Ref<CaseMenuItemSimple> nextCompletionPrize;
    engine::Ref<engine::GameObject> prizeTomorrow;
    engine::Ref<engine::RichText> leaderboardPosition;
    engine::Ref<engine::RichText> leaderboardBestScore;
    engine::Ref<engine::GameObject> leaderboardOnline;
    engine::Ref<engine::GameObject> leaderboardOffline;
    engine::Ref<engine::GameObject> leaderboardTargetOnline;
    engine::Ref<engine::GameObject> leaderboardTargetOffline;
    // The cases of prize tiers 2, 1 and 0 (tier 0 is the best).
    engine::Ref<CaseMenuItemSimple> targetPrize1;
    engine::Ref<CaseMenuItemSimple> targetPrize2;
    engine::Ref<CaseMenuItemSimple> targetPrize3;
    engine::Ref<CaseMenuItemSimple> competeOnlinePrizeTempter;
    std::array<engine::Ref<engine::Animator>, 3> targetAnimators;
    engine::Ref<engine::RichText> leaderboardTargetPlace1;
    engine::Ref<engine::RichText> leaderboardTargetPlace2;
    engine::Ref<engine::RichText> leaderboardTargetPlace3;
    engine::Ref<engine::RichText> leaderboardTargetScore1;
    engine::Ref<engine::RichText> leaderboardTargetScore2;
    engine::Ref<engine::RichText> leaderboardTargetScore3;
    engine::Ref<engine::GameObject> freeIcon;
    engine::Ref<engine::GameObject> energyIcon;

    bool started = false;
    bool onlinePopupShown = false;
    engine::InternetReachability internetReachability = engine::InternetReachability::NotReachable;

    static int survivalRunPrice;
    static std::string onlineRequiredVersion;

private:
    // The enabling steps, run at start and at every later enabling.
    void Enable();
    void DrawTimer();
    void ShowTargets(int round, bool greyScale);
    engine::Task PrizeTask();
    engine::Task ConnectionTask();

    bool subscribed = false;
    // The UTC day the menu shows.
    engine::DateTime shownDay;
    // A run is being started: a second press charges nothing.
    bool starting = false;
};

}  // namespace zorvik
