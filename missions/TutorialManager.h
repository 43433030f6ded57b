#pragma once

#include <string>

namespace zorvik {

class Hero;

// Tutorial progress: the start and completion of each tutorial, by its unlock flag.
class TutorialManager {
public:
    // Reports the start of a tutorial to analytics (nothing during a soak run).
    static void MarkTutorialStart(const std::string& tutorialFlag);
    // Sets the tutorial's flag and reports it complete.
    static void MarkTutorialComplete(const std::string& tutorialFlag);
    // The new-player rule whether an enemy may fire a danger shot at the hero now; until the rules
    // exist every shot may.
    static bool ShouldShootDangerBullet(const Hero* hero);
    // A danger shot is queued to launch at that game time.
    static void DangerShotLaunched(float time);
    static float LastDangerShotTime() { return lastDangerShotTime; }
    // Whether a tutorial section is running: hazards then spare the hero's armour.
    static bool TutorialSectionActive() { return tutorialSectionActive; }
    static void TutorialSectionActive(bool value) { tutorialSectionActive = value; }

    // In the tutorial level or a tutorial section of another.
    static bool TutorialLevelActive();

    static void Reset();

private:
    static bool tutorialSectionActive;
    static float lastDangerShotTime;
};

}  // namespace zorvik
