/*
 * Mounts an armour piece on a transform, shows or hides it, and throws a loose object when the
 * piece is lost. The short Attach forwards to the one with a position, which sets the whole local
 * pose. The SpawnFlyOffEffect that takes a hero works out the place and velocity and passes them
 * to the general one, which reports the objective, takes an object from the pool and dresses it
 * with the custom mesh and material.
 */
#include "hero/ArmourPart.h"

#include "core/runtime/ObjectPoolManager.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ArmourPiece> registration{"ArmourPiece"};

constexpr float flyOffSpeed = 3.0f;
constexpr float flyOffSpin = 10.0f;
}  // namespace

void ArmourPiece::Attach(engine::Transform* attachTransform) { Attach(attachTransform, engine::Vector3::Zero()); }

void ArmourPiece::Attach(engine::Transform* attachTransform, const engine::Vector3& localPosition) {
    engine::Transform* own = GetTransform();
    own->SetParent(attachTransform, false);
    own->SetLocalScale(engine::Vector3::One());
    own->SetLocalRotation(engine::Quaternion::Identity());
    own->SetLocalPosition(localPosition);
}

void ArmourPiece::ShowAttachment(const bool show) { GetGameObject()->SetActive(show); }

void ArmourPiece::SpawnFlyOffEffect(Hero& hero) {
    const engine::Transform* spawn = hero.GetAttachPoint(flyFromSpawnPoint);
    // Up minus forward points up and backwards. For a hero facing (0, 0, 1) it gives (0, 3, -3), a
    // speed of about 4.2, because the sum is not normalised before scaling.
    const engine::Vector3 velocity = (engine::Vector3::Up() - hero.GetTransform()->Forward()) * flyOffSpeed;
    SpawnFlyOffEffect(spawn, velocity, false);
}

// A null spawn places the object at the world origin without rotation. The result is null when no
// effect is set or the pool returns nothing, so callers must test it.
engine::GameObject* ArmourPiece::SpawnFlyOffEffect(const engine::Transform* spawn, const engine::Vector3& velocity,
                                                   const bool isKinematic) {
    // The objective counts the loss even when nothing flies.
    if (!flyOffObjective.empty()) Objective::TriggerObjectiveEvent(flyOffObjective, 1.0f);
    if (!flyOffEffect) return nullptr;
    const engine::Vector3 position = spawn ? spawn->GetPosition() : engine::Vector3::Zero();
    const engine::Quaternion rotation = spawn ? spawn->GetRotation() : engine::Quaternion::Identity();
    engine::GameObject* thrown = ObjectPoolManager::InstantiatePooled(flyOffEffect.Get(), position, rotation);
    if (!thrown) return nullptr;
    if (auto* body = thrown->GetComponent<engine::Rigidbody>()) {
        // A pooled object may still carry the flag from its last use, so it is set on every throw,
        // and before the push, since a kinematic body does not respond to forces.
        body->SetIsKinematic(isKinematic);
        if (!isKinematic) {
            body->AddForce(velocity, engine::ForceMode::VelocityChange);
            body->SetAngularVelocity(engine::Random::Cosmetic().OnUnitSphere() * flyOffSpin);
        }
    }
    if (const engine::Mesh* mesh = customFlyOffMesh.Get()) {
        if (auto* filter = thrown->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(customFlyOffMesh.Get());
        if (auto* collider = thrown->GetComponent<engine::MeshCollider>()) {
            // The collider is handed its own copy of the indices, so the shared mesh stays as it
            // is while the collision shape matches the mesh being shown.
            std::vector<int32_t> indices(mesh->GetTriangles().begin(), mesh->GetTriangles().end());
            collider->SetMesh(mesh->GetVertices(), std::move(indices));
        }
    }
    if (customFlyOffMaterial)
        if (auto* renderer = thrown->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(customFlyOffMaterial.Get());
    return thrown;
}

}  // namespace zorvik
