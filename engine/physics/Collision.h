#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;
class CharacterController;

// One point of a contact. The normal points from the other collider towards the receiver.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    Collider* otherCollider = nullptr;
};

// A contact as the receiver sees it: the other collider and its body, the velocity of the other
// relative to the receiver just before the contact, and the contact points, deepest first.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    Transform* GetTransform() const;
    GameObject* GetGameObject() const;
};

// A collider touched by a character controller during Move.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;
    float moveLength = 0.0f;

    Rigidbody* GetRigidbody() const;
    Transform* GetTransform() const;
    GameObject* GetGameObject() const;
};

}  // namespace engine
