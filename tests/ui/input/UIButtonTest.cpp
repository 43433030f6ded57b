/*
 * Drives a button through a real router, menu manager and frame loop, and checks who hears a touch
 * and in what order. The fixture puts the button at z 0 in front of a larger area at z 1, so a
 * touch the button lets go of has an element behind it to land on. Injected touches are routed
 * when a frame runs, which is why presses, moves and releases are each followed by one. A Recorder
 * logs the calls it gets by name, while a SampleReader notes whether each sample was already
 * claimed when gameplay came to read it.
 */
#include "ui/input/UIButton.h"

#include <string>
#include <vector>

#include "core/runtime/InputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Registration.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementInputData.h"
#include "ui/input/UIElementManager.h"

namespace {

using zorvik::UIButton;
using zorvik::UIElement;
using zorvik::UIElementInputData;
using zorvik::UIElementManager;
using zorvik::UIMenuManager;

// Listens to a button's events and to the input messages of its own element.
class Recorder : public engine::Behaviour {
public:
    void Down() { calls.push_back("Down"); }
    void Up() { calls.push_back("Up"); }
    void Tapped() { calls.push_back("Tapped"); }
    void Canceled() { calls.push_back("Canceled"); }
    void OnInputDown(UIElementInputData*) { calls.push_back("OnInputDown"); }
    void OnInputUp(UIElementInputData*) { calls.push_back("OnInputUp"); }
    std::vector<std::string> calls;
};

// A gameplay reader that runs after the router and the time controller.
class SampleReader : public engine::Behaviour {
public:
    void Update() override {
        // Stores the flag's value, not the sample, so the reading stays as it was in that frame.
        // One entry is added per sample per frame, so a press and a release in separate frames
        // give two.
        for (const zorvik::InputData* s : zorvik::InputManager::inputData()) processed.push_back(s->processed);
    }
    std::vector<bool> processed;
};

// Listen hands over method names as strings, so the names registered here must match the ones used
// there.
const engine::ClassRegistration<Recorder> recorderRegistration{"Recorder", [](auto& c) {
    c.Method("Down", &Recorder::Down)
        .Method("Up", &Recorder::Up)
        .Method("Tapped", &Recorder::Tapped)
        .Method("Canceled", &Recorder::Canceled)
        .Method("OnInputDown", &Recorder::OnInputDown)
        .Method("OnInputUp", &Recorder::OnInputUp);
}};
const engine::ClassRegistration<SampleReader> readerRegistration{"SampleReader"};

void Listen(zorvik::Invoker& invoker, Recorder* recorder, const char* method) {
    zorvik::Invoker::Listener listener;
    listener.listener = recorder->GetGameObject();
    listener.subListener = recorder;
    listener.methodName = listener.methodNameSimple = method;
    invoker.listeners.push_back(listener);
}

class UIButtonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        camera = ui_scene::MakeCamera();
        menus = ui_scene::MakeManager("Menus", [&](engine::GameObject&, UIMenuManager& m) {
            m.menus.emplace_back(ui_scene::MakeMenu("HUDMenu", 1.0f, 1.0f));
        });
        engine::GameObject* routerObject = engine::GameObject::Create("UIRouter");
        // Inactive while the camera, layers and menus are set, so the router has them in place
        // when it starts.
        routerObject->SetActive(false);
        router = routerObject->AddComponent<UIElementManager>();
        router->inputCameras.push_back({camera, "", 1u << ui_scene::kUILayer, true});
        router->disabledUILayer = 1u << 6;
        router->uiMenuManager = menus;
        routerObject->SetActive(true);

        engine::GameObject* go = engine::GameObject::Create("PlayButton");
        // Reaches 1 unit to each side of the origin and 0.5 up and down, which decides what counts
        // as off the button below.
        buttonBox = ui_scene::AddBox(go, {0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.2f});
        element = go->AddComponent<UIElement>();
        button = go->AddComponent<UIButton>();
        // On an object of its own, so it hears only the four events wired up below and not the
        // input messages sent to the button's element.
        recorder = engine::GameObject::Create("PlayListener")->AddComponent<Recorder>();
        Listen(button->onDownEvent, recorder, "Down");
        Listen(button->onUpEvent, recorder, "Up");
        Listen(button->onTappedEvent, recorder, "Tapped");
        Listen(button->onCanceledEvent, recorder, "Canceled");

        engine::GameObject* back = engine::GameObject::Create("ScrollArea");
        // Reaches 4 units each way, so it lies behind the whole button and also beyond its edges.
        ui_scene::AddBox(back, {0.0f, 0.0f, 1.0f}, {8.0f, 8.0f, 0.2f});
        behind = back->AddComponent<UIElement>();
        // Shares the area's object, so it gets that element's OnInputDown and OnInputUp directly,
        // with no listener wired.
        behindRecorder = back->AddComponent<Recorder>();

        reader = engine::GameObject::Create("Hero")->AddComponent<SampleReader>();
        RunFrame();
        onButton = ui_scene::ScreenPointOf(camera, {0.0f, 0.0f, 0.0f});
    }

    engine::Camera* camera = nullptr;
    UIMenuManager* menus = nullptr;
    UIElementManager* router = nullptr;
    engine::BoxCollider* buttonBox = nullptr;
    UIElement* element = nullptr;
    UIButton* button = nullptr;
    Recorder* recorder = nullptr;
    UIElement* behind = nullptr;
    Recorder* behindRecorder = nullptr;
    SampleReader* reader = nullptr;
    engine::Vector2 onButton;
};

using Calls = std::vector<std::string>;

TEST_F(UIButtonTest, TapFiresDownUpAndTappedAndLeavesTheElementNormal) {
    Tap(onButton);
    EXPECT_EQ(recorder->calls, (Calls{"Down", "Up", "Tapped"}));
    EXPECT_TRUE(behindRecorder->calls.empty()) << "the button blocks what lies behind it";
    RunFrame();
    EXPECT_EQ(element->State(), UIElement::UIElementState::Normal);

    // Released off the button: cancelled, no up or tap.
    recorder->calls.clear();
    TouchDown(0, onButton);
    RunFrame();
    EXPECT_EQ(element->State(), UIElement::UIElementState::Active);
    // At 3.5 units out, the point is past the button's edges but still over the area behind it.
    TouchUp(0, ui_scene::ScreenPointOf(camera, {3.5f, 3.5f, 0.0f}));
    RunFrame();
    EXPECT_EQ(recorder->calls, (Calls{"Down", "Canceled"}));
}

TEST_F(UIButtonTest, MovingPastTheThresholdHandsTheTouchToTheElementBehind) {
    button->ignoreInputOnMove = true;
    TouchDown(0, onButton);
    RunFrame();
    const engine::Vector2 within = onButton + engine::Vector2(10.0f, 0.0f);
    TouchMove(0, within, {10.0f, 0.0f});
    RunFrame();
    EXPECT_TRUE(behindRecorder->calls.empty()) << "exactly the threshold keeps the touch";

    const engine::Vector2 past = onButton + engine::Vector2(11.0f, 0.0f);
    // This step is only 1, but the pointer is now 11 from where it went down. The total travel is
    // what passes the threshold of 10, not the movement of one frame.
    TouchMove(0, past, {1.0f, 0.0f});
    RunFrame();
    EXPECT_EQ(behindRecorder->calls, (Calls{"OnInputDown"}));
    EXPECT_FALSE(buttonBox->IsEnabled()) << "the button lets go until the pointer is released";
    EXPECT_EQ(behind->State(), UIElement::UIElementState::Active);

    TouchUp(0, past);
    RunFrame();
    EXPECT_EQ(recorder->calls, (Calls{"Down"})) << "no up, cancel or tap for the touch it let go";
    EXPECT_EQ(behindRecorder->calls, (Calls{"OnInputDown", "OnInputUp"}));
    RunFrame();
    EXPECT_TRUE(buttonBox->IsEnabled()) << "back after a frame without samples";
}

TEST_F(UIButtonTest, SamplesAnElementConsumesAreMarkedProcessedForLaterReaders) {
    struct Case {
        const char* what;
        bool blockInput;
        engine::Vector3 at;
        bool processed;
    };
    // In the second row the button lets the touch through and the area behind claims it, so the
    // sample still ends up processed. The point at 20, 20 is outside both boxes, so nothing claims
    // it.
    const Case cases[] = {
        {"blocking button", true, {0.0f, 0.0f, 0.0f}, true},
        {"non-blocking button over a blocking area", false, {0.0f, 0.0f, 0.0f}, true},
        {"empty screen", true, {20.0f, 20.0f, 0.0f}, false},
    };
    behind->blockInput = false;
    for (const Case& c : cases) {
        // Exactly one of the two elements blocks in each case, so a claimed sample can be traced
        // to one of them.
        element->blockInput = c.blockInput;
        behind->blockInput = !c.blockInput;
        reader->processed.clear();
        recorder->calls.clear();
        behindRecorder->calls.clear();
        TouchDown(0, ui_scene::ScreenPointOf(camera, c.at));
        RunFrame();
        // One finger and one frame since the clear, so exactly one sample is expected; the index
        // below relies on it.
        ASSERT_EQ(reader->processed.size(), 1u) << c.what;
        EXPECT_EQ(reader->processed[0], c.processed) << c.what;
        if (!c.blockInput) {
            EXPECT_EQ(recorder->calls, (Calls{"Down"})) << "the front element is pressed first";
            EXPECT_EQ(behindRecorder->calls, (Calls{"OnInputDown"})) << "and the touch goes on behind it";
        }
        TouchUp(0, ui_scene::ScreenPointOf(camera, c.at));
        // The first frame delivers the release and the second runs without a touch, so the next
        // case starts from a fresh press.
        RunFrames(2);
    }
}

TEST_F(UIButtonTest, MenuTransitionSwallowsTouchesAndCancelsAHeldButton) {
    TouchDown(0, onButton);
    RunFrame();
    menus->TransitionToMenu("HUDMenu", UIMenuManager::TransitionType::Forward, UIMenuManager::StackOptions::Push);
    zorvik::TimeController::PauseStatic();
    // Zero movement keeps the finger down in place, so the cancel comes from the transition and
    // not from the pointer leaving the button.
    TouchMove(0, onButton, {0.0f, 0.0f});
    RunFrame();
    EXPECT_EQ(recorder->calls, (Calls{"Down", "Canceled"}));
    TouchUp(0, onButton);
    RunFrame();
    RunFrame();

    recorder->calls.clear();
    reader->processed.clear();
    Tap(onButton);
    EXPECT_TRUE(recorder->calls.empty()) << "a new touch reaches no element while the menu transitions";
    // One entry for the press and one for the release: the touch is claimed even though no element
    // hears it, so gameplay does not react to it either.
    EXPECT_EQ(reader->processed, (std::vector<bool>{true, true}));
    // The menu's On clip lasts 1 second, so together with the frames already run this outlasts it,
    // although the game is paused.
    RunSeconds(1.0);
    Tap(onButton);
    EXPECT_EQ(recorder->calls, (Calls{"Down", "Up", "Tapped"})) << "the pause menu's buttons still work in real time";
}

}  // namespace
