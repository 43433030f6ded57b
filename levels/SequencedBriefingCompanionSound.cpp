/*
 * Plays the chosen companion sound on the start event and ends in the same handler. The call goes
 * through Companion itself, so the step needs no reference to a companion object.
 */
#include "levels/SequencedBriefingCompanionSound.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedBriefingCompanionSound> registration{
    "SequencedBriefingCompanionSound",
    [](auto& c) { c.Field("sound", &SequencedBriefingCompanionSound::sound); }};

const char* Name(const CompanionSounds sound) {
    // With no default case, compilers that check enum switches can warn when a new sound has no
    // name here. A value outside the enum falls through to the empty string, and the label then
    // stops after its dash.
    switch (sound) {
        case CompanionSounds::Talk:
            return "Talk";
        case CompanionSounds::Shock:
            return "Shock";
        case CompanionSounds::Gasp:
            return "Gasp";
        case CompanionSounds::Sigh:
            return "Sigh";
    }
    return "";
}
}  // namespace

SequencedBriefingCompanionSound::SequencedBriefingCompanionSound() {
    onSequenceStart.Add(this, &SequencedBriefingCompanionSound::StartAnimation);
}

SequencedBriefingCompanionSound::SequencedBriefingCompanionSound(const SequencedBriefingCompanionSound& other)
    : LevelSequence(other), sound(other.sound) {
    // The copy needs its own subscription to react to its own start.
    onSequenceStart.Add(this, &SequencedBriefingCompanionSound::StartAnimation);
}

void SequencedBriefingCompanionSound::StartAnimation(LevelSequence* /*sequence*/) {
    Companion::PlaySound(sound);
    EndSequence();
}

std::string SequencedBriefingCompanionSound::EditorLabel() const {
    return std::string("CompanionSound - ") + Name(sound);
}

}  // namespace zorvik
