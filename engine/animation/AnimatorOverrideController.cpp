/*
 * Lays clip replacements over another controller: Graph passes the base's graph through, while
 * ClipFor asks the base for a clip and then looks up that clip's name in a list searched in order.
 * SetClip keeps at most one entry per name.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/World.h"

namespace engine {

AnimatorOverrideController* AnimatorOverrideController::Create(std::string name, RuntimeAnimatorController* base) {
    return World::CreateAsset<AnimatorOverrideController>(std::move(name), base);
}

void AnimatorOverrideController::SetClip(std::string_view originalName, AnimationClip* replacement) {
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        if (it->first == originalName) {
            // Erasing invalidates the iterator, so the loop must not go on after it; the return
            // below sees to that.
            if (replacement)
                it->second = replacement;
            else
                overrides.erase(it);
            return;
        }
    if (replacement) overrides.emplace_back(std::string(originalName), Ref<AnimationClip>(replacement));
}

AnimationClip* AnimatorOverrideController::GetClip(std::string_view originalName) const {
    for (const auto& [name, clip] : overrides)
        if (name == originalName) return clip.Get();
    return nullptr;
}

const AnimatorController* AnimatorOverrideController::Graph() const {
    const RuntimeAnimatorController* base = runtimeAnimatorController.Get();
    return base && base != this ? base->Graph() : nullptr;
}

AnimationClip* AnimatorOverrideController::ClipFor(const AnimatorState& state) const {
    const RuntimeAnimatorController* base = runtimeAnimatorController.Get();
    // The base is asked first, so overrides chain: if it turns "Idle" into "Walk", this controller
    // looks up "Walk", not "Idle". A base that is this object itself counts as none, or the call
    // would recurse without end.
    AnimationClip* original = base && base != this ? base->ClipFor(state) : state.motion.Get();
    if (!original) return nullptr;
    AnimationClip* replacement = GetClip(original->GetName());
    return replacement ? replacement : original;
}

}  // namespace engine
