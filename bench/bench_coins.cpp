// Coin costs: one frame of 100 tokens in flight toward the HUD coin counter.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/runtime/ObjectPoolManager.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "ui/menus/UIMenuManager.h"

namespace {

constexpr int kTokens = 100;

void HundredTokensInFlight(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* mainObject = engine::GameObject::Create("Main");
    mainObject->SetTag("MainCamera");
    mainObject->AddComponent<engine::Camera>();
    engine::GameObject* uiObject = engine::GameObject::Create("UICamera");
    // The UI camera sits 100 units above the main one, and the counter is placed relative to it:
    // (5, 104, 20) is (5, 4, 20) from that camera. The tokens start near the main camera instead,
    // at z = 10.
    uiObject->GetTransform()->SetPosition({0.0f, 100.0f, 0.0f});
    engine::GameObject::Create("Menus")->AddComponent<zorvik::UIMenuManager>()->mainUICamera =
        uiObject->AddComponent<engine::Camera>();
    engine::GameObject* targetObject = engine::GameObject::Create("HudCoins");
    targetObject->GetTransform()->SetPosition({5.0f, 104.0f, 20.0f});
    auto* target = targetObject->AddComponent<zorvik::CoinTweenTarget>();
    // A flight long enough that no token arrives while measured.
    auto* coinTemplate = engine::Templates::Build("BenchCoin", [](engine::GameObject& root) {
                             root.AddComponent<zorvik::Coin>()->tweenTime = 1000.0f;
                         })->GetComponent<zorvik::Coin>();
    // The pool is filled to the full token count before the spawn, so it must come after the pool
    // manager's creation and use the same template as SpawnCoins.
    zorvik::ObjectPoolManager::PreAllocatePool(coinTemplate->GetGameObject(), kTokens, false);
    coinTemplate->SpawnCoins(target, {0.0f, 0.0f, 10.0f}, kTokens, 0.0f, false, nullptr, false);
    // Thirty frames are half a second, a tiny part of the 1000 set as tweenTime.
    engine::Engine::RunFrames(30, 1.0f / 60.0f);  // every token past its burst, flying
    std::vector<zorvik::Coin*> tokens;
    for (zorvik::Coin* coin : engine::GameObject::FindObjectsOfType<zorvik::Coin>())
        if (coin->tweening) tokens.push_back(coin);
    // A smaller or larger set would still give a plausible time, but for the wrong amount of work,
    // so the run is reported as an error unless exactly 100 tokens are tweening.
    if (tokens.size() != static_cast<size_t>(kTokens)) {
        state.SkipWithError("the tokens are not all in flight");
        return;
    }
    for (auto _ : state) {
        // Only the tokens' own Update is timed; no engine frame runs here.
        for (zorvik::Coin* coin : tokens) coin->Update();
        benchmark::ClobberMemory();
    }
    // Counts tokens rather than frames, so the reported rate is token updates per second.
    state.SetItemsProcessed(state.iterations() * kTokens);
    state.SetLabel("time = one frame of 100 tokens");
    engine::Statics::ResetAll();
}
BENCHMARK(HundredTokensInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
