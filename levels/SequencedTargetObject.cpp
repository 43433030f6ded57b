/*
 * Ties the life of a parent sequence to one target. Handlers on the step's own events make a
 * destructible target invincible at initialisation, lift that and watch the target at the start,
 * and close the watch at the end. Deaths of either kind of target, or of a step's enemy, come
 * together in OnTargetDestroyed, which ends the parent. They share the targetDestroyed flag: once
 * it is set, later deaths are ignored, and a start with a target works it out afresh.
 */
#include "levels/SequencedTargetObject.h"

#include "combat/Health.h"
#include "enemies/Enemy.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/SequencedEnemy.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedTargetObject> registration{"SequencedTargetObject", [](auto& c) {
    c.Field("targetObject", &SequencedTargetObject::targetObject)
        .Field("targetEnemy", &SequencedTargetObject::targetEnemy)
        .Field("targetSequencedEnemy", &SequencedTargetObject::targetSequencedEnemy)
        .Field("resetTaretHealth", &SequencedTargetObject::resetTaretHealth)
        .Field("primaryTarget", &SequencedTargetObject::primaryTarget);
}};
}  // namespace

SequencedTargetObject::SequencedTargetObject() { Hook(); }

SequencedTargetObject::SequencedTargetObject(const SequencedTargetObject& other)
    : LevelSequence(other),
      targetObject(other.targetObject),
      targetEnemy(other.targetEnemy),
      targetSequencedEnemy(other.targetSequencedEnemy),
      resetTaretHealth(other.resetTaretHealth),
      primaryTarget(other.primaryTarget) {
    Hook();
}

// Both constructors call this, so a copied step reacts to its own events just as a new one does.
void SequencedTargetObject::Hook() {
    onSequenceInitialised.Add(this, &SequencedTargetObject::GuardTarget);
    onSequenceStart.Add(this, &SequencedTargetObject::StartTarget);
    onSequenceEnd.Add(this, &SequencedTargetObject::OnEndTarget);
}

void SequencedTargetObject::GuardTarget(LevelSequence* /*sequence*/) {
    // The target stands in the level from its start; hurt before its step, the step would find it
    // down and end its fight as the fight begins. Its start clears the flag again.
    if (Health* health = targetObject.Get(); health && !Running()) health->Invincible = true;
}

void SequencedTargetObject::StartTarget(LevelSequence* /*sequence*/) {
    // The reset comes before the checks below, so they judge the target by its state after it. It
    // covers all three references, while the watch takes only the first that is set. Enemies are
    // reset only while alive.
    if (resetTaretHealth) {
        if (Health* health = targetObject.Get()) health->ResetHealth();
        if (Enemy* enemy = targetEnemy.Get(); enemy && enemy->IsAlive() && enemy->health) enemy->health->ResetHealth();
        if (SequencedEnemy* step = targetSequencedEnemy.Get())
            if (Enemy* enemy = step->EnemyInstance(); enemy && enemy->IsAlive() && enemy->health) enemy->health->ResetHealth();
    }
    // Each watch is made once however often the step starts.
    if (Health* health = targetObject.Get()) {
        health->Invincible = false;
        // A target that is already down will send no new death event for this step to wait for, so
        // the state is read here and acted on after the watch is made.
        targetDestroyed = !health->IsAlive();
        health->onDeath.Remove(this, &SequencedTargetObject::OnTargetDestroyed);
        health->onDeath.Add(this, &SequencedTargetObject::OnTargetDestroyed);
    } else if (Enemy* enemy = targetEnemy.Get()) {
        targetDestroyed = !enemy->IsAlive();
        enemy->onKilled.Remove(this, &SequencedTargetObject::OnTargetDestroyed);
        enemy->onKilled.Add(this, &SequencedTargetObject::OnTargetDestroyed);
    } else if (SequencedEnemy* step = targetSequencedEnemy.Get()) {
        // The enemy step's own end decides, not its enemy instance, so a step that has no enemy
        // yet is not taken for a beaten one.
        targetDestroyed = step->Ended();
        step->onEnemyKilled.Remove(this, &SequencedTargetObject::OnSequencedTargetDestroyed);
        step->onEnemyKilled.Add(this, &SequencedTargetObject::OnSequencedTargetDestroyed);
        // A forced kill counts like a normal one. If both events come, the flag makes the second
        // do nothing.
        step->onEnemyForceKilled.Remove(this, &SequencedTargetObject::OnSequencedTargetDestroyed);
        step->onEnemyForceKilled.Add(this, &SequencedTargetObject::OnSequencedTargetDestroyed);
    }
    if (!targetDestroyed) return;
    if (primaryTarget)
        EndParent();
    else
        EndSequence();
}

// A step without a parent ends itself instead, so the target's death still finishes something.
void SequencedTargetObject::EndParent() {
    if (LevelSequence* parent = ParentSequence())
        parent->EndSequence();
    else
        EndSequence();
}

void SequencedTargetObject::OnTargetDestroyed() {
    if (Health* health = targetObject.Get()) health->onDeath.Remove(this, &SequencedTargetObject::OnTargetDestroyed);
    if (Enemy* enemy = targetEnemy.Get()) enemy->onKilled.Remove(this, &SequencedTargetObject::OnTargetDestroyed);
    // Set when the step has ended or its target was down at the start; the parent must not be
    // ended again for that target.
    if (targetDestroyed) return;
    EndParent();
    // Set here as well as in OnEndTarget, so a repeated death is ignored even if ending the parent
    // did not end this step.
    targetDestroyed = true;
}

void SequencedTargetObject::OnSequencedTargetDestroyed(Enemy* /*enemy*/) { OnTargetDestroyed(); }

void SequencedTargetObject::OnEndTarget(LevelSequence* /*sequence*/) { targetDestroyed = true; }

std::string SequencedTargetObject::EditorLabel() const {
    const engine::Object* target = nullptr;
    if (targetObject) target = targetObject->GetGameObject();
    else if (targetEnemy) target = targetEnemy->GetGameObject();
    else if (targetSequencedEnemy) target = targetSequencedEnemy->GetGameObject();
    return "SequencedTargetObject - " + (target ? target->GetName() : std::string("Target Null"));
}

}  // namespace zorvik
