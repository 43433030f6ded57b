/*
 * Evaluates a piecewise cubic curve through a list of nodes and maps an arc-length parameter onto
 * it. Queries by t go through Locate, which lets Rebuild refresh a table of summed chord lengths
 * and then turns t into a segment and a local u for the Hermite formulas. Edits that change the
 * shape only mark the table stale, so a batch of edits costs one rebuild at the next query. Points
 * are computed in local space and then carried into world space, where the table is measured.
 * Const queries may therefore write to the mutable table.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Rebuild, Locate and GetSegmentParameter all index the table by this stride: segment s starts at
// entry s * 64, and n segments fill n * 64 + 1 entries. A larger value follows bends more closely
// but makes each rebuild slower.
constexpr int kSamplesPerSegment = 64;

// Authored paths give their node positions; tangents follow from the neighbours.
const ClassRegistration<Spline> registration{"Spline", [](auto& c) {
    c.Property("nodes", &Spline::NodePositions, &Spline::SetNodePositions);
}};

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
}  // namespace

void Spline::AddNode(const Vector3& localPosition) { AddNode(SplineNode{localPosition, {}, {}}); }

void Spline::AddNode(const SplineNode& node) {
    nodes.push_back(node);
    MarkDirty();
}

// The index is clamped rather than rejected: with 3 nodes, 9 appends at 3 and -2 inserts at the
// front. Neighbours without a tangent of their own change shape too, because TangentAt derives
// theirs from the positions around them.
void Spline::InsertNode(int index, const SplineNode& node) {
    const int at = std::clamp(index, 0, NodeCount());
    nodes.insert(nodes.begin() + at, node);
    MarkDirty();
}

void Spline::RemoveNode(int index) {
    if (index < 0 || index >= NodeCount()) {
        Log::Warning("Spline: no node " + std::to_string(index) + " to remove", this);
        return;
    }
    nodes.erase(nodes.begin() + index);
    MarkDirty();
}

std::vector<Vector3> Spline::NodePositions() const {
    std::vector<Vector3> positions;
    positions.reserve(nodes.size());
    for (const SplineNode& node : nodes) positions.push_back(node.position);
    return positions;
}

void Spline::SetNodePositions(const std::vector<Vector3>& localPositions) {
    nodes.clear();
    for (const Vector3& position : localPositions) nodes.push_back(SplineNode{position, {}, {}});
    MarkDirty();
}

void Spline::ClearNodes() {
    nodes.clear();
    MarkDirty();
}

Vector3 Spline::GetNodePosition(int index) const {
    if (index < 0 || index >= NodeCount()) return Vector3();
    return nodes[static_cast<size_t>(index)].position;
}

void Spline::SetNodePosition(int index, const Vector3& localPosition) {
    if (index < 0 || index >= NodeCount()) {
        Log::Warning("Spline: node index " + std::to_string(index) + " is out of range", this);
        return;
    }
    nodes[static_cast<size_t>(index)].position = localPosition;
    MarkDirty();
}

void Spline::SetNodeTangent(int index, const Vector3& localTangent) {
    if (index < 0 || index >= NodeCount()) {
        Log::Warning("Spline: node index " + std::to_string(index) + " is out of range", this);
        return;
    }
    nodes[static_cast<size_t>(index)].tangent = localTangent;
    MarkDirty();
}

void Spline::SetNodeOrientation(int index, const Quaternion& localOrientation) {
    if (index < 0 || index >= NodeCount()) {
        Log::Warning("Spline: node index " + std::to_string(index) + " is out of range", this);
        return;
    }
    // No MarkDirty here: orientations play no part in the curve's points or lengths, so the table
    // stays valid.
    nodes[static_cast<size_t>(index)].orientation = localOrientation;
}

// An explicit tangent wins; otherwise it comes from the neighbours. For nodes at x = 0, 2 and 6
// the derived tangents are 2, 3 and 4. The index must be valid, as nothing here checks it.
Vector3 Spline::TangentAt(int i) const {
    const SplineNode& node = nodes[static_cast<size_t>(i)];
    if (node.tangent) return *node.tangent;
    const int last = NodeCount() - 1;
    if (last < 1) return Vector3();
    if (i == 0) return nodes[1].position - nodes[0].position;
    if (i == last) return nodes[static_cast<size_t>(last)].position - nodes[static_cast<size_t>(last - 1)].position;
    return (nodes[static_cast<size_t>(i + 1)].position - nodes[static_cast<size_t>(i - 1)].position) * 0.5f;
}

Vector3 Spline::LocalPoint(int s, float u) const {
    const Vector3& p0 = nodes[static_cast<size_t>(s)].position;
    const Vector3& p1 = nodes[static_cast<size_t>(s + 1)].position;
    const Vector3 m0 = TangentAt(s), m1 = TangentAt(s + 1);
    const float u2 = u * u, u3 = u2 * u;
    return p0 * (2 * u3 - 3 * u2 + 1) + m0 * (u3 - 2 * u2 + u) + p1 * (-2 * u3 + 3 * u2) + m1 * (u3 - u2);
}

// Differentiates LocalPoint by u, not by t, so the result's length is no speed along the spline;
// GetTangent uses its direction alone.
Vector3 Spline::LocalDerivative(int s, float u) const {
    const Vector3& p0 = nodes[static_cast<size_t>(s)].position;
    const Vector3& p1 = nodes[static_cast<size_t>(s + 1)].position;
    const Vector3 m0 = TangentAt(s), m1 = TangentAt(s + 1);
    const float u2 = u * u;
    return p0 * (6 * u2 - 6 * u) + m0 * (3 * u2 - 4 * u + 1) + p1 * (-6 * u2 + 6 * u) + m1 * (3 * u2 - 2 * u);
}

void Spline::Rebuild() const {
    Table& t = table.value;
    const Transform* transform = GetTransform();
    const uint64_t version = transform ? transform->GetVersion() : 0;
    // Moving or scaling the object changes world lengths without any node edit, so the transform's
    // version is checked beside the dirty flag.
    if (t.built && t.transformVersion == version) return;
    t.built = true;
    t.transformVersion = version;
    // Entry 0 is the zero length at the start. Later segments don't push their first point,
    // because it is the last point of the segment before.
    t.cumulative.assign(1, 0.0f);
    const int segments = SegmentCount();
    t.cumulative.reserve(static_cast<size_t>(segments * kSamplesPerSegment + 1));
    const Matrix4x4 m = transform ? transform->LocalToWorldMatrix() : Matrix4x4::Identity();
    float total = 0.0f;
    for (int s = 0; s < segments; ++s) {
        Vector3 previous = m.MultiplyPoint3x4(LocalPoint(s, 0.0f));
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const Vector3 here = m.MultiplyPoint3x4(LocalPoint(s, static_cast<float>(k) / kSamplesPerSegment));
            total += Vector3::Distance(previous, here);
            t.cumulative.push_back(total);
            previous = here;
        }
    }
    t.length = total;
}

Spline::Locator Spline::Locate(float t) const {
    Rebuild();
    const Table& table_ = table.value;
    const int segments = SegmentCount();
    if (segments == 0) return {};
    t = Clamp01(t);
    if (table_.length <= 0.0f) {
        // Every node in one place: fall back to even steps per segment.
        const float scaled = t * static_cast<float>(segments);
        // At t = 1 the product equals the segment count, one past the last index. With 3 segments
        // this gives s = 2 and u = 1 instead of segment 3.
        const int s = std::min(static_cast<int>(scaled), segments - 1);
        return {s, scaled - static_cast<float>(s)};
    }
    const float target = t * table_.length;
    // Finds the first entry at or beyond the target, then interpolates between it and the entry
    // before. For two straight segments of length 64 each, a target of 96.5 gives index 97, sample
    // 96, segment 1 and u = (32 + 0.5) / 64, about 0.508.
    const auto it = std::lower_bound(table_.cumulative.begin(), table_.cumulative.end(), target);
    size_t index = static_cast<size_t>(it - table_.cumulative.begin());
    if (index == 0) return {0, 0.0f};
    if (index >= table_.cumulative.size()) return {segments - 1, 1.0f};
    const float a = table_.cumulative[index - 1], b = table_.cumulative[index];
    const float within = b > a ? (target - a) / (b - a) : 0.0f;
    const size_t sample = index - 1;  // sample k of the whole table spans (k, k+1)
    const int s = static_cast<int>(sample / kSamplesPerSegment);
    const float u = (static_cast<float>(sample % kSamplesPerSegment) + within) / kSamplesPerSegment;
    return {std::min(s, segments - 1), u};
}

// With a single node t is ignored and that node is returned; with none the local point stays at
// its default. Both cases skip Locate, since LocalPoint needs two nodes.
Vector3 Spline::GetPosition(float t) const {
    const Transform* transform = GetTransform();
    Vector3 local;
    if (NodeCount() == 1) local = nodes[0].position;
    if (SegmentCount() > 0) {
        const Locator at = Locate(t);
        local = LocalPoint(at.segment, at.u);
    }
    return transform ? transform->TransformPoint(local) : local;
}

Vector3 Spline::GetTangent(float t) const {
    const Transform* transform = GetTransform();
    Vector3 local = Vector3::Forward();
    if (SegmentCount() > 0) {
        const Locator at = Locate(t);
        const Vector3 d = LocalDerivative(at.segment, at.u);
        // Coincident nodes or a zero tangent can make the derivative vanish, leaving no direction
        // to normalize; the local forward then stands in and still turns with the object.
        if (d.SqrMagnitude() > 1e-12f) local = d;
    }
    const Vector3 world = transform ? transform->TransformVector(local) : local;
    const Vector3 unit = world.Normalized();
    // A transform with zero scale can flatten even a good direction, so the last resort is the
    // world forward.
    return unit.SqrMagnitude() > 0.0f ? unit : Vector3::Forward();
}

Quaternion Spline::GetOrientation(float t) const {
    const Transform* transform = GetTransform();
    const Quaternion parent = transform ? transform->GetRotation() : Quaternion::Identity();
    // Node mode without nodes falls through to the tangent-facing case below, so there is nothing
    // to index.
    if (rotationMode == SplineRotationMode::Node && !nodes.empty()) {
        const auto orientationOf = [&](int i) {
            const auto& o = nodes[static_cast<size_t>(i)].orientation;
            return o ? *o : Quaternion::Identity();
        };
        if (SegmentCount() == 0) return parent * orientationOf(0);
        const Locator at = Locate(t);
        // The blend weight is the curve's own u, not the fraction of the segment's length. Nodes
        // without an orientation count as identity, and the object's rotation is applied on top.
        return parent * Quaternion::Slerp(orientationOf(at.segment), orientationOf(at.segment + 1), at.u);
    }
    const Vector3 up = transform ? transform->Up() : Vector3::Up();
    return Quaternion::LookRotation(GetTangent(t), up);
}

float Spline::Length() const {
    Rebuild();
    return table.value.length;
}

// Looks up the summed lengths at both ends of the segment and interpolates. With segments of
// length 2 and 6, segment 1 at fraction 0.5 gives (2 + 3) / 8 = 0.625. A zero-length spline uses
// even steps per segment, which matches the fallback in Locate.
float Spline::GetSegmentParameter(int segment, float fraction) const {
    const int segments = SegmentCount();
    if (segments == 0) return 0.0f;
    Rebuild();
    const Table& t = table.value;
    const int s = std::clamp(segment, 0, segments - 1);
    if (t.length <= 0.0f) return (static_cast<float>(s) + Clamp01(fraction)) / static_cast<float>(segments);
    const float start = t.cumulative[static_cast<size_t>(s * kSamplesPerSegment)];
    const float end = t.cumulative[static_cast<size_t>((s + 1) * kSamplesPerSegment)];
    return (start + (end - start) * Clamp01(fraction)) / t.length;
}

float Spline::ClosestParameter(const Vector3& point, float tMin, float tMax, float step, int refinements) const {
    tMin = Clamp01(tMin);
    tMax = Clamp01(tMax);
    if (tMax < tMin) std::swap(tMin, tMax);
    if (step <= 0.0f) step = 0.01f;
    float best = tMin;
    float bestDistance = Vector3::SqrDistance(GetPosition(tMin), point);
    const auto scan = [&](float from, float to, float by) {
        const int count = static_cast<int>(std::ceil((to - from) / by));
        for (int i = 0; i <= count; ++i) {
            // The last sample is cut to the end of the range so that the end itself is tested:
            // 0..1 in steps of 0.3 visits 0, 0.3, 0.6, 0.9 and 1.
            const float t = std::min(from + by * static_cast<float>(i), to);
            const float d = Vector3::SqrDistance(GetPosition(t), point);
            // Strictly nearer, so on a tie the sample found first is kept.
            if (d < bestDistance) {
                bestDistance = d;
                best = t;
            }
        }
    };
    scan(tMin, tMax, step);
    for (int r = 0; r < refinements; ++r) {
        // The window reaches one old step to each side of the best sample, but not outside
        // tMin..tMax. Starting from 0.01, three rounds sample at 0.001, 0.0001 and 0.00001.
        scan(std::max(tMin, best - step), std::min(tMax, best + step), step * 0.1f);
        step *= 0.1f;
    }
    return best;
}

}  // namespace engine
