#include "ui/input/UIElementManager.h"

#include <string>
#include <tuple>
#include <vector>

#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIElement.h"

namespace {

using zorvik::UIElement;
using zorvik::UIElementInputData;
using zorvik::UIElementManager;

std::vector<std::string> pressed;

class PressLog : public engine::Behaviour {
public:
    void OnInputDown(UIElementInputData*) { pressed.push_back(GetGameObject()->GetName()); }
};
const engine::ClassRegistration<PressLog> registration{"PressLog", [](auto& c) { c.Method("OnInputDown", &PressLog::OnInputDown); }};

// A gameplay reader that runs after the router: whether each sample of the frame reached it unclaimed.
class SampleReader : public engine::Behaviour {
public:
    void Update() override {
        for (const zorvik::InputData* s : zorvik::InputManager::inputData()) processed.push_back(s->processed);
    }
    std::vector<bool> processed;
};
const engine::ClassRegistration<SampleReader> readerRegistration{"RouterSampleReader"};

class UIElementManagerTest : public testing_support::EngineTest {
protected:
    // The frame services, a camera and the router that sees the UI layer through it.
    UIElementManager* Router(bool raycastAll = false) {
        ui_scene::MakeFrameServices();
        camera = ui_scene::MakeCamera();
        UIElementManager* router = ui_scene::MakeRouter(camera, nullptr);
        router->inputCameras.front().raycastAllCheck = raycastAll;
        return router;
    }
    UIElement* Element(const char* name, const engine::Vector3& at, bool blocks = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        ui_scene::AddBox(go, at, {1.0f, 1.0f, 0.2f});
        auto* element = go->AddComponent<UIElement>();
        element->blockInput = blocks;
        go->AddComponent<PressLog>();
        return element;
    }
    engine::Vector2 At(const engine::Vector3& world) const { return ui_scene::ScreenPointOf(camera, world); }

    engine::Camera* camera = nullptr;
};

TEST_F(UIElementManagerTest, PriorityLayersWinOverNearerHitsAndDistanceBreaksTies) {
    struct Case {
        const char* what;
        int nearLayer;
        int farLayer;
        const char* winner;
    };
    const Case cases[] = {
        {"listed layer behind an unlisted one", 5, 7, "Far"},
        {"same listed layer", 7, 7, "Near"},
        {"earlier priority entry", 8, 7, "Far"},
        {"neither listed", 5, 5, "Near"},
    };
    for (const Case& c : cases) {
        engine::Statics::ResetAll();
        pressed.clear();
        ui_scene::MakeFrameServices();
        engine::Camera* camera = ui_scene::MakeCamera();
        engine::GameObject* routerObject = engine::GameObject::Create("UIRouter");
        routerObject->SetActive(false);
        auto* router = routerObject->AddComponent<UIElementManager>();
        router->inputCameras.push_back({camera, "", 0xFFFFFFFFu, true});
        router->priorityLayers = {1u << 7, 1u << 8};
        routerObject->SetActive(true);
        for (const auto& [name, z, layer] : {std::tuple{"Near", 0.0f, c.nearLayer}, std::tuple{"Far", 2.0f, c.farLayer}}) {
            engine::GameObject* go = engine::GameObject::Create(name);
            ui_scene::AddBox(go, {0.0f, 0.0f, z}, {1.0f, 1.0f, 0.2f});
            go->SetLayer(layer);
            go->AddComponent<UIElement>();
            go->AddComponent<PressLog>();
        }
        RunFrame();
        TouchDown(0, ui_scene::ScreenPointOf(camera, {0.0f, 0.0f, 0.0f}));
        RunFrame();
        EXPECT_EQ(pressed, std::vector<std::string>{c.winner}) << c.what;
    }
}

// With multi-touch off only the first finger of the frame is routed, even when it is over nothing.
TEST_F(UIElementManagerTest, WithMultiTouchOffASecondFingerNeverReachesAnElement) {
    pressed.clear();
    UIElementManager* router = Router();
    Element("Button", {2.0f, 0.0f, 0.0f});
    RunFrame();
    TouchDown(0, At({-2.0f, 0.0f, 0.0f}));  // on nothing
    TouchDown(1, At({2.0f, 0.0f, 0.0f}));
    RunFrame();
    EXPECT_TRUE(pressed.empty());
    TouchUp(0, At({-2.0f, 0.0f, 0.0f}));
    TouchUp(1, At({2.0f, 0.0f, 0.0f}));
    RunFrames(2);

    router->multiTouchUI = true;
    TouchDown(0, At({-2.0f, 0.0f, 0.0f}));
    TouchDown(1, At({2.0f, 0.0f, 0.0f}));
    RunFrame();
    EXPECT_EQ(pressed, std::vector<std::string>{"Button"});
}

// An element that blocks claims the touch; one that does not lets the elements behind it have the
// same touch too (in front first) when the camera casts through everything.
TEST_F(UIElementManagerTest, ANonBlockingElementPassesTheTouchOnAndABlockingOneClaimsIt) {
    pressed.clear();
    Router(true);
    Element("Front", {0.0f, 0.0f, 0.0f}, false);
    Element("Back", {0.0f, 0.0f, 2.0f}, true);
    auto* reader = engine::GameObject::Create("Gameplay")->AddComponent<SampleReader>();
    RunFrame();
    reader->processed.clear();
    TouchDown(0, At({0.0f, 0.0f, 0.0f}));
    RunFrame();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(reader->processed, std::vector<bool>{true}) << "the game does not shoot through the button";

    pressed.clear();
    TouchUp(0, At({0.0f, 0.0f, 0.0f}));
    RunFrames(2);
    reader->processed.clear();
    TouchDown(0, At({0.0f, 5.0f, 0.0f}));  // beside every element
    RunFrame();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(reader->processed, std::vector<bool>{false}) << "a touch on no element is left to the game";
}

// A widget the player cannot see takes no touch from what lies behind it, whichever way it went:
// its element switched off, or shrunk to nothing; through a camera that sorts all hits and one that
// takes the nearest. A disabled widget (its disable clip still playing, so it is still on its layer)
// is passed over among sorted hits, but a camera that takes the nearest hit only sees it and no more.
TEST_F(UIElementManagerTest, AHiddenWidgetPassesATouchToTheWidgetBehindItAndADisabledOneOnlyAmongSortedHits) {
    enum class Hide { DisabledClipPlaying, ElementSwitchedOff, ShrunkToNothing };
    const std::vector<std::string> back{"Back"};
    const std::tuple<Hide, bool, std::vector<std::string>> cases[] = {
        {Hide::DisabledClipPlaying, true, back}, {Hide::ElementSwitchedOff, true, back}, {Hide::ShrunkToNothing, true, back},
        {Hide::DisabledClipPlaying, false, {}},  {Hide::ElementSwitchedOff, false, back}, {Hide::ShrunkToNothing, false, back},
    };
    for (const auto& [hide, raycastAll, reached] : cases) {
        SCOPED_TRACE(testing::Message() << "hide " << static_cast<int>(hide) << ", sorted " << raycastAll);
        TearDown();
        SetUp();
        pressed.clear();
        Router(raycastAll);
        UIElement* front = Element("Front", {0.0f, 0.0f, 0.0f});
        Element("Back", {0.0f, 0.0f, 2.0f});
        engine::AnimationClip* fade = engine::AnimationClip::Create("FrontFade", 0.5f);
        front->animatorComponent = ui_scene::AddAnimator(front->GetGameObject(), {fade});
        front->transitions.emplace_back(UIElement::UIElementState::Normal, UIElement::UIElementState::Disabled,
                                        std::vector<engine::Ref<engine::AnimationClip>>{fade});
        RunFrame();
        switch (hide) {
            case Hide::DisabledClipPlaying: front->Disable(); break;
            case Hide::ElementSwitchedOff: front->SetEnabled(false); break;
            case Hide::ShrunkToNothing: front->GetTransform()->SetLocalScale(engine::Vector3::Zero()); break;
        }
        RunFrames(2);
        ASSERT_EQ(front->GetGameObject()->GetLayer(), ui_scene::kUILayer) << "still where the camera looks";
        TouchDown(0, At({0.0f, 0.0f, 0.0f}));
        RunFrame();
        EXPECT_EQ(pressed, reached);
    }
}

// An element told to ignore a touch lets go of it: the same touch starts on what lies behind, and
// the element's collider stays off until a frame without any touch.
TEST_F(UIElementManagerTest, AnIgnoredTouchGoesToTheElementBehindAndTheColliderWaitsForNoTouch) {
    pressed.clear();
    Router(true);
    UIElement* front = Element("Front", {0.0f, 0.0f, 0.0f});
    Element("Back", {0.0f, 0.0f, 2.0f});
    RunFrame();
    TouchDown(0, At({0.0f, 0.0f, 0.0f}));
    RunFrame();
    ASSERT_EQ(pressed, std::vector<std::string>{"Front"});
    front->IgnoreInput(zorvik::InputManager::inputData().front());
    EXPECT_EQ(pressed, (std::vector<std::string>{"Front", "Back"})) << "the touch begins again behind it";
    const engine::Collider* collider = front->GetGameObject()->GetComponent<engine::Collider>();
    EXPECT_FALSE(collider->IsEnabled());
    TouchMove(0, At({0.0f, 0.1f, 0.0f}), {0.0f, 1.0f});
    RunFrame();
    EXPECT_FALSE(collider->IsEnabled()) << "still off while a finger is down";
    TouchUp(0, At({0.0f, 0.1f, 0.0f}));
    RunFrame();
    RunFrame();
    EXPECT_TRUE(collider->IsEnabled()) << "back on in the first frame without a touch";
}

// While a hold is kept, as through a level's start from the map, a finger already down is let go of
// and a new touch reaches nothing; the touch check the soak asks says so too. Once let go, touches
// reach elements again.
TEST_F(UIElementManagerTest, WhileAnInputHoldIsKeptAHeldTouchIsCancelledAndNoNewOneReachesAnElement) {
    pressed.clear();
    UIElementManager* router = Router();
    UIElement* button = Element("Button", {0.0f, 0.0f, 0.0f});
    Element("Other", {3.0f, 0.0f, 0.0f});
    const engine::Vector2 middle = At({0.0f, 0.0f, 0.0f});
    const engine::Vector3 onButton{middle.x, middle.y, 0.0f};
    RunFrame();
    TouchDown(0, middle);
    RunFrame();
    ASSERT_EQ(pressed, std::vector<std::string>{"Button"});
    ASSERT_EQ(button->State(), UIElement::UIElementState::Active);
    {
        const UIElementManager::InputHold hold;
        TouchMove(0, At({0.0f, 0.05f, 0.0f}), {0.0f, 1.0f});
        RunFrame();
        EXPECT_EQ(button->State(), UIElement::UIElementState::Normal) << "the held touch is cancelled";
        TouchUp(0, At({0.0f, 0.05f, 0.0f}));
        RunFrames(2);
        TouchDown(1, At({3.0f, 0.0f, 0.0f}));
        RunFrame();
        EXPECT_EQ(pressed, std::vector<std::string>{"Button"}) << "a new touch reaches nothing";
        EXPECT_FALSE(router->TouchReaches(onButton, *button));
        TouchUp(1, At({3.0f, 0.0f, 0.0f}));
        RunFrames(2);
    }
    EXPECT_TRUE(router->TouchReaches(onButton, *button));
    TouchDown(2, At({3.0f, 0.0f, 0.0f}));
    RunFrame();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Button", "Other"}));
}

}  // namespace
