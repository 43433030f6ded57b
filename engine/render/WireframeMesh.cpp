/*
 * Builds a copy of a mesh in which no two triangles share a vertex, and paints each vertex with a
 * colour that tells a shader how far it is from each edge. CopyCorners spreads the source's
 * indexed attributes out to one entry per triangle corner. In quad mode QuadFinder groups
 * triangles by shared edge, scores each neighbouring pair and accepts the best ones first. Its
 * result is one number per triangle, the colour channel to hold at 1, and Generate reads that
 * while it writes the colours. Every step keeps the corner order of the source's triangle list,
 * which is what lines the arrays up.
 */
#include "engine/render/WireframeMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

// The angle between two directions in radians; 0 for a zero-length one.
float AngleBetween(const Vector3& u, const Vector3& v) {
    const float lengths = u.Magnitude() * v.Magnitude();
    // A zero length would make the division below meaningless.
    if (lengths <= 0.0f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp.
    return std::acos(std::clamp(Vector3::Dot(u, v) / lengths, -1.0f, 1.0f));
}

// 1 for a right angle, 0 for a flat or closed one.
float Squareness(float angle) { return 1.0f - std::fabs(std::cos(angle)); }

using PositionKey = std::array<float, 3>;
using EdgeKey = std::pair<PositionKey, PositionKey>;

// Points are matched by exact coordinates, not by index, so triangles that use separate vertices
// at the same place still count as neighbours.
PositionKey Key(const Vector3& p) { return {p.x, p.y, p.z}; }

// The smaller end goes first, so the direction in which a triangle runs along the edge doesn't
// matter: (1,0,0) to (0,0,0) and the reverse give the same key.
EdgeKey Edge(const Vector3& a, const Vector3& b) {
    const PositionKey ka = Key(a), kb = Key(b);
    return ka < kb ? EdgeKey{ka, kb} : EdgeKey{kb, ka};
}

struct Corner {
    int triangle;
    int corner;  // the corner facing the edge
};

struct Pair {
    Corner first;
    Corner second;
    float score;
};

// Keeps references to both lists, so they must outlive the finder.
class QuadFinder {
public:
    QuadFinder(const std::vector<Vector3>& vertices_, const std::vector<int>& triangles_)
        : vertices(vertices_), triangles(triangles_) {}

    // For each triangle, the corner facing the diagonal it shares with its quad partner, or -1.
    std::vector<int> Find(const WireframeMesh::Options& options) const {
        const int count = static_cast<int>(triangles.size() / 3);
        std::vector<int> hidden(static_cast<size_t>(count), -1);
        const float weights = options.normalCoefficient + options.angleCoefficient + options.areaCoefficient;
        // Without a positive total there is no mean to take; all entries stay -1 and every edge is
        // drawn.
        if (weights <= 0.0f) return hidden;

        std::map<EdgeKey, std::vector<Corner>> edges;
        // Corner k faces the edge between the other two corners: for k = 2 these are (2 + 1) % 3 =
        // 0 and (2 + 2) % 3 = 1.
        for (int t = 0; t < count; ++t)
            for (int k = 0; k < 3; ++k) edges[Edge(Point(t, (k + 1) % 3), Point(t, (k + 2) % 3))].push_back({t, k});

        std::vector<Pair> pairs;
        for (const auto& [edge, corners] : edges) {
            // One entry is a border edge, and three or more leave no clear partner. A triangle
            // with two corners at the same place can list one edge twice by itself.
            if (corners.size() != 2 || corners[0].triangle == corners[1].triangle) continue;
            // With equal weights a flat square cut in half scores (1 + 1 + 1) / 3 = 1. Two
            // equilateral triangles forming a rhombus have squareness 0.5 and score (1 + 0.5 + 1)
            // / 3 = 0.83, just under the threshold.
            const float score = Score(corners[0], corners[1], options) / weights;
            if (score >= WireframeMesh::quadThreshold) pairs.push_back({corners[0], corners[1], score});
        }
        // Best pairs first; equal scores in triangle order, so the result never depends on the map.
        std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
            if (a.score != b.score) return a.score > b.score;
            return std::minmax(a.first.triangle, a.second.triangle) < std::minmax(b.first.triangle, b.second.triangle);
        });
        for (const Pair& pair : pairs) {
            int& first = hidden[static_cast<size_t>(pair.first.triangle)];
            int& second = hidden[static_cast<size_t>(pair.second.triangle)];
            // A triangle joins at most one quad. If 1-2 scores 0.95 and 0-1 scores 0.9, then 1-2
            // is taken and 0-1 is passed over.
            if (first >= 0 || second >= 0) continue;
            first = pair.first.corner;
            second = pair.second.corner;
        }
        return hidden;
    }

private:
    const Vector3& Point(int triangle, int corner) const {
        return vertices[static_cast<size_t>(triangles[static_cast<size_t>(triangle * 3 + corner)])];
    }
    // Left unnormalised: its length is twice the triangle's area, so Score gets direction and area
    // from one cross product.
    Vector3 FaceNormal(int t) const { return Vector3::Cross(Point(t, 1) - Point(t, 0), Point(t, 2) - Point(t, 0)); }
    float CornerAngle(int t, int corner) const {
        const Vector3& at = Point(t, corner);
        return AngleBetween(Point(t, (corner + 1) % 3) - at, Point(t, (corner + 2) % 3) - at);
    }
    // The corner of triangle t at the position p (one end of the shared edge).
    int CornerAt(int t, const Vector3& p) const {
        for (int k = 0; k < 3; ++k)
            if (Key(Point(t, k)) == Key(p)) return k;
        return 0;
    }

    // Unnormalised: the weighted sum of the three measures.
    float Score(const Corner& a, const Corner& b, const WireframeMesh::Options& options) const {
        const Vector3 na = FaceNormal(a.triangle), nb = FaceNormal(b.triangle);
        const float areaA = na.Magnitude(), areaB = nb.Magnitude();
        // A triangle without area has no normal to compare; 0 is below the threshold, so the pair
        // is dropped.
        if (areaA <= 0.0f || areaB <= 0.0f) return 0.0f;
        // The cosine of the angle between the faces: 1 when coplanar, 0.5 for a 60 degree fold,
        // and 0 from 90 degrees on.
        const float flatness = std::max(0.0f, Vector3::Dot(na, nb) / (areaA * areaB));
        // The doubled areas cancel out in the ratio: areas 2 and 4 give 0.5.
        const float evenness = std::min(areaA, areaB) / std::max(areaA, areaB);

        // The quad's corners: the two facing the diagonal, and the diagonal's ends, whose angles are
        // the sums of both triangles' angles there. A reflex end makes a dart, not a quad.
        const Vector3& end0 = Point(a.triangle, (a.corner + 1) % 3);
        const Vector3& end1 = Point(a.triangle, (a.corner + 2) % 3);
        float squareness = Squareness(CornerAngle(a.triangle, a.corner)) + Squareness(CornerAngle(b.triangle, b.corner));
        for (const Vector3* end : {&end0, &end1}) {
            const float angle = CornerAngle(a.triangle, CornerAt(a.triangle, *end)) + CornerAngle(b.triangle, CornerAt(b.triangle, *end));
            // Two right angles meeting at one end add up to a straight line, so the outline is a
            // larger triangle and not a quad. The small margin absorbs rounding.
            if (angle >= kPi - 1e-4f) return 0.0f;
            squareness += Squareness(angle);
        }
        // The mean of four corners, which brings the sum back to 0..1 like the other two measures.
        squareness *= 0.25f;
        return options.normalCoefficient * flatness + options.angleCoefficient * squareness + options.areaCoefficient * evenness;
    }

    const std::vector<Vector3>& vertices;
    const std::vector<int>& triangles;
};

template <class T>
void CopyCorners(const std::vector<T>& from, const std::vector<int>& triangles, size_t vertexCount, std::vector<T>& to) {
    // An attribute the source lacks has a different size from the vertex list; its output then
    // stays empty.
    if (from.size() != vertexCount) return;
    to.reserve(triangles.size());
    for (const int i : triangles) to.push_back(from[static_cast<size_t>(i)]);
}

}  // namespace

Mesh* WireframeMesh::Generate(const Mesh& source, const Options& options) {
    Mesh* mesh = World::CreateAsset<Mesh>(source.GetName() + " (Wireframe)");
    const std::vector<Vector3>& vertices = source.GetVertices();
    const std::vector<int>& triangles = source.GetTriangles();
    const size_t vertexCount = vertices.size();

    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<BoneWeight> weights;
    CopyCorners(vertices, triangles, vertexCount, positions);
    CopyCorners(source.GetNormals(), triangles, vertexCount, normals);
    CopyCorners(source.GetUV(), triangles, vertexCount, uv);
    CopyCorners(source.GetUV2(), triangles, vertexCount, uv2);
    CopyCorners(source.GetBoneWeights(), triangles, vertexCount, weights);

    // Both branches give one entry per whole triangle, so the loop below needs no separate case
    // for quad mode.
    const std::vector<int> hidden =
        options.quadMode ? QuadFinder(vertices, triangles).Find(options) : std::vector<int>(triangles.size() / 3, -1);
    std::vector<Color> colours;
    colours.reserve(triangles.size());
    std::vector<int> indices;
    indices.reserve(triangles.size());
    for (size_t t = 0; t < hidden.size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            std::array<float, 3> b{0.0f, 0.0f, 0.0f};
            b[static_cast<size_t>(k)] = 1.0f;
            // With hidden[t] = 0 the three corners become (1,0,0), (1,1,0) and (1,0,1): red is 1
            // across the whole triangle, so the edge facing corner 0 isn't drawn.
            if (hidden[t] >= 0) b[static_cast<size_t>(hidden[t])] = 1.0f;
            colours.emplace_back(b[0], b[1], b[2], 1.0f);
            // Corners are numbered in sequence, matching the order in which CopyCorners wrote
            // them: triangle 2, corner 1 is vertex 7.
            indices.push_back(static_cast<int>(t * 3) + k);
        }
    }

    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetUV2(std::move(uv2));
    mesh->SetColors(std::move(colours));
    mesh->SetBoneWeights(std::move(weights));
    // The bone weights were copied unchanged and still refer to the same bones, so the bind poses
    // carry over as they are.
    mesh->SetBindPoses(source.GetBindPoses());
    mesh->SetTriangles(std::move(indices));
    if (source.IsDynamic()) mesh->MarkDynamic();
    return mesh;
}

}  // namespace engine
