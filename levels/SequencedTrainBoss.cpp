/*
 * Runs one phase of the train boss as a coroutine and ends the step when that phase is over.
 * StartBoss hands BossSequence to the boss as a task, and BossSequence awaits the boss's own
 * attack or, for RepeatMissiles, a loop kept here. That loop asks OthersRunning whether siblings
 * are still busy, both between rounds and while it waits. Since the task belongs to the boss and
 * not to the step, the coroutines are static and reach both through references that they check
 * again after waiting.
 */
#include "levels/SequencedTrainBoss.h"

#include "enemies/TrainBoss.h"
#include "engine/io/Log.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "levels/TargetPositionBlender.h"

namespace zorvik {

namespace {
using Type = SequencedTrainBoss::SequenceType;

const engine::ClassRegistration<SequencedTrainBoss> registration{"SequencedTrainBoss", [](auto& c) {
    c.Field("boss", &SequencedTrainBoss::boss)
        .Field("trainBossSequenceType", &SequencedTrainBoss::trainBossSequenceType)
        .Field("trainPositionBlender", &SequencedTrainBoss::trainPositionBlender);
}};
const engine::EnumRegistration<Type> typeNames{"SequencedTrainBoss.SequenceType",
                                               {{"Missiles", Type::Missiles},
                                                {"Reactor", Type::Reactor},
                                                {"FinalReactor", Type::FinalReactor},
                                                {"RepeatMissiles", Type::RepeatMissiles}}};

// Distance along x of one move and its duration in seconds; the way back uses the same distance
// negated.
constexpr float kTrainMove = 20.0f;
constexpr float kTrainMoveTime = 2.0f;
}  // namespace

SequencedTrainBoss::SequencedTrainBoss() { onSequenceStart.Add(this, &SequencedTrainBoss::StartBoss); }

SequencedTrainBoss::SequencedTrainBoss(const SequencedTrainBoss& other)
    : LevelSequence(other),
      boss(other.boss),
      trainBossSequenceType(other.trainBossSequenceType),
      trainPositionBlender(other.trainPositionBlender) {
    onSequenceStart.Add(this, &SequencedTrainBoss::StartBoss);
}

void SequencedTrainBoss::StartBoss(LevelSequence* /*sequence*/) {
    TrainBoss* trainBoss = boss.Get();
    // Without a boss no task could ever end the step, so it ends here.
    if (!trainBoss) {
        engine::Log::Error(GetGameObject()->GetName() + " has no train boss to run", GetGameObject());
        EndSequence();
        return;
    }
    trainBoss->StartTask(BossSequence(engine::Ref<SequencedTrainBoss>(this), engine::Ref<TrainBoss>(trainBoss)));
}

bool SequencedTrainBoss::OthersRunning() const {
    // A parent that was ended (its target went down) stops counting its children's ends, so its
    // progress says nothing any more; this step has then been ended with it.
    const LevelSequence* parent = ParentSequence();
    // This step has not ended itself and so counts as one of those left. With two siblings still
    // running 3 are left and the answer is true; when only this step remains, 1 is left and it is
    // false.
    return parent && Running() && parent->ProgressLeft() >= 2;
}

void SequencedTrainBoss::MoveTrain(float x) {
    // The last argument makes x relative to the blender's current target, so a move of 20 followed
    // by one of -20 brings the target back to where it was.
    if (TargetPositionBlender* blender = trainPositionBlender.Get()) blender->SetTargetX(x, kTrainMoveTime, true);
}

engine::Task SequencedTrainBoss::BossSequence(engine::Ref<SequencedTrainBoss> step, engine::Ref<TrainBoss> trainBoss) {
    switch (step->trainBossSequenceType) {
        case Type::Missiles: co_await trainBoss->ShootMissiles("ShootMissiles"); break;
        case Type::Reactor: co_await trainBoss->OpenReactor(); break;
        case Type::FinalReactor: co_await trainBoss->FinalReactor(); break;
        case Type::RepeatMissiles: co_await RepeatMissiles(step, trainBoss); break;
        // An unknown type runs no phase but still reaches the end of the step below.
        default: break;
    }
    // The step may have gone while the phase ran, so it is looked up again before it is ended.
    if (SequencedTrainBoss* own = step.Get()) own->EndSequence();
}

engine::Task SequencedTrainBoss::RepeatMissiles(engine::Ref<SequencedTrainBoss> step, engine::Ref<TrainBoss> trainBoss) {
    // Only reported: the loop below still fires its salvos, with the train standing still.
    if (step && step->trainBossSequenceType == Type::RepeatMissiles && !step->trainPositionBlender)
        engine::Log::Error(step->GetGameObject()->GetName() + " has no blender to move the train", step->GetGameObject());
    // Checked before each round, so a step whose siblings have all ended at the start fires
    // nothing.
    while (step && trainBoss && !trainBoss->IsDestroyed() && step->OthersRunning()) {
        step->MoveTrain(kTrainMove);
        // The move takes 2 seconds and this wait 1, so the salvo begins while the train is still
        // halfway through its move.
        co_await WaitWhileOthersRun(step, 1.0f);
        // The salvo is fired even when the wait was cut short, but not by a beaten train.
        if (!trainBoss || trainBoss->IsDestroyed()) co_return;
        co_await trainBoss->ShootMissiles("ShootMissilesSingle");
        // The salvo takes time, and moving the train back needs the step that holds the blender.
        if (!step) co_return;
        step->MoveTrain(-kTrainMove);
        co_await WaitWhileOthersRun(step, 5.0f);
    }
}

engine::Task SequencedTrainBoss::WaitWhileOthersRun(engine::Ref<SequencedTrainBoss> step, float seconds) {
    const double until = engine::Time::GameTime() + seconds;
    // The condition is tested again and again later, so it holds copies of the reference and the
    // end time. A step that has gone also ends the wait. The tiny tolerance keeps a rounding error
    // in the time from costing one more check.
    co_await engine::WaitUntil([step, until] {
        return !step || !step->OthersRunning() || engine::Time::GameTime() + 1e-9 >= until;
    });
}

std::string SequencedTrainBoss::EditorLabel() const {
    // Indexed by the enum's value, so the order must follow SequenceType; a value outside 0 to 3
    // is labelled Unknown.
    const char* names[] = {"Missiles", "Reactor", "FinalReactor", "RepeatMissiles"};
    const int index = static_cast<int>(trainBossSequenceType);
    return std::string("SequencedTrainBoss - ") + (index >= 0 && index < 4 ? names[index] : "Unknown");
}

}  // namespace zorvik
