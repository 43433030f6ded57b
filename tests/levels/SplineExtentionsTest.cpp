/*
 * Checks the search for the spline parameter closest to a point or to a ray, and the component
 * that drops spline nodes onto the ground. The search samples a window at a fixed step, then
 * repeats around the best sample with a step ten times finer. The fixture's path is straight and
 * 100 units long on x, so parameter t lies at x = 100 * t and expected values can be read off the
 * coordinates.
 */
#include "levels/SplineExtentions.h"

#include "levels/SplineAutoAlign.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using zorvik::SplineExtentions;

class SplineExtentionsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        spline = engine::GameObject::Create("Path")->AddComponent<engine::Spline>();
        spline->AddNode({0.0f, 0.0f, 0.0f});
        spline->AddNode({100.0f, 0.0f, 0.0f});
    }

    engine::Spline* spline = nullptr;
};

TEST_F(SplineExtentionsTest, TheSearchRefinesAroundTheBestSampleAndNeverReachesTheEnd) {
    // For x = 37.37 the passes find 0.4, then 0.37, then 0.374. The iteration count is the number
    // of refinements after the first pass: 2 gives three passes, a negative count still gives one,
    // and large counts are capped.
    const struct {
        Vector3 point;
        int iterations;
        float step;
        float expected;
        float tolerance;
    } cases[] = {
        {{37.37f, 5.0f, 0.0f}, 2, 0.1f, 0.374f, 0.0006f},   // three passes: 0.1, 0.01, 0.001
        {{37.37f, 5.0f, 0.0f}, -3, 0.1f, 0.4f, 1e-5f},      // one pass only
        {{37.37f, 5.0f, 0.0f}, 9, 0.1f, 0.3737f, 0.0001f},  // six passes at most
        {{150.0f, 0.0f, 0.0f}, 3, 0.01f, 0.997f, 0.003f},   // past the end: just below 1
    };
    for (const auto& c : cases) {
        const float t = SplineExtentions::GetClosestPointParamOptimised(*spline, c.point, c.iterations, 0.0f,
                                                                        1.0f, c.step);
        EXPECT_NEAR(t, c.expected, c.tolerance) << c.iterations;
        // The window's end is never sampled, so even a point beyond the path gives a value below
        // 1.
        EXPECT_LT(t, 1.0f);
    }
    // The window starts at 1.0 and ends at 0.9, so there is nothing to sample.
    EXPECT_FLOAT_EQ(
        SplineExtentions::GetClosestPointParamOptimised(*spline, {90.0f, 0.0f, 0.0f}, 0, 1.0f, 0.9f, 0.05f),
        0.0f)
        << "a window that takes no sample gives 0";
    // A step of 0 would never advance through the window, so the search has to give up instead of
    // looping forever.
    EXPECT_FLOAT_EQ(
        SplineExtentions::GetClosestPointParamOptimised(*spline, {90.0f, 0.0f, 0.0f}, 1, 0.0f, 1.0f, 0.0f),
        0.0f)
        << "a zero step samples nothing and returns";
}

// With 0 iterations only the first pass runs, so the tie is not refined away. A later sample has
// to be strictly closer to replace the best one.
TEST_F(SplineExtentionsTest, OfTwoSamplesAsCloseTheEarlierWins) {
    // Samples at 0.25 and 0.5 lie 12.5 units either side of the point.
    EXPECT_FLOAT_EQ(
        SplineExtentions::GetClosestPointParamOptimised(*spline, {37.5f, 0.0f, 0.0f}, 0, 0.0f, 1.0f, 0.25f),
        0.25f);
}

TEST_F(SplineExtentionsTest, TheRayFormMeasuresToTheRaysLine) {
    // The ray runs along z at x = 40, 20 units above the path, so its line passes closest to the
    // path at t = 0.4.
    const engine::Ray ray({40.0f, 20.0f, -10.0f}, {0.0f, 0.0f, 1.0f});
    const float t = SplineExtentions::GetClosestPointParamToRayOptimised(*spline, ray, 2, 0.0f, 1.0f, 0.1f);
    EXPECT_NEAR(t, 0.4f, 0.001f);
}

TEST_F(SplineExtentionsTest, AutoAlignDropsEveryNodeOntoTheFloorPastWhatItIgnores) {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    // The box is 1 high, so its top lies at -3. It spans x from -50 to 150 and is under both
    // nodes.
    floor->GetTransform()->SetPosition({50.0f, -3.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 10.0f});
    engine::GameObject* awning = engine::GameObject::Create("Awning");
    awning->SetTag("EditorOnly");
    // Its top is at -0.9, directly below the second node only. If its tag were not ignored, that
    // node would stop there, well above the floor.
    awning->GetTransform()->SetPosition({100.0f, -1.0f, 0.0f});
    awning->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 0.2f, 4.0f});
    auto* align = spline->GetGameObject()->AddComponent<zorvik::SplineAutoAlign>();
    align->ignoreTags = {"EditorOnly"};
    align->AutoAlign();
    EXPECT_NEAR(spline->GetNodePosition(0).y, -2.9f, 1e-4f) << "0.1 above the floor 3 units down";
    EXPECT_NEAR(spline->GetNodePosition(1).y, -2.9f, 1e-4f) << "the ignored awning is passed through";

    // Without a direction there is nothing to cast along; the component logs a warning that starts
    // with its object's name.
    align->raycastDirection = Vector3::Zero();
    align->AutoAlign();
    EXPECT_TRUE(Logged("Path: The raycast direction is zero!", engine::LogLevel::Warning));
}

}  // namespace
