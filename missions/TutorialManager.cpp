#include "missions/TutorialManager.h"

#include "core/save/UnlockablesManager.h"
#include "engine/core/Statics.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

bool TutorialManager::tutorialSectionActive = false;

namespace {
const engine::Statics::Registration reset{"TutorialManager", [] { TutorialManager::Reset(); }};
}  // namespace

void TutorialManager::Reset() { tutorialSectionActive = false; }

void TutorialManager::MarkTutorialStart(const std::string& tutorialFlag) { AnalyticsManager::LogTutorialStart(tutorialFlag); }

void TutorialManager::MarkTutorialComplete(const std::string& tutorialFlag) {
    UnlockablesManager::Unlock(tutorialFlag);
    AnalyticsManager::LogTutorialComplete(tutorialFlag);
}

}  // namespace zorvik
