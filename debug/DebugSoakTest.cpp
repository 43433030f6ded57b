#include "debug/DebugSoakTest.h"

#include <algorithm>
#include <cmath>

#include "combat/Health.h"
#include "combat/Shootable.h"
#include "combat/Weapon.h"
#include "core/runtime/InputManager.h"
#include "core/runtime/LayerManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/LoadingController.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "core/time/TimeController.h"
#include "core/util/CameraExtensions.h"
#include "debug/DebugChangeWeapon.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/TutorialManager.h"
#include "screens/LevelMapController.h"
#include "screens/MapLevelSelector.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementManager.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
// The soak draws from a generator of its own: how many touches fall in a frame depends on the frame
// rate, and drawing them from the shared one would move the game's own draws.
constexpr int kSoakSeed = 2;

struct State {
    bool soakEnabled = false;
    engine::RandomGenerator random{kSoakSeed};
    engine::Ref<DebugSoakTest> instance;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<MapLevelSelector> mapChoice;
    // The last choice told in the log, so a choice lost under a popup and taken again is told once.
    engine::Ref<MapLevelSelector> toldChoice;
    long long touches = 0;
    long long scenes = 0;
};

State& S() {
    static State s;
    return s;
}

const engine::Statics::Registration reset{"DebugSoakTest", [] { DebugSoakTest::Reset(); }};
const engine::ClassRegistration<DebugSoakTest> registration{"DebugSoakTest", [](auto& c) {
    c.Field("targetPriortiy", &DebugSoakTest::targetPriortiy);
    c.Field("randomiseWeapons", &DebugSoakTest::randomiseWeapons);
    c.Field("randomiseCostumes", &DebugSoakTest::randomiseCostumes);
    c.Field("randomiseDamage", &DebugSoakTest::randomiseDamage);
}};

engine::Vector3 RandomScreenPoint() {
    const int width = std::max(1, engine::Screen::Width());
    const int height = std::max(1, engine::Screen::Height());
    const int x = S().random.NonNegative31() % width;
    const int y = S().random.NonNegative31() % height;
    return {static_cast<float>(x), static_cast<float>(y), 0.0f};
}

// A live target worth tapping; `anyHealth` also takes invincible or undamageable soak targets.
bool Touchable(const Shootable* target, bool anyHealth) {
    if (!target || !target->IsActiveAndEnabled()) return false;
    if (target->GetGameObject()->GetLayer() == LayerManager::disabledLayer) return false;
    const Health* health = target->Health.Get();
    if (!health) return true;
    if (!health->IsAlive()) return false;
    if (anyHealth) return true;
    return !health->Invincible && target->damageMultiplier > 0.0f;
}

// The story level to play next: the selected one while it is unlocked and not complete, else the
// one after it.
const LevelDefinition* NextStoryLevel() {
    const LevelDefinition* selected = LevelController::CurrentLevel();
    if (selected && selected->IsUnlocked() && !selected->IsComplete()) return selected;
    return LevelController::GetNextLevel(selected);
}

// An offered map node with the screen point to tap it at.
struct MapNodeTarget {
    MapLevelSelector* node;
    engine::Vector3 screenPoint;
};

// Whether a soak tap at the screen point would reach the collider's element: the router is asked,
// so the soak offers only what a touch there would go down on.
bool TapReaches(const engine::Vector3& screenPoint, const engine::Collider& box) {
    UIElementManager* router = UIElementManager::GetInstance();
    const UIElement* element = box.GetGameObject()->GetComponent<UIElement>();
    return router && element && router->TouchReaches(screenPoint, *element);
}

// A screen point where a tap reaches the node: the middle of its box, else the first of a grid of
// points across it that no nearer node covers. From the map's camera the nodes further along stand
// behind nearer ones, and the middle of a far node is often hidden.
bool NodeTapPoint(const engine::Camera& camera, const engine::Collider& box, engine::Vector3& screenPoint) {
    engine::Vector3 low;
    engine::Vector3 high;
    box.GetBounds(low, high);
    constexpr float kAcross[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    for (const float fy : kAcross)
        for (const float fx : kAcross) {
            const engine::Vector3 at{low.x + (high.x - low.x) * fx, low.y + (high.y - low.y) * fy, (low.z + high.z) * 0.5f};
            if (!CameraExtensions::WorldPointInViewport(&camera, at)) continue;
            const engine::Vector3 point = camera.WorldToScreenPoint(at);
            if (!TapReaches(point, box)) continue;
            screenPoint = point;
            return true;
        }
    return false;
}

// Only one node is offered, so that the soak keeps tapping the level it means to play: the next
// story level when a tap reaches its node, else the node chosen before while a tap still reaches it,
// else any one a tap reaches. Waiting for the next level's node alone could leave the soak on the map
// for good once that node is out of view.
void ChooseMapNode(const std::vector<MapNodeTarget>& nodes, std::vector<engine::Vector3>& onScreenTargets) {
    if (nodes.empty()) {
        S().mapChoice = nullptr;
        return;
    }
    const LevelDefinition* next = NextStoryLevel();
    const MapLevelSelector* kept = S().mapChoice.Get();
    const MapNodeTarget* chosen = nullptr;
    for (const MapNodeTarget& target : nodes) {
        if (next && target.node->levelDefinition.Get() == next) {
            chosen = &target;
            break;
        }
        if (target.node == kept) chosen = &target;
    }
    if (!chosen) chosen = &nodes[static_cast<size_t>(S().random.Range(0, static_cast<int>(nodes.size())))];
    if (chosen->node != S().toldChoice.Get()) {
        engine::Log::Info("Soak: chose " + chosen->node->GetGameObject()->GetName() + " on the map");
        S().toldChoice = chosen->node;
    }
    S().mapChoice = chosen->node;
    onScreenTargets.push_back(chosen->screenPoint);
}
}  // namespace

bool DebugSoakTest::randomiseRetartLevel = false;
bool DebugSoakTest::defaultSoakOnInEditor = false;
bool DebugSoakTest::repeatLevelSoak = false;

bool DebugSoakTest::IsEnabled() { return S().soakEnabled; }

void DebugSoakTest::SetSoakEnabled(bool enabled) { S().soakEnabled = enabled; }

DebugSoakTest* DebugSoakTest::Instance() { return S().instance.Get(); }

engine::Camera* DebugSoakTest::UICamera() { return S().uiCamera.Get(); }

void DebugSoakTest::UICamera(engine::Camera* camera) { S().uiCamera = camera; }

MapLevelSelector* DebugSoakTest::MapChoice() { return S().mapChoice.Get(); }

long long DebugSoakTest::TouchesStarted() { return S().touches; }

long long DebugSoakTest::ScenesLoaded() { return S().scenes; }

void DebugSoakTest::Reset() {
    S() = State{};
    randomiseRetartLevel = false;
    defaultSoakOnInEditor = false;
    repeatLevelSoak = false;
}

void DebugSoakTest::Start() {
    if (!DebugTarloZorvik::IsDebugBuild()) {
        SetEnabled(false);
        return;
    }
    S().instance = this;
    S().uiCamera = UIMenuManager::UICamera();
    // Dropped with the tool.
    engine::SceneManager::sceneLoaded.Add(this, [](engine::Scene*, engine::LoadSceneMode) {
        if (S().soakEnabled) ++S().scenes;
    });
    if (engine::Application::IsEditor() && defaultSoakOnInEditor) StartGameplaySoak(false);
}

void DebugSoakTest::StartGameplaySoak(bool resetGame) {
    DebugSoakTest* soak = Instance();
    if (!DebugTarloZorvik::IsDebugBuild() || !soak) return;
    soak->StopAllTasks();
    S().soakEnabled = true;
    engine::Application::SetSleepTimeout(engine::Application::NeverSleep);
    if (resetGame) DebugTarloZorvik::StartNewUserFlow();
    soak->StartTask(soak->RandomiseWeapons());
    soak->StartTask(soak->RandomiseCostumes());
    soak->StartTask(soak->RandomiseDamage());
    soak->StartTask(soak->GameplaySoak());
    soak->StartTask(soak->RandomLevelRestart());
}

void DebugSoakTest::StartLoadingSoak() {
    DebugSoakTest* soak = Instance();
    if (!DebugTarloZorvik::IsDebugBuild() || !soak) return;
    soak->StopAllTasks();
    soak->StartTask(soak->LoadingSoak());
}

void DebugSoakTest::StopSoak() {
    DebugSoakTest* soak = Instance();
    if (!DebugTarloZorvik::IsDebugBuild() || !soak) return;
    soak->StopAllTasks();
    S().soakEnabled = false;
}

void DebugSoakTest::DisableSoak() {
    DebugSoakTest* soak = Instance();
    if (!soak) return;
    soak->StopAllTasks();
    S().soakEnabled = false;
    engine::Application::SetSleepTimeout(soakSleepTimeout);
}

bool DebugSoakTest::screenshotMode() const { return DebugTarloZorvik::ScreenshotMode(); }

float DebugSoakTest::TouchTime() const {
    return static_cast<float>(screenshotMode() ? engine::Time::GameTime() : engine::Time::RealTime());
}

engine::Task DebugSoakTest::RealWait(float seconds) { co_await engine::WaitRealSeconds{seconds}; }

void DebugSoakTest::Hand() {
    if (touch) InputManager::AddFakeTouch(&*touch);
}

engine::Task DebugSoakTest::GameplaySoak() {
    while (S().soakEnabled) {
        for (const InputData* sample : InputManager::inputData()) {
            if (sample && sample->type != InputData::InputDataType::SoakModeTouch) humanTimer = humanPause;
        }
        if (humanTimer > 0.0f) {
            humanTimer -= engine::Time::UnscaledDeltaTime();
        } else {
            if (touch && TouchTime() > currentTouchTimeStart) {
                UpdateTouch();
                Hand();
            }
            if (TouchTime() > newTouchTime) {
                StartNewTouch();
                Hand();
            }
        }
        co_await engine::NextFrame{};
    }
}

void DebugSoakTest::StartNewTouch() {
    const float factor = TimeController::DebugTimeControl();
    if (factor == 0.0f) return;
    UpdateOnScreenTargets();
    // The touch was due at newTouchTime; the next counts from then, so the touches come as often at
    // any frame rate (after a long hold, from a little before now).
    currentTouchTimeStart = std::max(newTouchTime, TouchTime() - static_cast<float>(engine::Scheduler::MaximumLateness()));
    engine::RandomGenerator& random = S().random;
    const float r = screenshotMode() ? 0.01f : random.Value();
    const float s = std::max(0.0001f, factor);
    currentTouchTimeEnd = currentTouchTimeStart + r * r * r * r / s;
    newTouchTime = currentTouchTimeEnd + random.Range(0.0f, 0.33f) / s;
    // Slower in tutorials and while the weapon is empty; these waits do not scale with the factor.
    if (TutorialManager::TutorialLevelActive() || TutorialManager::TutorialSectionActive())
        newTouchTime += random.Range(0.333f, 0.666f);
    if (const Hero* hero = Hero::GetHero()) {
        const Weapon* weapon = hero->Weapon();
        if (weapon && !weapon->HasAmmo()) newTouchTime += random.Range(0.5f, 0.666f);
    }

    const float v = random.Value();
    if (!screenshotMode() && (v > targetPriortiy || onScreenTargets.empty())) {
        currentTouchPositionStart = RandomScreenPoint();
    } else if (!onScreenTargets.empty()) {
        const int pick = random.Range(0, static_cast<int>(onScreenTargets.size()));
        currentTouchPositionStart = onScreenTargets[static_cast<size_t>(pick)];
    }
    currentTouchPositionEnd = v > targetPriortiy ? RandomScreenPoint() : currentTouchPositionStart;

    InputData sample;
    sample.phase = engine::TouchPhase::Began;
    sample.position = currentTouchPositionStart;
    sample.startPosition = currentTouchPositionStart;
    sample.frameTime = 0.0f;
    sample.wasTap = false;
    sample.processed = false;
    sample.valid = true;
    touch = sample;
    ++S().touches;
}

void DebugSoakTest::UpdateTouch() {
    if (!touch) return;
    if (touch->phase == engine::TouchPhase::Ended) {
        touch.reset();
        return;
    }
    InputData next = *touch;
    next.type = InputData::InputDataType::SoakModeTouch;
    const engine::TouchPhase previous = next.phase;
    const float now = TouchTime();
    if (now > currentTouchTimeEnd) {
        // The finger lifts where the touch was to end, so a swipe covers its whole way at any
        // frame rate.
        next.phase = engine::TouchPhase::Ended;
        next.deltaPosition = currentTouchPositionEnd - next.position;
        next.position = currentTouchPositionEnd;
        next.processed = false;
        next.wasTap = next.totalTime < 0.3f;
    } else {
        const bool swipe = (currentTouchPositionEnd - currentTouchPositionStart).SqrMagnitude() > 0.05f * 0.05f;
        next.phase = swipe ? engine::TouchPhase::Moved : engine::TouchPhase::Stationary;
        const float span = currentTouchTimeEnd - currentTouchTimeStart;
        const float t = span > 0.0f ? std::clamp((now - currentTouchTimeStart) / span, 0.0f, 1.0f) : 1.0f;
        const engine::Vector3 p = currentTouchPositionStart + (currentTouchPositionEnd - currentTouchPositionStart) * t;
        next.deltaPosition = p - next.position;
        next.position = p;
        next.deltaTime = engine::Time::UnscaledDeltaTime();
        next.frameCount += 1;
        next.frameTime = static_cast<float>(engine::Time::FrameCount());
        if (next.phase != previous) next.phaseTime = 0.0f;
        next.phaseTime += next.deltaTime;
        next.processed = false;
        next.totalTime += next.deltaTime;
    }
    touch = next;
}

void DebugSoakTest::UpdateOnScreenTargets() {
    onScreenTargets.clear();
    if (engine::Camera::Main()) {
        const HeroCamera* heroCamera = HeroCamera::Instance();
        const engine::Camera* aim = heroCamera ? heroCamera->aimCamera.Get() : nullptr;
        if (aim) {
            const auto pass = [&](bool priority) {
                for (const engine::Ref<Shootable>& ref : Shootable::Targets()) {
                    const Shootable* target = ref.Get();
                    if (!target) continue;
                    const bool flagged = priority ? target->targetType.priorityTarget : target->targetType.target;
                    if (!flagged) continue;
                    if (!Touchable(target, !priority && target->soakTarget)) continue;
                    const engine::Vector3 point = target->TargetingPosition();
                    if (!CameraExtensions::WorldPointInViewport(aim, point)) continue;
                    onScreenTargets.push_back(aim->WorldToScreenPoint(point));
                }
            };
            pass(true);
            if (onScreenTargets.empty()) pass(false);
        }
    }

    std::vector<MapNodeTarget> mapNodes;
    std::vector<engine::Ref<DebugSoakTestButton>>& buttons = DebugSoakTestButton::targets;
    for (size_t i = 0; i < buttons.size();) {
        DebugSoakTestButton* button = buttons[i].Get();
        if (!button) {
            buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        const float roll = S().random.Value();
        if (roll > button->clickChance) continue;
        const engine::Camera* uiCamera = UICamera();
        if (!uiCamera) continue;
        const engine::Camera* camera = button->cam ? button->cam.Get() : uiCamera;
        const engine::Collider* collider = button->Collider();
        const engine::Vector3 point =
            collider ? collider->BoundsCenter() : button->GetGameObject()->GetTransform()->GetPosition();
        if (!CameraExtensions::WorldPointInViewport(camera, point)) continue;
        if (auto* node = button->GetGameObject()->GetComponent<MapLevelSelector>()) {
            // A node under another menu may be in reach of a touch, but it does not answer one.
            const bool answers = !node->mapController || node->mapController->NodesAnswer();
            engine::Vector3 tapPoint;
            if (node->IsUnlocked() && answers && collider && NodeTapPoint(*camera, *collider, tapPoint))
                mapNodes.push_back({node, tapPoint});
            continue;
        }
        onScreenTargets.push_back(camera->WorldToScreenPoint(point));
    }
    ChooseMapNode(mapNodes, onScreenTargets);
}

engine::Task DebugSoakTest::RandomiseWeapons() {
    while (S().soakEnabled) {
        co_await RealWait(60.0f);
        if (randomiseWeapons) DebugChangeWeapon::NextWeapon();
    }
}

engine::Task DebugSoakTest::RandomiseCostumes() {
    while (S().soakEnabled) {
        co_await RealWait(45.0f);
        if (randomiseCostumes) DebugChangeWeapon::NextKevlar();
        co_await RealWait(45.0f);
        if (randomiseCostumes) DebugChangeWeapon::NextHelmet();
    }
}

engine::Task DebugSoakTest::RandomiseDamage() {
    while (S().soakEnabled) {
        co_await RealWait(5.0f);
        // A new player's hero starts the tutorial without armour: a hit every 5 s would end every
        // attempt before its end step, and the soak could never get past the first level.
        if (!randomiseDamage || TutorialManager::TutorialLevelActive()) continue;
        Hero* hero = Hero::GetHero();
        // The menu's podium hero has no wired armour; only a playing hero takes the hit.
        if (hero && hero->ArmourController && hero->ArmourController->hero) hero->ArmourController->Damage();
    }
}

engine::Task DebugSoakTest::RandomLevelRestart() {
    const auto hudShowing = [] {
        const UIMenuManager* menus = UIMenuManager::GetInstance();
        return menus && (menus->IsCurrentMenu("HUDMenu") || menus->IsCurrentMenu("HUDSimpleMenu"));
    };
    while (S().soakEnabled) {
        co_await RealWait(600.0f);
        while (!hudShowing()) co_await RealWait(600.0f);
        if (randomiseRetartLevel) {
            GameModeController::RestartRun("");
            co_await RealWait(600.0f);
        }
    }
}

engine::Task DebugSoakTest::LoadingSoak() {
    const auto loading = [] { return LoadingController::IsLoading(); };
    S().soakEnabled = true;
    engine::Application::SetSleepTimeout(engine::Application::NeverSleep);
    UIFlowController::ShowMainMenu();
    co_await engine::WaitWhile(loading);
    co_await RealWait(1.0f);
    UIFlowController::ShowArmoury(UIMenuManager::TransitionType::Forward, {}, true, true);
    co_await engine::WaitWhile(loading);
    co_await RealWait(1.0f);
    UIFlowController::ShowLevelMap(UIMenuManager::TransitionType::Forward, {}, false, false);
    co_await engine::WaitWhile(loading);
    co_await RealWait(1.0f);
    for (int index = SceneHelper::Index(Scene::Beach01); index <= SceneHelper::Index(Scene::MoonBoss01); ++index) {
        LevelController::SetSelectedLevelByName(SceneHelper::GetNameFromIndex(index));
        GameModeController::StartStoryRun("");
        co_await engine::WaitWhile(loading);
        co_await RealWait(5.0f);
    }
    UIFlowController::ShowMainMenu();
    S().soakEnabled = false;
    engine::Application::SetSleepTimeout(soakSleepTimeout);
}

}  // namespace zorvik
