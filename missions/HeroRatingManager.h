#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace zorvik {

class RewardCase;
class SoundEffectDefinition;
struct PrivateSaveData;

// The hero's rank and experience bar. Experience is first collected as pending, scaled by the
// player's weapon upgrades, then tallied into the bar on real time with a fill sound; a full bar
// waits for the rating popup to rank up. The rank state is static; the component in the
// initialisation scene carries the rank icons, the prize table, its cases and the bar sound.
class HeroRatingManager : public engine::Behaviour {
public:
    enum class HeroRatingPrizes { StandardCase = 0, HeroicCase = 1, EpicCase = 2, EliteCase = 3 };

    struct RankIcon {
        engine::Ref<engine::Texture> texture;
        engine::Ref<engine::Mesh> mesh;
    };

    static constexpr const char* HERO_RATING_PENDING_PROGRESS = "HERO_RATING_PENDING_PROGRESS";
    static constexpr const char* HERO_RATING_PROGRESS = "HERO_RATING_PROGRESS";
    static constexpr const char* HERO_RATING_RANK = "HERO_RATING_RANK";
    static constexpr int medalXPValue = 10;
    static constexpr int goalXPValue = 25;
    static constexpr int defaultRankCount = 50;

    static float ProgressPercent();
    static std::string ProgressString();
    static std::string TargetString();
    // 50 without a manager.
    static int RankCount();
    static bool IsHighestRank();
    static int CalculateNextTarget();
    static std::string GetLocalisedRankName();
    // The last icon for a rank beyond the list; an empty icon without any.
    static RankIcon GetRankIcon();
    // The case for completing the current rank; the prize table repeats.
    static RewardCase* GetNextPrizeTemplate();
    static int GetXPMultiplier();

    static void AddPendingRating(int addition);
    // Run points: one experience per whole thousand.
    static void AddPendingZorvikRating(int addition);
    static void AddPendingMedalRating();
    static void AddPendingGoalRating();

    // Runs the tally on the manager, so it goes on when the caller's screen closes; ends with it.
    static engine::Task StartTally();
    engine::Task TallyPendingRating();
    // Pending experience stays, so the next tally fills the new bar.
    static void RankUp();
    static void ShowHeroRatingPopup();

    static void Load();
    static void Save();
    static void OnCustomMerge(PrivateSaveData& primary, PrivateSaveData& merge);

    static int Rank;
    static int Progress;
    static int PendingProgress;
    static int Target;
    static engine::Ref<HeroRatingManager> instance;
    static engine::Event<> onRankUp;
    static engine::Event<> onRatingTally;
    static engine::Event<> onRatingTallyFinished;

    // Scene data.
    std::vector<HeroRatingPrizes> prizes;
    std::vector<RankIcon> rankIcons;
    engine::Ref<RewardCase> standardCase;
    engine::Ref<RewardCase> heroicCase;
    engine::Ref<RewardCase> epicCase;
    engine::Ref<RewardCase> eliteCase;
    engine::Ref<SoundEffectDefinition> barFillSound;

    void Awake() override;
    void OnDestroy() override;

    static void Reset();
};

}  // namespace zorvik
