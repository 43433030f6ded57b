/*
 * Builds a small world for each test and drives shots through it. SetUp fills in the layer
 * numbers, masks, pool manager and warhead; Shot then describes a flight, Launch draws an instance
 * from the pool and hands it that description, and FlyUntilPooled steps frames until it is back. A
 * template has to come from Template before Launch can draw on it. Each detonation adds one entry
 * to detonations and one to detonatedIds, so the same index in both describes the same blast.
 * Derived fixtures run this SetUp first, because Shot reads the warhead it creates.
 */
#pragma once

// Projectile tests: a pool manager, the project's layers with the masks the manager scene sets, a
// warhead that records where it went off, and helpers to launch a pooled projectile from a template.
#include <functional>
#include <string>
#include <vector>

#include "combat/ImpactInfo.h"
#include "combat/Projectile.h"
#include "combat/Warhead.h"
#include "combat/WeaponProjectileInfo.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace projectile_test {

// Hears "TriggerFXCollision" on a collision-effect surface.
class FXProbe : public engine::Behaviour {
public:
    // Stores a copy, because the tests read the message after the sweep that sent it has returned.
    void TriggerFXCollision(const zorvik::ImpactInfo& impactInfo) { heard.push_back(impactInfo); }
    std::vector<zorvik::ImpactInfo> heard;
};

class ProjectileTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        using zorvik::LayerManager;
        using L = zorvik::Constants::Layers;
        LayerManager::Initialise();
        ground = engine::Layers::NameToLayer(L::Ground);
        enemy = engine::Layers::NameToLayer(L::Enemy);
        props = engine::Layers::NameToLayer(L::Props);
        fx = engine::Layers::NameToLayer(L::CollisionFX);
        // A mask holds one bit per layer number, so a layer numbered 3 would add 1u << 3 = 8.
        LayerManager::heroShootableLayerMask = Mask((1u << ground) | (1u << enemy) | (1u << props));
        LayerManager::autoAimLayerMask = Mask(1u << enemy);
        LayerManager::comboPropLayerMask = Mask(1u << props);
        LayerManager::collisionFXLayerMask = Mask(1u << fx);
        pools = engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        warhead = engine::GameObject::Create("Warhead")->AddComponent<zorvik::Warhead>();
        // The handler holds a pointer to the fixture, so it may only run while the fixture lives.
        warhead->onDetonate.Add(nullptr, [this](const zorvik::WeaponProjectileInfo& shot, const engine::Vector3& at,
                                                const engine::Quaternion&) {
            detonations.push_back(at);
            detonatedIds.push_back(shot.projectileId);
        });
    }

    // Every call creates its own mask object, so changing the bits of one leaves the others as
    // they are.
    static zorvik::ProxyLayerMask* Mask(uint32_t bits) {
        auto* mask = engine::GameObject::Create("Mask")->AddComponent<zorvik::ProxyLayerMask>();
        mask->layerMask = bits;
        return mask;
    }

    static engine::GameObject* Box(const char* name, const engine::Vector3& at, const engine::Vector3& size, int layer) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object;
    }

    // The builder holds its own copy of setUp, so it does not depend on the caller's callable
    // staying alive. It runs after P has been added and is skipped when null.
    template <class P>
    static engine::GameObject* Template(const std::string& name, const std::function<void(P&)>& setUp = nullptr) {
        return engine::Templates::Build(name, [setUp](engine::GameObject& root) {
            P* projectile = root.AddComponent<P>();
            if (setUp) setUp(*projectile);
        });
    }

    // A shot from `from` at the fixed point `at`, with the test warhead unless told otherwise.
    zorvik::WeaponProjectileInfo Shot(const engine::Vector3& from, const engine::Vector3& at, float speed,
                                      bool withWarhead = true) const {
        zorvik::WeaponProjectileInfo shot;
        // Comes before the assignments, so nothing it sets can replace the values of the test.
        shot.Initialise();
        shot.targetingInfo = zorvik::TargetingInfo(at, nullptr, false);
        // The two points must differ: their difference is the aim, and Launch turns it into a
        // rotation.
        shot.shotRay = engine::Ray(from, at - from);
        shot.launchPosition = from;
        shot.speed = speed;
        if (withWarhead) shot.warhead = warhead;
        return shot;
    }

    // Takes an instance from the pool at `from`, facing the aim, and launches it.
    template <class P>
    static P* Launch(engine::GameObject* templateObject, const zorvik::WeaponProjectileInfo& shot) {
        const engine::Vector3 from = shot.shotRay.origin;
        engine::GameObject* made = zorvik::ObjectPoolManager::InstantiatePooled(
            templateObject, from, engine::Quaternion::LookRotation(shot.shotRay.direction));
        // P has to be a type the template carries. Otherwise nothing is found, Launched is not
        // called and the caller gets null.
        P* projectile = made ? made->GetComponent<P>() : nullptr;
        if (projectile) projectile->Launched(shot);
        return projectile;
    }

    // Frames until the projectile is back in the pool; the game time that took, or -1.
    static double FlyUntilPooled(const zorvik::Projectile* projectile, double limitSeconds,
                                 float delta = 1.0f / 60.0f) {
        const double start = engine::Time::GameTime();
        while (!projectile->IsDestroyed()) {
            // The limit counts game time, so the time scale must be above zero for it to be
            // reached. A projectile already in the pool gives 0, which is why callers expect more
            // than 0.
            if (engine::Time::GameTime() - start > limitSeconds) return -1.0;
            RunFrame(delta);
        }
        return engine::Time::GameTime() - start;
    }

    int ground = 0, enemy = 0, props = 0, fx = 0;
    zorvik::ObjectPoolManager* pools = nullptr;
    zorvik::Warhead* warhead = nullptr;
    std::vector<engine::Vector3> detonations;
    std::vector<int32_t> detonatedIds;
};

}  // namespace projectile_test
