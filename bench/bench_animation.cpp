/*
 * Times one animation pass over a crowd of animators that share a single controller. The setup
 * builds clips, states and transitions once, then gives each object a component for the float
 * curve to write to. In the timed loop, parameter changes are fed in first and a static call then
 * updates the whole crowd, so transitions keep starting while the benchmark runs. The engine's
 * static state is reset before the setup and again after the counter is read.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {

// Target of the float curve. The clips address it by the strings "Gauge" and "fill", so the names
// in the registration below must match the ones passed to SetCurve.
class Gauge : public engine::Behaviour {
public:
    float fill = 0.0f;
};
const engine::ClassRegistration<Gauge> registration{"Gauge", [](auto& c) { c.Field("fill", &Gauge::fill); }};

// 100 animators on a shared controller: two layers, three looping states with transitions on a
// float and a trigger, and a float curve and a transform curve per clip.
void AnimatorUpdate(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    auto* controller = engine::AnimatorController::Create("Crowd");
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float);
    controller->AddParameter("Wave", engine::AnimatorControllerParameterType::Trigger);
    for (const char* name : {"Idle", "Walk", "Wave"}) {
        engine::AnimationClip* clip = engine::AnimationClip::Create(name, 1.0f, true);
        clip->SetCurve({"", "Gauge", "fill"}, [](float t) { return t; });
        clip->SetCurve({"", "Transform", "localPosition.y"}, [](float t) { return t * 0.1f; });
        controller->AddState(name, clip);
    }
    // Speed is only ever set to 0 or 1, so every flip crosses the 0.5 threshold and satisfies
    // exactly one of this pair.
    controller->AddTransition(0, "Idle", "Walk")->When(engine::AnimatorConditionMode::Greater, "Speed", 0.5f).Duration(0.2f);
    controller->AddTransition(0, "Walk", "Idle")->When(engine::AnimatorConditionMode::Less, "Speed", 0.5f).Duration(0.2f);
    controller->AddAnyStateTransition(0, "Wave")->When(engine::AnimatorConditionMode::If, "Wave").Duration(0.1f);
    controller->AddTransition(0, "Wave", "Idle")->ExitTime(1.0f).Duration(0.1f);
    const int upper = controller->AddLayer("Upper", 0.5f);
    controller->AddState(upper, "Hold", engine::AnimationClip::Create("Hold", 2.0f, true));

    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Walker");
        go->AddComponent<Gauge>();
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
        animators.push_back(animator);
    }
    // The frame clock gives every pass a 60 Hz step.
    engine::Time::BeginFrame(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < animators.size(); ++i) {
            engine::Animator* a = animators[i];
            // Adding the index staggers the changes: animator 0 flips on frame 90 and animator 5
            // on frame 85. With 100 animators and a period of 90, each frame flips one or two of
            // them, never the whole crowd.
            if ((frame + static_cast<int>(i)) % 90 == 0) a->SetFloat("Speed", a->GetFloat("Speed") > 0.5f ? 0.0f : 1.0f);
            if ((frame + static_cast<int>(i)) % 240 == 0) a->SetTrigger("Wave");
        }
        engine::Animator::UpdateAll();
    }
    state.counters["walking"] = static_cast<double>(
        std::count_if(animators.begin(), animators.end(), [](engine::Animator* a) { return a->GetCurrentAnimatorStateInfo(0).IsName("Walk"); }));
    engine::Statics::ResetAll();
}
BENCHMARK(AnimatorUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
