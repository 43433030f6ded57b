// One HUD frame with the run score counting up, a combo running and ten live callouts.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/save/StatCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "missions/ComboCounter.h"
#include "missions/ScoreCounter.h"
#include "screens/Callout.h"

namespace {
// Times an engine frame with a busy HUD and one with an empty scene, and counts the heap
// allocations made inside those frames. The replaced operator new adds to this counter, and both
// benchmarks read it just before and just after RunFrame, so allocations made while building the
// scene stay out of the average. EmptyFrame gives the baseline against which the HUD's own share
// can be judged.
std::atomic<long long> allocations{0};
}

// Every allocation is counted; the replacements pair malloc with free, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Atomic because other threads may allocate at the same time; relaxed order is enough, as
    // nothing but the count itself depends on it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failed allocation, so a request for zero
    // bytes asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The sized form is replaced too, since the compiler may call either one and both must hand the
// memory back to free.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void HudFrame(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    auto* score = hud->AddComponent<zorvik::ScoreCounter>();
    score->scoreCounter = engine::GameObject::Create("Score")->AddComponent<engine::RichText>();
    score->scorePulse = engine::AnimationCurve::Linear(0.0f, 0.15f, 0.1f, 0.0f);
    score->bonusPulse = engine::AnimationCurve::Linear(0.0f, 0.4f, 0.3f, 0.0f);
    engine::GameObject* comboObject = engine::GameObject::Create("Combo");
    auto* combo = comboObject->AddComponent<zorvik::ComboCounter>();
    combo->hitsCounter = engine::GameObject::Create("Hits")->AddComponent<engine::RichText>();
    combo->multiplierCounter = engine::GameObject::Create("Multiplier")->AddComponent<engine::RichText>();
    combo->counterPulse = engine::AnimationCurve::Linear(0.0f, 0.3f, 0.15f, 0.0f);
    combo->comboTimeoutPulse = engine::AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 0.2f);
    // The transforms of the two texts serve as scale targets, so their pulses act on the very
    // objects that show the numbers, while pulseScale is the combo object itself.
    combo->hitsScale = combo->hitsCounter->GetTransform();
    combo->multiplierScale = combo->multiplierCounter->GetTransform();
    combo->pulseScale = comboObject->GetTransform();
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    for (int i = 0; i < 10; ++i) {
        auto* callout = engine::GameObject::Create("Callout")->AddComponent<zorvik::Callout>();
        callout->cam = camera;
        callout->GetTransform()->SetPosition(engine::Vector3(static_cast<float>(i), 0.0f, 40.0f));
        callout->distanceScaleTransforms.emplace_back(engine::GameObject::Create("Label")->GetTransform());
        callout->distanceScaleTransforms.back()->SetParent(callout->GetTransform(), false);
    }
    // This untimed frame keeps the first-frame work and allocations of the new HUD objects out of
    // the average.
    engine::Engine::RunFrame(1.0f / 60.0f);
    zorvik::ComboCounter::duration = 4.0f;

    long long frameAllocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        // The top-up comes when fewer than 50 points are left to count: with a score of 5000 and
        // 4960 shown, the gap is 40 and another 5000 is added. It may allocate, so it runs before
        // the counter is read as well as with the clock stopped.
        state.PauseTiming();
        // Keep the number climbing and the combo alive without allocating in the measured part.
        if (zorvik::ScoreCounter::score->FloatValue() - zorvik::ScoreCounter::animatedScore < 50.0f)
            zorvik::ScoreCounter::AddScoreAnimated(5000.0f);
        zorvik::ComboCounter::AddHit(1.0f);
        state.ResumeTiming();
        // Read after ResumeTiming, so the bookkeeping of pausing cannot add to the count.
        const long long before = allocations.load(std::memory_order_relaxed);
        engine::Engine::RunFrame(1.0f / 60.0f);
        frameAllocations += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    // The average covers the timed frames only: 300 allocations in 100 frames give 3. With no
    // frames it is 0.
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(frameAllocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(HudFrame)->Unit(benchmark::kMicrosecond);

// The same frame with an empty scene: what the engine's own frame costs and allocates.
void EmptyFrame(benchmark::State& state) {
    // HudFrame ends without a reset, so this one clears its objects away before the empty frame is
    // measured.
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    engine::Engine::RunFrame(1.0f / 60.0f);
    long long frameAllocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = allocations.load(std::memory_order_relaxed);
        engine::Engine::RunFrame(1.0f / 60.0f);
        frameAllocations += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(frameAllocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
