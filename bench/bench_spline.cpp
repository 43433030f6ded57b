// The closest-point search on a level path, as the hero runs it every frame (a window of 0.1 around
// the last answer, step 0.01, two refinements), beside its reference: one dense scan of the whole
// path at the search's final resolution. Each iteration times one search and one scan for the same
// point; the counters give the search's median in microseconds and the ratio of the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/Spline.h"
#include "levels/SplineExtentions.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A winding run of 12 nodes, 240 units long.
engine::Spline* LevelPath() {
    engine::Spline* spline = engine::GameObject::Create("Path")->AddComponent<engine::Spline>();
    for (int i = 0; i < 12; ++i)
        spline->AddNode({20.0f * static_cast<float>(i), (i % 3) * 1.5f, (i % 2 == 0) ? -3.0f : -1.0f});
    return spline;
}

float DenseScan(const engine::Spline& spline, const engine::Vector3& point, float step) {
    float best = 0.0f;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (float t = 0.0f; t < 1.0f; t += step) {
        const float d = (spline.GetPosition(t) - point).SqrMagnitude();
        if (d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

void ClosestPointOnLevelPath(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::Engine::RunFrames(1, 1.0f / 60.0f);
    const engine::Spline* spline = LevelPath();
    std::vector<double> search;
    std::vector<double> reference;
    float last = 0.3f;
    float x = 60.0f;
    for (auto _ : state) {
        const engine::Vector3 point{x, 1.0f, -2.0f};
        const float start = std::clamp(last - 0.05f, 0.0f, 1.0f);
        const float end = std::clamp(last + 0.05f, 0.0f, 1.0f);
        const auto a = Clock::now();
        last = zorvik::SplineExtentions::GetClosestPointParamOptimised(*spline, point, 2, start, end, 0.01f);
        const auto b = Clock::now();
        benchmark::DoNotOptimize(last);
        benchmark::DoNotOptimize(DenseScan(*spline, point, 0.0001f));
        const auto c = Clock::now();
        search.push_back(std::chrono::duration<double, std::micro>(b - a).count());
        reference.push_back(std::chrono::duration<double, std::micro>(c - b).count());
        x = x > 180.0f ? 60.0f : x + 0.1f;
    }
    const double searchMedian = Median(search);
    state.counters["search_us"] = searchMedian;
    state.counters["reference_us"] = Median(reference);
    state.counters["ratio"] = searchMedian > 0.0 ? Median(reference) / searchMedian : 0.0;
}
BENCHMARK(ClosestPointOnLevelPath)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
