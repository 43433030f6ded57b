#include "missions/TutorialManager.h"

#include "core/save/UnlockablesManager.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

bool TutorialManager::tutorialSectionActive = false;
float TutorialManager::lastDangerShotTime = -1.0f;

namespace {
const engine::Statics::Registration reset{"TutorialManager", [] { TutorialManager::Reset(); }};
}  // namespace

void TutorialManager::Reset() {
    tutorialSectionActive = false;
    lastDangerShotTime = -1.0f;
}

bool TutorialManager::ShouldShootDangerBullet(const Hero* /*hero*/) { return true; }

void TutorialManager::DangerShotLaunched(const float time) { lastDangerShotTime = time; }

bool TutorialManager::TutorialLevelActive() {
    if (tutorialSectionActive) return true;
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->GetName() == SceneHelper::Name(Scene::Beach01);
}

void TutorialManager::MarkTutorialStart(const std::string& tutorialFlag) { AnalyticsManager::LogTutorialStart(tutorialFlag); }

void TutorialManager::MarkTutorialComplete(const std::string& tutorialFlag) {
    UnlockablesManager::Unlock(tutorialFlag);
    AnalyticsManager::LogTutorialComplete(tutorialFlag);
}

}  // namespace zorvik
