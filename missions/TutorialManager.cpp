#include "missions/TutorialManager.h"

#include "core/save/UnlockablesManager.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "core/startup/DebugSoakTest.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Services.h"

namespace zorvik {

bool TutorialManager::tutorialSectionActive = false;

namespace {
const engine::Statics::Registration reset{"TutorialManager", [] { TutorialManager::tutorialSectionActive = false; }};
}  // namespace

bool TutorialManager::TutorialLevelActive() {
    if (tutorialSectionActive) return true;
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->GetName() == SceneHelper::Name(Scene::Beach01);
}

void TutorialManager::MarkTutorialStart(const std::string& tutorialFlag) {
    if (DebugSoakTest::IsEnabled()) return;
    engine::Services::Analytics().StandardEvent(engine::AnalyticsEvent::TutorialStart, {{"tutorial_id", tutorialFlag}});
}

void TutorialManager::MarkTutorialComplete(const std::string& tutorialFlag) {
    UnlockablesManager::Unlock(tutorialFlag);
    if (DebugSoakTest::IsEnabled()) return;
    engine::Services::Analytics().StandardEvent(engine::AnalyticsEvent::TutorialComplete, {{"tutorial_id", tutorialFlag}});
}

}  // namespace zorvik
