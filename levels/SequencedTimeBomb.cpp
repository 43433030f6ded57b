/*
 * Starts the bomb timer when the step starts, and when the step ends tallies the timer's score and
 * ends the parent sequence. The step never ends itself: its end has to come from outside, and both
 * reactions hang on its own start and end events.
 */
#include "levels/SequencedTimeBomb.h"

#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"
#include "screens/TimeBombTimer.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedTimeBomb> registration{
    "SequencedTimeBomb", [](auto& c) { c.Field("timeBombDuration", &SequencedTimeBomb::timeBombDuration); }};
}  // namespace

SequencedTimeBomb::SequencedTimeBomb() {
    Subscribe();
}

SequencedTimeBomb::SequencedTimeBomb(const SequencedTimeBomb& other)
    : LevelSequence(other), timeBombDuration(other.timeBombDuration) {
    Subscribe();
}

void SequencedTimeBomb::Subscribe() {
    onSequenceStart.Add(this, &SequencedTimeBomb::StartSound);
    onSequenceEnd.Add(this, &SequencedTimeBomb::OnEndSequence);
}

void SequencedTimeBomb::StartSound(LevelSequence* /*sequence*/) {
    TimeBombTimer::StartTimer();
}

void SequencedTimeBomb::OnEndSequence(LevelSequence* /*sequence*/) {
    TimeBombTimer::TallyTimerScore();
    // The tally comes first, so whatever the parent's end sets off happens after the score is
    // counted. A step without a parent only tallies.
    if (LevelSequence* parent = ParentSequence()) parent->EndSequence();
}

std::string SequencedTimeBomb::EditorLabel() const {
    return "TimeBomb - " + engine::Format::Text(timeBombDuration);
}

}  // namespace zorvik
