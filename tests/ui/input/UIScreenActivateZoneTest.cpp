/*
 * Checks that an element limited to part of the screen keeps touches inside that part and hands
 * the others to the element behind. Two large boxes overlap, so both taps hit both of them and
 * only the zone decides who keeps the touch. Each object counts the downs its own element
 * receives.
 */
#include "ui/input/UIScreenActivateZone.h"

#include "engine/input/Screen.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementInputData.h"

namespace {

class DownCounter : public engine::Behaviour {
public:
    void OnInputDown(zorvik::UIElementInputData*) { ++downs; }
    int downs = 0;
};
const engine::ClassRegistration<DownCounter> counterRegistration{"DownCounter", [](auto& c) {
    c.Method("OnInputDown", &DownCounter::OnInputDown);
}};

class UIScreenActivateZoneTest : public testing_support::EngineTest {};

TEST_F(UIScreenActivateZoneTest, ATouchOutsideTheZoneGoesToWhatLiesBehind) {
    ui_scene::MakeFrameServices();
    engine::Camera* camera = ui_scene::MakeCamera();
    auto* menus = ui_scene::MakeManager("Menus", [](engine::GameObject&, zorvik::UIMenuManager&) {});
    ui_scene::MakeRouter(camera, menus);

    engine::GameObject* front = engine::GameObject::Create("LeftHalfPad");
    ui_scene::AddBox(front, {0.0f, 0.0f, 0.0f}, {40.0f, 40.0f, 0.2f});
    front->AddComponent<zorvik::UIElement>();
    auto* zone = front->AddComponent<zorvik::UIScreenActivateZone>();
    // The zone is given in fractions of the screen: up to half the width and the full height.
    zone->activateZoneMax = {0.5f, 1.0f, 0.0f};
    auto* frontCounter = front->AddComponent<DownCounter>();
    engine::GameObject* back = engine::GameObject::Create("World");
    ui_scene::AddBox(back, {0.0f, 0.0f, 1.0f}, {40.0f, 40.0f, 0.2f});
    back->AddComponent<zorvik::UIElement>();
    auto* backCounter = back->AddComponent<DownCounter>();
    RunFrame();

    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    Tap({w * 0.25f, h * 0.5f});
    EXPECT_EQ(backCounter->downs, 0);
    // At three quarters of the width the tap is past the 0.5 edge, so the front count goes from 1
    // to 2 and the back count from 0 to 1.
    Tap({w * 0.75f, h * 0.5f}, 1);
    EXPECT_EQ(frontCounter->downs, 2) << "the pad hears both downs before it lets go";
    EXPECT_EQ(backCounter->downs, 1);
}

}  // namespace
