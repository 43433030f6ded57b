/*
 * Checks how a scroller moves its contents: following a finger or the wheel, projecting a release
 * to a resting point, and keeping to its limits. Some tests pass hand-made samples straight to the
 * input handlers, which fixes the exact speed of a drag; the paused drag goes through injected
 * touches and the router instead. Results are read in two places: the rest position the scroller
 * has decided on, and where the contents really are after enough frames.
 */
#include "ui/input/UIDragScroll.h"

#include <vector>

#include "core/time/TimeController.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementInputData.h"

namespace {

using zorvik::UIDragScroll;
using zorvik::UIElementInputData;

class UIDragScrollTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        camera = ui_scene::MakeCamera();
        menus = ui_scene::MakeManager("Menus", [&](engine::GameObject&, zorvik::UIMenuManager& m) {
            m.menus.emplace_back(ui_scene::MakeMenu("HUDMenu", 0.1f, 0.1f));
        });
        ui_scene::MakeRouter(camera, menus);

        engine::GameObject* go = engine::GameObject::Create("List");
        go->SetActive(false);
        ui_scene::AddBox(go, {0.0f, 0.0f, 0.0f}, {6.0f, 6.0f, 0.2f});
        go->AddComponent<zorvik::UIElement>();
        engine::GameObject* contentsObject = engine::GameObject::Create("Contents");
        // The contents are a child of the list, so scrolling moves them while the box that takes
        // the touches stays put.
        contentsObject->GetTransform()->SetParent(go->GetTransform(), false);
        contents = contentsObject->GetTransform();
        scroller = go->AddComponent<UIDragScroll>();
        scroller->contents = contents;
        scroller->dynamicExtents = false;
        // Far wider than any distance the drag tests cover, so clamping plays no part until a test
        // narrows the limits.
        scroller->lowerScrollLimit = {-1000.0f, -1000.0f, -1000.0f};
        scroller->upperScrollLimit = {1000.0f, 1000.0f, 1000.0f};
        go->SetActive(true);
        RunFrame();
    }

    // Fills in the camera and both the world and screen points, as a routed sample would carry
    // them. The blind sample further down leaves the camera out on purpose.
    UIElementInputData Sample(const engine::Vector3& world, float deltaTime = 0.01f) const {
        UIElementInputData s;
        s.valid = true;
        s.cam = camera;
        s.worldPoint = world;
        s.position = camera->WorldToScreenPoint(world);
        s.deltaTime = deltaTime;
        return s;
    }

    // Down at the origin, one move up by `travel` world units in 0.01 s, optionally held still, released.
    void Drag(float travel, bool holdStill) {
        UIElementInputData down = Sample({0.0f, 0.0f, 0.0f});
        UIElementInputData moved = Sample({0.0f, travel, 0.0f});
        scroller->OnInputDown(&down);
        scroller->OnInputMoved(&moved);
        // The same point again with no travel, so the speed at release is zero instead of travel
        // divided by 0.01 s.
        if (holdStill) scroller->OnInputStationary(&moved);
        scroller->OnInputUp(&moved);
    }

    engine::Camera* camera = nullptr;
    zorvik::UIMenuManager* menus = nullptr;
    engine::Transform* contents = nullptr;
    UIDragScroll* scroller = nullptr;
};

TEST_F(UIDragScrollTest, ReleaseProjectsTheVelocityAndLandsOnThePointAhead) {
    struct Case {
        const char* name;
        std::vector<engine::Vector3> landingPoints;
        float travel;
        bool holdStill;
        float rest;
    };
    // Points from -300 to 300 in steps of 100, on both sides of the start.
    std::vector<engine::Vector3> every100;
    for (int i = -3; i <= 3; ++i) every100.push_back({0.0f, 100.0f * static_cast<float>(i), 0.0f});
    // A target of 36 is nearer to 0 than to 100, yet a fling goes on to 100. Held still, a drag of
    // 2 falls back to 0, while a drag of 6 still goes on to 100 although 0 is closer.
    const Case cases[] = {
        // 2 units in 0.01 s: 200 per second, target 0.18 × 200 = 36.
        {"no landing points: the projected target itself", {}, 2.0f, false, 36.0f},
        {"the nearest point ahead, not the nearest overall", every100, 2.0f, false, 100.0f},
        {"held still: no fling, nearest point", every100, 2.0f, true, 0.0f},
        {"held still after a long drag: the point ahead in the drag", every100, 6.0f, true, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the contents at its landing point, and the expected values all
        // count from zero.
        contents->SetLocalPosition({0.0f, 0.0f, 0.0f});
        scroller->SetLandingPoints(c.landingPoints);
        Drag(c.travel, c.holdStill);
        // The rest position is known as soon as the finger lifts; the frames that follow check
        // that the contents really get there.
        EXPECT_NEAR(scroller->GetFinalRestPosition().y, c.rest, 1e-3f);
        RunFrames(120);
        EXPECT_NEAR(contents->GetLocalPosition().y, c.rest, 1e-2f);
    }
}

TEST_F(UIDragScrollTest, DragFollowsTheFingerWhileGameTimeIsPaused) {
    zorvik::TimeController::PauseStatic(true, false);
    RunFrame();
    const engine::Vector2 start = ui_scene::ScreenPointOf(camera, {0.0f, 0.0f, 0.0f});
    // The screen distance that matches a quarter of a world unit, so four steps should move the
    // contents by 1.
    const engine::Vector2 step = ui_scene::ScreenPointOf(camera, {0.0f, 0.25f, 0.0f}) - start;
    TouchDown(0, start);
    RunFrame();
    for (int i = 1; i <= 4; ++i) {
        TouchMove(0, start + step * static_cast<float>(i), step);
        RunFrame();
    }
    EXPECT_NEAR(contents->GetLocalPosition().y, 1.0f, 0.05f) << "four moves of a quarter unit";
    zorvik::TimeController::PauseStatic(false, false);
}

TEST_F(UIDragScrollTest, LimitsClampDragsAndLandingTargets) {
    scroller->lowerScrollLimit = {0.0f, -10.0f, 0.0f};
    scroller->upperScrollLimit = {0.0f, 10.0f, 0.0f};
    scroller->scrollAxis = {0.0f, 1.0f, -1.0f};
    scroller->GenerateScrollLimit();
    // Both z limits are 0, so a clamped z would come back as 0 instead of 7.
    scroller->SetScrollerPosition({0.0f, 50.0f, 7.0f}, false);
    EXPECT_NEAR(contents->GetLocalPosition().y, 10.0f, 1e-4f);
    EXPECT_NEAR(contents->GetLocalPosition().z, 7.0f, 1e-4f) << "a negative axis component is never clamped";

    scroller->lockToLimits = false;
    scroller->SetScrollerPosition({0.0f, 50.0f, 0.0f}, false);
    EXPECT_NEAR(contents->GetLocalPosition().y, 50.0f, 1e-4f);
    // With the lock off, 50 was accepted as a position just above, but a blend to 60 still ends at
    // 10.
    scroller->BlendToPosition({0.0f, 60.0f, 0.0f});
    EXPECT_NEAR(scroller->GetFinalRestPosition().y, 10.0f, 1e-4f) << "landing targets are always clamped";
}

TEST_F(UIDragScrollTest, ResetDropsABlendAndMovesWithoutACameraAreIgnored) {
    scroller->BlendToPosition({0.0f, 80.0f, 0.0f});
    RunFrames(2);
    scroller->ResetPosition();
    RunFrame();
    EXPECT_NEAR(contents->GetLocalPosition().y, 0.0f, 1e-4f);
    // A blend that survived the reset would pull the contents towards 80 during these frames.
    RunFrames(10);
    EXPECT_NEAR(contents->GetLocalPosition().y, 0.0f, 1e-4f);

    // No camera is set, so the 3 units between down and move must not scroll anything.
    UIElementInputData blind;
    blind.valid = true;
    blind.worldPoint = {0.0f, 3.0f, 0.0f};
    blind.deltaTime = 0.01f;
    UIElementInputData down = blind;
    down.worldPoint = {};
    scroller->OnInputDown(&down);
    scroller->OnInputMoved(&blind);
    RunFrames(3);
    EXPECT_NEAR(contents->GetLocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(UIDragScrollTest, TheWheelScrollsAgainstItsValueAndLandsWhenItStops) {
    // Going down from 0, the only landing point ahead is -10.
    scroller->SetLandingPoints({{0.0f, 0.0f, 0.0f}, {0.0f, -10.0f, 0.0f}});
    engine::InputInjector::SetMousePresent(true);
    engine::InputInjector::SetMousePosition({100.0f, 100.0f});
    for (int i = 0; i < 3; ++i) {
        engine::InputInjector::Scroll(1.0f);
        RunFrame();
    }
    EXPECT_LT(contents->GetLocalPosition().y, -1.0f) << "a positive wheel value scrolls down the axis";
    // Frames without wheel input count as the release, and they give the landing time to finish.
    RunFrames(60);
    EXPECT_NEAR(contents->GetLocalPosition().y, -10.0f, 1e-2f) << "the release lands on the point ahead";
}

}  // namespace
