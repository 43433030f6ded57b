#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Shows a clip's pose on its object while authoring a scene; no effect while the game runs.
class AnimationPreview : public engine::Behaviour {
public:
    // The editor's scene drawing, outside play: poses the object in `clip` when `sample` was set.
    void OnDrawGizmos();

    // Scene data.
    bool sample = false;
    engine::Ref<engine::AnimationClip> clip;
};

}  // namespace zorvik
