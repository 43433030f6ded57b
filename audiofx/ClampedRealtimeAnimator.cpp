/*
 * Steps an animator by hand while the game is paused or the time scale is 0, and leaves it alone
 * otherwise so that it does not advance twice. An animator switched out of Normal mode after Awake
 * is skipped.
 */
#include "audiofx/ClampedRealtimeAnimator.h"

#include <algorithm>

#include "core/time/TimeController.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ClampedRealtimeAnimator> registration{"ClampedRealtimeAnimator"};
}  // namespace

void ClampedRealtimeAnimator::Awake() {
    if (!animator) {
        engine::Log::Warning("ClampedRealtimeAnimator on " + GetGameObject()->GetName() +
                                 " has no Animator set; looking for one on its own object",
                             this);
        animator = GetComponent<engine::Animator>();
    }
    if (animator) animator->updateMode = engine::AnimatorUpdateMode::Normal;
}

void ClampedRealtimeAnimator::Update() {
    engine::Animator* target = animator.Get();
    if (!target || target->updateMode != engine::AnimatorUpdateMode::Normal) return;
    if (!TimeController::Paused() && engine::Time::TimeScale() != 0.0f) return;
    // Only the part not covered by game time is added: 0.033 capped and 0.016 game delta give
    // 0.017. The floor of 0 prevents stepping backwards.
    target->Update(std::max(0.0f, TimeController::deltaRealtimeCapped - engine::Time::DeltaTime()));
}

}  // namespace zorvik
