/*
 * Fills a mesh's streams and derives its bounds and normals from them. Triangles are checked
 * against the vertices present at that moment, so vertices go in first. Bounds follow each vertex
 * upload, while normals change only when set, cleared or recalculated.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/io/Log.h"
#include "engine/scene/World.h"

namespace engine {

Mesh* Mesh::Clone(const Mesh& original) { return World::CreateAsset<Mesh>(original); }

void Mesh::SetVertices(std::vector<Vector3> values) {
    vertices = std::move(values);
    RecalculateBounds();
}

void Mesh::CopyVertices(std::span<const Vector3> values) {
    vertices.assign(values.begin(), values.end());
    RecalculateBounds();
}

bool Mesh::SetTriangles(std::vector<int> indices) {
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh '" + GetName() + "': the triangle index count is not a multiple of 3", this);
        return false;
    }
    // Every index is checked before the move below, so a rejected list leaves the old triangles
    // whole.
    for (const int i : indices) {
        if (i < 0 || i >= VertexCount()) {
            Log::Error("Mesh '" + GetName() + "': a triangle index is outside the vertices", this);
            return false;
        }
    }
    triangles = std::move(indices);
    return true;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    triangles.clear();
    bindPoses.clear();
    boneWeights.clear();
    bounds = Bounds();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

namespace {
// Unnormalised, so larger faces weigh more. Clockwise triangles (as seen) face the viewer.
Vector3 FaceNormal(const std::vector<Vector3>& v, const int* tri) {
    // The length is twice the triangle's area. Corners (0,0,0), (0,1,0), (1,0,0) give (0,0,-1),
    // towards a viewer on the -Z side, who sees them run clockwise.
    return Vector3::Cross(v[tri[1]] - v[tri[0]], v[tri[2]] - v[tri[0]]);
}
}  // namespace

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector3 n = FaceNormal(vertices, &triangles[t]);
        for (size_t k = 0; k < 3; ++k) sums[static_cast<size_t>(triangles[t + k])] += n;
    }
    for (Vector3& n : sums) n.Normalize();
    normals = std::move(sums);
}

void Mesh::RecalculateNormals(float smoothingAngle) {
    // Group the corners of every face by the exact position of their vertex.
    using Key = std::tuple<float, float, float>;
    // Vertices duplicated at one position, as along a UV seam, have different indices but share a
    // key here, so they can still be smoothed together.
    std::map<Key, std::vector<size_t>> faceCornersAt;  // position -> face indices touching it
    const size_t faceCount = triangles.size() / 3;
    std::vector<Vector3> faceNormals(faceCount);
    for (size_t f = 0; f < faceCount; ++f) {
        faceNormals[f] = FaceNormal(vertices, &triangles[f * 3]);
        for (size_t k = 0; k < 3; ++k) {
            const Vector3& p = vertices[static_cast<size_t>(triangles[f * 3 + k])];
            faceCornersAt[{p.x, p.y, p.z}].push_back(f);
        }
    }
    // Cosine falls as the angle grows, so "within the limit" becomes "dot at least cosLimit". For
    // 60 degrees the limit is 0.5: faces 45 degrees apart (0.71) blend, faces 90 apart (0) do not.
    const float cosLimit = std::cos(smoothingAngle * 0.017453292f);
    const bool all = smoothingAngle >= 180.0f;
    std::vector<Vector3> sums(vertices.size());
    for (size_t f = 0; f < faceCount; ++f) {
        const Vector3 own = faceNormals[f].Normalized();
        for (size_t k = 0; k < 3; ++k) {
            const size_t vi = static_cast<size_t>(triangles[f * 3 + k]);
            const Vector3& p = vertices[vi];
            Vector3 sum;
            for (const size_t g : faceCornersAt[{p.x, p.y, p.z}]) {
                // The test uses unit normals but the sum adds the raw ones, which keeps the area
                // weighting. The small tolerance stops rounding from rejecting the face itself or
                // a coplanar neighbour when the angle is near zero.
                if (all || Vector3::Dot(own, faceNormals[g].Normalized()) >= cosLimit - 1e-6f) sum += faceNormals[g];
            }
            // A vertex index shared by faces that smooth differently takes the mean of its corners.
            sums[vi] += sum.Normalized();
        }
    }
    for (Vector3& n : sums) n.Normalize();
    normals = std::move(sums);
}

}  // namespace engine
