/*
 * Shows a pooled speech bubble when the step starts and ends the step when the bubble is
 * dismissed. Show picks the sequence hooks from endSequenceType, then fills the bubble. Player,
 * timer, sibling and parent endings all aim at a dismissal, which comes back through
 * OnBubbleDismissed. Because hooks can fire when the step is no longer active, that handler and
 * ManualDismiss check Running() first.
 */
#include "levels/SequencedSpeechBubble.h"

#include "core/runtime/ObjectPoolManager.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "levels/Companion.h"
#include "ui/widgets/SpeechBubble.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedSpeechBubble> registration{
    "SequencedSpeechBubble", [](auto& c) {
        using S = SequencedSpeechBubble;
        c.Method("ManualDismiss", &S::ManualDismiss)
            .Field("speechBubbleTemplate", &S::speechBubbleTemplate)
            .Field("viewportPosition", &S::viewportPosition)
            .Field("textId", &S::textId)
            .Field("portraitMaterial", &S::portraitMaterial)
            .Field("minReadTime", &S::minReadTime)
            .Field("showTag", &S::showTag)
            .Field("tagPosition", &S::tagPosition)
            .Field("tagDirection", &S::tagDirection)
            .Field("endSequenceType", &S::endSequenceType);
    }};
const engine::EnumRegistration<EndSequenceType> endTypeNames{
    "EndSequenceType",
    {{"PlayerDismiss", EndSequenceType::PlayerDismiss},
     {"SiblingsFinished", EndSequenceType::SiblingsFinished},
     {"Manual", EndSequenceType::Manual},
     {"Timer", EndSequenceType::Timer},
     {"ParentFinished", EndSequenceType::ParentFinished}}};
const engine::EnumRegistration<SpeechBubbleTagPosition> tagNames{
    "SpeechBubbleTagPosition",
    {{"Right", SpeechBubbleTagPosition::Right},
     {"Left", SpeechBubbleTagPosition::Left},
     {"Center", SpeechBubbleTagPosition::Center}}};
constexpr int32_t kPortraitAlignment = 1;
}  // namespace

SequencedSpeechBubble::SequencedSpeechBubble() {
    onSequenceStart.Add(this, &SequencedSpeechBubble::Show);
}

// The bubble reference is left out of the list, so a copy does not take hold of a bubble that the
// other step is showing.
SequencedSpeechBubble::SequencedSpeechBubble(const SequencedSpeechBubble& other)
    : LevelSequence(other),
      speechBubbleTemplate(other.speechBubbleTemplate),
      viewportPosition(other.viewportPosition),
      textId(other.textId),
      portraitMaterial(other.portraitMaterial),
      minReadTime(other.minReadTime),
      showTag(other.showTag),
      tagPosition(other.tagPosition),
      tagDirection(other.tagDirection),
      endSequenceType(other.endSequenceType) {
    onSequenceStart.Add(this, &SequencedSpeechBubble::Show);
}

// Each hook is held once however often the step starts; a dismissed bubble ignores the rest.
void SequencedSpeechBubble::Show(LevelSequence* /*sequence*/) {
    LevelSequence* parent = ParentSequence();
    // Without a parent, SiblingsFinished matches neither branch, and the bubble is shown with no
    // sequence hooks.
    if (endSequenceType == EndSequenceType::SiblingsFinished && parent) {
        // One or less left means that no sibling remains to wait for, so the step ends before a
        // bubble is created.
        if (parent->ProgressLeft() <= 1) {
            EndSequence();
            return;
        }
        parent->onSequenceProgressed.Remove(this, &SequencedSpeechBubble::CheckEndSequence);
        parent->onSequenceProgressed.Add(this, &SequencedSpeechBubble::CheckEndSequence);
        parent->onSequenceReset.Remove(this, &SequencedSpeechBubble::DismissOnExit);
        parent->onSequenceReset.Add(this, &SequencedSpeechBubble::DismissOnExit);
    } else if (endSequenceType == EndSequenceType::ParentFinished) {
        // The parent is already over, so there is nothing for the bubble to accompany.
        if (parent && parent->Ended()) {
            EndSequence();
            return;
        }
        // These hooks sit on this step's own events, unlike those above, so the bubble closes when
        // this step ends or resets.
        onSequenceEnd.Remove(this, &SequencedSpeechBubble::DismissOnExit);
        onSequenceEnd.Add(this, &SequencedSpeechBubble::DismissOnExit);
        onSequenceReset.Remove(this, &SequencedSpeechBubble::DismissOnExit);
        onSequenceReset.Add(this, &SequencedSpeechBubble::DismissOnExit);
    }

    bubble = ObjectPoolManager::InstantiatePooled(speechBubbleTemplate.Get(), engine::Vector3::Zero(),
                                                  engine::Quaternion::Identity());
    SpeechBubble* shown = bubble.Get();
    if (!shown) {
        // Nothing to wait for: a bubble that cannot be shown does not hold the level.
        engine::Log::Warning(EditorLabel(), GetGameObject());
        // ParentFinished stays running even without a bubble, since that mode waits on the parent;
        // the other modes end here.
        if (endSequenceType != EndSequenceType::ParentFinished) EndSequence();
        return;
    }
    const std::string key = Companion::ProcessString(textId);
    // For SiblingsFinished, Manual and ParentFinished this flag and the next are both false,
    // leaving the closing to ManualDismiss or DismissOnExit.
    const bool dismissable = endSequenceType == EndSequenceType::PlayerDismiss;
    const bool autoDismiss = endSequenceType == EndSequenceType::Timer;
    // The two calls differ only in the portrait: the material if one is set, otherwise the default
    // avatar.
    if (engine::Material* portrait = portraitMaterial.Get())
        shown->Show(key, viewportPosition, showTag, tagPosition, tagDirection, portrait, minReadTime,
                    dismissable, autoDismiss, kPortraitAlignment);
    else
        shown->Show(key, viewportPosition, showTag, tagPosition, tagDirection, PopupAvatarType::Default,
                    minReadTime, dismissable, autoDismiss, kPortraitAlignment);
    // This link is what ends the step, whatever caused the dismissal.
    shown->onDismiss.Add(this, &SequencedSpeechBubble::OnBubbleDismissed);
}

void SequencedSpeechBubble::ManualDismiss() {
    // The progress hook stays on the parent after this step has ended, so late calls are dropped
    // here.
    if (!Running()) return;
    // Does not end the step itself; that follows from the bubble's onDismiss.
    if (SpeechBubble* shown = bubble.Get()) shown->ForceDismiss(false);
}

void SequencedSpeechBubble::CheckEndSequence(LevelSequence* /*sequence*/) {
    const LevelSequence* parent = ParentSequence();
    // At 2 a sibling is still outstanding and the bubble stays; at 1 only this step is left, so it
    // closes.
    if (parent && parent->ProgressLeft() <= 1) ManualDismiss();
}

// Has no Running() check, because it answers an end or a reset, when the step may no longer be
// running but its bubble must still go.
void SequencedSpeechBubble::DismissOnExit(LevelSequence* /*sequence*/) {
    if (SpeechBubble* shown = bubble.Get()) shown->ForceDismiss(false);
}

void SequencedSpeechBubble::OnBubbleDismissed() {
    // A dismissal made by DismissOnExit can arrive after the step has ended; the check avoids
    // ending it again.
    if (Running()) EndSequence();
}

std::string SequencedSpeechBubble::EditorLabel() const {
    // The template decides which label is used: with one set, a textId of "abc" gives
    // "SequencedSpeechBubble - textId abc".
    return speechBubbleTemplate ? "SequencedSpeechBubble - textId " + textId
                                : "SequencedSpeechBubble - Null Template Defined";
}

}  // namespace zorvik
