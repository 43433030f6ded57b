#include "missions/TutorialManager.h"

#include "core/save/UnlockablesManager.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

void TutorialManager::MarkTutorialStart(const std::string& tutorialFlag) { AnalyticsManager::LogTutorialStart(tutorialFlag); }

void TutorialManager::MarkTutorialComplete(const std::string& tutorialFlag) {
    UnlockablesManager::Unlock(tutorialFlag);
    AnalyticsManager::LogTutorialComplete(tutorialFlag);
}

}  // namespace zorvik
