#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace zorvik {

class Enemy;
class Health;
class SequencedEnemy;

// Watches one target (a destructible object, a placed enemy, or the enemy of an enemy step, the
// first of them that is set) and ends its parent node when the target goes down, so everything still
// running beside it ends too. A destructible target takes no hurt until the step starts. Once the
// step itself has ended a later death does nothing.
class SequencedTargetObject : public LevelSequence {
public:
    SequencedTargetObject();
    SequencedTargetObject(const SequencedTargetObject& other);

    void GuardTarget(LevelSequence* sequence);
    void StartTarget(LevelSequence* sequence);
    void OnTargetDestroyed();
    void OnSequencedTargetDestroyed(Enemy* enemy);
    void OnEndTarget(LevelSequence* sequence);
    std::string EditorLabel() const;

    // Authored fields.
    engine::Ref<Health> targetObject;
    engine::Ref<Enemy> targetEnemy;
    engine::Ref<SequencedEnemy> targetSequencedEnemy;
    bool resetTaretHealth = false;
    // A target already down at the start ends the parent (set) or only this step (unset).
    bool primaryTarget = true;
    bool targetDestroyed = false;

private:
    void Hook();
    void EndParent();
};

}  // namespace zorvik
