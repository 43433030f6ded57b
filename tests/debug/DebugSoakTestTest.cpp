#include "debug/DebugSoakTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "combat/Shootable.h"
#include "combat/Weapon.h"
#include "core/runtime/InputManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/TimeController.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/input/Screen.h"
#include "engine/io/Paths.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelType.h"
#include "screens/MapLevelSelector.h"
#include "support/EngineTest.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementManager.h"

namespace {

using zorvik::DebugSoakTest;
using zorvik::DebugSoakTestButton;
using zorvik::InputData;
using zorvik::MapLevelSelector;

class DebugSoakTestTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        zorvik::DebugTarloZorvik::SetForceDebug(true);
        engine::GameObject::Create("Input")->AddComponent<zorvik::InputManager>();
        soak = engine::GameObject::Create("Soak")->AddComponent<DebugSoakTest>();
        RunFrame();
    }

    // A camera at the origin looking down +Z.
    static engine::Camera* MakeCamera(const char* name, const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<engine::Camera>();
    }

    zorvik::Shootable* MakeTarget(const engine::Vector3& at, bool priority) {
        engine::GameObject* object = engine::GameObject::Create("Target");
        object->GetTransform()->SetPosition(at);
        auto* target = object->AddComponent<zorvik::Shootable>();
        target->targetType.target = true;
        target->targetType.priorityTarget = priority;
        // Registered by its own enabling; listed once.
        auto& targets = zorvik::Shootable::Targets();
        if (std::none_of(targets.begin(), targets.end(), [&](const auto& ref) { return ref.Get() == target; }))
            targets.emplace_back(target);
        return target;
    }

    DebugSoakTestButton* MakeButton(const engine::Vector3& at, float chance) {
        engine::GameObject* object = engine::GameObject::Create("Button");
        object->GetTransform()->SetPosition(at);
        object->AddComponent<zorvik::UIElement>();
        auto* button = object->AddComponent<DebugSoakTestButton>();
        button->clickChance = chance;
        return button;
    }

    DebugSoakTest* soak = nullptr;
};

TEST_F(DebugSoakTestTest, WithoutATimeControllerNoTouchStartsAndWithOneEveryDefaultTouchIsATap) {
    soak->touch.reset();
    soak->StartNewTouch();
    EXPECT_FALSE(soak->touch) << "no time controller: the debug factor reads 0";
    EXPECT_EQ(DebugSoakTest::TouchesStarted(), 0);

    engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    RunFrame();
    for (int i = 0; i < 200; ++i) {
        soak->StartNewTouch();
        ASSERT_TRUE(soak->touch);
        EXPECT_EQ(soak->touch->phase, engine::TouchPhase::Began);
        EXPECT_EQ(soak->currentTouchPositionStart, soak->currentTouchPositionEnd) << "a tap, never a swipe";
        EXPECT_LE(soak->currentTouchTimeEnd - soak->currentTouchTimeStart, 1.0f + 1e-4f);
        EXPECT_GE(soak->currentTouchPositionStart.x, 0.0f);
        EXPECT_LT(soak->currentTouchPositionStart.x, static_cast<float>(engine::Screen::Width()));
    }

    soak->targetPriortiy = 0.0f;
    int swipes = 0;
    for (int i = 0; i < 50; ++i) {
        soak->StartNewTouch();
        swipes += soak->currentTouchPositionStart == soak->currentTouchPositionEnd ? 0 : 1;
    }
    EXPECT_GE(swipes, 49) << "a threshold of 0 turns the touches into swipes between random points";
}

TEST_F(DebugSoakTestTest, CandidatesArePriorityTargetsInTheAimViewThenButtonsByTheirChance) {
    engine::Camera* aim = MakeCamera("Aim", "Untagged");
    MakeCamera("Main", "MainCamera");
    auto* rig = engine::GameObject::Create("Rig")->AddComponent<zorvik::HeroCamera>();
    rig->aimCamera = aim;
    zorvik::Shootable* ahead = MakeTarget({0.0f, 0.0f, 10.0f}, true);
    MakeTarget({0.0f, 0.0f, 10.0f}, false);     // plain target: only when no priority target is seen
    MakeTarget({500.0f, 0.0f, 10.0f}, true);  // outside the view

    soak->UpdateOnScreenTargets();
    ASSERT_EQ(soak->onScreenTargets.size(), 1u);
    const engine::Vector3 expected = aim->WorldToScreenPoint(ahead->TargetingPosition());
    EXPECT_EQ(soak->onScreenTargets[0], expected);

    // Buttons need the UI camera; a chance of 0 is never offered, 1 always.
    DebugSoakTestButton* never = MakeButton({0.0f, 0.0f, 10.0f}, 0.0f);
    DebugSoakTestButton* always = MakeButton({0.0f, 0.0f, 10.0f}, 1.0f);
    RunFrame();
    EXPECT_EQ(DebugSoakTestButton::targets.size(), 2u);
    soak->UpdateOnScreenTargets();
    EXPECT_EQ(soak->onScreenTargets.size(), 1u) << "no UI camera known: no button";
    DebugSoakTest::UICamera(aim);
    for (int i = 0; i < 50; ++i) {
        soak->UpdateOnScreenTargets();
        ASSERT_EQ(soak->onScreenTargets.size(), 2u);
    }

    // A destroyed button still listed is dropped at the next scan; a disabled one leaves the list.
    never->GetGameObject()->GetComponent<zorvik::UIElement>()->ChangeState(zorvik::UIElement::UIElementState::Disabled, true);
    EXPECT_EQ(DebugSoakTestButton::targets.size(), 1u);
    DebugSoakTestButton::targets.emplace_back(never);
    const engine::Ref<DebugSoakTestButton> stale = always;
    engine::Object::DestroyImmediate(always->GetGameObject());
    DebugSoakTestButton::targets.push_back(stale);
    engine::Object::DestroyImmediate(never->GetGameObject());
    soak->UpdateOnScreenTargets();
    EXPECT_TRUE(DebugSoakTestButton::targets.empty());

    // Without a main camera no target is offered.
    engine::Object::DestroyImmediate(engine::Camera::Main()->GetGameObject());
    soak->UpdateOnScreenTargets();
    EXPECT_TRUE(soak->onScreenTargets.empty());
}

TEST_F(DebugSoakTestTest, ATouchRunsBeganStationaryEndedAndARealTouchPausesTheSoak) {
    engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    DebugSoakTest::StartGameplaySoak(false);
    EXPECT_TRUE(DebugSoakTest::IsEnabled());
    RunSeconds(3.0);
    EXPECT_GT(DebugSoakTest::TouchesStarted(), 3);
    // Every sample the soak handed over comes back a frame later, typed as a soak touch.
    for (const InputData* sample : zorvik::InputManager::inputData())
        EXPECT_EQ(sample->type, InputData::InputDataType::SoakModeTouch);

    TouchDown(0, {10.0f, 10.0f});
    RunFrame();
    TouchUp(0, {10.0f, 10.0f});
    RunFrame();
    const long long paused = DebugSoakTest::TouchesStarted();
    RunSeconds(4.5);
    EXPECT_EQ(DebugSoakTest::TouchesStarted(), paused) << "5 s of real time after the last human sample";
    RunSeconds(2.0);
    EXPECT_GT(DebugSoakTest::TouchesStarted(), paused);

    DebugSoakTest::StopSoak();
    EXPECT_FALSE(DebugSoakTest::IsEnabled());
    const long long stopped = DebugSoakTest::TouchesStarted();
    RunSeconds(2.0);
    EXPECT_EQ(DebugSoakTest::TouchesStarted(), stopped);
}

TEST_F(DebugSoakTestTest, ATapEndsAsATapAfterItsStationaryFrames) {
    engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    RunFrame();
    soak->StartNewTouch();
    soak->currentTouchTimeEnd = soak->currentTouchTimeStart + 0.1f;
    RunFrame();
    soak->UpdateTouch();
    ASSERT_TRUE(soak->touch);
    EXPECT_EQ(soak->touch->phase, engine::TouchPhase::Stationary);
    EXPECT_EQ(soak->touch->type, InputData::InputDataType::SoakModeTouch);
    RunFrames(10);
    soak->UpdateTouch();
    ASSERT_TRUE(soak->touch);
    EXPECT_EQ(soak->touch->phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(soak->touch->wasTap);
    soak->UpdateTouch();
    EXPECT_FALSE(soak->touch);
}

TEST_F(DebugSoakTestTest, AnEmptyWeaponWidensTheGapBetweenTouchesWhateverTheTimeFactor) {
    engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<zorvik::Hero>();
    engine::GameObject* gun = engine::GameObject::Create("Weapon");
    gun->SetActive(false);
    auto* weapon = gun->AddComponent<zorvik::Weapon>();
    weapon->ammoMax = 0;  // loads nothing
    gun->SetActive(true);
    RunFrame();
    const auto gaps = [this](float& smallest, float& largest) {
        smallest = 1e9f;
        largest = 0.0f;
        for (int i = 0; i < 100; ++i) {
            soak->StartNewTouch();
            const float gap = soak->newTouchTime - soak->currentTouchTimeEnd;
            smallest = std::min(smallest, gap);
            largest = std::max(largest, gap);
        }
    };
    float smallest = 0.0f;
    float largest = 0.0f;
    gaps(smallest, largest);
    EXPECT_LE(largest, 0.33f + 1e-4f) << "a hero without a weapon: the plain gap";
    hero->weapon = weapon;
    ASSERT_FALSE(weapon->HasAmmo());
    zorvik::TimeController::DebugTimeControl(2.0f);
    gaps(smallest, largest);
    EXPECT_GE(smallest, 0.5f - 1e-4f);
    EXPECT_LE(largest, 0.33f / 2.0f + 0.666f + 1e-4f) << "the empty-weapon wait is not divided by the factor";
}

TEST_F(DebugSoakTestTest, WithoutCameraHeroOrTimeControllerTheSoakAndItsRandomisersRunIdle) {
    soak->randomiseWeapons = soak->randomiseCostumes = soak->randomiseDamage = true;
    DebugSoakTest::StartGameplaySoak(false);
    RunSeconds(100.0);  // past the first turn of every randomiser
    EXPECT_TRUE(DebugSoakTest::IsEnabled());
    EXPECT_EQ(DebugSoakTest::TouchesStarted(), 0) << "the debug factor reads 0: no new touch";
    EXPECT_TRUE(zorvik::InputManager::inputData().empty());
}

// A level-map node as the map makes it: tappable, with its soak target seen through the map camera.
MapLevelSelector* MakeNode(zorvik::LevelDefinition* level, const engine::Vector3& at, engine::Camera* camera) {
    engine::GameObject* object = engine::GameObject::Create(level->GetName());
    object->SetActive(false);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1.5f});
    object->AddComponent<zorvik::UIElement>();
    auto* node = object->AddComponent<MapLevelSelector>();
    node->levelDefinition = level;
    object->AddComponent<DebugSoakTestButton>()->cam = camera;
    object->SetActive(true);
    node->Refresh();  // its soak chance: 1 while unlocked
    return node;
}

// The UI router, taking touches through the map's camera as the menu scene's does.
void MakeRouter(engine::Camera* camera, bool raycastAll = false) {
    auto* router = engine::GameObject::Create("UIManager")->AddComponent<zorvik::UIElementManager>();
    router->inputCameras.push_back({camera, "", ~0u, raycastAll});
}

// A soak finger's tap on the node, as the frame's first sample.
void SoakTap(MapLevelSelector* node) {
    InputData tap;
    tap.phase = engine::TouchPhase::Ended;
    tap.wasTap = true;
    zorvik::InputManager::AddFakeTouch(&tap);
    engine::Engine::RunFrame(1.0f / 60.0f);
    node->OnSelected();
    engine::Engine::RunFrame(1.0f / 60.0f);
}

TEST_F(DebugSoakTestTest, OnTheMapTheSoakTapsTheNextLevelWhenInViewElseAnotherUnlockedNodeInView) {
    zorvik::LevelController::Initialise();
    const std::vector<zorvik::LevelDefinition*> levels = zorvik::LevelController::LevelDefinitions();
    std::vector<zorvik::LevelDefinition*> briefings;
    for (zorvik::LevelDefinition* level : levels)
        if (level->levelType == zorvik::LevelType::Briefing) briefings.push_back(level);
    ASSERT_GE(briefings.size(), 2u);
    zorvik::LevelDefinition* played = levels.front();
    zorvik::LevelDefinition* next = zorvik::LevelController::GetNextLevel(played);
    ASSERT_EQ(next, briefings[0]);
    zorvik::LevelDefinition* locked = zorvik::LevelController::GetNextLevel(next);
    played->Unlock();
    played->MarkAsComplete();
    next->Unlock();
    briefings[1]->Unlock();
    ASSERT_FALSE(locked->IsUnlocked());
    zorvik::LevelController::SetSelectedLevel(played);

    DebugSoakTest::SetSoakEnabled(true);
    engine::Camera* camera = MakeCamera("MapCamera", "Untagged");
    DebugSoakTest::UICamera(camera);
    MakeRouter(camera);
    // The played level's node lies behind the camera, where it would project onto the centre.
    MapLevelSelector* behind = MakeNode(played, {0.0f, 0.0f, -10.0f}, camera);
    MapLevelSelector* nextNode = MakeNode(next, {500.0f, 0.0f, 10.0f}, camera);
    MapLevelSelector* open = MakeNode(briefings[1], {1.0f, 0.0f, 10.0f}, camera);
    MakeNode(locked, {-1.0f, 0.0f, 10.0f}, camera);
    RunFrame();

    // The next level's node is out of view: the unlocked one in view is offered, every time.
    const engine::Vector3 openPoint = camera->WorldToScreenPoint(open->GetTransform()->GetPosition());
    for (int i = 0; i < 20; ++i) {
        soak->UpdateOnScreenTargets();
        ASSERT_EQ(soak->onScreenTargets.size(), 1u);
        EXPECT_LT((soak->onScreenTargets[0] - openPoint).Magnitude(), 0.01f) << "the middle of its node";
        EXPECT_EQ(DebugSoakTest::MapChoice(), open);
    }
    // Soak taps that land on another node go unanswered; the offered node starts its level.
    SoakTap(nextNode);
    SoakTap(behind);
    EXPECT_EQ(zorvik::LevelController::CurrentLevel(), played);
    SoakTap(open);
    EXPECT_EQ(zorvik::LevelController::CurrentLevel(), briefings[1]);
    // While that level starts no touch reaches the map; the start is not followed here.
    soak->UpdateOnScreenTargets();
    EXPECT_TRUE(soak->onScreenTargets.empty());
    open->StopAllTasks();

    // Once the next level's node is in view it takes over from the kept choice.
    zorvik::LevelController::SetSelectedLevel(played);
    nextNode->GetTransform()->SetPosition({-2.0f, 0.0f, 10.0f});
    soak->UpdateOnScreenTargets();
    ASSERT_EQ(soak->onScreenTargets.size(), 1u);
    EXPECT_EQ(DebugSoakTest::MapChoice(), nextNode);

    // No unlocked node in view: none is offered, and no soak tap starts a level.
    nextNode->GetTransform()->SetPosition({500.0f, 0.0f, 10.0f});
    open->GetTransform()->SetPosition({0.0f, 0.0f, -20.0f});
    soak->UpdateOnScreenTargets();
    EXPECT_TRUE(soak->onScreenTargets.empty());
    EXPECT_EQ(DebugSoakTest::MapChoice(), nullptr);
    SoakTap(open);
    EXPECT_EQ(zorvik::LevelController::CurrentLevel(), played);
}

// The map camera looks along the map's path, so the nodes further along stand behind nearer ones.
// The soak taps a node where its camera's ray meets that node first; one hidden whole is passed over.
TEST_F(DebugSoakTestTest, OnTheMapANodeBehindANearerOneIsTappedWhereItShowsAndPassedOverWhenHidden) {
    zorvik::LevelController::Initialise();
    zorvik::LevelDefinition* played = zorvik::LevelController::LevelDefinitions().front();
    zorvik::LevelDefinition* next = zorvik::LevelController::GetNextLevel(played);
    zorvik::LevelDefinition* other = zorvik::LevelController::GetNextLevel(next);
    for (zorvik::LevelDefinition* level : {played, next, other}) level->Unlock();
    played->MarkAsComplete();
    zorvik::LevelController::SetSelectedLevel(played);
    DebugSoakTest::SetSoakEnabled(true);
    engine::Camera* camera = MakeCamera("MapCamera", "Untagged");
    DebugSoakTest::UICamera(camera);
    MakeRouter(camera);
    MapLevelSelector* nearer = MakeNode(other, {0.0f, 0.0f, 10.0f}, camera);
    MapLevelSelector* further = MakeNode(next, {1.2f, 0.0f, 20.0f}, camera);
    RunFrame();
    const auto firstHit = [camera](const engine::Vector3& screenPoint) -> const engine::GameObject* {
        const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
        engine::RaycastHit hit;
        return engine::Physics::Raycast(ray.origin, ray.direction, hit) ? hit.collider->GetGameObject() : nullptr;
    };
    ASSERT_EQ(firstHit(camera->WorldToScreenPoint(further->GetTransform()->GetPosition())), nearer->GetGameObject())
        << "the middle of the next level's node is hidden";

    soak->UpdateOnScreenTargets();
    ASSERT_EQ(soak->onScreenTargets.size(), 1u);
    EXPECT_EQ(DebugSoakTest::MapChoice(), further);
    EXPECT_EQ(firstHit(soak->onScreenTargets[0]), further->GetGameObject()) << "tapped on its edge that shows";

    further->GetTransform()->SetPosition({0.0f, 0.0f, 20.0f});
    soak->UpdateOnScreenTargets();
    ASSERT_EQ(soak->onScreenTargets.size(), 1u);
    EXPECT_EQ(DebugSoakTest::MapChoice(), nearer) << "hidden whole, so another node a tap reaches";
    EXPECT_EQ(firstHit(soak->onScreenTargets[0]), nearer->GetGameObject());
}

// A widget over the whole node, in front of it: the soak offers the node exactly when the router
// would let a touch there through to it. Through a camera that takes its nearest hit only, the widget
// holds the touch unless it is not there for the player (collapsed); with every hit sorted, a disabled
// widget or one that passes touches on lets it through.
TEST_F(DebugSoakTestTest, OnTheMapTheSoakOffersANodeOnlyWhereTheRouterWouldTakeATouchToIt) {
    zorvik::LevelController::Initialise();
    zorvik::LevelDefinition* played = zorvik::LevelController::LevelDefinitions().front();
    zorvik::LevelDefinition* next = zorvik::LevelController::GetNextLevel(played);
    played->Unlock();
    played->MarkAsComplete();
    next->Unlock();
    zorvik::LevelController::SetSelectedLevel(played);
    DebugSoakTest::SetSoakEnabled(true);
    engine::Camera* camera = MakeCamera("MapCamera", "Untagged");
    DebugSoakTest::UICamera(camera);
    MakeRouter(camera);
    zorvik::UIElementManager* router = zorvik::UIElementManager::GetInstance();
    router->disabledUILayer = 1u << 5;
    MapLevelSelector* node = MakeNode(next, {0.0f, 0.0f, 10.0f}, camera);
    RunFrame();

    enum class Front { Disabled, Collapsed, PassesTouchesOn };
    const struct {
        const char* name;
        Front front;
        bool everyHit;
        bool offered;
    } cases[] = {{"disabled, nearest hit", Front::Disabled, false, false},
                 {"disabled, every hit", Front::Disabled, true, true},
                 {"collapsed, nearest hit", Front::Collapsed, false, true},
                 {"passing touches on, nearest hit", Front::PassesTouchesOn, false, false},
                 {"passing touches on, every hit", Front::PassesTouchesOn, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        router->inputCameras.front().raycastAllCheck = c.everyHit;
        engine::GameObject* widget = engine::GameObject::Create("Widget");
        widget->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
        widget->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.1f});
        auto* element = widget->AddComponent<zorvik::UIElement>();
        if (c.front == Front::Disabled) element->Disable(true);
        if (c.front == Front::Collapsed) widget->GetTransform()->SetLocalScale({1e-5f, 1e-5f, 1.0f});
        if (c.front == Front::PassesTouchesOn) element->blockInput = false;
        RunFrame();
        soak->UpdateOnScreenTargets();
        EXPECT_EQ(DebugSoakTest::MapChoice(), c.offered ? node : nullptr);
        EXPECT_EQ(soak->onScreenTargets.size(), c.offered ? 1u : 0u);
        engine::Object::DestroyImmediate(widget);
    }
}

TEST_F(DebugSoakTestTest, OutsideDebugBuildsTheToolSwitchesItselfOff) {
    zorvik::DebugTarloZorvik::SetForceDebug(false);
    engine::Object::DestroyImmediate(soak->GetGameObject());
    RunFrame();
    auto* off = engine::GameObject::Create("Soak")->AddComponent<DebugSoakTest>();
    RunFrame();
    if (zorvik::DebugTarloZorvik::IsDebugBuild()) GTEST_SKIP() << "a development build";
    EXPECT_FALSE(off->IsEnabled());
    EXPECT_EQ(DebugSoakTest::Instance(), nullptr);
    DebugSoakTest::StartGameplaySoak(false);
    EXPECT_FALSE(DebugSoakTest::IsEnabled());
}

}  // namespace

namespace {

class DebugSoakRateTest : public testing_support::EngineTest {};

TEST_F(DebugSoakRateTest, TheTouchesComeAtTheSameTimesAndPlacesAtAnyFrameRateAndLeaveTheGamesDrawsAlone) {
    struct Touch {
        float at;
        engine::Vector3 where;
    };
    std::vector<std::vector<Touch>> runs;
    for (const float fps : {20.0f, 60.0f, 144.0f}) {
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        zorvik::DebugTarloZorvik::SetForceDebug(true);
        engine::GameObject::Create("Input")->AddComponent<zorvik::InputManager>();
        engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
        DebugSoakTest* soak = engine::GameObject::Create("Soak")->AddComponent<DebugSoakTest>();
        RunFrame(1.0f / fps);
        const engine::RandomState shared = engine::Random::GetState();
        DebugSoakTest::StartGameplaySoak(false);
        std::vector<Touch> touches;
        while (engine::Time::RealTime() < 20.0) {
            RunFrame(1.0f / fps);
            if (static_cast<size_t>(DebugSoakTest::TouchesStarted()) > touches.size())
                touches.push_back({soak->currentTouchTimeStart, soak->currentTouchPositionStart});
        }
        const engine::RandomState after = engine::Random::GetState();
        EXPECT_TRUE(std::equal(std::begin(shared.s), std::end(shared.s), std::begin(after.s)))
            << fps << " fps: the soak draws from its own generator";
        runs.push_back(std::move(touches));
    }
    // The first touch starts in the first frame, so the whole schedule may stand a frame step apart.
    for (size_t run = 1; run < runs.size(); ++run) {
        ASSERT_GT(runs[0].size(), 20u);
        const size_t count = std::min(runs[0].size(), runs[run].size());
        EXPECT_LE(std::max(runs[0].size(), runs[run].size()) - count, 1u) << "as many touches";
        const float shift = runs[run][0].at - runs[0][0].at;
        for (size_t i = 0; i + 1 < count; ++i) {
            EXPECT_NEAR(runs[run][i].at - runs[0][i].at, shift, 1e-3f) << "touch " << i;
            EXPECT_EQ(runs[run][i].where, runs[0][i].where) << "touch " << i;
        }
    }
}

}  // namespace
