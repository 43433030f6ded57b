// One frame of 50 hero tracers in flight, each streak still growing so that its 10-point line is
// rebuilt and uploaded (vertices, bounds and UVs) every frame, beside a reference in the same process:
// the same streak arithmetic written out over plain arrays, with no components. Every iteration
// times one project frame and one reference frame back to back; the counters give the medians, their
// ratio and the heap allocations of a project frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "audiofx/QFLineRenderer.h"
#include "combat/BulletTracer.h"
#include "combat/TargetingInfo.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace {
// Counts allocations of the whole process, whichever code makes them, so it is useful only as a
// difference between two readings. It is constant-initialised and therefore ready for allocations
// made before main.
std::atomic<long> allocations{0};
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Replaces the global operator new for the program; the standard array form forwards to it and is
// counted as well. A request for zero bytes becomes one byte, because malloc(0) may return null
// and that would be taken for a failure. Relaxed order is enough, as the counter guards no other
// data.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The sized form must be replaced along with the plain one, so that memory from malloc goes back
// through free whichever form the compiler picks.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using engine::Vector2;
using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int kTracers = 50;
// Ten points make nine segments and, with two vertices a point, 20 vertices and 20 UVs for each
// streak.
constexpr int kPoints = 10;
constexpr float kDelta = 1.0f / 60.0f;

// The vector is taken by value because nth_element reorders it. With an even count the upper of
// the two middle values is returned: {4, 1, 3, 2} gives index 2 and so 3.
double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Builds the scene in the order its parts depend on each other: the reset, then the pool manager
// that InstantiatePooled works with, then the tagged camera, the template and the tracers. The
// returned pointers are borrowed from the scene and must not be used after the next reset.
std::vector<zorvik::BulletTracer*> LaunchTracers() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>();
    engine::GameObject* tracerTemplate = engine::Templates::Build("BenchTracer", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshFilter>();
        root.AddComponent<engine::MeshRenderer>();
        auto* line = root.AddComponent<zorvik::QFLineRenderer>();
        auto* tracer = root.AddComponent<zorvik::BulletTracer>();
        tracer->lineRenderer = line;
        tracer->pointCount = kPoints;
        // A streak that never stops growing while measured.
        tracer->length = 1.0e6f;
        tracer->flipBookFrameCount = 4;
    });
    std::vector<zorvik::BulletTracer*> tracers;
    for (int i = 0; i < kTracers; ++i) {
        // The start points form a grid of 10 by 5, so tracer 23 starts at (3, 2, 0).
        const Vector3 from{static_cast<float>(i % 10), static_cast<float>(i / 10), 0.0f};
        // The target lies about 100,000 units away, so that a flight outlasts the measurement. The
        // benchmark checks afterwards that it did.
        const Vector3 to = from + Vector3(40.0f, 5.0f, 1.0e5f);
        engine::GameObject* made = zorvik::ObjectPoolManager::InstantiatePooled(
            tracerTemplate, from, engine::Quaternion::LookRotation(to - from));
        auto* tracer = made->GetComponent<zorvik::BulletTracer>();
        zorvik::WeaponProjectileInfo shot;
        // The shot's own values are written after Initialise, so they stand whatever defaults it
        // sets.
        shot.Initialise();
        shot.targetingInfo = zorvik::TargetingInfo(to, nullptr, false);
        shot.speed = 60.0f;
        tracer->Launched(shot);
        tracers.push_back(tracer);
    }
    // One frame sets the game delta the flights step by.
    engine::Engine::RunFrame(kDelta);
    return tracers;
}

// The reference: the same per-frame streak work over plain arrays.
struct PlainStreak {
    // The head is a position in the scene, while end, points and vertices are offsets from it.
    // Only the head is needed to find the direction to the eye.
    Vector3 head;
    Vector3 forward;
    Vector3 end;
    std::array<Vector3, kPoints> points{};
    std::array<Vector3, kPoints * 2> vertices{};
    std::array<Vector2, kPoints * 2> uv{};
    // Both mesh vectors get their full 20 elements at construction, so the copies in PlainFrame
    // never allocate.
    std::vector<Vector3> meshVertices = std::vector<Vector3>(kPoints * 2);
    std::vector<Vector2> meshUV = std::vector<Vector2>(kPoints * 2);
    engine::Bounds bounds;
};

// Advances each streak by one frame and then rebuilds its points, ribbon vertices, UVs and bounds.
// The order matters: the points need the new end, the side vector needs the points and the new
// head, and the bounds need the copied vertices.
void PlainFrame(std::vector<PlainStreak>& streaks, const Vector3& eye) {
    // Dividing by nine rather than ten puts point 0 on the head and point 9 exactly on the end.
    const float inversePoints = 1.0f / static_cast<float>(kPoints - 1);
    for (PlainStreak& s : streaks) {
        // At 60 units a second and 1/60 of a second a frame, a streak moves one unit per frame.
        const Vector3 move = s.forward * (60.0f * kDelta);
        s.head += move;
        // The end is relative to the head, so moving it back by the same step keeps the tail where
        // the flight began. After three frames the head is three units on and the end three units
        // behind it.
        s.end -= move;
        for (int i = 0; i < kPoints; ++i) s.points[static_cast<size_t>(i)] = s.end * (static_cast<float>(i) * inversePoints);
        const Vector3 facing = (eye - s.head).Normalized();
        // The cross product is at right angles to both the view direction and the streak, which
        // turns the flat ribbon towards the eye. Two unit vectors give a product as long as the
        // sine of their angle, hence the outer normalisation.
        const Vector3 side = Vector3::Cross(facing, (s.points.back() - s.points.front()).Normalized()).Normalized();
        const float length = s.end.Magnitude();
        for (int k = 0; k < kPoints; ++k) {
            const Vector3 offset = side * 0.25f;
            s.vertices[static_cast<size_t>(2 * k)] = s.points[static_cast<size_t>(k)] + offset;
            s.vertices[static_cast<size_t>(2 * k + 1)] = s.points[static_cast<size_t>(k)] - offset;
            // The length cancels out, leaving u at 1 on the head, 2/3 at point 3 and 0 at the end.
            // The division is defined because the end has moved before the length is taken.
            const float u = engine::Mathf::Lerp(1.0f, 0.0f, static_cast<float>(k) * length * inversePoints / length);
            s.uv[static_cast<size_t>(2 * k)] = {u, 0.25f};
            s.uv[static_cast<size_t>(2 * k + 1)] = {u, 0.0f};
        }
        std::copy(s.vertices.begin(), s.vertices.end(), s.meshVertices.begin());
        std::copy(s.uv.begin(), s.uv.end(), s.meshUV.begin());
        // Starting from the first vertex keeps the box tight; starting from zero would stretch it
        // to the origin.
        Vector3 lo = s.meshVertices.front(), hi = lo;
        for (const Vector3& v : s.meshVertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        s.bounds = engine::Bounds::FromMinMax(lo, hi);
    }
}

void FiftyTracersInFlight(benchmark::State& state) {
    std::vector<zorvik::BulletTracer*> tracers = LaunchTracers();
    std::vector<PlainStreak> plain(kTracers);
    // The plain streaks take the same direction as the tracers but share one start point, which
    // does not change the amount of work.
    for (int i = 0; i < kTracers; ++i) plain[static_cast<size_t>(i)].forward = Vector3(40.0f, 5.0f, 1.0e5f).Normalized();
    // Warm-up: the lines size their channels once.
    for (int frame = 0; frame < 3; ++frame)
        for (zorvik::BulletTracer* tracer : tracers) tracer->OnProjectileUpdate();

    std::vector<double> project, reference;
    long allocated = 0;
    for (auto _ : state) {
        // Read afresh in each iteration, so the growth of the two result vectors further down is
        // not charged to the project's frame.
        const long before = allocations.load(std::memory_order_relaxed);
        const auto start = Clock::now();
        for (zorvik::BulletTracer* tracer : tracers) tracer->OnProjectileUpdate();
        const auto middle = Clock::now();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        // The eye matches the camera position set in LaunchTracers, so both sides turn their
        // ribbons to the same viewpoint.
        PlainFrame(plain, {0.0f, 0.0f, -10.0f});
        const auto done = Clock::now();
        benchmark::DoNotOptimize(plain.front().bounds);
        project.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
        reference.push_back(std::chrono::duration<double, std::micro>(done - middle).count());
    }
    // A tracer that arrived would have stopped doing the streak work and pulled the median down,
    // so the result is rejected.
    for (const zorvik::BulletTracer* tracer : tracers)
        if (tracer->detonated || tracer->IsDestroyed()) state.SkipWithError("a tracer arrived while measured");
    const double e = Median(project);
    const double r = Median(reference);
    state.counters["project_us"] = e;
    state.counters["reference_us"] = r;
    // The project's time over the reference's: 50 against 25 microseconds gives 2, and lower is
    // better.
    state.counters["ratio"] = r > 0.0 ? e / r : 0.0;
    state.counters["allocations_per_frame"] =
        state.iterations() ? static_cast<double>(allocated) / static_cast<double>(state.iterations()) : 0.0;
    engine::Statics::ResetAll();
}
BENCHMARK(FiftyTracersInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
