/*
 * Starts a clip on the companion when the step starts and, depending on endSequenceImmediately,
 * ends right away or stays open. An open step can be closed through the EndSequence overload that
 * has the signature of a sequence event handler.
 */
#include "levels/SequencedBriefingCompanionAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/BriefingCompanion.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedBriefingCompanionAnimation> registration{
    "SequencedBriefingCompanionAnimation", [](auto& c) {
        using S = SequencedBriefingCompanionAnimation;
        c.Field("companion", &S::companion)
            .Field("clip", &S::clip)
            .Field("endSequenceImmediately", &S::endSequenceImmediately);
    }};
constexpr float kCrossfade = 0.3f;
}  // namespace

SequencedBriefingCompanionAnimation::SequencedBriefingCompanionAnimation() {
    onSequenceStart.Add(this, &SequencedBriefingCompanionAnimation::StartAnimation);
}

SequencedBriefingCompanionAnimation::SequencedBriefingCompanionAnimation(
    const SequencedBriefingCompanionAnimation& other)
    : LevelSequence(other),
      companion(other.companion),
      clip(other.clip),
      endSequenceImmediately(other.endSequenceImmediately) {
    // Subscribes the copy itself, as the handler is bound to one object.
    onSequenceStart.Add(this, &SequencedBriefingCompanionAnimation::StartAnimation);
}

void SequencedBriefingCompanionAnimation::StartAnimation(LevelSequence* /*sequence*/) {
    // With no companion nothing plays, but the flag below is still honoured, so an immediate step
    // does not get stuck on a missing reference.
    if (BriefingCompanion* standing = companion.Get()) standing->PlayAnimation(clip.Get(), kCrossfade);
    if (endSequenceImmediately) EndSequence();
}

void SequencedBriefingCompanionAnimation::EndSequence(LevelSequence* /*sequence*/) {
    // The call without arguments is the base class's EndSequence, made visible by the using
    // declaration in the class, so this does not recurse. The check lets several bindings fire
    // without ending the step twice.
    if (!Ended()) EndSequence();
}

std::string SequencedBriefingCompanionAnimation::EditorLabel() const {
    const BriefingCompanion* standing = companion.Get();
    const engine::AnimationClip* played = clip.Get();
    if (!standing || !played) return "CompanionAnimation - Null Animatior or Clip";
    return standing->GetGameObject()->GetName() + " CompanionAnimation - " + played->GetName();
}

}  // namespace zorvik
