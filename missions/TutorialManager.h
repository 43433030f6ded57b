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
    // A tutorial section is running.
    static bool TutorialSectionActive() { return tutorialSectionActive; }
    // A tutorial section is running or the tutorial scene is active.
    static bool TutorialLevelActive();

    static bool tutorialSectionActive;
};

}  // namespace zorvik
