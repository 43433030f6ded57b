#include "engine/render/WireframeMesh.h"

#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace {

using engine::Mesh;
using engine::Vector3;
using engine::WireframeMesh;

using WireframeMeshTest = testing_support::EngineTest;

// A unit square on the floor, two triangles sharing the diagonal (0,0,0)-(1,0,1).
Mesh Square() {
    Mesh m("Square");
    m.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    m.SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    m.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m.SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

// The same square folded up a right angle along its diagonal: square corners, equal areas, but
// the faces are not flat.
Mesh FoldedSquare() {
    Mesh m("Folded");
    m.SetVertices({{0, 0, 0}, {0.5f, 0.70710678f, 0.5f}, {1, 0, 1}, {1, 0, 0}});
    m.SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

// A unit cube with four vertices of its own per face, as exported models have them.
Mesh Cube() {
    Mesh m("Cube");
    std::vector<Vector3> v;
    std::vector<int> t;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        const Vector3 n = axes[a], u = axes[(a + 1) % 3], w = axes[(a + 2) % 3];
        for (const float side : {0.0f, 1.0f}) {
            const int base = static_cast<int>(v.size());
            const Vector3 origin = n * side;
            v.insert(v.end(), {origin, origin + u, origin + u + w, origin + w});
            t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    m.SetVertices(v);
    m.SetTriangles(t);
    return m;
}

struct DrawnEdge {
    Vector3 a, b;
};

// An edge is drawn when the channel of the corner facing it falls to 0 at both of its ends.
std::vector<DrawnEdge> DrawnEdges(const Mesh& wire) {
    std::vector<DrawnEdge> drawn;
    const auto& colours = wire.GetColors();
    const auto& positions = wire.GetVertices();
    const auto channel = [&](size_t vertex, int k) {
        const engine::Color& c = colours[vertex];
        return k == 0 ? c.r : (k == 1 ? c.g : c.b);
    };
    for (size_t t = 0; t + 2 < wire.GetTriangles().size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const size_t i = static_cast<size_t>(wire.GetTriangles()[t + static_cast<size_t>((k + 1) % 3)]);
            const size_t j = static_cast<size_t>(wire.GetTriangles()[t + static_cast<size_t>((k + 2) % 3)]);
            if (channel(i, k) == 0.0f && channel(j, k) == 0.0f) drawn.push_back({positions[i], positions[j]});
        }
    }
    return drawn;
}

WireframeMesh::Options Plain() {
    WireframeMesh::Options options;
    options.quadMode = false;
    return options;
}

WireframeMesh::Options IgnoringNormals() {
    WireframeMesh::Options options;
    options.normalCoefficient = 0.0f;
    return options;
}

TEST_F(WireframeMeshTest, QuadModeHidesTheDiagonalsOfQuadsOnly) {
    struct Case {
        const char* name;
        Mesh (*make)();
        WireframeMesh::Options options;
        size_t drawn;
    };
    const Case cases[] = {
        {"square, quad mode", Square, {}, 4},
        {"square, every edge", Square, Plain(), 6},
        {"cube: six quads", Cube, {}, 24},
        {"folded square is two triangles", FoldedSquare, {}, 6},
        {"folded square when flatness does not count", FoldedSquare, IgnoringNormals(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh source = c.make();
        const Mesh* wire = WireframeMesh::Generate(source, c.options);
        ASSERT_NE(wire, nullptr);
        const std::vector<DrawnEdge> drawn = DrawnEdges(*wire);
        EXPECT_EQ(drawn.size(), c.drawn);
        // Where a quad was found, what is left are its sides, never the diagonal.
        if (c.drawn < source.GetTriangles().size()) {
            for (const DrawnEdge& e : drawn) EXPECT_NEAR(Vector3::Distance(e.a, e.b), 1.0f, 1e-4f);
        }
    }
}

// Every triangle has corners of its own, so each can carry its own coordinates; what the source
// had per vertex follows each corner, and the source itself is untouched.
TEST_F(WireframeMeshTest, TheCopyKeepsNormalsAndCoordinatesCornerByCorner) {
    const Mesh source = Square();
    const Mesh* wire = WireframeMesh::Generate(source, {});
    ASSERT_EQ(wire->VertexCount(), 6);
    EXPECT_EQ(wire->GetTriangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(wire->GetNormals().size(), 6u);
    ASSERT_EQ(wire->GetUV().size(), 6u);
    for (size_t corner = 0; corner < 6; ++corner) {
        const size_t from = static_cast<size_t>(source.GetTriangles()[corner]);
        EXPECT_EQ(wire->GetVertices()[corner], source.GetVertices()[from]);
        EXPECT_EQ(wire->GetNormals()[corner], Vector3(0, 1, 0));
        EXPECT_EQ(wire->GetUV()[corner], source.GetUV()[from]);
    }
    EXPECT_EQ(wire->GetBounds().Size(), source.GetBounds().Size());
    EXPECT_EQ(source.VertexCount(), 4);
    EXPECT_TRUE(source.GetColors().empty());

    const Mesh empty("Empty");
    const Mesh* none = WireframeMesh::Generate(empty, {});
    EXPECT_EQ(none->VertexCount(), 0);
    EXPECT_TRUE(none->GetTriangles().empty());
}

}  // namespace
