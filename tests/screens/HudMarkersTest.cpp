/*
 * Drives the crosshair and the danger, vulnerable and safe indicators through engine frames,
 * checking where they sit on the HUD, when they show and how they go away. The fixture builds the
 * main and UI cameras; MakeCrosshair and MakeIndicator then each add one marker, filling its
 * fields before its object is activated. The tests reach the markers largely through static calls
 * and static state, so the maker has to run before those are read. Expected positions come from a
 * point's share of the view, scaled to a HUD 20 units wide and 10 high.
 */
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "combat/Health.h"
#include "enemies/DangerProp.h"
#include "screens/Crosshair.h"
#include "screens/DangerIndicator.h"
#include "screens/SafeIndicator.h"
#include "screens/VulnerableIndicator.h"
#include "support/EngineTest.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Crosshair;
using zorvik::DangerIndicator;

// A main camera at the origin looking along +z and an orthographic UI camera 10 units before the
// HUD, 10 units high, on a 2000 x 1000 screen of 200 dots per inch.
class HudMarkersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The 2:1 shape makes the 10-unit-high HUD view 20 units wide, and 200 dots per inch makes
        // one inch 200 of the 1000 pixels of height. Changing either call shifts the expected
        // offsets and the view edge used further down.
        engine::Screen::SetResolution(2000, 1000);
        engine::Screen::SetDpi(200.0f);
        engine::GameObject* mainObject = engine::GameObject::Create("Main");
        mainObject->SetTag("MainCamera");
        mainObject->AddComponent<engine::Camera>();
        engine::GameObject* uiObject = engine::GameObject::Create("UICamera");
        // The markers are created at z = 0, so this puts the camera 10 units away from them;
        // crosshairDepth and indicatorDepth are both expected to equal that distance.
        uiObject->GetTransform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
        uiCamera = uiObject->AddComponent<engine::Camera>();
        uiCamera->orthographic = true;
        auto* menus = engine::GameObject::Create("Menus")->AddComponent<zorvik::UIMenuManager>();
        // MakeCrosshair hands over no camera, so the menu manager is the fixture's only link
        // between the crosshair and the UI camera. MakeIndicator passes the camera directly.
        menus->mainUICamera = uiCamera;
    }

    Crosshair* MakeCrosshair() {
        engine::GameObject* object = engine::GameObject::Create("Crosshair");
        // Kept inactive while it is put together, so that activation finds the renderer, curve and
        // offset already in place. The depth is checked right after this method returns, without a
        // frame in between.
        object->SetActive(false);
        auto* crosshair = object->AddComponent<Crosshair>();
        engine::GameObject* markObject = engine::GameObject::Create("Mark");
        // The mark hangs under the crosshair object: the parent carries the screen position, while
        // the offset and the pulse are read from the mark's local position and scale.
        markObject->GetTransform()->SetParent(object->GetTransform(), false);
        mark = markObject->AddComponent<engine::MeshRenderer>();
        mark->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("CrosshairMaterial"));
        crosshair->Renderer = mark;
        // Falls from 2 at time 0 to 1 at time 1. One frame of 0.01 after a pulse therefore leaves
        // the scale near 1.99, which is why the pulse check can ask for more than 1.9.
        crosshair->scaleCurve = engine::AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 1.0f);
        crosshair->offsetInches = {1.0f, 0.5f, 0.0f};
        object->SetActive(true);
        return crosshair;
    }
    // Reads the crosshair's static material through a pointer, so it may be called only once
    // MakeCrosshair has run.
    float Alpha() const { return Crosshair::material->GetColor().a; }

    DangerIndicator* MakeIndicator() {
        engine::GameObject* object = engine::GameObject::Create("Danger");
        object->SetActive(false);
        auto* indicator = object->AddComponent<DangerIndicator>();
        indicator->uiCamera = uiCamera;
        engine::AnimatorController* controller = engine::AnimatorController::Create("Danger");
        indicator->dangerAnimation = engine::AnimationClip::Create("DangerPulse", 0.5f, true);
        controller->AddState("DangerPulse", indicator->dangerAnimation.Get());
        indicator->animator = object->AddComponent<engine::Animator>();
        indicator->animator->SetController(controller);
        object->SetActive(true);
        return indicator;
    }

    engine::Camera* uiCamera = nullptr;
    engine::MeshRenderer* mark = nullptr;
};

// CrosshairActivated is not set here, so the test relies on the static being false when it begins.
// Show and Pulse are both called to prove that neither gets round the switch.
TEST_F(HudMarkersTest, WithTheSwitchOffTheCrosshairNeverShows) {
    MakeCrosshair();
    RunFrame();
    Crosshair::Show();
    Crosshair::Pulse();
    RunFrames(3);
    EXPECT_FALSE(mark->IsEnabled());
    EXPECT_EQ(Crosshair::GetOffsetValue(), engine::Vector3::Zero());
}

TEST_F(HudMarkersTest, TheOffsetIsInInchesThroughDotsPerInchOverScreenHeight) {
    Crosshair::CrosshairActivated = true;
    MakeCrosshair();
    EXPECT_FLOAT_EQ(Crosshair::crosshairDepth, 10.0f);
    // 1 inch is 0.2 of the screen height on either axis; the view is 10 high and 20 wide.
    const engine::Vector3 offset = Crosshair::GetOffsetValue();
    // Across: 1 inch is 0.2, times the 20-unit width gives 4. Up: half an inch is 0.1, times the
    // 10-unit height gives 1.
    EXPECT_NEAR(offset.x, 4.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 1.0f, 1e-3f);
    Crosshair::Show();
    RunFrame();
    EXPECT_NEAR(mark->GetTransform()->GetLocalPosition().x, 4.0f, 1e-3f);
    Crosshair::SetPosition({1500.0f, 500.0f});
    // Pixel 1500 of 2000 is 0.75 of the width, a quarter of the view right of the centre, and 0.25
    // * 20 = 5 units.
    EXPECT_NEAR(Crosshair::instance->GetTransform()->GetPosition().x, 5.0f, 1e-3f);
    const engine::Vector3 viewport = Crosshair::GetCrosshairOffsetViewportPosition();
    EXPECT_NEAR(viewport.x, 0.75f + 4.0f, 1e-3f);
}

TEST_F(HudMarkersTest, HideFadesOutOverATenthOnceAndRestoresTheAlphaForTheNextShow) {
    Crosshair::CrosshairActivated = true;
    MakeCrosshair();
    // Twice the tenth of a second a fade takes, so a fade begun at creation would be over by now.
    RunSeconds(0.2);
    EXPECT_FALSE(mark->IsEnabled()) << "hidden at creation";
    Crosshair::Show();
    Crosshair::Pulse();
    RunFrame(0.01f);
    EXPECT_TRUE(mark->IsEnabled());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_GT(mark->GetTransform()->GetLocalScale().x, 1.9f) << "the pulse starts large";
    Crosshair::Hide();
    RunFrame(0.05f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.01f);
    Crosshair::Hide();
    // The frames since the first Hide add up to 0.08 of the 0.1 second, leaving an alpha of 0.2.
    // Had the second Hide restarted the fade, only 0.03 would have passed and the alpha would be
    // about 0.7.
    RunFrame(0.03f);
    EXPECT_NEAR(Alpha(), 0.2f, 0.01f) << "a second hide does not restart the fade";
    // At 0.11 seconds the fade is over. The renderer goes off and the alpha returns to 1; without
    // that the next Show would bring up an invisible mark.
    RunFrame(0.03f);
    EXPECT_FALSE(mark->IsEnabled());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(HudMarkersTest, ADangerPointAskedForEveryFrameKeepsTheIndicatorOnAndFollowing) {
    DangerIndicator* indicator = MakeIndicator();
    // Activation alone leaves the indicator's own object switched off, so a marker nobody has
    // asked for is not seen before the first frame.
    EXPECT_FALSE(indicator->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(DangerIndicator::indicatorDepth, 10.0f);
    engine::GameObject* barrel = engine::GameObject::Create("Barrel");
    barrel->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});
    auto* prop = barrel->AddComponent<zorvik::DangerProp>();
    prop->dangerIndicatorActive = true;
    for (int i = 0; i < 10; ++i) {
        RunFrame();
        EXPECT_TRUE(indicator->GetGameObject()->ActiveSelf()) << i;
    }
    EXPECT_TRUE(indicator->animator->GetCurrentAnimatorStateInfo(0).IsName("DangerPulse"));
    EXPECT_NEAR(indicator->GetTransform()->GetPosition().x, 0.0f, 1e-3f);
    // The camera moves after the prop asked: the mark follows after the frame.
    prop->dangerIndicatorActive = false;
    engine::Camera::Main()->GetTransform()->SetPosition({-2.0f, 0.0f, 0.0f});
    // The prop no longer asks, but 0.005 seconds is too short for its last request to lapse. From
    // x = -2 the barrel lies 2 units to the right of the view's centre, so the mark has to move to
    // positive x.
    RunFrame(0.005f);
    EXPECT_GT(indicator->GetTransform()->GetPosition().x, 0.1f);

    // The request ages in game time: five frames at scale 0 use none of it up, and the first
    // ordinary frame afterwards ends it.
    engine::Time::SetTimeScale(0.0f);
    RunFrames(5);
    EXPECT_TRUE(indicator->GetGameObject()->ActiveSelf()) << "standing game time keeps it";
    engine::Time::SetTimeScale(1.0f);
    RunFrame();
    EXPECT_FALSE(indicator->GetGameObject()->ActiveSelf());
}

// The prop's marker sits on its locator when it has one, and goes with the prop's life.
TEST_F(HudMarkersTest, ADangerPropMarksItsLocatorUntilItsHealthIsGone) {
    DangerIndicator* indicator = MakeIndicator();
    engine::GameObject* barrel = engine::GameObject::Create("Barrel");
    barrel->SetActive(false);
    barrel->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});
    auto* health = barrel->AddComponent<zorvik::Health>();
    engine::GameObject* top = engine::GameObject::Create("Top");
    top->GetTransform()->SetParent(barrel->GetTransform(), false);
    top->GetTransform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    // The prop sits on the child while the Health sits on the barrel, so the lookup has to climb
    // the hierarchy. The barrel stays inactive until both exist and the locator is set.
    auto* prop = top->AddComponent<zorvik::DangerProp>();
    prop->dangerIndicatorActive = true;
    prop->indicatorLocator = top->GetTransform();
    barrel->SetActive(true);
    EXPECT_EQ(prop->health.Get(), health) << "found on the prop's parents";
    RunFrames(3);
    ASSERT_TRUE(indicator->GetGameObject()->ActiveSelf());
    const float onLocator = indicator->GetTransform()->GetPosition().x;
    EXPECT_GT(onLocator, 0.1f) << "right of the barrel's centre, at its locator";
    // The prop's own flag stays true, so only the loss of health can stop the requests; the three
    // frames let the last one run out.
    health->ForceKill();
    RunFrames(3);
    EXPECT_FALSE(indicator->GetGameObject()->ActiveSelf());
}

TEST_F(HudMarkersTest, ADangerPointOutsideTheMainViewNeverShowsTheIndicator) {
    DangerIndicator* indicator = MakeIndicator();
    // Just past the right edge of a 60 degree view at 2:1.
    const float edge = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f) * 2.0f;
    // The edge lies at 10 * 0.577 * 2, about 11.55, so the two points at 11.60 and 11.50 straddle
    // it.
    DangerIndicator::Show({edge + 0.05f, 0.0f, 10.0f});
    RunFrame();
    EXPECT_FALSE(indicator->GetGameObject()->ActiveSelf());
    DangerIndicator::Show({edge - 0.05f, 0.0f, 10.0f});
    // Show is called once with no prop to repeat it, so the frame is kept short enough for that
    // single request still to stand.
    RunFrame(0.005f);
    EXPECT_TRUE(indicator->GetGameObject()->ActiveSelf());
}

TEST_F(HudMarkersTest, TheVulnerableAndSafeObjectsRegisterAndStartOff) {
    engine::GameObject* vulnerable = engine::GameObject::Create("Vulnerable");
    vulnerable->AddComponent<zorvik::VulnerableIndicator>();
    engine::GameObject* safe = engine::GameObject::Create("Safe");
    safe->AddComponent<zorvik::SafeIndicator>();
    // Both objects register and switch themselves off as the component is added, without a frame.
    // Instance() returns the game object, which stays reachable while inactive so that others can
    // turn it on.
    EXPECT_EQ(zorvik::VulnerableIndicator::Instance(), vulnerable);
    EXPECT_EQ(zorvik::SafeIndicator::Instance(), safe);
    EXPECT_FALSE(vulnerable->ActiveSelf());
    EXPECT_FALSE(safe->ActiveSelf());
}

}  // namespace
