/*
 * Builds small scenes in which a warhead can strike box targets and the outcome can be read back.
 * SetUp fills LayerManager's static masks and makes the impact template, so a derived fixture has
 * to run it before making shots. A test then places targets and bodies and takes a shot record
 * that runs from the origin along +z. Results come back two ways: each target keeps the impacts
 * its Shootable reported, and Impacts() lists where copies of the template stand.
 */
#pragma once

// Scenes for warhead tests: layers and masks set as the manager scene sets them, targets made of
// boxes, and a counter of the impact effects spawned.
#include <deque>
#include <functional>
#include <vector>

#include "combat/Health.h"
#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "combat/WeaponProjectileInfo.h"
#include "core/runtime/LayerManager.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace warhead_test {

// These numbers are used as bit positions in the masks below, so they must differ from one another
// and stay within 0 to 31: layer 10 becomes 1 << 10 = 1024.
constexpr int kWallLayer = 0;
constexpr int kSeeThroughLayer = 1;
constexpr int kEnemyLayer = 10;
constexpr int kAlwaysHitLayer = 11;

// Marks the impact-effect template so that its copies can be counted.
class ImpactMark : public engine::Behaviour {};

// Base of the warhead tests. Targets live in the fixture, not in the test body, because their
// listeners write into them.
class WarheadTest : public testing_support::EngineTest {
protected:
    // `health` stays null for a target made with 0 hit points, so check it before use. `heard`
    // grows by one entry per reported impact, in the order they arrive.
    struct Target {
        zorvik::Shootable* shootable = nullptr;
        zorvik::Health* health = nullptr;
        std::vector<zorvik::ImpactResult> heard;
    };

    void SetUp() override {
        EngineTest::SetUp();
        // Start-up messages are dropped, so a test's log checks see only its own.
        engine::Log::Clear();
        using zorvik::LayerManager;
        LayerManager::transparentFXLayer = kSeeThroughLayer;
        // The always-hit layer is left out here and appears only in its own mask, so a target
        // moved to it is found through that mask and not through this one.
        LayerManager::heroShootableLayerMask = Mask((1u << kWallLayer) | (1u << kEnemyLayer) | (1u << kSeeThroughLayer));
        LayerManager::autoAimLayerMask = Mask(1u << kEnemyLayer);
        LayerManager::autoAimAlwaysHitLayerMask = Mask(1u << kAlwaysHitLayer);
        LayerManager::explodableLayerMask = Mask(~0u);
        LayerManager::explosionBlockingLayerMask = Mask(~0u);
        // A plain object in the scene and not a built template, which is why Impacts() has to skip
        // it by pointer.
        impactTemplate = engine::GameObject::Create("Impact");
        impactTemplate->AddComponent<ImpactMark>();
    }

    // LayerManager takes mask components and not bare bits, so each mask gets an object of its
    // own.
    static zorvik::ProxyLayerMask* Mask(uint32_t bits) {
        auto* mask = engine::GameObject::Create("Mask")->AddComponent<zorvik::ProxyLayerMask>();
        mask->layerMask = bits;
        return mask;
    }

    // `at` is the middle of the box and `size` its full width: size 1 at z = 5 reaches from 4.5 to
    // 5.5.
    static engine::GameObject* Box(const char* name, const engine::Vector3& at, const engine::Vector3& size,
                                   int layer = kWallLayer) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object;
    }

    // A box target on its own kinematic rigid body; `hitPoints` 0 gives it no Health. `body` makes it
    // part of that rigid body instead.
    Target& MakeTarget(const engine::Vector3& at, float hitPoints,
                       const std::function<void(zorvik::Shootable&)>& setUp = nullptr,
                       engine::Rigidbody* body = nullptr, const engine::Vector3& size = {1, 1, 1}) {
        engine::GameObject* object = Box("Target", at, size, kEnemyLayer);
        // Switched off while the parts are added, so that the Shootable becomes active with its
        // collider, body and health already set.
        object->SetActive(false);
        if (body) {
            // Keeps the world position, so `at` means the same place with or without a parent
            // body.
            object->GetTransform()->SetParent(body->GetTransform(), true);
        } else {
            body = object->AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            body->SetIsKinematic(true);
        }
        Target& target = targets.emplace_back();
        target.shootable = object->AddComponent<zorvik::Shootable>();
        target.shootable->Collider = object->GetComponent<engine::BoxCollider>();
        target.shootable->Rigidbody = body;
        if (hitPoints > 0.0f) {
            target.health = object->AddComponent<zorvik::Health>();
            target.health->maxHealth = hitPoints;
            target.shootable->Health = target.health;
        }
        // Runs last before activation, so a test can override anything set above.
        if (setUp) setUp(*target.shootable);
        object->SetActive(true);
        // The listener holds a reference to this entry, which must therefore stay at its address
        // as long as the target can be hit.
        target.shootable->onImpact.Add(nullptr,
                                       [&target](const zorvik::ImpactResult& r) { target.heard.push_back(r); });
        return target;
    }

    static engine::Rigidbody* Body(const engine::Vector3& at, bool kinematic = true) {
        engine::GameObject* object = engine::GameObject::Create("Body");
        object->GetTransform()->SetPosition(at);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(kinematic);
        return body;
    }

    // A shot along +z from the world origin.
    zorvik::WeaponProjectileInfo Shot(int32_t shotPower, float damage = 10.0f) const {
        zorvik::WeaponProjectileInfo shot;
        shot.shotRay = engine::Ray({0, 0, 0}, {0, 0, 1});
        shot.shotPower = shotPower;
        shot.damage = damage;
        shot.impactForce = 10.0f;
        // A fixed id, without Initialise: two records from this helper count as the same shot
        // unless the test gives one of them another id.
        shot.projectileId = 7;
        shot.warheadImpactEffect = impactTemplate;
        return shot;
    }

    // Positions of the impact effects spawned so far.
    std::vector<engine::Vector3> Impacts() const {
        std::vector<engine::Vector3> at;
        for (ImpactMark* mark : engine::GameObject::FindObjectsOfType<ImpactMark>(true))
            if (mark->GetGameObject() != impactTemplate) at.push_back(mark->GetTransform()->GetPosition());
        return at;
    }

    engine::GameObject* impactTemplate = nullptr;
    // A deque because adding at its end leaves references to earlier entries valid. A vector could
    // move them when it grows and break both the returned references and the listeners.
    std::deque<Target> targets;
};

}  // namespace warhead_test
