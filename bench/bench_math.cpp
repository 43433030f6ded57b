/*
 * Times single calls to the engine's math and random number code, each in a loop of its own.
 * Results go through DoNotOptimize so that the compiler cannot drop the calls as unused.
 */
#include <benchmark/benchmark.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/RandomGenerator.h"

namespace {

void RotateVector(benchmark::State& state) {
    const engine::Quaternion q = engine::Quaternion::Euler(10, 20, 30);
    engine::Vector3 v{1, 2, 3};
    for (auto _ : state) {
        // Each result is the next input, so the rotations cannot overlap. A rotation keeps the
        // vector's length, apart from rounding.
        v = q * v;
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(RotateVector);

void InvertTrs(benchmark::State& state) {
    const engine::Matrix4x4 m = engine::Matrix4x4::TRS({1, 2, 3}, engine::Quaternion::Euler(10, 20, 30), {1, 2, 1});
    for (auto _ : state) benchmark::DoNotOptimize(m.Inverse());
}
BENCHMARK(InvertTrs);

void EvaluateCurve(benchmark::State& state) {
    engine::AnimationCurve curve;
    for (int i = 0; i < state.range(0); ++i) curve.AddKey(static_cast<float>(i), static_cast<float>(i % 3));
    // Time keeps growing past the last key, so wrapping is part of the cost. With 4 keys the last
    // is at 3, and the tenth call already asks for about 3.33.
    curve.postWrapMode = engine::CurveWrapMode::Loop;
    float t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t += 0.37f;
    }
}
BENCHMARK(EvaluateCurve)->Arg(4)->Arg(64);

void RandomRange(benchmark::State& state) {
    engine::RandomGenerator r(42);
    for (auto _ : state) benchmark::DoNotOptimize(r.Range(0, 1000));
}
BENCHMARK(RandomRange);

void PerlinNoise(benchmark::State& state) {
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Mathf::PerlinNoise(x, 0.5f * x));
        x += 0.13f;
    }
}
BENCHMARK(PerlinNoise);

}  // namespace

BENCHMARK_MAIN();
