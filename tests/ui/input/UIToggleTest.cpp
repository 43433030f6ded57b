/*
 * Drives a multi-state toggle and a slide control by calling their input methods directly. A
 * recorder component notes which event methods fire and in what order, and the menu manager made
 * by the fixture carries the audio source whose one-shot count shows how many sounds were started.
 * The recorder must exist before a toggle is made, since the toggle's events are bound to it at
 * that point. The slide test uses the same fixture and recorder.
 */
#include "ui/input/UIToggle.h"

#include <string>
#include <vector>

#include "core/runtime/InvokerComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIElementInputData.h"
#include "ui/input/UISlideActivate.h"

namespace {

using zorvik::UIToggle;

class ToggleRecorder : public engine::Behaviour {
public:
    void Activated() { calls.push_back("activated"); }
    void Deactivated() { calls.push_back("deactivated"); }
    std::vector<std::string> calls;
};
// Listeners name their method by string, so both methods are registered under the same strings
// that Listen is given.
const engine::ClassRegistration<ToggleRecorder> recorderRegistration{"ToggleRecorder", [](auto& c) {
    c.Method("Activated", &ToggleRecorder::Activated).Method("Deactivated", &ToggleRecorder::Deactivated);
}};

// Binds one recorder method: the object, the component on it, and the same name in both name
// fields. It appends, so listeners already on the invoker stay.
void Listen(zorvik::Invoker& invoker, ToggleRecorder* recorder, const char* method) {
    zorvik::Invoker::Listener listener;
    listener.listener = recorder->GetGameObject();
    listener.subListener = recorder;
    listener.methodName = listener.methodNameSimple = method;
    invoker.listeners.push_back(listener);
}

// The lower of the two layers in each state's mask, and the one the tests expect a deactivated
// state object to be on.
constexpr int kHiddenLayer = 6;

class UIToggleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        menus = ui_scene::MakeManager("Menus", [&](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.AudioSource = go.AddComponent<engine::AudioSource>();
        });
        recorder = engine::GameObject::Create("Listener")->AddComponent<ToggleRecorder>();
    }

    zorvik::InvokerComponent* Event(const char* method) {
        auto* component = engine::GameObject::Create(method)->AddComponent<zorvik::InvokerComponent>();
        Listen(component->invoker, recorder, method);
        return component;
    }

    // The object is inactive while the states are added, so that activation finds them complete
    // and can set the start state. The tests rely on this, as they check the layers without
    // running a frame. Zero states are allowed and give an empty toggle.
    UIToggle* MakeToggle(int states) {
        engine::GameObject* go = engine::GameObject::Create("Toggle");
        go->SetActive(false);
        auto* toggle = go->AddComponent<UIToggle>();
        toggle->onUpSound = engine::AudioClip::Create("Click", 1.0f);
        for (int i = 0; i < states; ++i) {
            UIToggle::ToggleState state;
            state.name = "State" + std::to_string(i);
            state.toggleStateObject = engine::GameObject::Create(state.name);
            state.toggleStateObject->SetLayer(ui_scene::kUILayer);
            // The shifts bind before the bitwise or, so the mask is 64 + 512 = 576, with bits 6
            // and 9 set. Ending up on layer 6 shows that the lower bit is used.
            state.deactivatedLayerMask = 1u << kHiddenLayer | 1u << 9;
            state.toggleStateActiveSound = engine::AudioClip::Create(state.name + "Sound", 1.0f);
            state.onActivatedEvent = Event("Activated");
            state.onDeactivatedEvent = Event("Deactivated");
            toggle->toggleStates.push_back(state);
        }
        go->SetActive(true);
        return toggle;
    }

    // Gives the layers in state order. Each state must still have its object, because the pointer
    // is followed without a test.
    std::vector<int> Layers(const UIToggle* toggle) const {
        std::vector<int> layers;
        for (const UIToggle::ToggleState& s : toggle->toggleStates) layers.push_back(s.toggleStateObject->GetLayer());
        return layers;
    }

    // Counts the one-shots active at this moment, so a test compares the count before and after a
    // call with no frame between.
    int Sounds() const { return menus->AudioSource->ActiveOneShotCount(); }

    zorvik::UIMenuManager* menus = nullptr;
    ToggleRecorder* recorder = nullptr;
};

TEST_F(UIToggleTest, ThreeReleasesCycleBackToTheFirstStateWithEventsAndSounds) {
    UIToggle* toggle = MakeToggle(3);
    EXPECT_EQ(Layers(toggle), (std::vector<int>{ui_scene::kUILayer, kHiddenLayer, kHiddenLayer}));
    EXPECT_TRUE(recorder->calls.empty()) << "the start state is set quietly";
    zorvik::UIElementInputData up;
    for (int release = 1; release <= 3; ++release) {
        SCOPED_TRACE(release);
        recorder->calls.clear();
        const int before = Sounds();
        // Releases 1, 2 and 3 lead to indices 1, 2 and 3 % 3 = 0. The old state's event must come
        // before the new state's.
        toggle->OnInputUp(&up);
        EXPECT_EQ(recorder->calls, (std::vector<std::string>{"deactivated", "activated"}));
        EXPECT_EQ(Sounds() - before, 2) << "the state's sound and the release sound";
        EXPECT_EQ(toggle->CurrentToggleStateIndex(), release % 3);
    }
    EXPECT_EQ(Layers(toggle), (std::vector<int>{ui_scene::kUILayer, kHiddenLayer, kHiddenLayer}));

    recorder->calls.clear();
    toggle->SetToggleState(0);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"deactivated", "activated"})) << "the same index re-fires";
}

TEST_F(UIToggleTest, BadIndicesAndMissingStatesChangeNothing) {
    UIToggle* toggle = MakeToggle(2);
    // With two states the valid indices are 0 and 1, so 2 is just past the end and -1 just below
    // the start. The normal and the quiet setter both refuse, and the warning quotes the index.
    toggle->SetToggleState(2);
    toggle->QuietlySetToggleState(-1);
    EXPECT_TRUE(Logged("Toggle UIToggle.SetToggleState(): state index our of range. stateIndex = 2.", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("stateIndex = -1.", engine::LogLevel::Warning));
    EXPECT_EQ(toggle->CurrentToggleStateIndex(), 0);
    EXPECT_TRUE(recorder->calls.empty());

    UIToggle* empty = MakeToggle(0);
    zorvik::UIElementInputData up;
    empty->OnInputUp(&up);
    EXPECT_TRUE(Logged("UIToggle Toggle has no toggle states.", engine::LogLevel::Error));
    EXPECT_EQ(empty->CurrentToggleStateIndex(), 0);

    // State 1 loses its object, so switching to it logs an error. State 0 is still moved to the
    // hidden layer.
    toggle->toggleStates[1].toggleStateObject.Reset();
    toggle->QuietlySetToggleState(1);
    EXPECT_TRUE(Logged("State1 has no toggleStateObject", engine::LogLevel::Error));
    EXPECT_EQ(toggle->toggleStates[0].toggleStateObject->GetLayer(), kHiddenLayer);
}

class UISlideActivateTest : public UIToggleTest {};

// Squares add up: a 5 pixel move counts 25 and activates at once, while 1 pixel moves count 1 each
// and need eleven, so the limit lies above 10 and at most 11 in these units. With plain distance,
// 5 pixel moves would need three steps (5, 10, 15) and not one.
TEST_F(UISlideActivateTest, ActivationGrowsWithTheSquareOfEachMove) {
    const struct {
        float pixelsPerFrame;
        int activatingMove;
    } cases[] = {{5.0f, 1}, {1.0f, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelsPerFrame);
        auto* slide = engine::GameObject::Create("Slide")->AddComponent<zorvik::UISlideActivate>();
        recorder->calls.clear();
        Listen(slide->onActivateEvent, recorder, "Activated");
        RunFrame();
        int firstMove = 0;
        zorvik::UIElementInputData sample;
        slide->OnInputDown(&sample);
        sample.deltaPosition = {0.0f, c.pixelsPerFrame, 0.0f};
        // The loop goes on after activation, so the count of one call below also shows that later
        // moves in the same touch don't fire again.
        for (int move = 1; move <= 20; ++move) {
            slide->OnInputMoved(&sample);
            if (!recorder->calls.empty() && firstMove == 0) firstMove = move;
        }
        EXPECT_EQ(firstMove, c.activatingMove);
        EXPECT_EQ(recorder->calls.size(), 1u) << "once per touch";
        EXPECT_TRUE(sample.processed);
    }
}

}  // namespace
