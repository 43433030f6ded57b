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
    // A tutorial section runs or the tutorial scene is active. For now only the flag that sections set.
    static bool TutorialLevelActive() { return tutorialLevelActive; }

    static bool tutorialLevelActive;
};

}  // namespace zorvik
