// One level-map frame with 60 nodes while a finger drags along the path.
#include <benchmark/benchmark.h>

#include "core/runtime/InputManager.h"
#include "core/startup/InitialisationController.h"
#include "core/time/TimeController.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Screen.h"
#include "engine/input/Touch.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "screens/LevelMapController.h"
#include "screens/MapLevelSelector.h"

namespace {

constexpr int kNodes = 60;

// The parent is set before the local position, so `at` is an offset from the parent.
engine::GameObject* Child(engine::GameObject& parent, const char* name, const engine::Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    return go;
}

// Adds one touch for the next frame. Callers run exactly one frame after each call, and deltaTime
// matches that frame's step of a sixtieth of a second.
void Touch(engine::TouchPhase phase, float y, float dy) {
    engine::Touch t;
    t.position = {500.0f, y};
    t.deltaPosition = {0.0f, dy};
    t.deltaTime = 1.0f / 60.0f;
    t.phase = phase;
    engine::InputInjector::AddTouch(t);
}

void LevelMapDragFrame(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    engine::Screen::SetResolution(1080, 1920);
    zorvik::InitialisationController::postLoadingCalled = true;
    engine::GameObject::Create("InputManager")->AddComponent<zorvik::InputManager>();
    engine::GameObject::Create("TimeController")->AddComponent<zorvik::TimeController>();

    engine::GameObject* root = engine::GameObject::Create("LevelMap");
    // The root stays inactive until the map's spline, nodes and camera are assigned, so that the
    // map does not start up with them unset.
    root->SetActive(false);
    auto* spline = Child(*root, "Path", {})->AddComponent<engine::Spline>();
    // One spacing more than there are nodes: 6 * 61 = 366, so the last node at z = 360 still lies
    // one spacing short of the end.
    const float length = 6.0f * (kNodes + 1);
    // Nine spline nodes, 45.75 apart, run straight along z from 0 to 366.
    for (int i = 0; i <= 8; ++i) spline->AddNode(engine::Vector3(0.0f, 0.0f, length * static_cast<float>(i) / 8.0f));
    auto* map = root->AddComponent<zorvik::LevelMapController>();
    map->cameraSpline = spline;
    map->startNode = Child(*root, "Start", {0.0f, 0.0f, 0.0f})->GetTransform();
    map->endNode = Child(*root, "End", {0.0f, 0.0f, length})->GetTransform();
    map->cameraPositionNode = Child(*root, "CameraNode", {})->GetTransform();
    map->mapCamera = Child(*map->cameraPositionNode->GetGameObject(), "Camera", {})->AddComponent<engine::Camera>();
    map->iterations = 2;
    for (int i = 0; i < kNodes; ++i) Child(*root, "Node", {2.0f, 0.0f, 6.0f * (i + 1)});
    root->SetActive(true);
    engine::Engine::RunFrame(1.0f / 60.0f);
    // Each landing point is its node's share of the path: the first is 1/61, the same as z = 6 out
    // of 366, and the last is 60/61. They are added after the first frame, so start-up code does
    // not see them.
    for (int i = 0; i < kNodes; ++i) map->landingPoints.push_back(static_cast<float>(i + 1) / (kNodes + 1));
    map->furthestUnlockedT = 1.0f;

    // The finger goes down in an untimed frame of its own, so every timed frame continues a drag
    // already begun.
    Touch(engine::TouchPhase::Began, 1000.0f, 0.0f);
    engine::Engine::RunFrame(1.0f / 60.0f);
    float y = 1000.0f;
    float direction = -4.0f;
    for (auto _ : state) {
        // Turns the finger round once it has passed a limit. From 1000 it falls by 4 a frame to
        // 196, then the next pass flips the direction and returns it to 200. It stays between 196
        // and 1804, inside the 1920 high screen, however many passes run.
        if (y < 200.0f || y > 1800.0f) direction = -direction;
        y += direction;
        Touch(engine::TouchPhase::Moved, y, direction);
        engine::Engine::RunFrame(1.0f / 60.0f);
    }
    // Shows whether the map was still scrolling after the last frame. At 0 the timing should not
    // be taken as the cost of a drag.
    state.counters["scrolling"] = map->scrollingMap ? 1.0 : 0.0;
    benchmark::DoNotOptimize(map->currentT);
}
BENCHMARK(LevelMapDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
