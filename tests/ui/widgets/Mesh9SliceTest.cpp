/*
 * Checks the mesh of 16 vertices and nine quads that Mesh9Slice builds: positions, triangles, two
 * sets of texture coordinates and ownership. Tests change public fields and then call
 * SetVerticies, SetUV, SetUV2 or UpdateMesh to apply them. Slices() holds the computed arrays and
 * GetMesh() the mesh that receives them, so several tests look at both. Vertices run row by row
 * from the top left, and both grid helpers depend on that order.
 */
#include <array>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineTest.h"
#include "ui/widgets/Mesh9Slice.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using zorvik::Mesh9Slice;
using zorvik::NineWayAnchor;
using Line = std::array<float, 4>;

class Mesh9SliceTest : public testing_support::EngineTest {
protected:
    // The mesh is shown by a child, as panels are usually built.
    Mesh9Slice* MakePanel() {
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        engine::GameObject* art = engine::GameObject::Create("Art");
        art->GetTransform()->SetParent(panel->GetTransform());
        // The filter is added before Mesh9Slice because a test reads the finished mesh straight
        // after MakePanel, with no update call in between.
        art->AddComponent<engine::MeshFilter>();
        art->AddComponent<engine::MeshRenderer>();
        return panel->AddComponent<Mesh9Slice>();
    }
};

// Vertex 4 * row + column: the columns' x and the rows' y, rows from the top.
void ExpectGrid(const Mesh9Slice& s, const Line& xs, const Line& ys, float z) {
    const auto& v = s.Slices().Verticies();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(v[4 * r + c], Vector3(xs[c], ys[r], z)) << "vertex " << 4 * r + c;
}

void ExpectTexture(const std::array<engine::Vector2, 16>& uv, const Line& us, const Line& vs) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(uv[4 * r + c].x, us[c], 1e-6f) << "vertex " << 4 * r + c;
            EXPECT_NEAR(uv[4 * r + c].y, vs[r], 1e-6f) << "vertex " << 4 * r + c;
        }
    }
}

TEST_F(Mesh9SliceTest, BuildsADynamicSixteenVertexMeshOnTheChildFilter) {
    Mesh9Slice* slice = MakePanel();
    engine::Mesh* mesh = slice->GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(slice->GetMeshFilter()->GetSharedMesh(), mesh);
    EXPECT_TRUE(mesh->IsDynamic());
    EXPECT_EQ(mesh->VertexCount(), 16);
    EXPECT_EQ(mesh->GetUV().size(), 16u);
    EXPECT_EQ(mesh->GetUV2().size(), 16u);

    // Two clockwise triangles per quad, quads row by row.
    const std::vector<int>& tris = mesh->GetTriangles();
    // Nine quads of two triangles need 9 * 6 = 54 indices. A quad with top left vertex t uses t,
    // t+1, t+4 and t+4, t+1, t+5; the last quad has t = 10.
    ASSERT_EQ(tris.size(), 54u);
    EXPECT_EQ(std::vector<int>(tris.begin(), tris.begin() + 12), (std::vector<int>{0, 1, 4, 4, 1, 5, 1, 2, 5, 5, 2, 6}));
    EXPECT_EQ(std::vector<int>(tris.end() - 6, tris.end()), (std::vector<int>{10, 11, 14, 14, 11, 15}));
}

TEST_F(Mesh9SliceTest, PositionsFollowBoxCapsAndAnchor) {
    struct Case {
        const char* name;
        Bounds box;
        NineWayAnchor anchor;
        float left, right, top, bottom;
        Line xs, ys;
    };
    // The anchor names the point of the rectangle that lands on the box centre. For upper left
    // with a 4 by 2 box, x runs from 0 to 4 with splits at 0.5 and 4 - 1 = 3, and y from 0 down to
    // -2 with splits at -0.25 and -2 + 0.5 = -1.5.
    const Case cases[] = {
        // The rectangle never gets smaller than its caps: the middle quad shrinks to nothing.
        {"caps larger than box", Bounds({10, 5, 2}, {1, 1, 0}), NineWayAnchor::MiddleCenter, 1, 1, 1, 1,
         {9, 10, 10, 11}, {6, 5, 5, 4}},
        {"middle left", Bounds({0, 0, 0}, {6, 2, 0}), NineWayAnchor::MiddleLeft, 1, 1, 1, 1, {0, 1, 5, 6}, {1, 0, 0, -1}},
        {"upper left", Bounds({0, 0, 0}, {4, 2, 0}), NineWayAnchor::UpperLeft, 0.5f, 1, 0.25f, 0.5f,
         {0, 0.5f, 3, 4}, {0, -0.25f, -1.5f, -2}},
        {"lower right", Bounds({0, 0, 0}, {4, 2, 0}), NineWayAnchor::LowerRight, 0.5f, 1, 0.25f, 0.5f,
         {-4, -3.5f, -1, 0}, {2, 1.75f, 0.5f, 0}},
        {"upper centre", Bounds({1, 1, 0}, {4, 2, 0}), NineWayAnchor::UpperCenter, 1, 1, 1, 1,
         {-1, 0, 2, 3}, {1, 0, 0, -1}},
    };
    Mesh9Slice* slice = MakePanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets the box, the anchor and the four caps, so nothing carries over on the
        // shared panel.
        slice->bounds = c.box;
        slice->anchor = c.anchor;
        slice->leftCapWidth = c.left;
        slice->rightCapWidth = c.right;
        slice->topCapHeight = c.top;
        slice->bottomCapHeight = c.bottom;
        slice->SetVerticies();
        ExpectGrid(*slice, c.xs, c.ys, c.box.center.z);
        EXPECT_EQ(slice->GetMesh()->GetVertices()[15], Vector3(c.xs[3], c.ys[3], c.box.center.z));
        const Bounds meshBounds = slice->GetMesh()->GetBounds();
        EXPECT_EQ(meshBounds.Min(), Vector3(c.xs[0], c.ys[3], c.box.center.z));
        EXPECT_EQ(meshBounds.Max(), Vector3(c.xs[3], c.ys[0], c.box.center.z));
    }
}

TEST_F(Mesh9SliceTest, FirstTextureSetCutsTheSplitsAndClampsThem) {
    Mesh9Slice* slice = MakePanel();
    ExpectTexture(slice->Slices().UV(), {0, 0.333f, 0.666f, 1}, {1, 0.666f, 0.333f, 0});

    // A region of an atlas; fractions past the ends clamp.
    slice->leftUV = 0.5f;
    slice->rightUV = 1.0f;
    slice->topUV = 0.2f;
    slice->bottomUV = 0.6f;
    slice->leftCapUVEnd = 0.25f;
    slice->rightCapUVStart = 1.5f;
    slice->topCapUVEnd = -1.0f;
    slice->bottomCapUVStart = 0.5f;
    // Across, 0.5 + 0.25 * 0.5 = 0.625, and 1.5 clamps to 1. Down, v falls from bottomUV 0.6 in
    // the top row to topUV 0.2 in the last: the second row is 0.2 + 0.5 * 0.4 = 0.4, and -1 clamps
    // to 0, which gives 0.2.
    slice->SetUV();
    ExpectTexture(slice->Slices().UV(), {0.5f, 0.625f, 1.0f, 1.0f}, {0.6f, 0.4f, 0.2f, 0.2f});
    EXPECT_NEAR(slice->GetMesh()->GetUV()[5].x, 0.625f, 1e-6f);
}

TEST_F(Mesh9SliceTest, SecondTextureSetIsEachLinesFractionOfTheBox) {
    Mesh9Slice* slice = MakePanel();
    slice->bounds = Bounds({7, 7, 0}, {4, 2, 0});
    slice->leftCapWidth = 1;
    slice->rightCapWidth = 1;
    slice->topCapHeight = 0.5f;
    slice->bottomCapHeight = 0.25f;
    // For the 4 by 2 box the inner columns are 1 / 4 = 0.25 and 1 - 1 / 4 = 0.75, the inner rows 1
    // - 0.25 / 2 = 0.875 and 0.5 / 2 = 0.25.
    slice->UpdateMesh();
    // The second row follows the bottom cap, the third the top cap.
    ExpectTexture(slice->Slices().UV2(), {0, 0.25f, 0.75f, 1}, {1, 0.875f, 0.25f, 0});

    // The box size, not raised to the caps; an empty axis gives 0.
    slice->bounds = Bounds({0, 0, 0}, {0, 1, 0});
    // With a width of 0 the two inner columns cannot be divided out and become 0, while the outer
    // ones stay at 0 and 1.
    slice->SetUV2();
    ExpectTexture(slice->Slices().UV2(), {0, 0, 0, 1}, {1, 0.75f, 0.5f, 0});
}

TEST_F(Mesh9SliceTest, WithoutAMeshFilterNothingIsBuilt) {
    Mesh9Slice* slice = engine::GameObject::Create("Bare")->AddComponent<Mesh9Slice>();
    slice->bounds = Bounds({0, 0, 0}, {4, 4, 0});
    slice->UpdateMesh();
    EXPECT_EQ(slice->GetMesh(), nullptr);
    // The computed arrays stay at zero as well, although the 4 by 4 box was set before the update.
    EXPECT_EQ(slice->Slices().Verticies()[15], Vector3::Zero());
    EXPECT_EQ(slice->Slices().UV()[0], engine::Vector2(0, 0));
}

TEST_F(Mesh9SliceTest, ResizeRewritesTheSameMeshAndACloneGetsItsOwn) {
    Mesh9Slice* slice = MakePanel();
    engine::Mesh* mesh = slice->GetMesh();
    slice->bounds = Bounds({0, 0, 0}, {8, 4, 0});
    slice->SetVerticies();
    EXPECT_EQ(slice->GetMesh(), mesh);
    EXPECT_EQ(mesh->GetVertices()[15], Vector3(4, -2, 0));

    // The clone must use the filter on its own child and a mesh of its own. If it shared the mesh,
    // the 2 by 2 resize below would move the original's last vertex from (4, -2) to (1, -1).
    engine::GameObject* copy = engine::Instantiate(slice->GetGameObject());
    Mesh9Slice* cloned = copy->GetComponent<Mesh9Slice>();
    ASSERT_NE(cloned->GetMesh(), nullptr);
    EXPECT_NE(cloned->GetMesh(), mesh);
    EXPECT_EQ(cloned->GetMeshFilter()->GetSharedMesh(), cloned->GetMesh());
    EXPECT_NE(cloned->GetMeshFilter(), slice->GetMeshFilter());
    cloned->bounds = Bounds({0, 0, 0}, {2, 2, 0});
    cloned->SetVerticies();
    EXPECT_EQ(mesh->GetVertices()[15], Vector3(4, -2, 0));
    EXPECT_EQ(cloned->GetMesh()->GetVertices()[15], Vector3(1, -1, 0));
}

}  // namespace
