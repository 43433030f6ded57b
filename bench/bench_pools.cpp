// Pooled hand-out and return of a 20-object template, and one frame of input capture with 10 touches.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/runtime/InputManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace {

// Runs at both ends of each benchmark here, so the objects and pools one of them made are not left
// over when the next starts measuring.
void Fresh() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
}

// The root plus 19 parts make the 20 objects. The parts hang in short chains rather than all
// directly under the root, so the template has depth as well as width.
engine::GameObject* TwentyObjectTemplate() {
    return engine::Templates::Build("Enemy", [](engine::GameObject& root) {
        engine::Transform* parent = root.GetTransform();
        for (int i = 0; i < 19; ++i) {
            engine::GameObject* part = engine::GameObject::Create("Part");
            // A part whose index divides by 4 starts a new chain under the root; the others hang
            // under the part made just before. Parts 0 to 3 form one chain, 4 to 7 the next, and
            // 16 to 18 a last one of three, so no part sits more than four levels below the root.
            part->GetTransform()->SetParent(i % 4 == 0 ? root.GetTransform() : parent);
            parent = part->GetTransform();
        }
    });
}

void PooledHandOutAndReturn(benchmark::State& state) {
    Fresh();
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* enemy = TwentyObjectTemplate();
    zorvik::ObjectPoolManager::PreAllocatePool(enemy, 4, false);
    for (auto _ : state) {
        engine::GameObject* made =
            zorvik::ObjectPoolManager::InstantiatePooled(enemy, engine::Vector3(1, 2, 3), engine::Quaternion::Identity());
        // The instance goes back before the next pass asks for one, so no more than one is out at
        // a time, within the 4 made up front.
        zorvik::ObjectPoolManager::DestroyPooled(made);
        benchmark::DoNotOptimize(made);
    }
    state.SetLabel("one hand-out plus one return");
    Fresh();
}
BENCHMARK(PooledHandOutAndReturn);

// Hand-outs and returns timed apart, in batches of 16 so the paused timer's own cost is spread thin.
constexpr int kBatch = 16;

void PooledHandOutOnly(benchmark::State& state) {
    Fresh();
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* enemy = TwentyObjectTemplate();
    // Filled with as many instances as one batch takes, so a batch asks for no more than were made
    // before the timing.
    zorvik::ObjectPoolManager::PreAllocatePool(enemy, kBatch, false);
    engine::GameObject* made[kBatch] = {};
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            made[i] = zorvik::ObjectPoolManager::InstantiatePooled(enemy, engine::Vector3(1.0f * i, 2, 3),
                                                                   engine::Quaternion::Identity());
        state.PauseTiming();
        // The whole batch goes back while the clock is stopped; otherwise the next batch would ask
        // for 16 more on top of those still out.
        for (engine::GameObject* instance : made) zorvik::ObjectPoolManager::DestroyPooled(instance);
        state.ResumeTiming();
    }
    // One iteration is 16 hand-outs: 1600 ns per iteration means 100 ns each, and the items rate
    // counts single hand-outs.
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetLabel("per batch of 16 hand-outs");
    Fresh();
}
BENCHMARK(PooledHandOutOnly);

void PooledReturnOnly(benchmark::State& state) {
    Fresh();
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* enemy = TwentyObjectTemplate();
    zorvik::ObjectPoolManager::PreAllocatePool(enemy, kBatch, false);
    engine::GameObject* made[kBatch] = {};
    for (auto _ : state) {
        // The reverse of the hand-out benchmark: the 16 instances are taken with the clock stopped
        // and only their return is timed.
        state.PauseTiming();
        for (int i = 0; i < kBatch; ++i)
            made[i] = zorvik::ObjectPoolManager::InstantiatePooled(enemy, engine::Vector3(1.0f * i, 2, 3),
                                                                   engine::Quaternion::Identity());
        state.ResumeTiming();
        for (engine::GameObject* instance : made) zorvik::ObjectPoolManager::DestroyPooled(instance);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetLabel("per batch of 16 returns");
    Fresh();
}
BENCHMARK(PooledReturnOnly);

void SpeedPooledHandOutAndReturn(benchmark::State& state) {
    Fresh();
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* enemy = TwentyObjectTemplate();
    zorvik::ObjectPoolManager::PreAllocatePool(enemy, 4, false);
    for (auto _ : state) {
        engine::GameObject* made =
            zorvik::ObjectPoolManager::InstantiatePooled(enemy, engine::Vector3(1, 2, 3), engine::Quaternion::Identity());
        // Apart from the label, only this return call differs from the first benchmark, so the two
        // times compare directly.
        zorvik::ObjectPoolManager::SpeedPool(made);
        benchmark::DoNotOptimize(made);
    }
    Fresh();
}
BENCHMARK(SpeedPooledHandOutAndReturn);

// The capture itself: the engine's sampling and the manager's step over 10 moving fingers.
void InputCaptureWithTenTouches(benchmark::State& state) {
    Fresh();
    auto* manager = engine::GameObject::Create("Input")->AddComponent<zorvik::InputManager>();
    std::vector<engine::Touch> touches(10);
    for (int i = 0; i < 10; ++i) {
        touches[i].fingerId = i;
        touches[i].position = engine::Vector2(10.0f * i, 20.0f);
        touches[i].phase = engine::TouchPhase::Moved;
    }
    // One whole frame runs before the loop, so first-frame work for the new manager stays out of
    // the timing.
    engine::Engine::RunFrame();
    for (auto _ : state) {
        // Keeps the positions in step with the Moved phase: finger 3 starts at x = 30 and is
        // injected at 31, then 32, and so on.
        for (engine::Touch& t : touches) t.position.x += 1.0f;
        engine::InputInjector::SetTouches(touches);
        // The order matters: the touches are injected first, sampled by the engine second, and
        // read by the manager last.
        engine::Input::Capture();
        manager->Update();
        benchmark::DoNotOptimize(zorvik::InputManager::inputData().data());
    }
    Fresh();
}
BENCHMARK(InputCaptureWithTenTouches);

void FrameWithInputManagerAndTenTouches(benchmark::State& state) {
    Fresh();
    engine::GameObject::Create("Input")->AddComponent<zorvik::InputManager>();
    std::vector<engine::Touch> touches(10);
    // Only the finger ids are set; these touches keep their default position and phase, unlike the
    // moving ones above.
    for (int i = 0; i < 10; ++i) touches[i].fingerId = i;
    engine::Engine::RunFrame();
    for (auto _ : state) {
        engine::InputInjector::SetTouches(touches);
        engine::Engine::RunFrame();
    }
    Fresh();
}
BENCHMARK(FrameWithInputManagerAndTenTouches);

}  // namespace

BENCHMARK_MAIN();
