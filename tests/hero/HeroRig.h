/*
 * Builds a complete hero in code, so tests need no game template and decide for themselves which
 * animation states exist. State() fills the animator controller, Make() assembles the objects
 * around it, and RecordOf() and Playing() look at the result through the hero's own animator.
 * States belong before Make(), and the last two need a hero that has been made. Calling Make()
 * again points the fields at the new hero.
 */
#pragma once

#include <string>

#include "combat/Shootable.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroAnimator.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroMovementStateParameters.h"

namespace hero_test {

using zorvik::HeroAnimationHelper;
using zorvik::HeroAnimationProperty;
using zorvik::HeroAnimationStates;

// A small hero: an armour controller, a character controller, a hit zone with its Shootable and a
// model child whose animator runs `controller`. Tests add states (with records) before Make(); the
// controller is made on first use, once the test's engine is up.
struct HeroRig {
    void EnsureController() {
        // Also lets a rig use a controller assigned from another rig: it is then left as it is,
        // with the states it already has.
        if (controller) return;
        controller = engine::AnimatorController::Create("TestHero");
        // The order fixes the layer numbers used below and by the tests: 0 is Default, 1 is Weapon
        // and 2 is AimMixer. The upper two start with no weight.
        controller->AddLayer("Default");
        controller->AddLayer("Weapon", 0.0f);
        controller->AddLayer("AimMixer", 0.0f);
        for (int p = 0; p < static_cast<int>(HeroAnimationProperty::Count); ++p) {
            const auto property = static_cast<HeroAnimationProperty>(p);
            // The kind follows from the property's place in the enum, so moving a property can
            // change its kind. Float is the default and later checks override earlier ones, which
            // lets the two Int properties win even from inside a range.
            auto kind = engine::AnimatorControllerParameterType::Float;
            if (property >= HeroAnimationProperty::Shooting && property <= HeroAnimationProperty::BelowLastGroundedHeight)
                kind = engine::AnimatorControllerParameterType::Bool;
            if (property >= HeroAnimationProperty::Jump && property <= HeroAnimationProperty::MotorcycleDismount)
                kind = engine::AnimatorControllerParameterType::Trigger;
            if (property == HeroAnimationProperty::GrenadeState || property == HeroAnimationProperty::PodiumMenuState)
                kind = engine::AnimatorControllerParameterType::Int;
            controller->AddParameter(HeroAnimationHelper::Name(property), kind);
        }
        controller->AddState(1, "WeaponIdle");
        controller->AddState(2, "AimPose");
    }

    // A Default-layer state of the given length; its record unless `record` is false.
    zorvik::HeroMovementStateParameters* State(HeroAnimationStates state, float length = 1.0f, bool record = true) {
        EnsureController();
        engine::AnimatorState* added = controller->AddState(
            0, HeroAnimationHelper::Name(state), engine::AnimationClip::Create(HeroAnimationHelper::Name(state), length, true));
        // A state without a record still plays, which lets tests see what entering it leaves
        // untouched.
        if (!record) return nullptr;
        auto* parameters = added->AddStateMachineBehaviour<zorvik::HeroMovementStateParameters>();
        parameters->triggerState = state;
        return parameters;
    }

    zorvik::Hero* Make(const std::string& name = "Hero") {
        EnsureController();
        object = engine::GameObject::Create(name);
        // Held inactive while it is put together, so that the components wake on activation with
        // the model, hit zone and animator in place.
        object->SetActive(false);
        armour = object->AddComponent<zorvik::HeroArmourController>();
        characterController = object->AddComponent<engine::CharacterController>();
        characterController->SetCenter({0.0f, 1.0f, 0.0f});
        engine::GameObject* zone = engine::GameObject::Create("HitZone");
        zone->GetTransform()->SetParent(object->GetTransform(), false);
        auto* capsule = zone->AddComponent<engine::CapsuleCollider>();
        capsule->SetIsTrigger(true);
        shootable = zone->AddComponent<zorvik::Shootable>();
        shootable->Collider = capsule;
        model = engine::GameObject::Create("Model");
        model->GetTransform()->SetParent(object->GetTransform(), false);
        animator = model->AddComponent<engine::Animator>();
        animator->SetController(controller);
        model->AddComponent<zorvik::HeroAnimator>();
        hero = object->AddComponent<zorvik::Hero>();
        object->SetActive(true);
        return hero;
    }

    // The record this hero's animator runs for a Default-layer state.
    zorvik::HeroMovementStateParameters* RecordOf(HeroAnimationStates state) const {
        // Asks the animator and not the controller, so this is the record the hero really runs and
        // not the one State() returned. Changes made after Make() have to go through it. Null
        // means the state has no such record.
        for (engine::StateMachineBehaviour* b : animator->GetStateBehaviours(0, HeroAnimationHelper::Hash(state)))
            if (auto* record = dynamic_cast<zorvik::HeroMovementStateParameters*>(b)) return record;
        return nullptr;
    }

    bool Playing(HeroAnimationStates state, int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).shortNameHash == HeroAnimationHelper::Hash(state);
    }

    // Plain pointers that the rig never deletes. They are not cleared when a test destroys the
    // object behind them.
    engine::AnimatorController* controller = nullptr;
    engine::GameObject* object = nullptr;
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
    engine::CharacterController* characterController = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    zorvik::Shootable* shootable = nullptr;
    zorvik::Hero* hero = nullptr;
};

}  // namespace hero_test
