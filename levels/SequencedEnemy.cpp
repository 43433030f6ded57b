/*
 * Spawns one enemy for a step and turns that enemy's fate into the step's end. The enemy appears
 * at initialisation or at start, Begin sets it going, and its killed and destroyed events come
 * back through Progress, which ends the step on the configured event. enemyInstance is the link to
 * the current enemy, begun records that a living enemy was set going, and progressed lets one
 * event per run end the step. End, reset and destruction unhook the enemy before letting go of it.
 * A second small step re-parents an enemy that is already spawned.
 */
#include "levels/SequencedEnemy.h"

#include "combat/Health.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/util/Matrix4x4Utility.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyHat.h"
#include "engine/animation/AnimationClip.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "levels/RandomEnemyCollection.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedEnemy> registration{"SequencedEnemy", [](auto& c) {
    using P = EnemySpawnParameters;
    constexpr auto request = &SequencedEnemy::enemyParameters;
    c.Method("ForceKill", &SequencedEnemy::ForceKill)
        .Method("OnPrepareShot", &SequencedEnemy::OnPrepareShot)
        .Field("sequenceProgressionEvent", &SequencedEnemy::sequenceProgressionEvent)
        .Field("spawnEnemyEvent", &SequencedEnemy::spawnEnemyEvent)
        .Field("despawnEnemyEvent", &SequencedEnemy::despawnEnemyEvent)
        .Field("killIfAliveAtDespawn", &SequencedEnemy::killIfAliveAtDespawn)
        .Field("parentObject", &SequencedEnemy::parentObject)
        .Field("parentOffsetPosition", &SequencedEnemy::parentOffsetPosition)
        .Field("parentOffsetRotation", &SequencedEnemy::parentOffsetRotation)
        .Field("enemyParameters.enemyTemplate", request, &P::enemyTemplate)
        .Field("enemyParameters.spawnAnimation", request, &P::spawnAnimation)
        .Field("enemyParameters.spawnSpline", request, &P::spawnSpline)
        .Field("enemyParameters.attackAnimation", request, &P::attackAnimation)
        .Field("enemyParameters.idleLoopAnimation", request, &P::idleLoopAnimation)
        .Field("enemyParameters.despawnAniation", request, &P::despawnAniation)
        .Field("enemyParameters.deathAnimation", request, &P::deathAnimation)
        .Field("enemyParameters.heroTracking", request, &P::heroTracking)
        .Field("enemyParameters.hasHat", request, &P::hasHat)
        .Field("enemyParameters.isHarmless", request, &P::isHarmless)
        .Field("enemyParameters.isNonLeathal", request, &P::isNonLeathal)
        .Field("enemyParameters.disableAfterSpawn", request, &P::disableAfterSpawn)
        .Field("enemyParameters.attackLimit", request, &P::attackLimit).Count(1000, -1)
        .Field("enemyParameters.firstAttackDelay", request, &P::firstAttackDelay).Range(0, 3600)
        .Field("enemyParameters.delayBeginUntilOnScreen", request, &P::delayBeginUntilOnScreen)
        .Field("enemyParameters.invincible", request, &P::invincible)
        .Field("enemyParameters.invincibleUntilBegin", request, &P::invincibleUntilBegin)
        .Field("enemyParameters.invincibleUntilEndOfSpawn", request, &P::invincibleUntilEndOfSpawn)
        .Field("enemyParameters.detachOnDeath", request, &P::detachOnDeath)
        .Field("enemyParameters.ignoreRapidKill", request, &P::ignoreRapidKill)
        .Field("enemyParameters.testLineOfSight", request, &P::testLineOfSight)
        .Field("enemyParameters.parentOffsetPosition", request, &P::parentOffsetPosition)
        .Field("enemyParameters.parentOffsetRotation", request, &P::parentOffsetRotation)
        .Field("enemyParameters.shootAnimation", request, &P::shootAnimation)
        .Field("enemyParameters.shootIdleAnimation", request, &P::shootIdleAnimation)
        .Field("enemyParameters.defaultPosition", request, &P::defaultPosition);
}};
const engine::ClassRegistration<SequencedEnemyParentChange> parentChangeRegistration{"SequencedEnemyParentChange"};
const engine::EnumRegistration<SequencedEnemy::ProgressionEvent> progressionNames{
    "SequencedEnemy.ProgressionEvent",
    {{"OnEnemyDisabled", SequencedEnemy::ProgressionEvent::OnEnemyDisabled},
     {"OnEnemyKilled", SequencedEnemy::ProgressionEvent::OnEnemyKilled},
     {"OnEnemySpawned", SequencedEnemy::ProgressionEvent::OnEnemySpawned}}};
const engine::EnumRegistration<SequencedEnemy::SpawnEnemyEvent> spawnNames{
    "SequencedEnemy.SpawnEnemyEvent",
    {{"OnSequenceInitialise", SequencedEnemy::SpawnEnemyEvent::OnSequenceInitialise},
     {"OnSequenceStart", SequencedEnemy::SpawnEnemyEvent::OnSequenceStart}}};
const engine::EnumRegistration<SequencedEnemy::DespawnEnemyEvent> despawnNames{
    "SequencedEnemy.DespawnEnemyEvent",
    {{"OnSequenceEnd", SequencedEnemy::DespawnEnemyEvent::OnSequenceEnd},
     {"OnSequenceEndAndOffScreen", SequencedEnemy::DespawnEnemyEvent::OnSequenceEndAndOffScreen},
     {"OnOffScreen", SequencedEnemy::DespawnEnemyEvent::OnOffScreen}}};
}  // namespace

SequencedEnemy::SequencedEnemy() {
    // Default range for a newly built step; the copy constructor leaves startDelay to the base
    // class.
    startDelay.SetMinMax(0.1f, 0.8f);
    Subscribe();
}

// enemyInstance, begun and progressed are left out on purpose of ownership: a copy starts without
// an enemy and cannot end up driving or destroying the original's.
SequencedEnemy::SequencedEnemy(const SequencedEnemy& other)
    : LevelSequence(other),
      sequenceProgressionEvent(other.sequenceProgressionEvent),
      spawnEnemyEvent(other.spawnEnemyEvent),
      despawnEnemyEvent(other.despawnEnemyEvent),
      killIfAliveAtDespawn(other.killIfAliveAtDespawn),
      currentDespawnEnemyEvent(other.currentDespawnEnemyEvent),
      parentObject(other.parentObject),
      enemyParameters(other.enemyParameters),
      parentOffsetPosition(other.parentOffsetPosition),
      parentOffsetRotation(other.parentOffsetRotation) {
    Subscribe();
}

// Just the initialise event is hooked here. The handlers for start, end, pause, resume and reset
// are added in SequencedEnemyInitialise, once a template is known to exist.
void SequencedEnemy::Subscribe() { onSequenceInitialised.Add(this, &SequencedEnemy::SequencedEnemyInitialise); }

void SequencedEnemy::SequencedEnemyInitialise(LevelSequence*) {
    const Enemy* enemyTemplate = enemyParameters.enemyTemplate.Get();
    if (!enemyTemplate) {
        // The missing template is logged outside play alone; during play the method returns
        // silently.
        if (!engine::Application::IsPlaying())
            engine::Log::Error(GetGameObject()->GetName() + " has no enemy template to spawn", GetGameObject());
        return;
    }
    if (engine::Spline* spline = enemyParameters.spawnSpline.Get()) spline->SetEnabled(false);
    currentDespawnEnemyEvent = despawnEnemyEvent;
    // Decides what the start event has to do. When spawning at start, OnSequenceStart creates the
    // enemy and sets it going; otherwise the enemy is created now, stands waiting, and
    // OnEnableEnemy merely begins it.
    if (spawnEnemyEvent == SpawnEnemyEvent::OnSequenceStart) {
        onSequenceStart.Add(this, &SequencedEnemy::OnSequenceStart);
    } else {
        Spawn();
        onSequenceStart.Add(this, &SequencedEnemy::OnEnableEnemy);
    }
    onSequencePaused.Add(this, &SequencedEnemy::OnSequencePause);
    onSequenceResumed.Add(this, &SequencedEnemy::OnSequenceResume);
    onSequenceReset.Add(this, &SequencedEnemy::OnSequenceReset);
    onSequenceEnd.Add(this, &SequencedEnemy::OnSequenceEnd);

    // With a collection, pools are filled for its entries and not for the template itself, unless
    // the collection lists it. Entries with a chance of zero or less get no pool.
    if (const RandomEnemyCollection* collection = enemyTemplate->randomAlternatives.Get()) {
        for (const RandomEnemyCollection::RandomEnemy& entry : collection->enemies) {
            if (!entry.enemyTemplate) {
                engine::Log::Error("Random enemies has null entry", collection);
                continue;
            }
            if (entry.chance > 0.0f) PreAllocate(entry.enemyTemplate.Get());
        }
    } else {
        PreAllocate(enemyTemplate);
    }
}

void SequencedEnemy::Spawn() {
    const Enemy* current = enemyInstance.Get();
    // A living enemy is kept rather than replaced. begun stays true after the enemy dies, so
    // another start spawns nothing until OnSequenceReset has cleared it.
    if ((current && current->IsAlive()) || begun) return;
    // A dead enemy may still be referenced here. Its handlers come off first, so that its later
    // destroyed event is not taken for that of the new enemy.
    if (Enemy* old = enemyInstance.Get()) Unhook(old);
    enemyInstance = SpawnEnemy();
    Enemy* enemy = enemyInstance.Get();
    // A pick without a template or an empty pool spawns nothing; Begin then ends the step.
    if (!enemy) return;
    enemy->onKilled.Add(this, &SequencedEnemy::OnEnemyKilled);
    enemy->onDestroyed.Add(this, &SequencedEnemy::OnEnemyDestroyed);
    onEnemySpawned.Raise(enemy);
}

Enemy* SequencedEnemy::SpawnEnemy() {
    begun = false;
    engine::Transform* parent = parentObject.Get();
    // Without a parent object the enemy hangs on the step's own transform. The offsets are then
    // set to zero and identity, so values entered for them count only together with a
    // parentObject.
    if (!parent) {
        parent = GetTransform();
        parentOffsetPosition = engine::Vector3::Zero();
        parentOffsetRotation = engine::Quaternion::Identity();
    }
    enemyParameters.parentTransform = parent;
    enemyParameters.parentOffsetPosition = parentOffsetPosition;
    enemyParameters.parentOffsetRotation = parentOffsetRotation;
    // Set again before each spawn, so the request starts from the authored template.
    enemyParameters.SpawnTemplate = enemyParameters.enemyTemplate;
    return Enemy::Spawn(enemyParameters);
}

void SequencedEnemy::PreAllocate(const Enemy* enemyTemplate) {
    const Enemy* own = enemyParameters.enemyTemplate.Get();
    // The step's own template is the switch, while the size comes from the enemy passed in. If the
    // own count is 1 and an alternative's is 4, four of the alternative are allocated, and four of
    // its hats if it has one; if the own count is 0, no alternative gets a pool.
    if (!enemyTemplate || !own || own->preAllocationCount < 1) return;
    const int count = enemyTemplate->preAllocationCount;
    ObjectPoolManager::PreAllocatePool(enemyTemplate->GetGameObject(), count, true);
    if (const EnemyHat* hat = enemyTemplate->hatTemplate.Get())
        ObjectPoolManager::PreAllocatePool(hat->GetGameObject(), count, true);
}

void SequencedEnemy::Begin() {
    // Reopens the latch for this run; left set, it would make Progress ignore every event of a
    // restarted step.
    progressed = false;
    Enemy* enemy = enemyInstance.Get();
    if (enemy && enemy->IsAlive()) {
        // Set before the call, so that a kill raised inside enemy->Begin() already counts as
        // progress in OnEnemyKilled. With no living enemy, a step waiting for the disabled event
        // ends at once, and one waiting for a kill ends if no enemy was begun. A step waiting for
        // the spawn is not ended here.
        begun = true;
        enemy->Begin();
    } else if (sequenceProgressionEvent == ProgressionEvent::OnEnemyDisabled ||
               (sequenceProgressionEvent == ProgressionEvent::OnEnemyKilled && !begun)) {
        EndSequence();
    }
}

void SequencedEnemy::Progress(ProgressionEvent progressionEvent) {
    if (progressed) return;
    // disableAfterSpawn makes the disabled event sufficient whatever the step is set to wait for,
    // so a step waiting for a kill also ends when its enemy is merely removed.
    if (progressionEvent == sequenceProgressionEvent ||
        (progressionEvent == ProgressionEvent::OnEnemyDisabled && enemyParameters.disableAfterSpawn)) {
        // Latched before EndSequence, which can run the end handlers inside this call. It also
        // covers a delayed end: a kill ends the step, and the destroyed event that follows does
        // not end it again.
        progressed = true;
        EndSequence();
    }
}

void SequencedEnemy::OnPrepareShot(int index) {
    // Shots for a missing or dead enemy are dropped, so a late call is harmless to the step.
    if (Enemy* enemy = enemyInstance.Get(); enemy && enemy->IsAlive()) enemy->PrepareShot(index);
}

void SequencedEnemy::SwapInstanceParent(engine::Transform* newParent) {
    Enemy* enemy = enemyInstance.Get();
    if (!enemy) return;
    EnemySpawnParameters& record = enemy->SpawnParameters;
    // Clearing the parent leaves the recorded offsets as they were.
    if (!newParent) {
        record.parentTransform.Reset();
        return;
    }
    record.parentTransform = newParent;
    // Expresses the step's pose, not the enemy's present one, in the new parent's space. With the
    // step at x = 10 and an unrotated, unscaled parent at x = 4, the offset is x = 6. The change
    // goes into the enemy's record; the next spawn takes its parent from parentObject again.
    const engine::Matrix4x4 offset = newParent->WorldToLocalMatrix() * GetTransform()->LocalToWorldMatrix();
    record.parentOffsetPosition = Matrix4x4Utility::GetPosition(offset);
    record.parentOffsetRotation = Matrix4x4Utility::GetRotation(offset);
}

void SequencedEnemy::ForceKill() {
    Enemy* enemy = enemyInstance.Get();
    if (!enemy || !enemy->IsAlive()) return;
    onEnemyForceKilled.Raise(enemy);
    // Passing the current event makes the comparison in Despawn succeed whatever the setting is.
    // The event above is raised first, while enemyInstance still refers to the enemy.
    Despawn(currentDespawnEnemyEvent);
}

void SequencedEnemy::Despawn(DespawnEnemyEvent despawnEvent) {
    // Acts only for the event the step is waiting for. With OnOffScreen set, a call with
    // OnSequenceEnd returns here and leaves the enemy alone.
    if (despawnEvent != currentDespawnEnemyEvent) return;
    currentDespawnEnemyEvent = despawnEnemyEvent;
    if (Enemy* enemy = enemyInstance.Get()) {
        // Unhooking and clearing come before the kill, so the killed and destroyed events it
        // causes do not come back as progress of this step. killIfAliveAtDespawn selects a real
        // death through Health; without it, or without a health component, the enemy is removed
        // directly.
        Unhook(enemy);
        enemyInstance.Reset();
        if (enemy->IsAlive()) {
            if (killIfAliveAtDespawn && enemy->health)
                enemy->health->ForceKill();
            else
                enemy->DestroyMe();
        }
    }
    enemyInstance.Reset();
}

void SequencedEnemy::OnSequenceStart(LevelSequence*) {
    Spawn();
    Begin();
    // Has to follow Begin, which clears the latch. It runs even when Spawn produced nothing, so a
    // step waiting for the spawn still ends.
    Progress(ProgressionEvent::OnEnemySpawned);
}

void SequencedEnemy::OnEnableEnemy(LevelSequence*) { Begin(); }

void SequencedEnemy::OnSequencePause(LevelSequence*) {
    if (Enemy* enemy = enemyInstance.Get(); enemy && enemy->IsAlive()) enemy->Pause();
}

void SequencedEnemy::OnSequenceResume(LevelSequence*) {
    if (Enemy* enemy = enemyInstance.Get(); enemy && enemy->IsAlive()) enemy->Resume();
}

void SequencedEnemy::OnSequenceReset(LevelSequence*) {
    // Allows Spawn to create an enemy again. A living one is removed with DestroyMe, not killed,
    // and is unhooked first so that the reset does not count as progress.
    begun = false;
    if (Enemy* enemy = enemyInstance.Get()) {
        Unhook(enemy);
        enemyInstance.Reset();
        if (enemy->IsAlive()) enemy->DestroyMe();
    }
    enemyInstance.Reset();
}

void SequencedEnemy::OnSequenceEnd(LevelSequence*) {
    if (Enemy* enemy = enemyInstance.Get(); enemy && enemy->IsAlive()) {
        // Three outcomes for a living enemy: it is told to despawn once off screen, it is
        // despawned now, or, under OnOffScreen, Despawn ignores the call and it lives on.
        if (currentDespawnEnemyEvent == DespawnEnemyEvent::OnSequenceEndAndOffScreen)
            enemy->DespawnWhenOffScreen(true);
        else
            Despawn(DespawnEnemyEvent::OnSequenceEnd);
    }
    // The step lets go in each case, so an enemy that outlives it no longer reports its death
    // here.
    if (Enemy* enemy = enemyInstance.Get()) Unhook(enemy);
    enemyInstance.Reset();
}

void SequencedEnemy::OnEnemyKilled() {
    if (Enemy* enemy = enemyInstance.Get()) {
        // Off first: a zero end delay runs the step's end inside this call.
        enemy->onKilled.Remove(this, &SequencedEnemy::OnEnemyKilled);
        onEnemyKilled.Raise(enemy);
    }
    // A kill before Begin does not end the step yet. An enemy spawned at initialisation and killed
    // before the start is found dead by Begin, which ends a step waiting for a kill because begun
    // is still false.
    if (begun) Progress(ProgressionEvent::OnEnemyKilled);
}

void SequencedEnemy::OnEnemyDestroyed() {
    if (Enemy* enemy = enemyInstance.Get()) {
        Unhook(enemy);
        // Cleared before Progress, so the end handlers that may run inside it find no enemy to
        // despawn.
        enemyInstance.Reset();
    }
    if (begun) Progress(ProgressionEvent::OnEnemyDisabled);
}

void SequencedEnemy::OnDestroy() {
    LevelSequence::OnDestroy();
    if (Enemy* enemy = enemyInstance.Get()) {
        Unhook(enemy);
        enemyInstance.Reset();
        // Applies to a living or dead enemy that is still linked, but only during play; in the
        // editor the enemy is unhooked and left.
        if (engine::Application::IsPlaying()) enemy->DestroyMe();
    }
}

// Has to run before enemyInstance is cleared, because the pointer is needed to take the handlers
// off an enemy that may live on.
void SequencedEnemy::Unhook(Enemy* enemy) {
    enemy->onKilled.Remove(this, &SequencedEnemy::OnEnemyKilled);
    enemy->onDestroyed.Remove(this, &SequencedEnemy::OnEnemyDestroyed);
}

SequencedEnemyParentChange::SequencedEnemyParentChange() { onSequenceStart.Add(this, &SequencedEnemyParentChange::OnStart); }

SequencedEnemyParentChange::SequencedEnemyParentChange(const SequencedEnemyParentChange& other)
    : LevelSequence(other), enemy(other.enemy), newParent(other.newParent) {
    onSequenceStart.Add(this, &SequencedEnemyParentChange::OnStart);
}

void SequencedEnemyParentChange::OnStart(LevelSequence*) {
    // Works on the enemy that exists at this moment, so the enemy step must have spawned before
    // this one starts. An empty newParent clears the recorded parent, and the step ends even when
    // enemy is unset.
    if (SequencedEnemy* step = enemy.Get()) step->SwapInstanceParent(newParent.Get());
    EndSequence();
}

}  // namespace zorvik
