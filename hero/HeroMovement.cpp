#include "hero/Hero.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

void Hero::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (dt <= 0.0f) return;
    AfterFrameAiming();
    StateBookkeeping();
    Movement(dt);
}

void Hero::Movement(float /*dt*/) {}

void Hero::Move(const engine::Vector3& movement) {
    engine::CharacterController* characterController = controller.Get();
    if (characterController && characterController->GetGameObject()->ActiveInHierarchy() &&
        characterController->IsEnabled()) {
        characterController->Move(movement);
        return;
    }
    GetTransform()->SetPosition(GetTransform()->GetPosition() + movement);
}

// Until the movement states land: a hero that takes input and lives jumps at once.
bool Hero::TryJump() {
    if (NonInteractable || !IsAlive()) return false;
    Jump();
    return true;
}

bool Hero::TryRoll() { return false; }

void Hero::Jump() { onJump.Raise(); }

void Hero::AddVelocity(const engine::Vector3& velocity) { additionalVelocity += velocity; }

void Hero::RegisterAutoJumpPosition(const engine::Vector3& /*position*/) {}

void Hero::OnControllerColliderHit(const engine::ControllerColliderHit& /*hit*/) {}

void Hero::OnTriggerEnter(engine::Collider* /*other*/) {}

}  // namespace zorvik
