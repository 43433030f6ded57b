// Cost of one hero camera frame: the rig following a spline framing while two shakes run and the
// scope zoom is held, the rig's components stepped directly.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "hero/CameraShake.h"
#include "hero/CameraZoom.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"

namespace {

void CameraFrameWithSplineShakesAndZoom(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    heroObject->AddComponent<zorvik::HeroArmourController>();
    auto* hero = heroObject->AddComponent<zorvik::Hero>();
    hero->IsKinematic(true);
    auto* path = engine::GameObject::Create("CameraPath")->AddComponent<engine::Spline>();
    // Twelve nodes run from x = 0 to 220, with heights cycling through 2, 3 and 4 so that the path
    // is not a straight line.
    for (int node = 0; node < 12; ++node)
        path->AddNode({20.0f * static_cast<float>(node), 2.0f + static_cast<float>(node % 3), 0.0f});

    auto* rig = engine::Instantiate(engine::Templates::Get("HeroCamera"))->GetComponent<zorvik::HeroCamera>();
    zorvik::HeroCameraSettingsData framing;
    framing.spline = path;
    framing.crossfadeDuration = 0.0f;
    rig->Cut(framing);
    zorvik::HeroCamera::ShakeOneshot(0.5f, 8.0f, 1000.0f);
    // The handle is kept because the continuous shake is stopped through it after the loop.
    auto rumble = zorvik::HeroCamera::ShakeContinuous(0.2f, 4.0f);
    zorvik::CameraShake* shake = rig->cameraShake.Get();
    zorvik::CameraZoom* zoom = rig->cameraZoom.Get();
    // One whole engine frame runs before the timing starts. After it only the three components
    // below are stepped, and the frame clock no longer advances.
    engine::Engine::RunFrame();

    float x = 0.0f;
    for (auto _ : state) {
        // The hero moves 0.05 per iteration and jumps back to 0 once past 200, after about 4,000
        // steps. This keeps him short of the path's end at 220 however many iterations run.
        x = x > 200.0f ? 0.0f : x + 0.05f;
        hero->GetTransform()->SetPosition({x, 0.0f, 0.0f});
        // Renewed on every pass, with the point kept 10 units ahead of the hero, so the zoom stays
        // held and its target keeps moving.
        zorvik::CameraZoom::SetZoomTarget({x + 10.0f, 1.0f, 20.0f}, 2.0f, 0.1f, true);
        rig->Update();
        shake->Update();
        zoom->Update();
        benchmark::DoNotOptimize(rig->target);
    }
    zorvik::HeroCamera::StopContinuousShake(rumble, 0.0f);
    engine::Statics::ResetAll();
}
BENCHMARK(CameraFrameWithSplineShakesAndZoom)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
