// Frame loop, instantiation, task resumption and event raising costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/events/Event.h"
#include "engine/io/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoop.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"

namespace {

// Times the engine's basic costs: frames over idle behaviours, the update pass and a whole frame
// against plain virtual calls, coroutine resumption, cloning and destroying a template, and
// raising an event. Idle has an empty Update, so what is measured is the cost of reaching it,
// while Ticker supplies the coroutine. The benchmarks call Fresh at the start and again at the
// end, so objects of one do not weigh on the next. Where an untimed RunFrame stands before the
// loop, it takes the first-frame work of new objects out of the measurement.
class Idle : public engine::Behaviour {
public:
    void Update() override {}
};

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    // An endless coroutine: a resumption adds one to ticks and suspends again at NextFrame, so a
    // started loop costs one resumption per frame and never finishes by itself.
    engine::Task Loop() {
        while (true) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
};

void Fresh() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
}

void FrameWithIdleBehaviours(benchmark::State& state) {
    Fresh();
    for (int64_t i = 0; i < state.range(0); ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    engine::Engine::RunFrame();
    for (auto _ : state) engine::Engine::RunFrame();
    Fresh();
}
BENCHMARK(FrameWithIdleBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Takes a copy because nth_element reorders its range. An even count gives the upper middle value,
// so {4, 1, 3, 2} yields 3. With no samples the three iterators are equal, nth_element does
// nothing and the result is 0.
double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The update pass beside a plain loop of virtual calls over the same objects, timed back to back in
// each iteration; the counters give the medians and their ratio.
void UpdatePassVersusPlainLoop(benchmark::State& state) {
    Fresh();
    std::vector<engine::Component*> plain;
    for (int64_t i = 0; i < state.range(0); ++i) plain.push_back(engine::GameObject::Create("idle")->AddComponent<Idle>());
    engine::Engine::RunFrame();
    std::vector<double> pass, loop;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::SceneLoop::RunUpdate();
        const auto middle = Clock::now();
        // The call goes through a Component pointer, so the baseline pays for virtual dispatch
        // just as a simple engine loop would.
        for (engine::Component* c : plain) c->Update();
        const auto end = Clock::now();
        // Samples are stored after the last clock reading, so growth of the two vectors falls in
        // neither interval.
        pass.push_back(std::chrono::duration<double>(middle - start).count());
        loop.push_back(std::chrono::duration<double>(end - middle).count());
        // With manual time only the pass counts as the iteration's time; the plain loop shows up
        // in the counters alone.
        state.SetIterationTime(pass.back());
    }
    const double p = Median(pass), l = Median(loop);
    state.counters["update_us"] = p * 1e6;
    state.counters["plain_us"] = l * 1e6;
    state.counters["ratio"] = l > 0.0 ? p / l : 0.0;
    Fresh();
}
BENCHMARK(UpdatePassVersusPlainLoop)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole engine frame of idle behaviours beside a plain loop of virtual calls over the same objects,
// timed back to back in each iteration; the counters give the medians and their ratio.
void FrameVersusPlainLoop(benchmark::State& state) {
    Fresh();
    std::vector<engine::Component*> plain;
    for (int64_t i = 0; i < state.range(0); ++i) plain.push_back(engine::GameObject::Create("idle")->AddComponent<Idle>());
    engine::Engine::RunFrame();
    std::vector<double> frame, loop;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        // RunFrame covers the whole frame and not just the update pass, so this ratio also carries
        // frame work that the benchmark above leaves out.
        engine::Engine::RunFrame();
        const auto middle = Clock::now();
        for (engine::Component* c : plain) c->Update();
        const auto end = Clock::now();
        frame.push_back(std::chrono::duration<double>(middle - start).count());
        loop.push_back(std::chrono::duration<double>(end - middle).count());
        state.SetIterationTime(frame.back());
    }
    const double f = Median(frame), l = Median(loop);
    state.counters["frame_us"] = f * 1e6;
    state.counters["plain_us"] = l * 1e6;
    // A ratio of 1.5 means a 30 us frame against a 20 us loop. A loop median of zero gives 0
    // instead of a division by zero.
    state.counters["ratio"] = l > 0.0 ? f / l : 0.0;
    Fresh();
}
BENCHMARK(FrameVersusPlainLoop)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void TaskResumptions(benchmark::State& state) {
    Fresh();
    auto* ticker = engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    // All the loops run on one Ticker, so the scene holds a single behaviour and the figure is
    // dominated by resuming tasks.
    for (int64_t i = 0; i < state.range(0); ++i) ticker->StartTask(ticker->Loop());
    engine::Engine::RunFrame();
    for (auto _ : state) engine::Engine::RunFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Fresh();
}
BENCHMARK(TaskResumptions)->Arg(10000)->Unit(benchmark::kMicrosecond);

engine::GameObject* TwentyObjectTemplate() {
    return engine::Templates::Build("Twenty", [](engine::GameObject& root) {
        root.AddComponent<Idle>();
        engine::Transform* parent = root.GetTransform();
        for (int i = 0; i < 19; ++i) {
            engine::GameObject* child = engine::GameObject::Create("part");
            child->AddComponent<Idle>();
            // Parts whose index divides by 4 hang from the root and the others from the part
            // before them. That gives five chains, 0-3, 4-7, 8-11, 12-15 and 16-18, so cloning
            // meets both breadth and depth.
            child->GetTransform()->SetParent(i % 4 == 0 ? root.GetTransform() : parent);
            parent = child->GetTransform();
        }
    });
}

void InstantiateTemplate(benchmark::State& state) {
    Fresh();
    engine::GameObject* templ = TwentyObjectTemplate();
    std::vector<engine::GameObject*> clones;
    for (auto _ : state) {
        clones.push_back(engine::Instantiate(templ));
        // Clones are destroyed in untimed batches of 256, which bounds how many are alive at once.
        // Up to 255 can remain after the loop and are left to the reset in Fresh.
        if (clones.size() == 256) {
            state.PauseTiming();
            for (engine::GameObject* c : clones) engine::Object::DestroyImmediate(c);
            clones.clear();
            state.ResumeTiming();
        }
    }
    Fresh();
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

void DestroyClone(benchmark::State& state) {
    Fresh();
    engine::GameObject* templ = TwentyObjectTemplate();
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* clone = engine::Instantiate(templ);
        state.ResumeTiming();
        // Immediate destruction keeps the whole cost inside the timed part; a deferred one would
        // move the work to a later flush.
        engine::Object::DestroyImmediate(clone);
    }
    Fresh();
}
BENCHMARK(DestroyClone)->Unit(benchmark::kMicrosecond);

void RaiseEvent(benchmark::State& state) {
    Fresh();
    engine::Event<int> event;
    std::vector<Idle*> owners;
    int sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* owner = engine::GameObject::Create("listener")->AddComponent<Idle>();
        // The listeners add into one shared sum, so raising 1 to 100 of them adds 100, and the use
        // of sum after the loop keeps that work from being optimised away.
        event.Add(owner, [&sum](int v) { sum += v; });
    }
    for (auto _ : state) event.Raise(1);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Fresh();
}
BENCHMARK(RaiseEvent)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
