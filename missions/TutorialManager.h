#pragma once

#include <string>

namespace zorvik {

// Tutorial progress: the start and completion of each tutorial, by its unlock flag.
class TutorialManager {
public:
    // Reports the start of a tutorial to analytics (nothing during a soak run).
    static void MarkTutorialStart(const std::string& tutorialFlag);
    // Sets the tutorial's flag and reports it complete.
    static void MarkTutorialComplete(const std::string& tutorialFlag);
    // Whether a tutorial section is running: hazards then spare the hero's armour.
    static bool TutorialSectionActive() { return tutorialSectionActive; }
    static void TutorialSectionActive(bool value) { tutorialSectionActive = value; }

    // In the tutorial level or a tutorial section of another.
    static bool TutorialLevelActive();

    static void Reset();

private:
    static bool tutorialSectionActive;
};

}  // namespace zorvik
