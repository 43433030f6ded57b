#include "audiofx/QFLineRenderer.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using zorvik::QFLineRenderer;

class QFLineRendererTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        eye->AddComponent<engine::Camera>();
        engine::GameObject* go = engine::GameObject::Create("Line");
        filter = go->AddComponent<engine::MeshFilter>();
        line = go->AddComponent<QFLineRenderer>();
    }

    engine::MeshFilter* filter = nullptr;
    QFLineRenderer* line = nullptr;
};

TEST_F(QFLineRendererTest, ARibbonFacesTheCameraWithTwoVerticesPerPointAndAQuadPerSegment) {
    line->pointSpace = engine::Space::World;
    line->lineWidthStart = 2.0f;
    line->lineWidthEnd = 0.0f;
    line->updateSelf = false;
    line->Points({{0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}});
    line->UpdateMesh();
    const engine::Mesh* mesh = filter->GetSharedMesh();
    ASSERT_EQ(mesh, line->GetMesh());
    ASSERT_EQ(mesh->VertexCount(), 6);
    EXPECT_EQ(mesh->GetTriangles(), (std::vector<int>{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
    // Across the line in the camera's view: full width at the start, none at the end.
    const auto& v = mesh->GetVertices();
    EXPECT_NEAR(engine::Vector3::Distance(v[0], v[1]), 2.0f, 1e-4f);
    EXPECT_NEAR(engine::Vector3::Distance(v[2], v[3]), 1.0f, 1e-4f);
    EXPECT_NEAR(engine::Vector3::Distance(v[4], v[5]), 0.0f, 1e-4f);
    EXPECT_NEAR(v[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(v[0].z, 0.0f, 1e-4f);
    EXPECT_EQ(mesh->GetUV()[5], (engine::Vector2{1.0f, 1.0f})) << "u along, v across by default";
}

TEST_F(QFLineRendererTest, AUVArrayOfAnotherLengthIsRefused) {
    line->Points({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    line->UpdateMesh();
    std::vector<engine::Vector2> uv(4, {0.5f, 0.5f});
    line->UV(uv);
    EXPECT_EQ(line->UV()[0], (engine::Vector2{0.5f, 0.5f}));
    line->UV(std::vector<engine::Vector2>(3));
    EXPECT_TRUE(Logged("uv array must be the correct length", engine::LogLevel::Error));
    EXPECT_EQ(line->UV().size(), 4u);
    RunFrame();
    EXPECT_EQ(filter->GetSharedMesh()->GetUV()[0], (engine::Vector2{0.5f, 0.5f})) << "pushed after the frame by itself";
}

}  // namespace
