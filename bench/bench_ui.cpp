// One frame of a 50-item scrolling menu being dragged, with 100 viewport anchors on screen: time
// and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/runtime/InputManager.h"
#include "core/startup/InitialisationController.h"
#include "core/time/TimeController.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/input/InputInjector.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/input/UIDragScroll.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementInputData.h"
#include "ui/input/UIElementManager.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/widgets/CameraSpaceAnchor.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace {
// A process-wide total, counting engine and menu code alike. The benchmarks read it before and
// after their timed loop and divide the difference by the iterations.
std::atomic<long long> allocations{0};
}

// Every allocation is counted; the replacements pair malloc with free, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null without being out of memory, so an empty request asks for one byte
    // and null always means failure here.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Every block from the operator new above comes from malloc, so both forms of delete must hand it
// to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// A list item with a fixed box, as a shop row would report.
class Row : public zorvik::ScrollingMenuElement {
public:
    // A constant size lets the menu lay out rows that have no renderer. Fifty rows of height 1 add
    // up to 50 units against a visible height of 8, so the list has room to scroll.
    engine::Vector3 GetDimensions() override { return {4.0f, 1.0f, 0.1f}; }
    engine::Vector3 GetCenter() override { return {}; }
};
// Runs during static initialisation, so the type is registered before the first benchmark adds a
// Row.
const engine::ClassRegistration<Row> rowRegistration{"BenchRow"};

void Fresh() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
}

// Holds borrowed pointers into the engine's scene, not owned objects; they are of no use once
// Fresh has run again.
struct Scene {
    engine::Camera* camera = nullptr;
    zorvik::UIDragScroll* scroller = nullptr;
    zorvik::ScrollingMenu* menu = nullptr;
    std::vector<zorvik::CameraSpaceAnchor*> anchors;
};

// Puts together the managers, the camera, the touch router, the list with its rows and the anchors
// without going through the game's boot. It expects a fresh engine, so both benchmarks call Fresh
// first.
Scene BuildScene() {
    Scene scene;
    // Set by hand, as no loading sequence runs here that would do it.
    zorvik::InitialisationController::postLoadingCalled = true;
    engine::GameObject::Create("InputManager")->AddComponent<zorvik::InputManager>();
    engine::GameObject::Create("TimeController")->AddComponent<zorvik::TimeController>();
    engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
    cameraObject->SetTag("UICamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    scene.camera = camera;

    engine::GameObject* menusObject = engine::GameObject::Create("Menus");
    auto* menus = menusObject->AddComponent<zorvik::UIMenuManager>();
    engine::GameObject* routerObject = engine::GameObject::Create("UIRouter");
    // The router stays inactive until its camera list and menu manager are filled in, so it does
    // not become active half wired.
    routerObject->SetActive(false);
    auto* router = routerObject->AddComponent<zorvik::UIElementManager>();
    // The mask has just bit 5 set and so matches the layer given to the list below. If one
    // changes, the other has to follow.
    router->inputCameras.push_back({camera, "", 1u << 5, true});
    router->uiMenuManager = menus;
    routerObject->SetActive(true);

    engine::GameObject* list = engine::GameObject::Create("List");
    list->SetLayer(5);
    // The box is centred on the origin, where the drag benchmark puts its finger, and has the same
    // 8 by 8 face as the scroller's visible area.
    list->AddComponent<engine::BoxCollider>()->SetSize({8.0f, 8.0f, 0.2f});
    list->AddComponent<zorvik::UIElement>();
    engine::GameObject* contents = engine::GameObject::Create("Contents");
    contents->GetTransform()->SetParent(list->GetTransform(), false);
    auto* scroller = list->AddComponent<zorvik::UIDragScroll>();
    scroller->contents = contents->GetTransform();
    scroller->visiableArea = engine::Bounds({0.0f, 0.0f, 0.0f}, {8.0f, 8.0f, 1.0f});
    auto* menu = list->AddComponent<zorvik::ScrollingMenu>();
    menu->dragScroll = scroller;
    std::vector<zorvik::ScrollingMenuElement*> rows;
    for (int i = 0; i < 50; ++i) rows.push_back(engine::GameObject::Create("Row")->AddComponent<Row>());
    menu->Initialise(rows);
    scene.scroller = scroller;
    scene.menu = menu;

    for (int i = 0; i < 100; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Anchor");
        // As with the router, the anchor point is set while the object is inactive, so activation
        // already finds the right value.
        go->SetActive(false);
        auto* anchor = go->AddComponent<zorvik::CameraSpaceAnchor>();
        // The anchors spread across the view at half its height: anchor 25 sits at x 0.25 and the
        // last at 0.99.
        anchor->anchorPoint = {0.01f * static_cast<float>(i), 0.5f, 5.0f};
        go->SetActive(true);
        scene.anchors.push_back(anchor);
    }
    return scene;
}

// The finger id is 0 in every sample, so the Began touch and the Moved touches after it form one
// continuous drag.
engine::Touch Finger(engine::Vector2 at, engine::Vector2 delta, engine::TouchPhase phase) {
    engine::Touch t;
    t.fingerId = 0;
    t.position = at;
    t.deltaPosition = delta;
    t.phase = phase;
    return t;
}

void DraggedScrollingMenuFrame(benchmark::State& state) {
    Fresh();
    const Scene scene = BuildScene();
    // Projecting the list's centre through the camera gives the pixel to touch, so the test does
    // not depend on the screen size.
    const engine::Vector3 centre = scene.camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    engine::Vector2 at{centre.x, centre.y};
    // The press gets a frame of its own before the first move; without it the moves would belong
    // to no drag.
    engine::InputInjector::AddTouch(Finger(at, {}, engine::TouchPhase::Began));
    engine::Engine::RunFrame();
    // Up and down by 4 pixels a frame, so the drag never meets the list's ends.
    int frame = 0;
    const auto step = [&] {
        // The direction flips every 20 steps: steps 0 to 19 add 80 pixels, steps 20 to 39 take
        // them away again.
        const float dy = (frame++ / 20) % 2 == 0 ? 4.0f : -4.0f;
        at.y += dy;
        engine::InputInjector::AddTouch(Finger(at, {0.0f, dy}, engine::TouchPhase::Moved));
        engine::Engine::RunFrame();
    };
    // The warm-up keeps first-time allocations out of the count. It stops after five stretches, 80
    // pixels up, and the measured steps begin with the way back down.
    for (int i = 0; i < 100; ++i) step();
    const long long before = allocations.load();
    for (auto _ : state) step();
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    Fresh();
}
BENCHMARK(DraggedScrollingMenuFrame)->Unit(benchmark::kMicrosecond);

// The same frame's widget work alone: the scroller's move and step, the menu's after-frame step
// and the anchors' placement, without the engine's frame, input capture and ray casts.
void DraggedScrollingMenuWidgetsOnly(benchmark::State& state) {
    // Takes the widgets' calls out of the engine's hands and makes them directly, with one input
    // sample that is reused and changed in place. The press must come before the first move, as in
    // a real drag.
    Fresh();
    const Scene scene = BuildScene();
    engine::Engine::RunFrame();
    zorvik::UIElementInputData sample;
    sample.valid = true;
    sample.cam = scene.camera;
    sample.deltaTime = 1.0f / 60.0f;
    scene.scroller->OnInputDown(&sample);
    int frame = 0;
    const auto step = [&] {
        // Here the drag is in world units: 20 steps of 0.05 move the point up by one unit and the
        // next 20 bring it back.
        sample.worldPoint.y += (frame++ / 20) % 2 == 0 ? 0.05f : -0.05f;
        // The move comes first, then the scroller's step, then the menu's late step, so that each
        // works on what the one before it has just changed.
        scene.scroller->OnInputMoved(&sample);
        scene.scroller->Update();
        scene.menu->LateUpdate();
        // Each anchor checks and moves as after every frame; a new frame number each round.
        for (zorvik::CameraSpaceAnchor* anchor : scene.anchors) anchor->LateUpdate();
        // This field is shared by all anchors, and no engine frame passes between rounds to change
        // the frame number. It is cleared once after the whole round, not per anchor, so the
        // anchors of one round still count as one frame.
        zorvik::CameraSpaceAnchor::lastCheckFrame = -1;
    };
    for (int i = 0; i < 100; ++i) step();
    const long long before = allocations.load();
    for (auto _ : state) step();
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    Fresh();
}
BENCHMARK(DraggedScrollingMenuWidgetsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
