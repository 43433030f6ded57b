/*
 * Keeps the ordered level records and the selected level, and carries a run from its start to its
 * end. Awake builds the records, adds the save and level-start handlers, and registers for
 * PostLoad, which places the hero and raises the start events. Completing, failing, restarting and
 * aborting each log the run, hand its score to the rating, raise their own event and then
 * onLevelReset. The selection is static, is stored by name in the global data, and is read back
 * after a load.
 */
#include "levels/LevelController.h"

#include <algorithm>

#include "core/save/Constants.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/MergeMethod.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatHelper.h"
#include "core/save/StatID.h"
#include "core/save/StatIdHelper.h"
#include "core/startup/InitialisationController.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelType.h"
#include "missions/HeroRatingManager.h"

namespace zorvik {

engine::Event<> LevelController::onLevelStart;
engine::Event<> LevelController::onLevelStart2;
engine::Event<> LevelController::onLevelReset;
engine::Event<> LevelController::onLevelRestart;
engine::Event<> LevelController::onLevelComplete;
engine::Event<> LevelController::onLevelFailed;
engine::Event<> LevelController::onLevelAbort;
bool LevelController::ShowLevelTitle = true;
bool LevelController::FailedMission = false;
std::vector<engine::Ref<LevelDefinition>> LevelController::levelDefinitions;
// Runs in step with levelDefinitions: entry i here is the name of record i there.
std::vector<std::string> LevelController::levelDefinitionNameIds;
engine::Ref<LevelDefinition> LevelController::currentLevel;
bool LevelController::selectedLevelCompleted = false;
bool LevelController::playedLevelCompleted = false;
engine::Ref<HeroMovementStateTrigger> LevelController::startLocation;
// The run score up to which the rating has already been credited.
int LevelController::handedOffRunScore = 0;

// Puts the static members back to the values they are defined with above, so a new static member
// needs a line here too. Clearing the events also drops the handlers that live objects have added.
struct LevelControllerStatics {
    static void Reset() {
        LevelController::onLevelStart.Clear();
        LevelController::onLevelStart2.Clear();
        LevelController::onLevelReset.Clear();
        LevelController::onLevelRestart.Clear();
        LevelController::onLevelComplete.Clear();
        LevelController::onLevelFailed.Clear();
        LevelController::onLevelAbort.Clear();
        LevelController::ShowLevelTitle = true;
        LevelController::FailedMission = false;
        LevelController::levelDefinitions.clear();
        LevelController::levelDefinitionNameIds.clear();
        LevelController::currentLevel.Reset();
        LevelController::selectedLevelCompleted = false;
        LevelController::playedLevelCompleted = false;
        LevelController::startLocation.Reset();
        LevelController::handedOffRunScore = 0;
    }
};

namespace {
const engine::ClassRegistration<LevelController> registration{"LevelController"};
const engine::Statics::Registration reset{"LevelController", [] { LevelControllerStatics::Reset(); }};

// A record is kept when its name is a build scene whose index it carries; a record that repeats
// another scene's index therefore never gets in.
bool NamesItsScene(const LevelDefinition& definition) {
    const int buildIndex = engine::SceneManager::GetBuildIndexByName(definition.levelNameId());
    if (buildIndex < 0) {
        engine::Log::Error("Level definition " + definition.levelNameId() + " skipped: no scene of that name.");
        return false;
    }
    if (buildIndex != definition.sceneIndex) {
        engine::Log::Error("Level definition " + definition.levelNameId() + " skipped: scene index " +
                           std::to_string(definition.sceneIndex) + " is not its scene's " + std::to_string(buildIndex) + ".");
        return false;
    }
    return true;
}

int Stat(StatID id) { return StatCounter::GetStatCounter(id)->IntValue(); }

// The level being played, as the log names it: the selected one, else the active scene.
std::string PlayedLevel() {
    if (const LevelDefinition* level = LevelController::CurrentLevel()) return level->levelNameId();
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : std::string("(no level)");
}

// What the run has come to: score, the medals its score earns, the currencies collected, the
// henchmen who fell and the hostages freed.
// The score, coins and gems are the run's, as the HUD and the tally show them.
std::string RunSummary() {
    const int score = Stat(StatID::ModeRunScore);
    std::string text = "score " + std::to_string(score);
    const LevelDefinition* level = LevelController::CurrentLevel();
    // A first target of 0 or less leaves the medals out; a score of 0 would otherwise already
    // reach it. Each comparison below adds 0 or 1: with targets 100, 200 and 300, a score of 250
    // gives 1 + 1 + 0 = 2 medals.
    if (level && level->levelType == LevelType::Mission && level->targetScore1 > 0) {
        const int medals = (score >= level->targetScore1) + (score >= level->targetScore2()) + (score >= level->targetScore3());
        text += ", " + std::to_string(medals) + (medals == 1 ? " medal" : " medals");
    }
    const int coins = Stat(StatID::ModeRunCoins);
    const int gems = Stat(StatID::ModeRunGems);
    text += ", " + std::to_string(coins) + (coins == 1 ? " coin" : " coins");
    if (gems > 0) text += ", " + std::to_string(gems) + (gems == 1 ? " gem" : " gems");
    text += ", " + std::to_string(Stat(StatID::LevelHenchmanKills)) + " of " + std::to_string(Stat(StatID::LevelHenchman)) +
            " henchmen down";
    if (const int hostages = Stat(StatID::LevelHostages); hostages > 0)
        text += ", " + std::to_string(Stat(StatID::LevelRescuedHostages)) + " of " + std::to_string(hostages) +
                " hostages freed";
    return text;
}
}  // namespace

void LevelController::Awake() {
    // Registered before Initialise, which already writes this stat in its last step.
    SaveStatsManager::RegisterSaveStat(StatIdHelper::Name(StatID::UniqueMissionsCompleted), MergeMethod::AddChange);
    Initialise();
    LoadSaveManager::onPostLoad.Add(this, &LevelController::OnPostLoad);
    LoadSaveManager::onCustomMerge.Add(this, &LevelController::OnCustomMerge);
    onLevelStart.Add(this, &LevelController::OnLevelStart);
    resetLevelStats.clear();
    // The order of the enum decides what a level start resets: the ids from None up to, but not
    // including, LevelStatsEnd. Moving a stat across that bound changes whether its value survives
    // into the next level.
    for (int id = static_cast<int>(StatID::None); id < static_cast<int>(StatID::LevelStatsEnd); ++id)
        resetLevelStats.push_back(StatCounter::GetStatCounter(static_cast<StatID>(id)));
    // Last: a controller made after start-up places the hero and starts the level inside this
    // call, and its own level-start handler must hear that start.
    InitialisationController::RegisterPostLoadMessageObject2(this, &LevelController::PostLoad);
}

// Takes back what Awake added. The handlers point at this object while onLevelStart is static and
// outlives it, so one left behind would be called on a destroyed controller.
void LevelController::OnDestroy() {
    InitialisationController::UnregisterPostLoadMessageObject2(this, &LevelController::PostLoad);
    LoadSaveManager::onPostLoad.Remove(this, &LevelController::OnPostLoad);
    LoadSaveManager::onCustomMerge.Remove(this, &LevelController::OnCustomMerge);
    onLevelStart.Remove(this, &LevelController::OnLevelStart);
}

// The development start that runs a level scene straight from the editor never happens here: the
// game never runs inside an editor.
void LevelController::PostLoad() {
    hero = Hero::GetHero();
    Hero* player = hero.Get();
    if (!player) return;
    // Without a start location no start event is raised and the level stats are not reset, but the
    // hero still spawns.
    if (HeroMovementStateTrigger* start = startLocation.Get()) {
        PlaceHeroAtStart(*player, *start);
        StartMission();
    }
    firstLoad = false;
    // Comes last, when the hero already stands at the start and the start handlers have run.
    player->Spawn();
}

void LevelController::PlaceHeroAtStart(Hero& player, HeroMovementStateTrigger& start) {
    start.ignoreHeroIsTriggerableState = true;
    engine::Transform* heroTransform = player.GetTransform();
    const engine::Transform* startTransform = start.GetTransform();
    heroTransform->SetPosition(startTransform->GetPosition());
    // The start's right axis gives the direction the hero faces, so a start volume has to be
    // turned with its right side along the way he is to go.
    heroTransform->SetForward(startTransform->Right());
    // Called directly, without waiting for him to touch the volume. A start that sets a state
    // becomes the first checkpoint this way.
    start.Trigger(&player);
    heroTransform->Translate(engine::Vector3::Zero(), engine::Space::World);
    // The hero's controller stays off until he spawns; only a live one can be settled.
    if (engine::CharacterController* controller = player.controller.Get(); controller && controller->IsLive())
        controller->Move(engine::Vector3::Zero());
    // Physics must see him at the start before PostLoad goes on to raise the start events.
    engine::Physics::SyncTransforms();
}

// Also reached when other code raises onLevelStart, so the reset does not depend on StartMission.
void LevelController::OnLevelStart() {
    selectedLevelCompleted = false;
    for (const std::shared_ptr<StatCounter>& stat : resetLevelStats) stat->ResetValue();
}

HeroMovementStateTrigger* LevelController::StartLocation() { return startLocation.Get(); }

void LevelController::StartLocation(HeroMovementStateTrigger* value) { startLocation = value; }

// Credits only what the score has gained since the last call, so ending the same run twice does
// not pay twice. Scores of 500 and then 800 hand over 500 and 300. A following score of 200 lies
// below 800, so the base returns to 0 and 200 is handed over.
void LevelController::HandRunScoreToRating() {
    const int score = StatCounter::GetStatCounter(StatID::ModeRunScore)->IntValue();
    // A score below the last hand-off belongs to a new run.
    if (score < handedOffRunScore) handedOffRunScore = 0;
    const int gained = score - handedOffRunScore;
    handedOffRunScore = score;
    HeroRatingManager::AddPendingZorvikRating(gained);
}

void LevelController::StartMission() {
    engine::Log::Info("Level " + PlayedLevel() + " started");
    FailedMission = false;
    playedLevelCompleted = false;
    onLevelStart.Raise();
    // Raised second, so its handlers find the level stats already reset by OnLevelStart.
    onLevelStart2.Raise();
}

// The flags are set before the events so that handlers can read them. The summary and the rating
// take the counters before the events too, so a handler that resets stats cannot change either.
void LevelController::CompleteLevel() {
    FailedMission = false;
    selectedLevelCompleted = true;
    playedLevelCompleted = true;
    engine::Log::Info("Level " + PlayedLevel() + " completed: " + RunSummary());
    HandRunScoreToRating();
    onLevelComplete.Raise();
    onLevelReset.Raise();
}

// FailedMission stays set after the events, until StartMission or CompleteLevel clears it. The
// completion flags are left as they were.
void LevelController::LevelFailed() {
    FailedMission = true;
    engine::Log::Info("Level " + PlayedLevel() + " failed: " + RunSummary());
    HandRunScoreToRating();
    onLevelFailed.Raise();
    onLevelReset.Raise();
}

// Raises no start event itself, so the level stats and FailedMission are not reset here; that
// happens with the next start.
void LevelController::RestartLevel() {
    engine::Log::Info("Level " + PlayedLevel() + " restarted");
    HandRunScoreToRating();
    onLevelRestart.Raise();
    onLevelReset.Raise();
}

void LevelController::Initialise() {
    // The lists are static and outlive a controller, so a later Awake would otherwise append each
    // record a second time.
    levelDefinitions.clear();
    levelDefinitionNameIds.clear();

    std::vector<LevelDefinition*> found;
    // A scene index of -1 leaves a record out silently; the test for it comes first, so
    // NamesItsScene logs no error for such a record.
    for (LevelDefinition* definition : engine::Resources::LoadAll<LevelDefinition>(Constants::ResourceFolders::LevelDefinitions))
        if (definition->sceneIndex != -1 && NamesItsScene(*definition)) found.push_back(definition);
    // Each kept record carries its own scene's index, so no two share one.
    std::sort(found.begin(), found.end(),
              [](const LevelDefinition* a, const LevelDefinition* b) { return a->sceneIndex < b->sceneIndex; });
    for (LevelDefinition* definition : found) {
        levelDefinitions.emplace_back(definition);
        levelDefinitionNameIds.push_back(definition->levelNameId());
    }

    // A selection still held from before wins, then the stored name. If that name matches no
    // record the result is null and progress decides: the first level once the last one is
    // complete, otherwise the highest unlocked.
    if (!currentLevel && GlobalDataManager::ContainsKey(CURRENT_SELECTED_LEVEL))
        currentLevel = GetLevelDefinition(GlobalDataManager::GetString(CURRENT_SELECTED_LEVEL));
    if (!currentLevel && !levelDefinitions.empty()) {
        LevelDefinition* last = levelDefinitions.back().Get();
        currentLevel = last && last->IsComplete() ? levelDefinitions.front().Get() : GetHighestUnlockedLevel();
    }
    if (!currentLevel && !levelDefinitions.empty()) currentLevel = levelDefinitions.front();
    UpdateMissionsCompletedStat();
}

// Returns a fresh list without destroyed records, so a position in it need not match one in
// levelDefinitions or in the names.
std::vector<LevelDefinition*> LevelController::LevelDefinitions() {
    std::vector<LevelDefinition*> list;
    list.reserve(levelDefinitions.size());
    for (const engine::Ref<LevelDefinition>& definition : levelDefinitions)
        if (LevelDefinition* live = definition.Get()) list.push_back(live);
    return list;
}

// Gives nullptr for an unknown name, and also for a known one whose record has been destroyed.
LevelDefinition* LevelController::GetLevelDefinition(const std::string& nameId) {
    for (size_t i = 0; i < levelDefinitionNameIds.size(); ++i)
        if (levelDefinitionNameIds[i] == nameId) return levelDefinitions[i].Get();
    return nullptr;
}

// A null level clears the selection and hides the title but leaves the stored name, so the next
// OnPostLoad selects that level again. SetSelectedLevelByName ends up here with null for an
// unknown name.
void LevelController::SetSelectedLevel(LevelDefinition* newLevel) {
    selectedLevelCompleted = false;
    currentLevel = newLevel;
    if (newLevel) {
        ShowLevelTitle = newLevel->showLevelTitle;
        GlobalDataManager::SetString(CURRENT_SELECTED_LEVEL, newLevel->levelNameId());
    } else {
        ShowLevelTitle = false;
    }
}

void LevelController::SetSelectedLevelByName(const std::string& levelName) { SetSelectedLevel(GetLevelDefinition(levelName)); }

void LevelController::SetSelectedLevelByScene(Scene scene) { SetSelectedLevelByName(SceneHelper::Name(scene)); }

LevelDefinition* LevelController::CurrentLevel() { return currentLevel.Get(); }

// Searches from the highest scene index down and passes over the final cut scene, so it is not
// picked by default. With five missions of which the first three are unlocked it returns the
// third. If nothing qualifies it returns the first record, even a locked one.
LevelDefinition* LevelController::GetHighestUnlockedLevel() {
    if (levelDefinitions.empty()) return nullptr;
    for (auto it = levelDefinitions.rbegin(); it != levelDefinitions.rend(); ++it) {
        LevelDefinition* level = it->Get();
        if (level && level->IsUnlocked() && level->levelType != LevelType::FinalCutScene) return level;
    }
    return levelDefinitions.front().Get();
}

// The same search, except that an unlocked final cut scene counts as well.
LevelDefinition* LevelController::GetHighestUnlockedLevelIncludingCutScene() {
    if (levelDefinitions.empty()) return nullptr;
    for (auto it = levelDefinitions.rbegin(); it != levelDefinitions.rend(); ++it) {
        LevelDefinition* level = it->Get();
        if (level && level->IsUnlocked()) return level;
    }
    return levelDefinitions.front().Get();
}

// The next record in scene order, not the next index: with records at 2, 5 and 9, the one after 5
// is 9. The last record and an unlisted one have no successor.
LevelDefinition* LevelController::GetNextLevel(const LevelDefinition* level) {
    if (!level) return nullptr;
    // Written as i + 1 < size because size - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < levelDefinitions.size(); ++i)
        if (levelDefinitions[i].Get() == level) return levelDefinitions[i + 1].Get();
    return nullptr;
}

void LevelController::UnlockNextLevel(const LevelDefinition* level) {
    if (const LevelDefinition* next = GetNextLevel(level)) next->Unlock();
}

int LevelController::GetMissionsCompletedCount() {
    int count = 0;
    for (LevelDefinition* level : LevelDefinitions())
        if (level->levelType == LevelType::Mission && level->IsComplete()) ++count;
    return count;
}

int LevelController::GetMedalTotal() {
    int missions = 0;
    for (LevelDefinition* level : LevelDefinitions())
        if (level->levelType == LevelType::Mission) ++missions;
    // Three medals for each mission, one per target score: 12 missions give 36. Other level types
    // add nothing, here or in GetMedalEarnedCount.
    return 3 * missions;
}

int LevelController::GetMedalEarnedCount() {
    int medals = 0;
    for (LevelDefinition* level : LevelDefinitions())
        if (level->levelType == LevelType::Mission) medals += level->CompletedMedalCount();
    return medals;
}

void LevelController::OnPostLoad() {
    if (GlobalDataManager::ContainsKey(CURRENT_SELECTED_LEVEL)) {
        currentLevel = GetLevelDefinition(GlobalDataManager::GetString(CURRENT_SELECTED_LEVEL));
        // A name from another version of the game, or a cloud copy, may name no record: keep a
        // playable selection rather than none, and leave the stored name as it was.
        if (!currentLevel) currentLevel = GetHighestUnlockedLevel();
    }
    // The loaded progress may not have unlocked the selected level. This replacement goes through
    // SetSelectedLevel, so unlike the fallback above it also overwrites the stored name.
    if (LevelDefinition* level = currentLevel.Get(); level && !level->IsUnlocked()) SetSelectedLevel(GetHighestUnlockedLevel());
    // The load can change which missions are complete, so the count from Initialise may be out of
    // date.
    UpdateMissionsCompletedStat();
}

// Keeps the better high score of each level and writes it to merged alone: 1200 in primary and 900
// in merged leave 1200 there. A level whose key is absent on either side is skipped, so whatever
// merged holds for it stays.
void LevelController::OnCustomMerge(PrivateSaveData& primary, PrivateSaveData& merged) {
    const auto holds = [](const GlobalDataManagerSaveData& data, const std::string& key) {
        return std::find(data.keys.begin(), data.keys.end(), key) != data.keys.end();
    };
    for (LevelDefinition* level : LevelDefinitions()) {
        const std::string& key = level->highScoreId();
        if (!holds(primary.globalData, key) || !holds(merged.globalData, key)) continue;
        const int a = GlobalDataManager::FromJson<int>(primary.globalData.GetValueForKey(key));
        const int b = GlobalDataManager::FromJson<int>(merged.globalData.GetValueForKey(key));
        merged.globalData.SetValueForKey(key, GlobalDataManager::ToJson(std::max(a, b)));
    }
}

void LevelController::UpdateMissionsCompletedStat() {
    StatHelper::SetStatValue(StatID::UniqueMissionsCompleted, static_cast<float>(GetMissionsCompletedCount()));
}

// Counts as neither a completion nor a failure, so no flag changes, but the score gained so far
// still goes to the rating.
void LevelController::AbortLevel() {
    engine::Log::Info("Level " + PlayedLevel() + " abandoned: " + RunSummary());
    HandRunScoreToRating();
    onLevelAbort.Raise();
    onLevelReset.Raise();
}

}  // namespace zorvik
