/*
 * Spawns the object a lost piece throws off and dresses it for that piece. The objective event is
 * sent first, then a pooled copy is placed, given its motion, and finally given the custom mesh
 * and material if they are set. A missing component on the copy just skips the step that needs it,
 * so different fly-off objects can share this path.
 */
#include "hero/ArmourPiece.h"

#include <cstdint>
#include <vector>

#include "core/runtime/ObjectPoolManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ArmourPiece> registration{"ArmourPiece"};
}  // namespace

engine::GameObject* ArmourPiece::SpawnFlyOffEffect(engine::Transform* spawn, const engine::Vector3& velocity,
                                                   bool isKinematic) {
    if (!flyOffObjective.empty()) Objective::TriggerObjectiveEvent(flyOffObjective, 1.0f);
    if (!flyOffEffect) return nullptr;
    // Without a spawn the copy appears at the world origin, unrotated.
    const engine::Vector3 position = spawn ? spawn->GetPosition() : engine::Vector3{};
    const engine::Quaternion rotation = spawn ? spawn->GetRotation() : engine::Quaternion::Identity();
    engine::GameObject* thrown = ObjectPoolManager::InstantiatePooled(flyOffEffect.Get(), position, rotation);
    if (!thrown) return nullptr;
    if (auto* body = thrown->GetComponent<engine::Rigidbody>()) {
        // The kinematic flag is set before the push because a kinematic body does not react to
        // forces. VelocityChange ignores mass, so heavy and light pieces leave at the same speed.
        // The spin has a random axis and a fixed rate of 10.
        body->SetIsKinematic(isKinematic);
        if (!isKinematic) {
            body->AddForce(velocity, engine::ForceMode::VelocityChange);
            body->SetAngularVelocity(engine::Random::OnUnitSphere() * 10.0f);
        }
    }
    // The collider gets the same mesh as the filter, so the piece collides with the shape that is
    // seen.
    if (engine::Mesh* mesh = customFlyOffMesh.Get()) {
        if (auto* filter = thrown->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
        if (auto* collider = thrown->GetComponent<engine::MeshCollider>()) {
            const std::vector<int>& triangles = mesh->GetTriangles();
            collider->SetMesh(mesh->GetVertices(), std::vector<int32_t>(triangles.begin(), triangles.end()));
        }
    }
    if (customFlyOffMaterial)
        if (auto* renderer = thrown->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(customFlyOffMaterial.Get());
    return thrown;
}

}  // namespace zorvik
