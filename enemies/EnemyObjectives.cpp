/*
 * Listens to one enemy's spawn and kill events and turns them into objective events. OnKilled
 * reports the kill at once and starts the flight measurement, Update adds up the movement frame by
 * frame, and OnDisable sends the total. The killed flag links the three, so an enemy disabled
 * while still alive reports no distance.
 */
#include "enemies/EnemyObjectives.h"

#include "enemies/Enemy.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyObjectives> registration{"EnemyObjectives", [](auto& c) {
    c.Field("enemy", &EnemyObjectives::enemy);
}};

// Measures the rigidbody's transform where there is one, since the body can move apart from the
// enemy's own object.
const engine::Transform* Body(const Enemy& enemy) {
    const engine::Rigidbody* body = enemy.Rigidbody.Get();
    return body ? body->GetTransform() : enemy.GetTransform();
}
}  // namespace

void EnemyObjectives::Awake() {
    if (!enemy) enemy = GetComponent<Enemy>();
    if (Enemy* watched = enemy.Get()) {
        watched->onSpawn.Add(this, &EnemyObjectives::OnSpawn);
        watched->onKilled.Add(this, &EnemyObjectives::OnKilled);
    }
}

void EnemyObjectives::OnDestroy() {
    if (Enemy* watched = enemy.Get()) {
        watched->onSpawn.Remove(this, &EnemyObjectives::OnSpawn);
        watched->onKilled.Remove(this, &EnemyObjectives::OnKilled);
    }
}

void EnemyObjectives::OnSpawn() {
    distance = 0.0f;
    killed = false;
}

void EnemyObjectives::OnKilled() {
    const Enemy* watched = enemy.Get();
    if (!watched) return;
    Objective::TriggerObjectiveEvent("Kill", 1.0f);
    if (watched->ShotCount == 0) Objective::TriggerObjectiveEvent("KillRapid", 1.0f);
    killed = true;
    const engine::Transform* body = Body(*watched);
    // The flight is measured from the place of death; without this the first Update would add the
    // gap from an older position.
    lastPosition = body->GetPosition();
    // The limit of 0.3 is an angle of about 73 degrees from upright, so a body lying on its side
    // (dot 0) counts too.
    if (engine::Vector3::Dot(body->Up(), engine::Vector3::Up()) < upsideDownDot)
        Objective::TriggerObjectiveEvent("KillUpsidedown", 1.0f);
}

void EnemyObjectives::Update() {
    if (!killed) return;
    const engine::Vector3 position = BodyPosition();
    // Sums the path, not the straight distance: 3 units out and 3 back count as 6.
    distance += (position - lastPosition).Magnitude();
    lastPosition = position;
}

void EnemyObjectives::OnDisable() {
    if (!killed) return;
    // Once per life: the next spawn arms it again.
    killed = false;
    Objective::TriggerObjectiveEvent("EnemyFlyDistance", distance);
}

engine::Vector3 EnemyObjectives::BodyPosition() const {
    const Enemy* watched = enemy.Get();
    return watched ? Body(*watched)->GetPosition() : GetTransform()->GetPosition();
}

}  // namespace zorvik
