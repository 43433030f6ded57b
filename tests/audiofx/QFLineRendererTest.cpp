/*
 * Checks the ribbon mesh that a line builds from its points, and the fades and sweeps that change
 * its colours and UVs over time. Point k owns vertices 2k and 2k+1, one on each side of the line,
 * and the indices in the checks follow from that. Setters change the line's own arrays, and the
 * mesh behind the filter follows only at an upload, so most tests set something, call UpdateMesh
 * and then read the mesh. Fade and sweep tests read the line's arrays directly. Tasks take their
 * first step inside StartTask, which is why those tests run a frame first to fix the delta.
 */
#include "audiofx/QFLineRenderer.h"

#include <vector>

#include "core/runtime/LayerManager.h"
#include "core/time/TimeController.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using zorvik::QFLineRenderer;

// Holds a single line seen by one main camera, with uploads under the test's control.
class QFLineRendererTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, before the objects below are created.
        EngineTest::SetUp();
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        // Ten units back on z, so a line along x through the origin is seen from the side and its
        // ribbon opens along y.
        eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        eye->AddComponent<engine::Camera>();
        engine::GameObject* go = engine::GameObject::Create("Line");
        filter = go->AddComponent<engine::MeshFilter>();
        line = go->AddComponent<QFLineRenderer>();
        line->pointSpace = engine::Space::World;
        // Automatic uploads are off, so the mesh changes only where a test calls UpdateMesh, and a
        // check can look at the state before it.
        line->updateSelf = false;
    }

    // Reads through the filter, as a renderer would, and needs the mesh that the line puts there;
    // that mesh exists even before any points are set.
    const engine::Mesh& Mesh() const { return *filter->GetSharedMesh(); }

    // One alpha per vertex from the line's own colours, not from the mesh, so no upload is needed
    // before reading them.
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const engine::Color& colour : line->Colours()) alphas.push_back(colour.a);
        return alphas;
    }

    engine::MeshFilter* filter = nullptr;
    QFLineRenderer* line = nullptr;
};

TEST_F(QFLineRendererTest, ATwoPointRibbonHasFourVerticesAcrossTheSegmentAndTheView) {
    line->Points({{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}});
    line->UpdateMesh();
    ASSERT_EQ(filter->GetSharedMesh(), line->GetMesh());
    ASSERT_EQ(Mesh().VertexCount(), 4);
    // Two triangles share the edge from vertex 1 to vertex 2. Both are listed in the same turning
    // order, so they face the same way.
    EXPECT_EQ(Mesh().GetTriangles(), (std::vector<int>{0, 1, 2, 1, 3, 2}));
    const auto& v = Mesh().GetVertices();
    const Vector3 points[2] = {{0, 0, 0}, {4, 0, 0}};
    for (int k = 0; k < 2; ++k) {
        for (const Vector3& vertex : {v[2 * k], v[2 * k + 1]}) {
            const Vector3 offset = vertex - points[k];
            // The default width is 1, and each vertex sits half of it away from its point.
            EXPECT_NEAR(offset.Magnitude(), 0.5f, 1e-4f) << k;
            // Across the segment (x) and across the direction to the camera (-z): along y.
            EXPECT_NEAR(Vector3::Dot(offset, {1, 0, 0}), 0.0f, 1e-4f) << k;
            EXPECT_NEAR(Vector3::Dot(offset, (Vector3(0, 0, -10) - points[k]).Normalized()), 0.0f, 1e-4f) << k;
        }
    }
    // The even vertex lies along (toward the camera) x (along the segment).
    EXPECT_NEAR(Vector3::Distance(v[0], {0, -0.5f, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(v[2], {4, -0.5f, 0}), 0.0f, 1e-4f);
}

TEST_F(QFLineRendererTest, WidthsBlendAlongTheLineAndAZeroCustomNormalCollapsesIt) {
    struct Case {
        const char* name;
        QFLineRenderer::NormalType type;
        float start, end;
        // The expected distance from the centre line at each of the three points. For widths 2 to
        // 0 the middle width is 1, so its half is 0.5.
        float halfWidths[3];
    };
    const Case cases[] = {
        {"billboard 2 to 0", QFLineRenderer::NormalType::Billboard, 2.0f, 0.0f, {1.0f, 0.5f, 0.0f}},
        {"straight billboard 1 to 1", QFLineRenderer::NormalType::StraightBillboard, 1.0f, 1.0f, {0.5f, 0.5f, 0.5f}},
        {"custom, zero normal", QFLineRenderer::NormalType::Custom, 1.0f, 1.0f, {0.0f, 0.0f, 0.0f}},
    };
    // The same line serves all cases, so each one sets the normal type and both widths again.
    for (const Case& c : cases) {
        line->normalType = c.type;
        line->lineWidthStart = c.start;
        line->lineWidthEnd = c.end;
        line->Points({{0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}});
        line->UpdateMesh();
        const auto& v = Mesh().GetVertices();
        // An assertion and not an expectation, because the loop below indexes up to vertex 5.
        ASSERT_EQ(v.size(), 6u) << c.name;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Vector3::Distance(v[2 * k], v[2 * k + 1]) * 0.5f, c.halfWidths[k], 1e-4f) << c.name << " point " << k;
    }
    // Vertex 5 is the second one of the last point: u = 2 / 2 = 1 along the line and v = 1 across
    // it.
    EXPECT_EQ(Mesh().GetUV()[5], (Vector2{1.0f, 1.0f})) << "u along, v across by default";
}

TEST_F(QFLineRendererTest, ArraysOfAnotherLengthAreRefusedAndTheMeshKeepsItsOwn) {
    line->Points({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    line->UpdateMesh();
    // Two points need four entries, two for each point.
    line->UV(std::vector<Vector2>(4, {0.5f, 0.5f}));
    line->Colours(std::vector<engine::Color>(4, {1.0f, 0.0f, 0.0f, 0.5f}));
    line->UpdateMesh();

    // A wrong length is refused as a whole and logged. The array already held stays, so the next
    // upload can't pair four vertices with three UVs.
    line->UV(std::vector<Vector2>(3));
    EXPECT_TRUE(Logged("uv array must be the correct length", engine::LogLevel::Error));
    line->Colours(std::vector<engine::Color>(3));
    EXPECT_TRUE(Logged("colours array must be the correct length", engine::LogLevel::Error));
    line->UpdateMesh();
    EXPECT_EQ(Mesh().GetUV(), std::vector<Vector2>(4, {0.5f, 0.5f}));
    EXPECT_EQ(Mesh().GetColors(), std::vector<engine::Color>(4, {1.0f, 0.0f, 0.0f, 0.5f}));

    // A new point count puts the default UVs and opaque white back at the next upload.
    line->Points({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    line->UpdateMesh();
    ASSERT_EQ(Mesh().GetUV().size(), 6u);
    // Vertex 2 is the first one of the middle point, half way along, hence u = 0.5 and v = 0.
    EXPECT_EQ(Mesh().GetUV()[2], (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(Mesh().GetColors(), std::vector<engine::Color>(6, engine::Color::White()));
    // Two segments of two triangles with three indices each.
    EXPECT_EQ(Mesh().GetTriangles().size(), 12u);
}

TEST_F(QFLineRendererTest, SetUVsLaysARectangleAlongTheLine) {
    line->Initialise(3);
    // Unlike the default layout, the rectangle's x runs across the ribbon and its y along it. From
    // y = 0.5 with height 0.5, the middle point gets 0.75 and the last 1.0; x is 0.25 on one side
    // and 0.75 on the other.
    line->SetUVs(engine::Rect(0.25f, 0.5f, 0.5f, 0.5f));
    const auto& uv = line->UV();
    EXPECT_EQ(uv[0], (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(uv[1], (Vector2{0.75f, 0.5f}));
    EXPECT_EQ(uv[2], (Vector2{0.25f, 0.75f}));
    EXPECT_EQ(uv[5], (Vector2{0.75f, 1.0f}));
}

TEST_F(QFLineRendererTest, UploadsWaitOffTheDisabledLayerAndAnEmptyLineDrawsNothing) {
    // Before any point array exists the line is empty, not broken.
    line->UpdateMesh();
    EXPECT_EQ(Mesh().VertexCount(), 0);
    EXPECT_TRUE(Mesh().GetTriangles().empty());

    // The layer numbers are set up here, before disabledLayer is read.
    zorvik::LayerManager::Initialise();
    const int normalLayer = line->GetGameObject()->GetLayer();
    line->GetGameObject()->SetLayer(zorvik::LayerManager::disabledLayer);
    line->Points({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    // The call does nothing to the mesh on this layer, but the change stays marked as waiting and
    // is not lost.
    line->UpdateMesh();
    EXPECT_EQ(Mesh().VertexCount(), 0) << "never uploaded on the disabled layer";
    line->GetGameObject()->SetLayer(normalLayer);
    // Changing the layer back uploads nothing by itself; it takes another update.
    line->UpdateMesh();
    EXPECT_EQ(Mesh().VertexCount(), 4) << "the waiting changes go up once it is back";

    line->updateSelf = true;
    line->Points({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    RunFrame();
    EXPECT_EQ(Mesh().VertexCount(), 6) << "pushed after the frame by itself";
}

TEST_F(QFLineRendererTest, AFadeLowersTheAlphasStepByStepAndEndsAtZero) {
    // This frame makes the current delta 0.1 s, which the first step of the fade then uses.
    RunFrame(0.1f);
    line->Initialise(2);
    // The first step runs inside the start, with the current frame's delta.
    const engine::TaskHandle fade = line->StartTask(line->FadeOut(0.5f, false));
    // Read straight after the start: one step of 0.1 / 0.5 = 0.2 has already brought the alpha
    // from 1 to 0.8.
    std::vector<float> seen{Alphas()[0]};
    for (int frame = 0; frame < 7; ++frame) {
        RunFrame(0.1f);
        seen.push_back(Alphas()[0]);
    }
    // After five steps the alpha is at 0, and the later frames show that it stays there and does
    // not go negative.
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << "step " << i;
    for (float alpha : Alphas()) EXPECT_EQ(alpha, 0.0f);
    EXPECT_FALSE(fade.IsRunning());

    struct Case {
        const char* name;
        float time;
        int stepsToFinish;
    };
    // A time of 0 is not the same as a negative one: it still needs one frame after the start,
    // while a negative time is done before StartTask returns.
    const Case cases[] = {{"below 0 finishes at once", -1.0f, 0}, {"0 takes one step between", 0.0f, 1}};
    for (const Case& c : cases) {
        // Puts the alphas back to opaque after the previous fade, so a zero at the end is the work
        // of this case.
        line->Initialise(2);
        const engine::TaskHandle quick = line->StartTask(line->FadeOut(c.time, false));
        for (int i = 0; i < c.stepsToFinish; ++i) {
            EXPECT_TRUE(quick.IsRunning()) << c.name;
            RunFrame(0.1f);
        }
        EXPECT_FALSE(quick.IsRunning()) << c.name;
        for (float alpha : Alphas()) EXPECT_EQ(alpha, 0.0f) << c.name;
    }
}

TEST_F(QFLineRendererTest, ASweepDrawsTheLineOnFromItsFirstPoint) {
    RunFrame(0.1f);
    line->Initialise(5);
    // The first step covers 0.1 of 0.2 s, so the sweep stands half way as soon as it has started.
    line->StartTask(line->SweepOnUVs(0.2f, false));
    // Half way: points up to the middle show, the rest waits with alpha 0.
    const std::vector<float> alphas = Alphas();
    EXPECT_EQ(alphas[0], 1.0f);
    // Vertex 5 belongs to point 2, the middle of five, and is shown; vertex 6 belongs to point 3
    // and is still hidden.
    EXPECT_EQ(alphas[5], 1.0f);
    EXPECT_EQ(alphas[6], 0.0f);
    EXPECT_EQ(alphas[9], 0.0f);
    EXPECT_NEAR(line->UV()[0].x, 0.5f, 1e-4f) << "the texture slides along";
    RunFrames(3, 0.1f);
    for (float alpha : Alphas()) EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(line->UV()[8], (Vector2{1.0f, 0.0f})) << "the default layout at the end";

    line->StartTask(line->SweepOnUVs(-1.0f, false));
    // Vertex 4 belongs to point 2 of five, so the finished layout gives u = 2 / 4 = 0.5.
    EXPECT_EQ(line->UV()[4], (Vector2{0.5f, 0.0f})) << "a negative time finishes inside the start";
}

TEST_F(QFLineRendererTest, RealTimeFadesRunWhileTheGameIsPausedAndDisablingStopsThem) {
    engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    RunFrame();
    // The pause is in force before the fade begins, so any progress afterwards has to come from
    // real time.
    zorvik::TimeController::PauseStatic(true, false);
    RunFrame();
    line->Initialise(2);
    line->StartTask(line->FadeOut(1.0f, true));
    RunFrames(30);
    EXPECT_NEAR(Alphas()[0], 0.5f, 0.05f) << "half a second of real time";

    line->SetEnabled(false);
    // Taken after disabling, so the check covers only what happens while the line is off.
    const float before = Alphas()[0];
    RunFrames(30);
    EXPECT_EQ(Alphas()[0], before) << "a disabled line stops its tasks";
}

TEST_F(QFLineRendererTest, ABillboardFacesTheTaggedCamera) {
    // The tag is defined before it is put on the camera and named by the line.
    engine::Tags::Define("LineCamera");
    engine::GameObject* side = engine::GameObject::Create("SideCamera");
    side->SetTag("LineCamera");
    side->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    side->AddComponent<engine::Camera>();
    line->cameraTag = "LineCamera";
    line->Points({{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}});
    line->UpdateMesh();
    // Seen from above, the ribbon lies across z.
    const auto& v = Mesh().GetVertices();
    // From above, the view direction is along y, so the width of 1 lies along z. Had the main
    // camera been used, the two vertices would differ in y instead.
    EXPECT_NEAR(std::abs(v[0].z - v[1].z), 1.0f, 1e-4f);
    EXPECT_NEAR(v[0].y, 0.0f, 1e-4f);
}

}  // namespace
