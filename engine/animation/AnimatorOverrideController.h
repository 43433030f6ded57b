#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/scene/Ref.h"

namespace engine {

class AnimationClip;

// Runs the graph of a base controller with clips swapped by the name of the clip they replace
// ("Idle", "Attack" ...). Clips without an override play as the base has them.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    static AnimatorOverrideController* Create(std::string name, RuntimeAnimatorController* base);
    explicit AnimatorOverrideController(std::string name = "", RuntimeAnimatorController* base = nullptr)
        : RuntimeAnimatorController(std::move(name)), runtimeAnimatorController(base) {}

    RuntimeAnimatorController* GetBase() const { return runtimeAnimatorController.Get(); }
    void SetBase(RuntimeAnimatorController* base) { runtimeAnimatorController = base; }

    // Null clears the override.
    void SetClip(std::string_view originalName, AnimationClip* replacement);
    // The replacement for that name, or null when there is none.
    AnimationClip* GetClip(std::string_view originalName) const;
    int OverridesCount() const { return static_cast<int>(overrides.size()); }

    const AnimatorController* Graph() const override;
    AnimationClip* ClipFor(const AnimatorState& state) const override;

private:
    Ref<RuntimeAnimatorController> runtimeAnimatorController;
    std::vector<std::pair<std::string, Ref<AnimationClip>>> overrides;
};

}  // namespace engine
