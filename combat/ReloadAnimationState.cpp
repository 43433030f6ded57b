/*
 * Ties the hero's reload to the progress of its animation state. Entering finds the hero and
 * re-arms the completion flag, each update sets the layer weight and completes the reload once,
 * and leaving ends the reload animation on the hero.
 */
#include "combat/ReloadAnimationState.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroAnimator.h"

namespace zorvik {

namespace {
// The layer fades in over the first 0.15 s and out between 0.2 s and 0.05 s before the end.
constexpr float kFadeIn = 0.15f;
constexpr float kFadeOutStart = 0.2f;
constexpr float kFadeOutEnd = 0.05f;
}  // namespace

void ReloadAnimationState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                        int /*layer*/) {
    // Looked up on the first entry that finds an animator above, then kept for later entries.
    if (!hero)
        if (HeroAnimator* heroAnimator = animator.GetComponentInParent<HeroAnimator>()) hero = heroAnimator->Hero();
    if (Hero* owner = hero.Get()) owner->ReloadStateFrame = engine::Time::FrameCount();
    reloadFinished = false;
}

void ReloadAnimationState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    Hero* owner = hero.Get();
    if (!owner) return;
    owner->ReloadStateFrame = engine::Time::FrameCount();
    if (!owner->IsReloading()) return;
    const float length = state.length;
    const float t = state.normalizedTime * length;
    // The second ramp has its bounds reversed so that it falls: in a 2 s clip it is 1 at 1.8 s,
    // 0.5 at 1.875 s and 0 at 1.95 s.
    const float weight =
        owner->CanReload ? std::min(engine::Mathf::InverseLerp(0.0f, kFadeIn, t),
                                    engine::Mathf::InverseLerp(length - kFadeOutEnd, length - kFadeOutStart, t))
                         : 0.0f;
    animator.SetLayerWeight(layer, weight);
    // The flag limits completion to once per entry; a 2 s clip completes just past 1.1 s.
    if (!reloadFinished && state.normalizedTime > reloadCompletePercent) {
        reloadFinished = true;
        owner->CompleteReload();
    }
}

void ReloadAnimationState::OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*state*/,
                                       int /*layer*/) {
    if (Hero* owner = hero.Get()) owner->EndReloadAniamtion();
}

}  // namespace zorvik
