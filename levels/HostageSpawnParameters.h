#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Transform;
}  // namespace engine

namespace zorvik {

class Hostage;

// One hostage spawn request, laid over the template's own defaults at every spawn: the template,
// facing and placement of the request always win, a clip only where the request names one.
class HostageSpawnParameters {
public:
    void CopyNonAnimationParametersFrom(const HostageSpawnParameters& other);
    // Everything but animationPreview.
    void CopyFrom(const HostageSpawnParameters& other);
    void CopyNonNullFrom(const HostageSpawnParameters& other);

    engine::Ref<Hostage> hostageTemplate;
    bool faceHero = false;
    // Run time: what the hostage is placed on, and the offset from it.
    engine::Ref<engine::Transform> parentTransform;
    engine::Vector3 parentOffsetPosition;
    engine::Quaternion parentOffsetRotation{0.0f, 0.0f, 0.0f, 0.0f};
    float animationPreview = 1.0f;
    engine::Ref<engine::AnimationClip> spawnAnimation;
    engine::Ref<engine::AnimationClip> idleLoopAnimation;
    engine::Ref<engine::AnimationClip> rescuedAniamtion;
    engine::Ref<engine::AnimationClip> defaultPosition;
};

}  // namespace zorvik
