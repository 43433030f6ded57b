/*
 * Holds the player's rating as static values that outlive a scene, with one scene instance
 * supplying icons, prizes and sounds. Earned experience first lands in PendingProgress and is
 * stored at once. A tally later moves it into Progress frame by frame, up to Target, and RankUp
 * starts the next rank with what is still pending. Load and Save pass the values to and from
 * GlobalDataManager on the events of LoadSaveManager, which Awake hooks up.
 */
#include "missions/HeroRatingManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerMergeHelper.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"
#include "items/LoadoutManager.h"
#include "items/RewardCase.h"
#include "missions/Objective.h"
#include "screens/LevelMapController.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/SimplePopup.h"

namespace zorvik {

// Counts from 0, so the highest rank is RankCount() - 1.
int HeroRatingManager::Rank = 0;
int HeroRatingManager::Progress = 0;
// Experience earned but not yet shown in the bar.
int HeroRatingManager::PendingProgress = 0;
// The target of rank 0, as CalculateNextTarget gives it; Reset repeats these starting values, so
// they have to change together.
int HeroRatingManager::Target = 5000;
engine::Ref<HeroRatingManager> HeroRatingManager::instance;
engine::Event<> HeroRatingManager::onRankUp;
engine::Event<> HeroRatingManager::onRatingTally;
engine::Event<> HeroRatingManager::onRatingTallyFinished;

namespace {
const engine::ClassRegistration<HeroRatingManager> registration{"HeroRatingManager"};
const engine::Statics::Registration reset{"HeroRatingManager", [] { HeroRatingManager::Reset(); }};

bool Holds(const GlobalDataManagerSaveData& data, const std::string& key) {
    return std::find(data.keys.begin(), data.keys.end(), key) != data.keys.end();
}

// A stored rank below 0 would make the bar target shrink and index the icons from the end.
int LoadRank() {
    const int rank = GlobalDataManager::Get<int>(HeroRatingManager::HERO_RATING_RANK, 0);
    if (rank >= 0) return rank;
    engine::Log::Warning("HeroRatingManager: stored rank " + std::to_string(rank) + " is below 0; 0 is used.");
    return 0;
}
}  // namespace

float HeroRatingManager::ProgressPercent() {
    // The result never exceeds 1, and a target of 0 or less counts as full instead of being
    // divided by.
    if (Target <= 0 || Progress >= Target) return 1.0f;
    return static_cast<float>(Progress) / static_cast<float>(Target);
}

std::string HeroRatingManager::ProgressString() { return engine::Format::Number(Progress, "#,##0"); }

// Short forms cut off rather than round: 12,000 stays in full, 150,500 becomes 150 K, 1,250,000
// becomes 1.2 Mil and 2,000,000 becomes 2 Mil.
std::string HeroRatingManager::TargetString() {
    constexpr int million = 1000000;
    if (Target >= million && Target % million == 0)
        return engine::Format::Number(Target / million, "#,##0") + "<size=80%>Mil</size>";
    if (Target >= million)
        return engine::Format::Number(Target / million, "#,##0") + "." + std::to_string((Target % million) / 100000) +
               "<size=60%>Mil</size>";
    if (Target < 100000) return engine::Format::Number(Target, "#,##0");
    return engine::Format::Number(Target / 1000, "#,##0") + "<size=60%>K</size>";
}

int HeroRatingManager::RankCount() {
    return instance ? static_cast<int>(instance->rankIcons.size()) : defaultRankCount;
}

bool HeroRatingManager::IsHighestRank() { return instance && Rank >= RankCount() - 1; }

// Each rank asks for 1000 more than the last: 5000 at rank 0, 8000 at rank 3.
int HeroRatingManager::CalculateNextTarget() { return Rank * 1000 + 5000; }

std::string HeroRatingManager::GetLocalisedRankName() {
    return LocalisationManager::GetLocalisedString("ID_HERO_RANK_NAME_" + std::to_string(Rank));
}

HeroRatingManager::RankIcon HeroRatingManager::GetRankIcon() {
    if (!instance || instance->rankIcons.empty()) return {};
    const auto& icons = instance->rankIcons;
    // A rank beyond the icon list shows the last icon instead of reading past the end.
    return icons[static_cast<size_t>(std::clamp(Rank, 0, static_cast<int>(icons.size()) - 1))];
}

RewardCase* HeroRatingManager::GetNextPrizeTemplate() {
    if (!instance) return nullptr;
    // An empty prize table gives the standard case rather than a division by zero.
    if (instance->prizes.empty()) return instance->standardCase.Get();
    const int count = static_cast<int>(instance->prizes.size());
    // The prize table repeats: with 4 entries, rank 6 takes index 2. Adding count before the
    // second remainder keeps the index in range for a negative rank too, as -1 % 4 is -1 in C++
    // and becomes 3.
    switch (instance->prizes[static_cast<size_t>(((Rank % count) + count) % count)]) {
        case HeroRatingPrizes::HeroicCase: return instance->heroicCase.Get();
        case HeroRatingPrizes::EpicCase: return instance->epicCase.Get();
        case HeroRatingPrizes::EliteCase: return instance->eliteCase.Get();
        case HeroRatingPrizes::StandardCase:
        default: return instance->standardCase.Get();
    }
}

int HeroRatingManager::GetXPMultiplier() { return LoadoutManager::GetWeaponUpgradeCount(); }

// The bar does not move here. With a multiplier of 4, an addition of 3 reports 12 to the
// objectives and adds 12 to the pending amount.
void HeroRatingManager::AddPendingRating(const int addition) {
    const int earned = addition * GetXPMultiplier();
    Objective::TriggerObjectiveEvent("XPEarned", static_cast<float>(earned));
    PendingProgress += earned;
    // In the store at once: a disk write that skips the pre-save step (a scene change's) must not
    // hold a completed level or a paid medal without its experience.
    Save();
    LoadSaveManager::MarkDirty();
}

void HeroRatingManager::AddPendingZorvikRating(const int addition) {
    if (addition <= 0) return;
    // Whole thousands count, so 2,999 adds 2 before the multiplier. A positive score under 1000
    // adds 0 but still earns mission progress.
    AddPendingRating(addition / 1000);
    LevelMapController::EarnMissionProgress();
}

void HeroRatingManager::AddPendingMedalRating() {
    AddPendingRating(medalXPValue);
    LevelMapController::EarnMissionProgress();
}

void HeroRatingManager::AddPendingGoalRating() { AddPendingRating(goalXPValue); }

// The tally belongs to the manager instance, and the caller just waits for it. Without an instance
// this ends at once and onRatingTallyFinished is not raised.
engine::Task HeroRatingManager::StartTally() {
    if (!instance) co_return;
    const engine::TaskHandle tally = instance->StartTask(instance->TallyPendingRating());
    co_await engine::WaitForTask{tally};
}

// Fills the bar at most to Target and leaves the rest pending. With Progress 4000, Target 5000 and
// 3000 pending, it ends at 5000 with 2000 pending. It does not rank up; that takes a call of
// RankUp, after which another tally can spend the 2000.
engine::Task HeroRatingManager::TallyPendingRating() {
    engine::Ref<SoundEffectInstance> voice;
    if (barFillSound) voice = SoundEffectManager::GetSoundInstance(barFillSound.Get());
    // Paired with Release at the end, so a new way out of this task must release the voice as
    // well.
    if (voice) voice->Reserve();

    const float start = ProgressPercent();
    // Added in 64 bits, since progress and pending together could overflow an int.
    const float end =
        Target > 0 ? static_cast<float>(std::min<int64_t>(Target, int64_t{Progress} + PendingProgress)) / Target : 1.0f;
    const float length = end - start;
    // The sound starts half a fill length before the bar's own position. Going from 0.5 to 0.7
    // gives 0.4, so a 5 s clip starts at 2 s and has 3 s left.
    const float adjustedStart = std::max(0.0f, start - length * 0.5f);

    // Without a clip, or with no clip time left, the bar moves at speed 1.
    double speed = 1.0;
    if (Progress < Target && voice) {
        voice->PlayStandard(barFillSound.Get(), GetGameObject(), 0.0f);
        engine::AudioSource* source = voice->AudioSource();
        const engine::AudioClip* clip = source ? source->clip.Get() : nullptr;
        const float clipLength = clip ? clip->GetLength() : 0.0f;
        if (source) source->SetTime(clipLength * adjustedStart);
        const float remaining = clipLength - clipLength * adjustedStart;
        // Speed is the share of the whole change made per second, so the bar fills in about the
        // time the clip has left: 3 s give a third per second.
        if (remaining > 0.0f) speed = 1.0 / remaining;
    }

    const int64_t totalChange = std::min<int64_t>(PendingProgress, int64_t{Target} - Progress);
    bool complete = false;
    while (!(complete || Progress >= Target || PendingProgress <= 0)) {
        // Worked in double and clamped, so a long frame or a tiny clip cannot overflow the int.
        const double raw = static_cast<double>(totalChange) * engine::Time::UnscaledDeltaTime() * speed;
        // At least 1 point per frame, or a short frame whose share truncates to 0 would make no
        // headway.
        const double bounded = std::clamp(std::trunc(raw), 1.0, static_cast<double>(std::numeric_limits<int>::max()));
        int change = static_cast<int>(bounded);
        // Neither limit can bring the step below 1, because the loop runs only while points are
        // pending and the target is not reached.
        change = std::min(change, PendingProgress);
        change = std::min(change, Target - Progress);
        Progress += change;
        PendingProgress -= change;
        complete = Progress >= Target;
        // Raised after both counters have changed, so listeners read matching values. The time is
        // unscaled, so the bar also fills while game time is paused.
        onRatingTally.Raise();
        co_await engine::NextFrame{};
    }

    if (voice) {
        voice->Stop();
        voice->Release();
    }
    // Also raised when there was nothing to move, so a listener waiting for the end gets its
    // signal.
    onRatingTallyFinished.Raise();
}

void HeroRatingManager::RankUp() {
    // At the top the rank stays and only the bar starts over: with 10 icons, rank 9 remains 9 and
    // its target 14,000. PendingProgress is left alone, so a surplus counts towards the next bar.
    Rank = std::min(Rank + 1, RankCount() - 1);
    Progress = 0;
    Target = CalculateNextTarget();
    // Comes last, because listeners such as the rating display read the new rank, progress and
    // target at once.
    onRankUp.Raise();
}

void HeroRatingManager::ShowHeroRatingPopup() {
    if (SimplePopup* popup = SimplePopup::GetInstance(Constants::Popups::HeroRatingPopup, UIMenuManager::StackOptions::Pop))
        popup->Show(true);
}

void HeroRatingManager::Load() {
    PendingProgress = GlobalDataManager::Get<int>(HERO_RATING_PENDING_PROGRESS, 0);
    Progress = GlobalDataManager::Get<int>(HERO_RATING_PROGRESS, 0);
    Rank = LoadRank();
    // The target is not stored but follows from the rank, so the rank has to be read first.
    Target = CalculateNextTarget();
}

void HeroRatingManager::Save() {
    GlobalDataManager::Set<int>(HERO_RATING_PENDING_PROGRESS, PendingProgress);
    GlobalDataManager::Set<int>(HERO_RATING_PROGRESS, Progress);
    GlobalDataManager::Set<int>(HERO_RATING_RANK, Rank);
}

void HeroRatingManager::OnCustomMerge(PrivateSaveData& primary, PrivateSaveData& merge) {
    // Progress means little without the rank it was earned in, so the two amounts are not merged
    // by their own maximum. When MergeMax returns true, both are copied from primary to merge
    // together; otherwise merge keeps its own.
    if (!GlobalDataManagerMergeHelper::MergeMax(primary.globalData, merge.globalData, HERO_RATING_RANK, 0)) return;
    // A key that primary lacks is skipped, so the value in merge is not replaced by one that was
    // never stored.
    for (const char* key : {HERO_RATING_PROGRESS, HERO_RATING_PENDING_PROGRESS})
        if (Holds(primary.globalData, key)) merge.globalData.SetValueForKey(key, primary.globalData.GetValueForKey(key));
}

void HeroRatingManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Log::Warning("A second HeroRatingManager is ignored", GetGameObject());
        return;
    }
    instance = this;
    Load();
    LoadSaveManager::onPreSave.Add(&HeroRatingManager::Save);
    LoadSaveManager::onPostLoad.Add(&HeroRatingManager::Load);
    LoadSaveManager::onCustomMerge.Add(&HeroRatingManager::OnCustomMerge);
    // If loading finished before the handlers were added, onPostLoad has already passed, so the
    // values are read here instead.
    if (LoadSaveManager::HasLoaded()) Load();
}

void HeroRatingManager::OnDestroy() {
    // The handlers are static functions shared by all instances, so an ignored duplicate must not
    // remove them from under the active one.
    if (instance.Get() != this) return;
    LoadSaveManager::onPreSave.Remove(&HeroRatingManager::Save);
    LoadSaveManager::onPostLoad.Remove(&HeroRatingManager::Load);
    LoadSaveManager::onCustomMerge.Remove(&HeroRatingManager::OnCustomMerge);
    instance.Reset();
}

// Puts every static back to its starting value and drops the listeners; a new static member needs
// a line here too.
void HeroRatingManager::Reset() {
    Rank = 0;
    Progress = 0;
    PendingProgress = 0;
    Target = 5000;
    instance.Reset();
    onRankUp.Clear();
    onRatingTally.Clear();
    onRatingTallyFinished.Clear();
}

}  // namespace zorvik
