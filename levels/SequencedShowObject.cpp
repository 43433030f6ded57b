/*
 * Activates the object held in hideObject when the step starts, then ends the step in the same
 * call.
 */
#include "levels/SequencedShowObject.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedShowObject> registration{
    "SequencedShowObject", [](auto& c) { c.Field("hideObject", &SequencedShowObject::hideObject); }};
}  // namespace

SequencedShowObject::SequencedShowObject() {
    onSequenceStart.Add(this, &SequencedShowObject::Show);
}

SequencedShowObject::SequencedShowObject(const SequencedShowObject& other)
    : LevelSequence(other), hideObject(other.hideObject) {
    onSequenceStart.Add(this, &SequencedShowObject::Show);
}

void SequencedShowObject::Show(LevelSequence* /*sequence*/) {
    // With no object to resolve, the activation is skipped and the step still ends, so an empty
    // reference does not hold up the sequence.
    if (engine::GameObject* target = hideObject.Get()) target->SetActive(true);
    EndSequence();
}

std::string SequencedShowObject::EditorLabel() const {
    const engine::GameObject* target = hideObject.Get();
    // A target named "Door" gives "SequencedShowObject - Door".
    return target ? "SequencedShowObject - " + target->GetName() : "SequencedShowObject - Null Object";
}

}  // namespace zorvik
