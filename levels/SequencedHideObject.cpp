/*
 * Switches one scene object off when the step starts and then ends the step. Both constructors
 * hook Hide to the start event.
 */
#include "levels/SequencedHideObject.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedHideObject> registration{
    "SequencedHideObject", [](auto& c) { c.Field("hideObject", &SequencedHideObject::hideObject); }};
}  // namespace

SequencedHideObject::SequencedHideObject() {
    onSequenceStart.Add(this, &SequencedHideObject::Hide);
}

SequencedHideObject::SequencedHideObject(const SequencedHideObject& other)
    : LevelSequence(other), hideObject(other.hideObject) {
    onSequenceStart.Add(this, &SequencedHideObject::Hide);
}

void SequencedHideObject::Hide(LevelSequence* /*sequence*/) {
    // The object is inactive before the end is asked for, so whatever follows the step finds it
    // hidden. This class never activates it again, not even on a reset.
    if (engine::GameObject* target = hideObject.Get()) target->SetActive(false);
    EndSequence();
}

std::string SequencedHideObject::EditorLabel() const {
    const engine::GameObject* target = hideObject.Get();
    return target ? "SequencedHideObject - " + target->GetName() : "SequencedHideObject - Null Object";
}

}  // namespace zorvik
