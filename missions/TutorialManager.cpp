/*
 * Records tutorial progress as unlock flags, passes tutorial events on to analytics, and decides
 * whether enemies may fire danger shots and whether those may kill. A launcher asks
 * ShouldShootDangerBullet, which falls through to ShouldHeroBeKilled for a hero without armour,
 * and calls DangerShotLaunched for a shot, which sets the time that the next check compares
 * against. The limits are static fields counted in level indices, and Reset puts them back to
 * their starting values.
 */
#include "missions/TutorialManager.h"

#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Statics.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

int TutorialManager::invincibleMissionCount = 5;
int TutorialManager::maxOneDeathMissionCountModifier = 3;
int TutorialManager::maxTwoDeathMissionCountModifier = 5;
int TutorialManager::runNGunKillableMissionCountModifier = 3;
int TutorialManager::harmableMissionCount = 0;
int TutorialManager::runNGunHarmableMissionCountModifier = 4;
std::shared_ptr<StatCounter> TutorialManager::levelHeroDeaths;
Scene TutorialManager::tutorialScene = Scene::Beach01;
bool TutorialManager::testTutorials = false;
float TutorialManager::runNGunDangerShotInterval = 0.7f;
float TutorialManager::nextRunNGunDangerShotTime = 0.0f;
bool TutorialManager::tutorialSectionActive = false;

namespace {
// After the level controller's reset, which empties its events.
const engine::Statics::Registration reset{"TutorialManager", [] { TutorialManager::Reset(); }, 1};

// SkipTutorials walks this list, so a tutorial flag left out of it is not set by a skip.
constexpr const char* kTutorialFlags[] = {
    Constants::TutorialFlags::TUTORIAL_LEVEL,          Constants::TutorialFlags::TUTORIAL_WEAPON_AUTOMATIC,
    Constants::TutorialFlags::TUTORIAL_DANGER_SHOT,    Constants::TutorialFlags::TUTORIAL_GRENADE,
    Constants::TutorialFlags::TUTORIAL_HOSTAGE_RESCUE, Constants::TutorialFlags::TUTORIAL_JUMP,
    Constants::TutorialFlags::TUTORIAL_MISSILE,        Constants::TutorialFlags::TUTORIAL_REVIVE,
    Constants::TutorialFlags::TUTORIAL_GAME_COMPLETE,
};
}  // namespace

// Repeats the initial values given at the definitions above, so a changed default has to be
// changed in both places.
void TutorialManager::Reset() {
    invincibleMissionCount = 5;
    maxOneDeathMissionCountModifier = 3;
    maxTwoDeathMissionCountModifier = 5;
    runNGunKillableMissionCountModifier = 3;
    harmableMissionCount = 0;
    runNGunHarmableMissionCountModifier = 4;
    levelHeroDeaths.reset();
    tutorialScene = Scene::Beach01;
    testTutorials = false;
    runNGunDangerShotInterval = 0.7f;
    nextRunNGunDangerShotTime = 0.0f;
    tutorialSectionActive = false;
    // Added again on each reset because the level controller's reset has dropped it; without it a
    // section left active would carry over into the next level.
    LevelController::onLevelStart.Add(&TutorialManager::ResetTutorialSection);
}

void TutorialManager::ResetTutorialSection() { tutorialSectionActive = false; }

bool TutorialManager::TutorialLevelActive() {
    if (tutorialSectionActive) return true;
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->GetName() == SceneHelper::Name(tutorialScene);
}

void TutorialManager::MarkTutorialStart(const std::string& tutorialFlag) { AnalyticsManager::LogTutorialStart(tutorialFlag); }

void TutorialManager::MarkTutorialStep(const std::string& tutorialFlag, const int stepIndex) {
    AnalyticsManager::LogTutorialStep(tutorialFlag, stepIndex);
}

void TutorialManager::MarkTutorialComplete(const std::string& tutorialFlag) {
    UnlockablesManager::Unlock(tutorialFlag);
    AnalyticsManager::LogTutorialComplete(tutorialFlag);
}

void TutorialManager::MarkTutorialSkip(const std::string& tutorialFlag) {
    UnlockablesManager::Unlock(tutorialFlag);
    AnalyticsManager::LogTutorialSkip(tutorialFlag);
}

void TutorialManager::SkipTutorials() {
    if (testTutorials) return;
    for (const char* flag : kTutorialFlags) UnlockablesManager::Unlock(flag);
}

bool TutorialManager::RunNGunCase(const Hero& hero) {
    return GameModeController::SelectedMode() == GameMode::Story && (hero.CanJump() || hero.CanRoll());
}

bool TutorialManager::ShouldShootDangerBullet(const Hero* hero) {
    const LevelDefinition* level = LevelController::CurrentLevel();
    if (!level || !hero || level->IsComplete()) return true;
    int index = level->LevelIndex();
    if (RunNGunCase(*hero)) {
        if (static_cast<float>(engine::Time::GameTime()) < nextRunNGunDangerShotTime) return false;
        // With the defaults, level index 3 becomes -1, below the harmable count of 0, so no shot
        // is allowed; index 4 becomes 0 and goes on. Outside this case no index from 0 up is
        // stopped here.
        index -= runNGunHarmableMissionCountModifier;
    }
    if (index < harmableMissionCount) return false;
    const HeroArmourController* armour = hero->ArmourController.Get();
    if (armour && armour->HasArmour()) return true;
    return ShouldHeroBeKilled(hero);
}

bool TutorialManager::ShouldHeroBeKilled(const Hero* hero) {
    const LevelDefinition* level = LevelController::CurrentLevel();
    if (!level || !hero) return true;
    if (!levelHeroDeaths) levelHeroDeaths = StatCounter::GetStatCounter(StatID::LevelHeroDeaths);
    const int deaths = levelHeroDeaths ? levelHeroDeaths->IntValue() : 0;
    int index = level->LevelIndex();
    if (RunNGunCase(*hero)) index -= runNGunKillableMissionCountModifier;
    // With the defaults, indices 0 to 4 never kill, 5 to 7 kill while deaths are 0, 8 and 9 while
    // they are below 2, and 10 up without limit. In the jump-or-roll story case each bound moves
    // up by 3, so killing starts at index 8.
    if (index < invincibleMissionCount) return false;
    if (deaths < 1) return true;
    if (index < invincibleMissionCount + maxOneDeathMissionCountModifier) return false;
    if (deaths < 2) return true;
    return index >= invincibleMissionCount + maxTwoDeathMissionCountModifier;
}

void TutorialManager::DangerShotLaunched(float /*time*/) {
    // With an interval of 0.7 and a mode scalar of 1, a shot launched at game time 10 holds the
    // next one back until some point from 10.7 to 11.4. The time is recorded in every mode, but
    // only the RunNGunCase branch reads it.
    const float spacing = engine::Random::Range(runNGunDangerShotInterval, 2.0f * runNGunDangerShotInterval) *
                          GameModeController::GetSelectedGameModeDefinition().runNGunDangerShotTimeScalar;
    nextRunNGunDangerShotTime = static_cast<float>(engine::Time::GameTime()) + spacing;
}

}  // namespace zorvik
