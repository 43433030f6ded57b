/*
 * Checks how the level map's camera travels along its path: scrolling by touch, friction, settling
 * on landing points, the limit at the furthest unlocked level, and the sequence that follows a
 * completed level. The view's place is the sum of currentT, the logical position, and
 * blendingTOffset, a remainder that glides to zero. The base fixture builds a bare path and its
 * tests inject their own landing points through Start. The derived fixture adds three real level
 * nodes and lets the map work out landings and limits by itself.
 */
#include "screens/LevelMapController.h"

#include <cmath>
#include <vector>

#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "core/time/TimeController.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/MapLevelSelector.h"
#include "screens/YouAreHereTag.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/menus/UIMenu.h"

namespace {

using zorvik::LevelMapController;
using zorvik::MapLevelSelector;

// A map along a straight 100-unit path on z: t is a tenth of a unit's hundredth, so a node at z = 30
// lands at t = 0.3.
class LevelMapControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1080, 1000);
        ui_scene::MakeFrameServices();
        root = engine::GameObject::Create("LevelMap");
        // The root stays inactive until a test activates it, which leaves tests free to add a tag,
        // a menu or nodes before the controller starts.
        root->SetActive(false);
        engine::GameObject* path = Child(*root, "CameraSpline", {});
        auto* spline = path->AddComponent<engine::Spline>();
        // Three nodes in a line, evenly spaced, so that t grows in step with z and the expected
        // values can be read straight from the node positions.
        for (float z : {0.0f, 50.0f, 100.0f}) spline->AddNode(engine::Vector3(0.0f, 0.0f, z));
        map = root->AddComponent<LevelMapController>();
        map->cameraSpline = spline;
        map->startNode = Child(*root, "Start", {0.0f, 0.0f, 0.0f})->GetTransform();
        map->endNode = Child(*root, "End", {0.0f, 0.0f, 100.0f})->GetTransform();
        map->cameraPositionNode = Child(*root, "CameraNode", {})->GetTransform();
        engine::GameObject* cameraObject = Child(*map->cameraPositionNode->GetGameObject(), "MapCamera", {});
        map->mapCamera = cameraObject->AddComponent<engine::Camera>();
        // At speed 1 a drag over the whole screen height moves t by 1, so pixels divided by 1000
        // give the change in t.
        map->scrollSpeed = 1.0f;
    }

    // Parents with the world position not kept and then sets the local one, so the given point is
    // relative to the parent whatever the parent's own place.
    static engine::GameObject* Child(engine::GameObject& parent, const char* name, const engine::Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(parent.GetTransform(), false);
        go->GetTransform()->SetLocalPosition(at);
        return go;
    }

    // Runs the controller's first frame before overwriting its results: that frame fills
    // landingPoints and furthestUnlockedT from the map's nodes, so values set earlier would be
    // lost. Tests that need the computed values activate the root themselves instead.
    void Start(std::vector<float> landings, float furthest) {
        root->SetActive(true);
        RunFrame();
        map->landingPoints = std::move(landings);
        map->furthestUnlockedT = furthest;
    }

    // The place the player sees. Comparing it before and after a change tells a glide from a jump,
    // since currentT itself may leap to a landing at once.
    float Shown() const { return map->currentT + map->blendingTOffset; }

    engine::GameObject* root = nullptr;
    LevelMapController* map = nullptr;
};

TEST_F(LevelMapControllerTest, TheEndsOfThePathBoundTheParameter) {
    Start({}, 1.0f);
    EXPECT_NEAR(map->startT, 0.0f, 1e-3f);
    EXPECT_NEAR(map->endT, 1.0f, 2e-3f);
    // Fast enough to run past the start within one frame, so only a clamp can keep currentT from
    // going below startT.
    map->velocity = -5.0f;
    RunFrame();
    EXPECT_GE(map->currentT, map->startT);
}

TEST_F(LevelMapControllerTest, AReleaseSettlesOnTheNearestNodeOrTheNearestAheadWhenFast) {
    Start({0.1f, 0.2f, 0.3f, 0.4f}, 1.0f);
    struct Case {
        float from, velocity, landing;
    };
    // Slow: nearest to the projected point. Fast: the nearest ahead, even when one behind is nearer;
    // with none ahead, the plain nearest.
    const Case cases[] = {{0.22f, 0.005f, 0.2f}, {0.22f, 0.05f, 0.3f}, {0.28f, -0.05f, 0.2f}, {0.45f, 0.05f, 0.4f}};
    // The jump in currentT is balanced by the offset: from 0.22 to the landing at 0.3 the offset
    // becomes -0.08, and the sum stays 0.22. The velocity is cleared because the glide now does
    // the moving. Offset and blend velocity are reset for each case so that none starts with the
    // remainder of the one before.
    for (const Case& c : cases) {
        map->currentT = c.from;
        map->blendingTOffset = 0.0f;
        map->blendingTVelocity = 0.0f;
        map->velocity = c.velocity;
        map->ProjectLanding();
        EXPECT_FLOAT_EQ(map->currentT, c.landing) << c.from << " at " << c.velocity;
        EXPECT_NEAR(Shown(), c.from, 1e-6f) << "the view glides rather than jumps";
        EXPECT_EQ(map->velocity, 0.0f);
    }
    // Only the last case is still gliding here, from an offset of 0.05 toward its landing at 0.4.
    RunSeconds(1.5);
    EXPECT_NEAR(map->blendingTOffset, 0.0f, 1e-3f);
}

// An empty list has no nearest entry, so ProjectLanding must leave the parameter alone rather than
// read from the list.
TEST_F(LevelMapControllerTest, WithoutLandingPointsASnapKeepsTheParameter) {
    Start({}, 1.0f);
    map->currentT = 0.37f;
    map->ProjectLanding();
    EXPECT_FLOAT_EQ(map->currentT, 0.37f);
}

TEST_F(LevelMapControllerTest, ADragPastTheUnlockedPointSpringsBackOnRelease) {
    Start({0.1f, 0.2f, 0.3f}, 0.3f);
    map->currentT = 0.25f;
    TouchDown(0, {500.0f, 500.0f});
    RunFrame();
    EXPECT_TRUE(map->scrollingMap);
    for (int i = 1; i <= 10; ++i) {
        // A fiftieth of the screen a frame, downward.
        TouchMove(0, {500.0f, 500.0f - 20.0f * static_cast<float>(i)}, {0.0f, -20.0f});
        RunFrame();
    }
    EXPECT_NEAR(map->currentT, 0.45f, 0.01f) << "the finger carries the view past the unlocked part";
    TouchUp(0, {500.0f, 300.0f});
    RunFrame();
    EXPECT_FALSE(map->scrollingMap);
    // The limit takes hold on release: currentT returns to the unlocked range at once, while a
    // positive offset keeps the view near 0.45 and then lets it slide back to 0.3.
    EXPECT_LE(map->currentT, map->furthestUnlockedT);
    EXPECT_GT(map->blendingTOffset, 0.0f);
    RunSeconds(1.5);
    EXPECT_NEAR(Shown(), 0.3f, 2e-3f);
}

TEST_F(LevelMapControllerTest, ATouchDuringAGlideAbsorbsItWithoutAJump) {
    Start({0.1f, 0.2f}, 1.0f);
    map->currentT = 0.2f;
    map->blendingTOffset = 0.05f;
    map->blendingTVelocity = 0.3f;
    // One frame lets the glide move on before the view is measured, so the touch interrupts a
    // motion that is really under way.
    RunFrame();
    const float shown = Shown();
    TouchDown(0, {500.0f, 500.0f});
    RunFrame();
    EXPECT_NEAR(Shown(), shown, 1e-5f);
    // The offset has been folded into currentT. Left in place, it would go on pulling the view
    // from under the finger.
    EXPECT_EQ(map->blendingTOffset, 0.0f);
    EXPECT_EQ(map->blendingTVelocity, 0.0f);
}

TEST_F(LevelMapControllerTest, FrictionTakesATenthOfTheVelocityEverySixtiethOfASecond) {
    Start({}, 1.0f);
    map->currentT = 0.5f;
    map->velocity = 0.1f;
    RunFrame();
    // Each sixtieth of a second multiplies the velocity by 0.9: 0.1 becomes 0.09. Four frames of a
    // 240th must together give that same factor, about 0.974 each, which brings 0.09 to 0.081. A
    // fixed factor per frame would make the glide depend on the frame rate.
    EXPECT_NEAR(map->velocity, 0.09f, 1e-6f);
    for (int frame = 0; frame < 4; ++frame) RunFrame(1.0f / 240.0f);
    EXPECT_NEAR(map->velocity, 0.081f, 1e-5f) << "four quarter frames glide as far as one whole";
}

TEST_F(LevelMapControllerTest, AFrameOfNoRealTimeAddsNoDragVelocity) {
    Start({}, 1.0f);
    map->currentT = 0.5f;
    TouchDown(0, {500.0f, 500.0f});
    RunFrame();
    // The frame after a long one (a load, a resume) has no real-time delta.
    zorvik::TimeController::wasLongFrame = true;
    TouchMove(0, {500.0f, 400.0f}, {0.0f, -100.0f});
    RunFrame();
    // Drag velocity is distance over real time, so a zero delta would give infinity or a NaN that
    // spreads into currentT. The 100 pixels, worth 0.1 of t on an ordinary frame, must not turn up
    // later either.
    EXPECT_TRUE(std::isfinite(map->velocity));
    EXPECT_EQ(map->velocity, 0.0f);
    RunFrame();
    EXPECT_NEAR(map->currentT, 0.5f, 1e-4f);
}

TEST_F(LevelMapControllerTest, SoakTouchesNeverMoveTheMapAndLeaveTheListForLaterReaders) {
    Start({}, 1.0f);
    map->currentT = 0.5f;
    zorvik::InputData fake;
    fake.phase = engine::TouchPhase::Began;
    // The sample is handed over by address, so it has to live until the frame that reads it is
    // done.
    zorvik::InputManager::AddFakeTouch(&fake);
    RunFrame();
    for (const zorvik::InputData* sample : zorvik::InputManager::inputData())
        EXPECT_NE(sample->type, zorvik::InputData::InputDataType::SoakModeTouch);
    EXPECT_FALSE(map->scrollingMap);
}

TEST_F(LevelMapControllerTest, TheTagHidesBeyondTwentyAndShowsAgainOnlyInsideEighteen) {
    engine::GameObject* tagObject = Child(*root, "Tag", {});
    map->youAreHerePin = tagObject->AddComponent<zorvik::YouAreHereTag>();
    Start({}, 1.0f);
    map->youAreHerePinActive = true;
    map->showingYouAreHere = true;
    const engine::Vector3 camera = map->mapCamera->GetTransform()->GetPosition();
    struct Step {
        float distance;
        bool shown;
    };
    // The order of the steps matters, since each starts from the state the last one left. At 19
    // the tag keeps whatever it was: shown on the way out, hidden on the way back. The gap between
    // 18 and 20 stops it flickering when the camera rests near one limit.
    for (const Step& s : {Step{19.0f, true}, Step{21.0f, false}, Step{19.0f, false}, Step{17.0f, true}}) {
        tagObject->GetTransform()->SetPosition(camera + engine::Vector3(0.0f, s.distance, 0.0f));
        RunFrame();
        EXPECT_EQ(map->showingYouAreHere, s.shown) << s.distance;
    }
}

// Nodes for the first three levels: the first complete, the second open to unlock, the third
// behind it.
class LevelMapProgressionTest : public LevelMapControllerTest {
protected:
    void SetUp() override {
        LevelMapControllerTest::SetUp();
        zorvik::LevelController::Initialise();
        const std::vector<zorvik::LevelDefinition*> levels = zorvik::LevelController::LevelDefinitions();
        // A fatal assertion in SetUp keeps the test body from running, so the tests may index the
        // first three levels and nodes freely.
        ASSERT_GE(levels.size(), 3u);
        MapLevelSelector* previous = nullptr;
        for (int i = 0; i < 3; ++i) {
            // The nodes stand at z = 20, 40 and 60, which puts their landings at t = 0.2, 0.4 and
            // 0.6.
            engine::GameObject* go = Child(*root, "Node", {0.0f, 2.0f, 20.0f + 20.0f * static_cast<float>(i)});
            auto* node = go->AddComponent<MapLevelSelector>();
            node->mapController = map;
            node->levelDefinition = levels[static_cast<size_t>(i)];
            // Removes the medal condition, leaving completion of the previous level as what
            // decides whether a node can unlock.
            levels[static_cast<size_t>(i)]->requiredMedals = 0;
            if (previous) previous->nextLevel = node;
            nodes.push_back(node);
            previous = node;
        }
        levels[0]->Unlock();
        levels[0]->MarkAsComplete();
        zorvik::LevelController::SetSelectedLevel(levels[0]);
        // Leaves the state a won level leaves behind: it is selected, unlocked and complete, and
        // marked as just completed. ProgressMap acts on that mark and clears it, so the sequence
        // does not play again.
        zorvik::LevelController::SelectedLevelCompleted(true);
    }
    std::vector<MapLevelSelector*> nodes;
};

TEST_F(LevelMapProgressionTest, ACompletedMissionUnlocksTheNextLevelAndEndsOnIt) {
    root->SetActive(true);
    RunFrame();
    EXPECT_EQ(map->mapLevelSelectors.size(), 3u);
    ASSERT_GE(map->landingPoints.size(), 3u);
    map->ProgressMap();
    // The sequence begins within the call itself, and the map refuses input until it ends;
    // otherwise a tap or drag could fight the camera move.
    EXPECT_TRUE(LevelMapController::ShowingProgrssionSequence);
    EXPECT_FALSE(LevelMapController::IsMapInteractable());
    RunSeconds(5.0);
    EXPECT_FALSE(LevelMapController::ShowingProgrssionSequence);
    EXPECT_TRUE(nodes[1]->IsUnlocked());
    EXPECT_FALSE(nodes[2]->IsUnlocked()) << "its previous level is not complete";
    EXPECT_NEAR(map->currentT, 0.4f, 2e-3f) << "the camera ends on the level it unlocked";
    EXPECT_NEAR(map->furthestUnlockedT, 0.4f, 2e-3f);
    EXPECT_FALSE(zorvik::LevelController::SelectedLevelCompleted());
    EXPECT_TRUE(map->youAreHerePinActive);
}

// A survival run selects levels the story has not reached; back on the map the camera must not
// open there, in locked ground with nothing to tap.
TEST_F(LevelMapProgressionTest, AMapOpenedOnALevelStillLockedOpensOnTheFurthestUnlockedOne) {
    zorvik::LevelController::SelectedLevelCompleted(false);
    zorvik::LevelController::SetSelectedLevel(nodes[2]->levelDefinition);
    ASSERT_FALSE(nodes[2]->IsUnlocked());
    auto* menu = engine::GameObject::Create("LevelMapMenu")->AddComponent<zorvik::UIMenu>();
    map->mapMenu = menu;
    root->SetActive(true);
    RunFrame();
    // Raised after the first frame, because an event reaches only listeners that have already
    // subscribed.
    menu->onActivated.Raise(zorvik::UIMenuManager::TransitionType::Forward);
    // The locked node lies at 0.6, so both bounds rule it out while still accepting either of the
    // first two nodes, at 0.2 and 0.4.
    EXPECT_LT(map->furthestUnlockedT, 0.55f) << "the locked level's world stays out of reach";
    EXPECT_LT(map->currentT, 0.45f);
}

}  // namespace
