#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/detail/NotCopied.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A node in the spline's own space. Without a tangent the curve takes the Catmull-Rom one
// (half the chord between its neighbours; the chord to the neighbour at the ends).
struct SplineNode {
    Vector3 position;
    std::optional<Vector3> tangent;
    std::optional<Quaternion> orientation;
};

enum class SplineRotationMode { None = 0, Node = 1 };

// A cubic Hermite curve through its nodes, placed by its object's transform. The parameter t runs
// 0..1 in proportion to arc length, so equal steps of t cover equal distances. Positions, tangents
// and lengths are in world units.
class Spline : public Behaviour {
public:
    int NodeCount() const { return static_cast<int>(nodes.size()); }
    int SegmentCount() const { return nodes.size() < 2 ? 0 : static_cast<int>(nodes.size()) - 1; }
    void AddNode(const Vector3& localPosition);
    void AddNode(const SplineNode& node);
    void InsertNode(int index, const SplineNode& node);
    void RemoveNode(int index);
    void ClearNodes();
    const std::vector<SplineNode>& Nodes() const { return nodes; }
    // Every node's position; setting them replaces the nodes (without tangents or orientations).
    std::vector<Vector3> NodePositions() const;
    void SetNodePositions(const std::vector<Vector3>& localPositions);
    // Out-of-range indices are logged and ignored (or read as the origin).
    Vector3 GetNodePosition(int index) const;
    void SetNodePosition(int index, const Vector3& localPosition);
    void SetNodeTangent(int index, const Vector3& localTangent);
    void SetNodeOrientation(int index, const Quaternion& localOrientation);

    SplineRotationMode rotationMode = SplineRotationMode::None;

    Vector3 GetPosition(float t) const;
    // Unit direction of travel at t (forward for a spline of fewer than two distinct points).
    Vector3 GetTangent(float t) const;
    // None: facing the tangent with the object's up; Node: the node orientations blended.
    Quaternion GetOrientation(float t) const;
    float Length() const;
    // The t of a fraction (by length) of segment `segment`.
    float GetSegmentParameter(int segment, float fraction) const;
    // The t in tMin..tMax whose point lies nearest `point`: sampled every `step`, then refined
    // around the best sample with a ten times finer step, `refinements` times.
    float ClosestParameter(const Vector3& point, float tMin = 0.0f, float tMax = 1.0f, float step = 0.01f,
                           int refinements = 3) const;

private:
    struct Locator {
        int segment = 0;
        float u = 0.0f;
    };
    void Rebuild() const;
    void MarkDirty() { table.value.built = false; }
    Locator Locate(float t) const;
    Vector3 TangentAt(int node) const;
    Vector3 LocalPoint(int segment, float u) const;
    Vector3 LocalDerivative(int segment, float u) const;

    // Arc-length table in world units: cumulative length at evenly spaced u of every segment.
    struct Table {
        bool built = false;
        uint64_t transformVersion = 0;
        std::vector<float> cumulative;
        float length = 0.0f;
    };
    std::vector<SplineNode> nodes;
    mutable detail::NotCopied<Table> table;
};

}  // namespace engine
