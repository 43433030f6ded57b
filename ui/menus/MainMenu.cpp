#include "ui/menus/MainMenu.h"

#include <cmath>

#include "core/runtime/ObjectPoolManager.h"
#include "core/time/TimeController.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "ui/menus/UIMenu.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MainMenu> registration{"MainMenu", [](auto& c) {
    c.Method("LogoImpact", &MainMenu::LogoImpact);
}};

// No strike before the logo has landed.
constexpr float kNoStrike = 100.0f;
}  // namespace

void MainMenu::Awake() {
    menu = GetComponent<UIMenu>();
    if (UIMenu* own = menu.Get()) {
        own->onActivated.Add(this, &MainMenu::OnTransitionOn);
        own->onTransitionOff.Add(this, &MainMenu::OnTransitionOff);
    }
}

void MainMenu::OnDestroy() {
    if (UIMenu* own = menu.Get()) {
        own->onActivated.Remove(this, &MainMenu::OnTransitionOn);
        own->onTransitionOff.Remove(this, &MainMenu::OnTransitionOff);
    }
}

void MainMenu::OnTransitionOn(UIMenuManager::TransitionType) {
    blinkTime = 0.0f;
    nextLightningTimer = kNoStrike;
}

void MainMenu::OnTransitionOff(UIMenuManager::TransitionType) { nextLightningTimer = kNoStrike; }

void MainMenu::LogoImpact() {
    nextLightningTimer = lightningInterval.Min();
    UIMenuManager::PlayUISound(logoImpactSound.Get());
}

void MainMenu::Strike() {
    const engine::Vector3 position = GetTransform()->GetPosition();
    const int bolts = engine::Random::Value() > 0.5f ? 2 : 1;
    for (int i = 0; i < bolts; ++i) {
        if (!lightningEffect) continue;
        ObjectPoolManager::InstantiatePooled(lightningEffect.Get(), position, engine::Quaternion::Identity());
    }
    if (screenFlashEffect)
        ObjectPoolManager::InstantiatePooled(screenFlashEffect.Get(), position, engine::Quaternion::Identity());
}

void MainMenu::Update() {
    nextLightningTimer -= engine::Time::DeltaTime();
    if (nextLightningTimer <= 0.0f) {
        nextLightningTimer = lightningInterval.RandomRange();
        Strike();
    }
    const UIMenuManager* manager = UIMenuManager::GetInstance();
    const bool transitioning = manager && manager->Transitioning();
    if (!transitioning) blinkTime += TimeController::deltaRealtime;
    if (engine::GameObject* prompt = startGameIndicator.Get()) {
        const bool shown = !transitioning && std::fmod(blinkTime, 1.0f) < 0.5f;
        if (prompt->ActiveSelf() != shown) prompt->SetActive(shown);
    }
}

}  // namespace zorvik
