#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

namespace zorvik {

// A small animated panel that opens on a control and closes itself at the first touch that no UI
// element took.
class ItemSelectPanel : public engine::Behaviour {
public:
    static constexpr float crossFadeSeconds = 0.1f;

    void Activate();
    void Deactivate();
    bool Activated() const { return activated; }

    void OnEnable() override;
    void Update() override;

    // Scene data: the clips are named as the animator's open and closed states.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::AnimationClip> activateClip;
    engine::Ref<engine::AnimationClip> deactivateClip;

    bool activated = false;
};

}  // namespace zorvik
