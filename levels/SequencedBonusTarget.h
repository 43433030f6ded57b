#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace zorvik {

class SequencedEnemy;

// Ends its parent node when the watched enemy step ends. It ends itself as soon as it starts, so a
// parent running its children one after another is never held, and keeps watching the step.
class SequencedBonusTarget : public LevelSequence {
public:
    SequencedBonusTarget();
    SequencedBonusTarget(const SequencedBonusTarget& other);

    void Spawn(LevelSequence* sequence);
    void OnEnemyKilled(LevelSequence* sequence);
    std::string EditorLabel() const;

    // Authored field.
    engine::Ref<SequencedEnemy> enemy;

private:
    engine::Ref<SequencedEnemy> watched;
};

}  // namespace zorvik
