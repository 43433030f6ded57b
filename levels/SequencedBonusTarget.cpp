/*
 * Passes the end of another step on to this step's parent. Spawn moves the subscription to the
 * step now set in enemy and then ends; OnEnemyKilled runs later, on that step's end event,
 * whatever caused it.
 */
#include "levels/SequencedBonusTarget.h"

#include "enemies/Enemy.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/SequencedEnemy.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedBonusTarget> registration{"SequencedBonusTarget", [](auto& c) {
    c.Field("enemy", &SequencedBonusTarget::enemy);
}};
}  // namespace

SequencedBonusTarget::SequencedBonusTarget() { onSequenceStart.Add(this, &SequencedBonusTarget::Spawn); }

// watched is left out, so a copy holds no subscription until its own Spawn runs.
SequencedBonusTarget::SequencedBonusTarget(const SequencedBonusTarget& other) : LevelSequence(other), enemy(other.enemy) {
    onSequenceStart.Add(this, &SequencedBonusTarget::Spawn);
}

void SequencedBonusTarget::Spawn(LevelSequence* /*sequence*/) {
    // Unsubscribes through watched because enemy may have been reassigned since. Starting twice
    // with the same enemy leaves one subscription, not two.
    if (SequencedEnemy* old = watched.Get()) old->onSequenceEnd.Remove(this, &SequencedBonusTarget::OnEnemyKilled);
    watched = enemy;
    if (SequencedEnemy* step = watched.Get()) step->onSequenceEnd.Add(this, &SequencedBonusTarget::OnEnemyKilled);
    EndSequence();
}

void SequencedBonusTarget::OnEnemyKilled(LevelSequence* /*sequence*/) {
    if (LevelSequence* parent = ParentSequence()) parent->EndSequence();
}

std::string SequencedBonusTarget::EditorLabel() const {
    return "SequencedForceProgressionKill - " + (enemy ? enemy->GetGameObject()->GetName() : std::string("Null enemy"));
}

}  // namespace zorvik
