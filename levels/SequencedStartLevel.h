#pragma once

#include "engine/tasks/Task.h"
#include "levels/LevelSequence.h"

namespace zorvik {

// The root step that opens a mission: it switches the HUD on. A start that comes while a scene load
// runs waits for the load to end, whose own HUD change would otherwise replace this one.
class SequencedStartLevel : public LevelSequence {
public:
    SequencedStartLevel();
    SequencedStartLevel(const SequencedStartLevel& other);

private:
    void OnStart(LevelSequence* sequence);
    engine::Task StartAfterLoad();
    void ShowHudAndEnd();
};

}  // namespace zorvik
