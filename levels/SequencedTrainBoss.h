#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "levels/LevelSequence.h"

namespace zorvik {

class TargetPositionBlender;
class TrainBoss;

// One phase of the train boss: a missile salvo, a reactor opening, the final opening, or, beside
// sibling steps, a repeating pattern of moving the train along x, firing, moving back and waiting
// for as long as a sibling still runs. The phase runs as a task of the boss, so it lives as long as
// the boss does.
class SequencedTrainBoss : public LevelSequence {
public:
    enum class SequenceType : int32_t { Missiles = 0, Reactor = 1, FinalReactor = 2, RepeatMissiles = 3 };

    SequencedTrainBoss();
    SequencedTrainBoss(const SequencedTrainBoss& other);

    void StartBoss(LevelSequence* sequence);
    // At least one sibling step has not ended.
    bool OthersRunning() const;
    std::string EditorLabel() const;

    // Authored fields.
    engine::Ref<TrainBoss> boss;
    SequenceType trainBossSequenceType = SequenceType::Missiles;
    engine::Ref<TargetPositionBlender> trainPositionBlender;

private:
    static engine::Task BossSequence(engine::Ref<SequencedTrainBoss> step, engine::Ref<TrainBoss> trainBoss);
    static engine::Task RepeatMissiles(engine::Ref<SequencedTrainBoss> step, engine::Ref<TrainBoss> trainBoss);
    // Waits `seconds` of game time, cut short once no sibling runs.
    static engine::Task WaitWhileOthersRun(engine::Ref<SequencedTrainBoss> step, float seconds);
    void MoveTrain(float x);
};

}  // namespace zorvik
