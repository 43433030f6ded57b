/*
 * Turns the physics callbacks of one object into data that a test can compare after running
 * frames. Enter and exit calls become text lines in order of arrival, collision entries and
 * controller hits are also or instead kept whole, and stay calls are only counted. Nothing is
 * cleared here, so tests reset the lists themselves.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace physics_test {

// Records the physics callbacks its object receives, as "Enter:other" lines.
class PhysicsEventRecorder : public engine::Behaviour {
public:
    std::vector<std::string> events;
    std::vector<engine::Collision> collisions;
    std::vector<engine::ControllerColliderHit> controllerHits;

    void OnTriggerEnter(engine::Collider* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider* /*other*/) override { ++stays; }
    void OnTriggerExit(engine::Collider* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Add("CollisionEnter", c.collider);
        collisions.push_back(c);
    }
    void OnCollisionStay(const engine::Collision& /*c*/) override { ++stays; }
    void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", c.collider); }
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override { controllerHits.push_back(hit); }

    // Shared by trigger and collision stays, so a test that has both cannot tell them apart.
    int stays = 0;

private:
    void Add(const char* what, engine::Collider* other) {
        // The name is read at once, so the line remains valid after the other object is destroyed.
        events.push_back(std::string(what) + ":" + (other ? other->GetGameObject()->GetName() : "null"));
    }
};

}  // namespace physics_test
