/*
 * Passes a target position to a TargetPositionBlender when the step starts, axis by axis. The step
 * itself moves nothing over time: the blender does the blending, and the step only decides when
 * its own end comes. That is either in the starting call or after a delayed call to
 * EndSequencedBlend that lasts as long as the blend.
 */
#include "levels/SequencedTargetPositionBlender.h"

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/TargetPositionBlender.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedTargetPositionBlender> registration{
    "SequencedTargetPositionBlender", [](auto& c) {
        using S = SequencedTargetPositionBlender;
        // StartBlend invokes this method by its name, so the string here and the one passed to
        // Invoke must stay the same.
        c.Method("EndSequencedBlend", &S::EndSequencedBlend)
            .Field("targetPositionBlender", &S::targetPositionBlender)
            .Field("target", &S::target)
            .Field("blendTime", &S::blendTime)
            .Field("relativeToCurrentTarget", &S::relativeToCurrentTarget)
            .Field("xBlend", &S::xBlend)
            .Field("yBlend", &S::yBlend)
            .Field("zBlend", &S::zBlend)
            .Field("endSequenceImmediately", &S::endSequenceImmediately);
    }};
}  // namespace

SequencedTargetPositionBlender::SequencedTargetPositionBlender() {
    onSequenceStart.Add(this, &SequencedTargetPositionBlender::StartBlend);
}

SequencedTargetPositionBlender::SequencedTargetPositionBlender(const SequencedTargetPositionBlender& other)
    : LevelSequence(other),
      targetPositionBlender(other.targetPositionBlender),
      target(other.target),
      blendTime(other.blendTime),
      relativeToCurrentTarget(other.relativeToCurrentTarget),
      xBlend(other.xBlend),
      yBlend(other.yBlend),
      zBlend(other.zBlend),
      endSequenceImmediately(other.endSequenceImmediately) {
    onSequenceStart.Add(this, &SequencedTargetPositionBlender::StartBlend);
}

void SequencedTargetPositionBlender::StartBlend(LevelSequence* /*sequence*/) {
    TargetPositionBlender* blender = targetPositionBlender.Get();
    // Without a blender there is nothing to wait for; the error is logged and the step ends so
    // that the sequence can go on.
    if (!blender) {
        engine::Log::Error("SequencedTargetPositionBlender - Null TargetPositionBlender", GetGameObject());
        EndSequence();
        return;
    }
    // An axis that is not chosen gets no call, so the blender keeps whatever target it had there.
    if (xBlend) blender->SetTargetX(target.x, blendTime, relativeToCurrentTarget);
    if (yBlend) blender->SetTargetY(target.y, blendTime, relativeToCurrentTarget);
    if (zBlend) blender->SetTargetZ(target.z, blendTime, relativeToCurrentTarget);
    // With a blend time of zero or less the blender is updated in this same call, before the step
    // can end, so what follows the step does not run ahead of the update.
    if (blendTime <= 0.0f) blender->UpdateBlend();
    // With the defaults the step ends here although the blender was given 5 seconds. With
    // endSequenceImmediately off, the same blend holds the step for those 5 seconds.
    if (endSequenceImmediately)
        EndSequence();
    else
        Invoke("EndSequencedBlend", blendTime);
}

void SequencedTargetPositionBlender::EndSequencedBlend() {
    EndSequence();
}

std::string SequencedTargetPositionBlender::EditorLabel() const {
    const TargetPositionBlender* blender = targetPositionBlender.Get();
    return blender ? "SequencedTargetPositionBlender - " + blender->GetGameObject()->GetName()
                   : "SequencedTargetPositionBlender - Null TargetPositionBlender";
}

}  // namespace zorvik
