/*
 * Writes how far through its cycle the base clip would be, as a fraction, and writes nothing
 * without a clip of positive length.
 */
#include "core/runtime/GlobalSync.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/time/Time.h"

namespace zorvik {

void GlobalSync::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    const engine::AnimationClip* clip = baseClip.Get();
    if (!clip || clip->GetLength() <= 0.0f) return;
    const double cycles = engine::Time::TimeSinceLevelLoad() / clip->GetLength();
    // At 7.5 s, a 2 s clip gives 3.75 cycles, so 0.75.
    animator.SetFloat(cycleOffstParameter, static_cast<float>(cycles - std::floor(cycles)));
}

}  // namespace zorvik
