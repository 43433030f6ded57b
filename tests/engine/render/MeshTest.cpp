#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace {

using engine::Mesh;
using engine::Vector3;

using MeshTest = testing_support::EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Two faces of a box meeting at a right-angled edge, each with its own copies of the edge vertices:
// a floor (normal up) and a wall facing -z.
Mesh MakeFold() {
    Mesh m("Fold");
    m.SetVertices({
        {0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0},  // floor
        {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},  // wall, sharing the edge z = 0
    });
    EXPECT_TRUE(m.SetTriangles({0, 1, 2, 0, 2, 3, 4, 7, 6, 4, 6, 5}));
    return m;
}

TEST_F(MeshTest, SmoothingAt180AveragesEveryFaceAroundAPosition) {
    Mesh fold = MakeFold();
    fold.RecalculateNormals();  // by vertex index: each face keeps its own normal
    ExpectNear(fold.GetNormals()[0], {0, 1, 0});
    ExpectNear(fold.GetNormals()[4], {0, 0, -1});

    fold.RecalculateNormals(180.0f);
    const Vector3 edge = Vector3(0, 1, -1).Normalized();
    for (const int i : {0, 3, 4, 5}) ExpectNear(fold.GetNormals()[static_cast<size_t>(i)], edge);
    ExpectNear(fold.GetNormals()[1], {0, 1, 0});  // not on the shared edge
    ExpectNear(fold.GetNormals()[7], {0, 0, -1});

    fold.RecalculateNormals(60.0f);  // the faces meet at 90 degrees: kept apart
    ExpectNear(fold.GetNormals()[0], {0, 1, 0});
    ExpectNear(fold.GetNormals()[4], {0, 0, -1});
}

TEST_F(MeshTest, StreamsBoundsAndBadTriangles) {
    Mesh m = MakeFold();
    EXPECT_EQ(m.GetBounds().Min(), Vector3(0, 0, 0));
    EXPECT_EQ(m.GetBounds().Max(), Vector3(1, 1, 1));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_FALSE(m.SetTriangles({0, 1, 8}));
    EXPECT_TRUE(Logged("outside the vertices"));
    EXPECT_EQ(m.GetTriangles().size(), 12u);
    m.MarkDynamic();
    m.SetColors(std::vector<engine::Color>(8, engine::Color::Red()));
    Mesh copy(m);
    copy.SetVertices({{5, 5, 5}});
    EXPECT_EQ(m.VertexCount(), 8);
    m.Clear();
    EXPECT_EQ(m.VertexCount(), 0);
    EXPECT_TRUE(m.GetColors().empty());
    EXPECT_TRUE(m.IsDynamic());
}

}  // namespace
