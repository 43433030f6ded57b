#include "levels/GameModeController.h"

#include "audiofx/AudioMixerController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "core/prompts/RateGamePopup.h"
#include "core/runtime/InputManager.h"
#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/MergeMethod.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/save/StatIdHelper.h"
#include "core/save/UnlockablesManager.h"
#include "debug/DebugSoakTest.h"
#include "core/startup/SceneHelper.h"
#include "core/time/UnbiasedTime.h"
#include "economy/AdManager.h"
#include "economy/DynamicOfferManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/ComboCounter.h"
#include "missions/Objective.h"
#include "missions/ScoreCounter.h"
#include "missions/TutorialManager.h"
#include "screens/ContinueMenu.h"
#include "screens/OwedTallyRewards.h"
#include "screens/PodiumMenuBackground.h"
#include "screens/SurvivalProgressTally.h"
#include "screens/TallyScreen.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

GameModeDefinition GameModeController::storyModeDefinition;
GameModeDefinition GameModeController::survivalModeDefinition;
engine::Ref<GameModeController> GameModeController::instance;
engine::Event<> GameModeController::onGameModeChanged;
GameMode GameModeController::selectedMode = GameMode::Story;
std::vector<std::shared_ptr<StatCounter>> GameModeController::modeSingleRunStats;
bool GameModeController::selectedLevelCompleted = false;
std::optional<int> GameModeController::runTallyRecord;
namespace {
const engine::ClassRegistration<GameModeController> registration{"GameModeController"};
const engine::Statics::Registration reset{"GameModeController", [] { GameModeController::Reset(); }};
const engine::EnumRegistration<GameMode> modeNames{
    "GameMode", {{"Story", GameMode::Story}, {"Survival", GameMode::Survival}, {"None", GameMode::None}}};

using TransitionType = UIMenuManager::TransitionType;
using Stack = UIMenuManager::StackOptions;
using Options = UIMenuManager::TransitionOptions;

GameModeDefinition SurvivalValues() {
    GameModeDefinition survival;
    survival.gameMode = GameMode::Survival;
    survival.hostageArmourDropChance = 0.66f;
    survival.maxHostageArmourPerLevel = 2.0f;
    survival.runNGunDangerShotTimeScalar = 1.5f;
    survival.continueTimerDuration = -1;
    survival.reviveRoboZorvik = false;
    survival.unlocksLevels = false;
    survival.tallyOnGameOver = true;
    survival.rollOverHeroArmour = false;
    survival.revivesEnabled = false;
    return survival;
}

// The component of that class on the named menu of the main manager, or none.
template <class T>
T* MenuComponent(const std::string& menuName) {
    UIMenuManager* manager = UIMenuManager::GetInstance();
    UIMenu* menu = manager ? manager->GetMenu(menuName) : nullptr;
    return menu ? menu->GetComponent<T>() : nullptr;
}

// Clears the main stack to the menu unless it is already on top.
void ClearStackTo(const std::string& menuName) {
    UIMenuManager* manager = UIMenuManager::GetInstance();
    if (manager && !manager->IsCurrentMenu(menuName))
        manager->TransitionToMenu(menuName, TransitionType::Forward, Stack::Clear, Options::TransitionBoth);
}

// The menu the tally sequence shows is gone: another menu has the main stack (a scene change clears
// it to the loading menu). A video the doubler plays covers it without taking its place.
bool Left(const std::string& menuName) {
    const UIMenuManager* manager = UIMenuManager::GetInstance();
    return manager && manager->GetMenu(menuName) && !manager->IsCurrentMenu(menuName) && !AdManager::ShowingAd();
}

void FillRunStats() {
    GameModeController::modeSingleRunStats.clear();
    for (int id = static_cast<int>(StatID::ModeRunStatsStart); id < static_cast<int>(StatID::ModeRunStatsEnd); ++id)
        GameModeController::modeSingleRunStats.push_back(StatCounter::GetStatCounter(static_cast<StatID>(id)));
}
}  // namespace

void GameModeController::Reset() {
    storyModeDefinition = GameModeDefinition();
    survivalModeDefinition = GameModeDefinition();
    instance.Reset();
    onGameModeChanged.Clear();
    selectedMode = GameMode::Story;
    modeSingleRunStats.clear();
    selectedLevelCompleted = false;
    runTallyRecord.reset();
    ResetSurvival();
}

void GameModeController::Awake() {
    instance = this;
    survivalModeDefinition = SurvivalValues();
    FillRunStats();
    AwakeSurvival();
    // The tally's coins meter is saved from the session's start, not only once the tally screen has
    // been created: a save before that would drop it, and an unfinished tally's payment moves it.
    SaveStatsManager::RegisterSaveStat(StatIdHelper::Name(StatID::TallyCoinsZorvikMeter), MergeMethod::Max);
    LoadSaveManager::onPreSave.Add(this, [] { OwedTallyRewards::OnSave(); });
    LoadSaveManager::onPostLoad.Add(this, [] { OwedTallyRewards::OnPostLoad(); });
    LoadSaveManager::onNewGame.Add(this, [] { OwedTallyRewards::OnNewGame(); });
    LoadSaveManager::onCustomMerge.Add(this, [](PrivateSaveData& primary, PrivateSaveData& merge) {
        OwedTallyRewards::OnCustomMerge(primary, merge);
    });
    if (LoadSaveManager::HasLoaded()) OwedTallyRewards::OnPostLoad();
    LevelController::onLevelStart.Add(this, [] { runTallyRecord.reset(); });
}

// A tally the game ended in pays what it still owed once the restarted game is in a menu.
void GameModeController::Update() { OwedTallyRewards::PayUnheld(); }

void GameModeController::SelectedMode(const GameMode value) {
    if (value == selectedMode) return;
    selectedMode = value;
    onGameModeChanged.Raise();
}

const GameModeDefinition& GameModeController::GetSelectedGameModeDefinition() {
    return selectedMode == GameMode::Survival ? survivalModeDefinition : storyModeDefinition;
}

std::string GameModeController::GetGameModeNameId(const GameMode mode) {
    switch (mode) {
        case GameMode::Story: return "ID_Story";
        case GameMode::Survival: return "ID_Survival";
        case GameMode::None: break;
    }
    return "ID_None";
}

std::string GameModeController::GetGameModeLocalisedName(const GameMode mode) {
    return LocalisationManager::GetLocalisedString(GetGameModeNameId(mode));
}

void GameModeController::ResetRunState() {
    if (!GetSelectedGameModeDefinition().rollOverHeroArmour)
        if (Hero* hero = Hero::GetHero())
            if (HeroArmourController* armour = hero->ArmourController.Get()) armour->ResetArmour();
    if (modeSingleRunStats.empty()) FillRunStats();
    for (const std::shared_ptr<StatCounter>& stat : modeSingleRunStats) stat->ResetValue();
    ScoreCounter::ResetScoreCounter();
    LevelController::ResetRatingHandOff();
    runTallyRecord.reset();
}

// A selection that names no record (an old save, a cloud copy from another version) loads the
// highest unlocked level instead; with no level at all nothing loads.
void GameModeController::StartLevelByName(const std::string& levelName, const std::string& adPlacement) {
    if (!levelName.empty() && LevelController::GetLevelDefinition(levelName)) {
        UIFlowController::StartLevel(levelName, adPlacement);
        return;
    }
    LevelDefinition* fallback = LevelController::GetHighestUnlockedLevel();
    if (!fallback) {
        engine::Log::Warning("No level to load for \"" + levelName + "\".");
        return;
    }
    engine::Log::Warning("No level named \"" + levelName + "\"; loading " + fallback->levelNameId() + ".");
    LevelController::SetSelectedLevel(fallback);
    UIFlowController::StartLevel(fallback->levelNameId(), adPlacement);
}

void GameModeController::StartStoryRun(const std::string& adPlacement) {
    ResetRunState();
    SelectedMode(GameMode::Story);
    TransitionToCurrentLevel(adPlacement);
}

void GameModeController::TransitionToCurrentLevel(const std::string& adPlacement) {
    const LevelDefinition* level = LevelController::CurrentLevel();
    StartLevelByName(level ? level->levelNameId() : std::string(), adPlacement);
}

void GameModeController::RestartRun(const std::string& adPlacement) {
    LevelController::RestartLevel();
    if (selectedMode == GameMode::Survival) StartSurvivalRun(adPlacement);
    else if (selectedMode == GameMode::Story) StartStoryRun(adPlacement);
}

void GameModeController::SelectNextLevel() {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    const int next = (active ? active->GetBuildIndex() : -1) + 1;
    if (next < 0 || next >= engine::SceneManager::SceneCountInBuildSettings()) {
        UIFlowController::ShowMainMenu();
        return;
    }
    const std::string name = engine::SceneManager::GetSceneNameByBuildIndex(next);
    if (LevelController::GetLevelDefinition(name)) {
        LevelController::SetSelectedLevelByName(name);
        return;
    }
    engine::Log::Warning("No level named \"" + name + "\"; selecting the highest unlocked level.");
    LevelController::SetSelectedLevel(LevelController::GetHighestUnlockedLevel());
}

void GameModeController::TransitionEndOfLevelPodiumState() {
    if (selectedMode == GameMode::Survival && survivalLevelIndex + 1 == GetSurvivalLevelCount())
        PodiumMenuBackground::TransitionsToSurvivalLevelsState(PodiumMenuStates::Victory);
    else
        PodiumMenuBackground::TransitionToTallyState(PodiumMenuStates::Victory);
}

bool GameModeController::RepeatsLevelForSoak() {
    if (!DebugSoakTest::IsEnabled() || !DebugSoakTest::repeatLevelSoak) return false;
    if (const LevelDefinition* level = LevelController::CurrentLevel())
        UIFlowController::StartLevel(level->levelNameId(), std::string());
    return true;
}

void GameModeController::CompleteLevel() {
    if (RepeatsLevelForSoak()) return;
    if (!UnlockablesManager::IsUnlocked(Constants::TutorialFlags::TUTORIAL_LEVEL))
        TutorialManager::MarkTutorialComplete(Constants::TutorialFlags::TUTORIAL_LEVEL);
    ComboCounter::FinalComboTally();
    ScoreCounter::FinalScoreTally();
    LevelController::CompleteLevel();

    if (selectedMode == GameMode::Survival) {
        if (survivalLevelIndex + 1 < GetSurvivalLevelCount()) TransitionToNextSurvivalLevel();
        else StartTallySequence();
        return;
    }

    const LevelDefinition* level = LevelController::CurrentLevel();
    if (!level) {
        engine::Log::Warning("Level completed without a selected level.");
        UIFlowController::ShowMainMenu();
        return;
    }
    if (!level->IsComplete()) level->MarkAsComplete();
    switch (level->levelType) {
        case LevelType::Mission:
            StartTallySequence();
            break;
        case LevelType::Tutorial:
            LoadSaveManager::Save();
            if (UIMenuManager* manager = UIMenuManager::GetInstance())
                manager->TransitionToMenu(Constants::Menus::MainMenu, TransitionType::Forward, Stack::Clear,
                                          Options::TransitionBoth);
            break;
        case LevelType::FinalCutScene:
            if (DebugSoakTest::IsEnabled()) LevelController::SetSelectedLevelByScene(Scene::Beach01);
            UIFlowController::ShowMainMenu();
            break;
        case LevelType::Briefing:
            LevelController::UnlockNextLevel(level);
            SelectNextLevel();
            LoadSaveManager::Save();
            TransitionToCurrentLevel(std::string());
            break;
    }
}

void GameModeController::StartTallySequence() {
    GameModeController* controller = instance.Get();
    if (!controller) {
        engine::Log::Warning("No GameModeController to run the tally.");
        return;
    }
    controller->StopAllTasks();
    controller->StartTask(controller->TallySequence());
}

engine::Task GameModeController::TallySequence() {
    const bool failed = LevelController::FailedMission;
    const PodiumMenuStates podiumState = failed ? PodiumMenuStates::Fail : PodiumMenuStates::Victory;
    // The run's rewards are owed from the step that ends it (the level completed, the attempt
    // stamped) until the tally has paid them; this sequence holds them while it runs. A run tallied
    // again (a late game over after its level completed) goes on with its one record.
    if (!runTallyRecord) runTallyRecord = OwedTallyRewards::Owe();
    const OwedTallyRewards::Hold owed{*runTallyRecord};

    if (selectedMode == GameMode::Survival) {
        lastSurvivalAttempt = UnbiasedTime::UtcNow();
        lastAttemptSet = true;
        // The prize is won with the attempt and saved with it, so a game ended before the survival
        // menu hands it out offers it there after a restart. It is the prize of the win's day, however
        // late it is handed out.
        if (!failed && !IsCompletionPrizeAwarded()) {
            CompletionPrizeWon = true;
            completionPrizeWonDate = lastSurvivalAttempt;
        }
        StoreCompletionPrize();
        if (failed) {
            PodiumMenuBackground::SetSurvivalLevelsState(podiumState);
            if (Hero* hero = Hero::GetHero()) hero->WeaponHidden(true);
        } else {
            PodiumMenuBackground::TransitionsToSurvivalLevelsState(podiumState);
            Objective::TriggerObjectiveEvent("SurvivalRunComplete", 1.0f);
        }
        ClearStackTo(Constants::Menus::SurvivalProgressTally);
        if (SurvivalProgressTally* progress = MenuComponent<SurvivalProgressTally>(Constants::Menus::SurvivalProgressTally))
            co_await engine::WaitForTask{progress->StartTask(progress->DisplayLevels())};
        // Up to a second to look at it; a touch moves on at once.
        const double until = engine::Time::RealTime() + 1.0;
        co_await engine::WaitUntil{[until] {
            return !InputManager::inputData().empty() || engine::Time::RealTime() + 1e-9 >= until;
        }};
        if (Left(Constants::Menus::SurvivalProgressTally)) {
            PayLeftTally(owed.id);
            co_return;
        }
    }

    ClearStackTo(Constants::Menus::TallyMenu);
    PodiumMenuBackground::TransitionToTallyState(podiumState);
    // The tally runs as a task of this object beside the sequence, not of the menu, whose object
    // may still be hidden when it starts. It ends once its screen has gone: a tally left waiting for
    // Continue or for the doubler would otherwise hold its record, unpaid, until the next tally.
    if (TallyScreen* tally = MenuComponent<TallyScreen>(Constants::Menus::TallyMenu)) {
        const engine::TaskHandle tallying = StartTask(tally->Tally());
        bool left = false;
        co_await engine::WaitUntil{[&tallying, &left] {
            left = tallying.IsRunning() && Left(Constants::Menus::TallyMenu);
            return left || !tallying.IsRunning();
        }};
        if (left) {
            StopTask(tallying);
            PayLeftTally(owed.id);
            co_return;
        }
    } else {
        engine::Log::Warning("No TallyScreen on the TallyMenu.");
    }
    // A tally cut short, or none, leaves the rest to be paid now.
    OwedTallyRewards::PayUnfinished(owed.id);

    AudioMixerController::RestoreMusicMixerVolumeStatic(1.0f);

    if (selectedMode == GameMode::Story && LevelController::SelectedLevelCompleted()) {
        const LevelDefinition* level = LevelController::CurrentLevel();
        if (level && level->isFinalBoss) {
            LevelController::UnlockNextLevel(level);
            SelectNextLevel();
            // The next world is a new run: its briefing and first mission pay only what they earn.
            StartStoryRun(std::string());
            co_return;
        }
    }

    RateGamePopup::TryShowRateAppPopup();
    co_await engine::WaitUntil{[] { return !UIPopupMananger::IsShowingPopup(); }};
    DynamicOfferManager::OnLevelEnd(false);
    co_await engine::WaitUntil{[] { return !UIPopupMananger::IsShowingPopup(); }};

    if (selectedMode == GameMode::Survival) {
        UIFlowController::ShowSurvivalMenu(TransitionType::Forward, nullptr, true, false);
    } else {
        UIFlowController::ShowArmoury(TransitionType::ForwardAlternative, nullptr, false, false);
    }
}

void GameModeController::PayLeftTally(const int owedId) {
    engine::Log::Info("The tally was left before its end; what it owed is paid now");
    OwedTallyRewards::PayUnfinished(owedId);
    LoadSaveManager::Save();
    AudioMixerController::RestoreMusicMixerVolumeStatic(1.0f);
}

void GameModeController::SetHighScore(const int score) {
    if (selectedMode == GameMode::Survival) {
        SetSurvivalHighScore(score);
        return;
    }
    if (selectedMode != GameMode::Story) return;
    if (const LevelDefinition* level = LevelController::CurrentLevel(); level && score > level->GetHighScore())
        level->SetHighScore(score);
}

// A hit that lands after the level's end (a shot on its way, a bite) is no defeat: the level has
// been won and its tally or the next level is on the way.
bool GameModeController::RefusedAfterCompletion(const char* what) {
    if (!LevelController::PlayedLevelCompleted()) return false;
    engine::Log::Info(std::string("The level has completed; ") + what + " is dropped");
    return true;
}

void GameModeController::GameOver() {
    if (RefusedAfterCompletion("the game over")) return;
    if (GetSelectedGameModeDefinition().continueTimerDuration < 1) {
        OnDidNotContinue();
        return;
    }
    UIMenuManager* manager = UIMenuManager::GetInstance();
    if (manager)
        manager->TransitionToMenu(Constants::Menus::ContinueMenu, TransitionType::Forward, Stack::Pop,
                                  Options::TransitionBoth);
    ContinueMenu* continueMenu = MenuComponent<ContinueMenu>(Constants::Menus::ContinueMenu);
    if (!continueMenu) {
        // Nothing can revive the hero, so the run ends as if the player declined.
        engine::Log::Warning("No ContinueMenu to count down; the level fails.");
        OnDidNotContinue();
        return;
    }
    continueMenu->StartCountDown();
}

void GameModeController::OnDidNotContinue() {
    if (RefusedAfterCompletion("the failure")) return;
    Objective::TriggerObjectiveEvent("MissionFailed", 1.0f);
    ComboCounter::FinalComboTally();
    ScoreCounter::FinalScoreTally();
    LevelController::LevelFailed();
    if (RepeatsLevelForSoak()) return;
    if (GetSelectedGameModeDefinition().tallyOnGameOver) {
        if (GameModeController* controller = instance.Get(); controller && controller->deathTransitionSound)
            UIMenuManager::PlayUISound(controller->deathTransitionSound.Get());
        AudioMixerController::SetMusicMixerVolumeStatic(-7.0f, 1.0f);
        UIFlowController::FlashToWhiteTransition(1.0f, 1.0f, [] { StartTallySequence(); });
    } else {
        UIFlowController::ShowArmoury(TransitionType::Forward, nullptr, true, true);
    }
}

}  // namespace zorvik
