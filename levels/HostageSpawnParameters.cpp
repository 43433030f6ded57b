/*
 * Copies one spawn request onto another, either whole or as an overlay. Both ways start with the
 * same non-animation copy and differ only in how they treat empty clips.
 */
#include "levels/HostageSpawnParameters.h"

#include "enemies/Hostage.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"

namespace zorvik {

void HostageSpawnParameters::CopyNonAnimationParametersFrom(const HostageSpawnParameters& other) {
    hostageTemplate = other.hostageTemplate;
    faceHero = other.faceHero;
    parentTransform = other.parentTransform;
    parentOffsetPosition = other.parentOffsetPosition;
    parentOffsetRotation = other.parentOffsetRotation;
}

void HostageSpawnParameters::CopyFrom(const HostageSpawnParameters& other) {
    CopyNonAnimationParametersFrom(other);
    spawnAnimation = other.spawnAnimation;
    idleLoopAnimation = other.idleLoopAnimation;
    rescuedAniamtion = other.rescuedAniamtion;
    defaultPosition = other.defaultPosition;
}

// A target with idle clip A and rescued clip B, overlaid by a source naming only idle clip C, ends
// with C and B. The template and parent have no such test, so an empty one in the source clears
// the target's.
void HostageSpawnParameters::CopyNonNullFrom(const HostageSpawnParameters& other) {
    CopyNonAnimationParametersFrom(other);
    if (other.spawnAnimation) spawnAnimation = other.spawnAnimation;
    if (other.idleLoopAnimation) idleLoopAnimation = other.idleLoopAnimation;
    if (other.rescuedAniamtion) rescuedAniamtion = other.rescuedAniamtion;
    if (other.defaultPosition) defaultPosition = other.defaultPosition;
}

}  // namespace zorvik
