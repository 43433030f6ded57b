/*
 * Uses the `sample` flag as a one-shot trigger: a scene drawing outside play clears it, restarts
 * the animator on the clip by name and advances it by 0.2 s in two steps.
 */
#include "debug/AnimationPreview.h"

#include "engine/animation/Animator.h"
#include "engine/io/Application.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AnimationPreview> registration{"AnimationPreview", [](auto& c) {
    c.Field("sample", &AnimationPreview::sample).Field("clip", &AnimationPreview::clip);
}};
}  // namespace

void AnimationPreview::OnDrawGizmos() {
    if (!sample || engine::Application::IsPlaying()) return;
    // Cleared before the clip and animator are checked, so a request without them is dropped, not
    // retried at each drawing.
    sample = false;
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!clip || !animator) return;
    animator->Rebind();
    animator->Play(clip->GetName(), 0);
    animator->Update(0.1f);
    animator->Update(0.1f);
}

}  // namespace zorvik
