#pragma once

#include <memory>
#include <string>

#include "core/startup/Scene.h"

namespace zorvik {

class Hero;
class StatCounter;

// The tutorials' vocabulary inside the tutorial level: the member name is the tutorial flag logged.
enum class TutorialIds { TUTORIAL_INTRO = 0, TUTORIAL_SHOOTING = 1, TUTORIAL_INTRO_JUMP = 2, NONE = 3 };
enum class TutorialLogType { Start = 0, Step = 1, Complete = 2 };

// Tutorial progress by unlock flag with its reports, the tutorial-section switch, and the
// new-player danger-shot rules: the first levels never kill with a danger shot, the next ones kill
// at most once or twice per level, and a running hero that can jump or roll sees them spaced out
// and not at all in the first levels. All state is static.
class TutorialManager {
public:
    static bool TutorialSectionActive() { return tutorialSectionActive; }
    static void TutorialSectionActive(bool value) { tutorialSectionActive = value; }
    // Every level starts with no section active.
    static void ResetTutorialSection();
    // A section runs, or the tutorial level's scene is the active one.
    static bool TutorialLevelActive();

    // Reports the start of a tutorial (the flag is not set).
    static void MarkTutorialStart(const std::string& tutorialFlag);
    static void MarkTutorialStep(const std::string& tutorialFlag, int stepIndex);
    // Sets the tutorial's flag and reports it complete.
    static void MarkTutorialComplete(const std::string& tutorialFlag);
    // Sets the tutorial's flag and reports it skipped.
    static void MarkTutorialSkip(const std::string& tutorialFlag);
    // Sets every tutorial flag, with no reports.
    static void SkipTutorials();

    // Whether an enemy may fire a danger shot at the hero now.
    static bool ShouldShootDangerBullet(const Hero* hero);
    // Whether a danger shot may kill a hero without armour.
    static bool ShouldHeroBeKilled(const Hero* hero);
    // A launcher committed a danger shot leaving at `time`; spaces the next one from now.
    static void DangerShotLaunched(float time);

    static int invincibleMissionCount;
    static int maxOneDeathMissionCountModifier;
    static int maxTwoDeathMissionCountModifier;
    static int runNGunKillableMissionCountModifier;
    static int harmableMissionCount;
    static int runNGunHarmableMissionCountModifier;
    static std::shared_ptr<StatCounter> levelHeroDeaths;
    static Scene tutorialScene;
    static bool testTutorials;
    static float runNGunDangerShotInterval;
    // Game time since start-up.
    static float nextRunNGunDangerShotTime;

    static void Reset();

private:
    static bool RunNGunCase(const Hero& hero);

    static bool tutorialSectionActive;
};

}  // namespace zorvik
