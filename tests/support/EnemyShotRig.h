#pragma once

#include <string>

#include "combat/Shootable.h"
#include "combat/TargetingInfo.h"
#include "combat/Warhead.h"
#include "combat/WeaponProjectileInfo.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "support/EngineTest.h"
#include "support/HeroDressing.h"

namespace testing_support {

// The world enemy shots fly in: the layer manager, a pool, the hero camera rig whose aim camera
// stands at (5, 2, cameraZ) looking at the origin, and a standing hero at (10, 1, 0) in kevlar and
// helmet, whose body meets shots only through their own hit tests.
struct EnemyShotWorld {
    zorvik::Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    zorvik::Shootable* heroShootable = nullptr;
};

inline EnemyShotWorld BuildEnemyShotWorld(const float cameraZ) {
    engine::Instantiate(engine::Templates::Get("LayerManager"));
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* rig = engine::GameObject::Create("HeroCamera");
    rig->SetActive(false);
    engine::GameObject* cameraObject = engine::GameObject::Create("AimCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({5.0f, 2.0f, cameraZ});
    rig->AddComponent<zorvik::HeroCamera>()->aimCamera = cameraObject->AddComponent<engine::Camera>();
    rig->SetActive(true);

    EnemyShotWorld world;
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    heroObject->SetActive(false);
    heroObject->SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::Hero));
    heroObject->GetTransform()->SetPosition({10.0f, 1.0f, 0.0f});
    auto* body = heroObject->AddComponent<engine::BoxCollider>();
    body->SetSize({1.0f, 2.0f, 1.0f});
    body->SetIsTrigger(true);
    world.armour = heroObject->AddComponent<zorvik::HeroArmourController>();
    world.heroShootable = heroObject->AddComponent<zorvik::Shootable>();
    world.hero = heroObject->AddComponent<zorvik::Hero>();
    world.hero->ArmourController = world.armour;
    world.hero->Shootable = world.heroShootable;
    world.armour->shootable = world.heroShootable;
    // He stands where the shots are aimed; the tests move him themselves.
    world.hero->HeroSpeedState(zorvik::HeroSpeedState::Stopped);
    world.hero->IsKinematic(true);
    heroObject->SetActive(true);
    DressInKevlarAndHelmet(*world.hero, *world.armour);
    world.hero->IsOnScreen = true;
    return world;
}

// The shot world seen from 30 units back, with a shared warhead that counts its detonations.
class EnemyShotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const EnemyShotWorld world = BuildEnemyShotWorld(-30.0f);
        hero = world.hero;
        armour = world.armour;
        heroShootable = world.heroShootable;
        hero->onDangerBulletInProximity.Add(nullptr, [this](zorvik::Projectile*, bool willImpact) {
            ++proximity;
            lastWillImpact = willImpact;
        });

        warhead = engine::GameObject::Create("Warhead")->AddComponent<zorvik::Warhead>();
        warhead->onDetonate.Add(nullptr, [this](const zorvik::WeaponProjectileInfo&, const engine::Vector3&,
                                                const engine::Quaternion&) { ++detonations; });
    }

    // A record aimed at where the hero stands now, riding on him.
    zorvik::WeaponProjectileInfo Record(engine::Transform* muzzle, bool withWarhead = true) const {
        zorvik::WeaponProjectileInfo record;
        record.Initialise();
        record.muzzel = muzzle;
        if (withWarhead) record.warhead = warhead;
        record.targetingInfo = zorvik::TargetingInfo(hero->EnemyAimPosition(), heroShootable, false);
        return record;
    }

    zorvik::Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    zorvik::Shootable* heroShootable = nullptr;
    zorvik::Warhead* warhead = nullptr;
    int proximity = 0;
    bool lastWillImpact = false;
    int detonations = 0;
};

}  // namespace testing_support
