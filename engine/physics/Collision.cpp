/*
 * Looks up the object, transform and body behind a contact through its collider, giving null when
 * no collider is set.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform* Collision::GetTransform() const { return collider ? collider->GetTransform() : nullptr; }
GameObject* Collision::GetGameObject() const { return collider ? collider->GetGameObject() : nullptr; }

// The body is looked up at the time of the call, whereas Collision carries it in a field.
Rigidbody* ControllerColliderHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }
Transform* ControllerColliderHit::GetTransform() const { return collider ? collider->GetTransform() : nullptr; }
GameObject* ControllerColliderHit::GetGameObject() const { return collider ? collider->GetGameObject() : nullptr; }

}  // namespace engine
