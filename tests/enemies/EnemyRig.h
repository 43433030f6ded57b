/*
 * Builds the scene an enemy test needs and the enemies to put in it. SetUp creates the pool,
 * camera and hero; Template assembles an enemy hierarchy, lets the caller adjust it and stores it;
 * Request wraps that template in the parameters a test hands to Enemy::Spawn. Templates are
 * therefore made first, and the enemies a test acts on come from spawning them. Derived fixtures
 * that override SetUp must call this one before their own work.
 */
#pragma once

#include <string>

#include "combat/Health.h"
#include "combat/Shootable.h"
#include "core/runtime/ObjectPoolManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "support/EngineTest.h"

namespace enemy_rig {

// The world an enemy lives in: a pool, a main camera looking down +z at the origin and a hero.
class EnemyTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Named before any object is created, so that a lookup of this layer by name finds index
        // 9.
        engine::Layers::SetName(9, "Disabled");
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition({0.0f, 2.0f, -15.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        // The hero stands 6 units left of the origin at z 0, the same depth as an enemy spawned
        // without a parent.
        heroObject->GetTransform()->SetPosition({-6.0f, 0.0f, 0.0f});
        // Added before Hero, so the armour controller is already on the object when Hero arrives.
        armour = heroObject->AddComponent<zorvik::HeroArmourController>();
        hero = heroObject->AddComponent<zorvik::Hero>();
    }

    // Placeholder clips named as the states; the spawn's clips replace them.
    static engine::AnimatorController* Controller() {
        engine::AnimatorController* controller = engine::AnimatorController::Create("EnemyController");
        for (const char* name : {"Default", "Spawn", "Attack", "Idle", "Death", "Despawn"})
            controller->AddState(0, name, engine::AnimationClip::Create(name, 1.0f));
        // The returned index is needed to add states to this layer; the states above went to layer
        // 0. Empty and Static have no clip, so only Shoot has something to play here.
        const int shooting = controller->AddLayer("Shooting");
        controller->AddState(shooting, "Empty");
        controller->AddState(shooting, "Shoot", engine::AnimationClip::Create("Shoot", 1.0f));
        controller->AddState(shooting, "Static");
        return controller;
    }

    // A henchman template: the enemy with its health on the root, a kinematic puppet under a node,
    // a body hit zone on the puppet and a tracking bone; `configure` tunes it before it is stored.
    template <class F>
    static zorvik::Enemy* Template(const std::string& name, F configure) {
        engine::GameObject* root = engine::Templates::Build(name, [&](engine::GameObject& go) {
            auto* health = go.AddComponent<zorvik::Health>();
            health->maxHealth = 3.0f;
            auto* animator = go.AddComponent<engine::Animator>();
            animator->SetController(Controller());
            // The hierarchy is root, PuppetNode, Puppet, Spine. Health, animator and enemy sit on
            // the root, while the rigidbody, collider and hit zone sit on the puppet, so the body
            // can move apart from the root.
            engine::GameObject* node = engine::GameObject::Create("PuppetNode");
            node->GetTransform()->SetParent(go.GetTransform(), false);
            engine::GameObject* puppet = engine::GameObject::Create("Puppet");
            puppet->GetTransform()->SetParent(node->GetTransform(), false);
            auto* body = puppet->AddComponent<engine::Rigidbody>();
            // Kinematic, so physics does not pull the puppet down until something switches this
            // off.
            body->SetIsKinematic(true);
            auto* box = puppet->AddComponent<engine::BoxCollider>();
            box->SetSize({1.0f, 2.0f, 1.0f});
            puppet->AddComponent<engine::MeshRenderer>();
            auto* zone = puppet->AddComponent<zorvik::Shootable>();
            zone->Collider = box;
            // Links the hit zone on the puppet to the health on the root; an impact on the zone
            // reaches the enemy's hit points through this reference.
            zone->Health = health;
            engine::GameObject* bone = engine::GameObject::Create("Spine");
            bone->GetTransform()->SetParent(puppet->GetTransform(), false);
            bone->GetTransform()->SetLocalPosition({0.0f, 1.5f, 0.0f});
            // Added once its parts exist, so every reference below can be set directly.
            auto* enemy = go.AddComponent<zorvik::Enemy>();
            enemy->health = health;
            enemy->Animator = animator;
            enemy->Rigidbody = body;
            enemy->shootables.emplace_back(zone);
            enemy->heroTrackingNode = bone->GetTransform();
            // The clip names start with the template's name, which tells them apart from the
            // controller's placeholders and from other templates' clips. Their lengths also differ
            // from the placeholders' 1 second, and only the idle clip loops.
            enemy->defaultParameters.defaultPosition = engine::AnimationClip::Create(name + "Default", 0.5f);
            enemy->defaultParameters.idleLoopAnimation = engine::AnimationClip::Create(name + "Idle", 1.2f, true);
            enemy->defaultParameters.despawnAniation = engine::AnimationClip::Create(name + "Despawn", 0.6f);
            // Off, so that spawns do not differ by chance between runs.
            enemy->randomiseHat = false;
            go.AddComponent<zorvik::EnemyAnimator>()->enemy = enemy;
            // Runs last, so its values win over the defaults above and it can use the wired
            // references, for example to parent an object to heroTrackingNode.
            configure(*enemy);
        });
        // This is the stored template's component, not a spawned enemy; pass it to Request.
        return root->GetComponent<zorvik::Enemy>();
    }
    static zorvik::Enemy* Template(const std::string& name = "Henchman") {
        return Template(name, [](zorvik::Enemy&) {});
    }

    // A request for the template placed on parent (the world origin when none).
    static zorvik::EnemySpawnParameters Request(zorvik::Enemy* enemyTemplate, engine::Transform* parent = nullptr) {
        zorvik::EnemySpawnParameters request;
        // Both template fields name the same enemy and have to be changed together.
        request.enemyTemplate = enemyTemplate;
        request.SpawnTemplate = enemyTemplate;
        request.parentTransform = parent;
        request.parentOffsetRotation = engine::Quaternion::Identity();
        return request;
    }

    engine::Camera* camera = nullptr;
    zorvik::Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
};

}  // namespace enemy_rig
