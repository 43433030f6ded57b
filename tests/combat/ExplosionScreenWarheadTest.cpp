// The screen-clearing blast: what counts as on screen, the hit that is at least the target's hit
// points, the force falloff, the targets it never hits, the immune targets' ellipsoid and the
// hero's excitement at a combo-prop kill.
#include "combat/ExplosionScreenWarhead.h"

#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Health.h"
#include "combat/Shootable.h"
#include "core/runtime/LayerManager.h"
#include "core/util/CameraExtensions.h"
#include "core/save/Constants.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Transform.h"
#include "hero/HeroCamera.h"
#include "support/EnemyShotRig.h"

namespace {

using engine::Vector3;
using zorvik::ImpactResult;
using zorvik::Shootable;

// Sets off a blast in front of the hero's aim camera and checks which targets it hits and how
// hard. SetUp() builds the world and takes the camera from it, OnView() turns viewport positions
// into world points, and MakeTarget() puts a target there that records the impacts it hears.
// Explode() always sends the same weak shot, 10 damage against targets of mostly 100 points, so a
// kill shows that the warhead raised the damage. The results are read from the heard list, the
// health or the hero's animator.
class ExplosionScreenWarheadTest : public testing_support::EngineTest {
protected:
    struct Target {
        Shootable* shootable = nullptr;
        zorvik::Health* health = nullptr;
        std::vector<ImpactResult> heard;
    };

    void SetUp() override {
        EngineTest::SetUp();
        world = testing_support::BuildEnemyShotWorld(-30.0f);
        // The camera comes from the world built just above, so this order must stay.
        camera = zorvik::HeroCamera::Instance()->aimCamera.Get();
        warhead = engine::GameObject::Create("Blast")->AddComponent<zorvik::ExplosionScreenWarhead>();
    }

    // A 100-point box on its own kinematic body, its aim point at `at`.
    Target& MakeTarget(const Vector3& at, float hitPoints = 100.0f, const char* layer = zorvik::Constants::Layers::Enemy,
                       engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Target");
        object->SetActive(false);
        object->SetLayer(engine::Layers::NameToLayer(layer));
        if (parent) object->GetTransform()->SetParent(parent, false);
        // Sets the world position after parenting, so the target lands at the requested point
        // wherever its parent is.
        object->GetTransform()->SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({0.5f, 0.5f, 0.5f});
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        // The handler below and the tests keep references to this entry while more targets are
        // added.
        Target& target = targets.emplace_back();
        target.health = object->AddComponent<zorvik::Health>();
        target.health->maxHealth = hitPoints;
        target.shootable = object->AddComponent<Shootable>();
        target.shootable->Collider = box;
        target.shootable->Rigidbody = body;
        target.shootable->Health = target.health;
        object->SetActive(true);
        // Added to the target's own event, so the list holds what the Shootable reports after its
        // own handling, including the kill.
        target.shootable->onImpact.Add(nullptr, [&target](const ImpactResult& r) { target.heard.push_back(r); });
        return target;
    }

    // A point `depth` in front of the aim camera at a viewport position.
    Vector3 OnView(float x, float y, float depth) const { return camera->ViewportToWorldPoint({x, y, depth}); }

    // A blast of damage 10 and force 50 at `at`, shot along +z.
    void Explode(const Vector3& at) {
        zorvik::WeaponProjectileInfo shot;
        shot.Initialise();
        // The ray starts one unit behind the blast and passes through it, which gives the shot a
        // direction.
        shot.shotRay = engine::Ray(at - Vector3(0, 0, 1), {0, 0, 1});
        shot.damage = 10.0f;
        shot.impactForce = 50.0f;
        shot.impactType = zorvik::ImpactType::Explosion;
        warhead->Detonate(shot, at, engine::Quaternion::Identity());
    }

    testing_support::EnemyShotWorld world;
    engine::Camera* camera = nullptr;
    zorvik::ExplosionScreenWarhead* warhead = nullptr;
    // A deque, because its emplace_back leaves references to existing elements valid. A vector
    // could move them as it grows.
    std::deque<Target> targets;
};

TEST_F(ExplosionScreenWarheadTest, AFarTargetOnScreenTakesAtLeastItsHitPointsWithTheForceFloor) {
    const Vector3 at = OnView(0.5f, 0.5f, 10.0f);
    // 50 deep against a blast at depth 10, so some 40 units away, where the force has fallen to
    // its lowest share.
    Target& far = MakeTarget(OnView(0.4f, 0.5f, 50.0f));
    Explode(at);
    ASSERT_EQ(far.heard.size(), 1u);
    EXPECT_GE(far.heard[0].damage, 100.0f);
    EXPECT_TRUE(far.heard[0].wasKilled);
    // The floor is a fifth of the shot's force: 0.2 * 50 = 10.
    EXPECT_FLOAT_EQ(far.heard[0].impactInfo.force, 0.2f * 50.0f);
    EXPECT_EQ(far.heard[0].impactInfo.type, zorvik::ImpactType::Explosion);
}

TEST_F(ExplosionScreenWarheadTest, AnAimPointATenthOfTheViewPastAnEdgeStillCounts) {
    // The view runs from 0 to 1, so 1.05 is 0.05 past the right edge and within the margin of 0.1,
    // while 1.15 is 0.15 past it and out.
    Target& justOff = MakeTarget(OnView(1.05f, 0.5f, 20.0f));
    Target& wellOff = MakeTarget(OnView(1.15f, 0.5f, 20.0f));
    // At y = -0.12 the point is 0.12 below the bottom edge, just over the margin, though still 20
    // in front of the camera.
    Target& behind = MakeTarget(OnView(0.5f, -0.12f, 20.0f));
    Explode(OnView(0.5f, 0.5f, 10.0f));
    EXPECT_EQ(justOff.heard.size(), 1u);
    EXPECT_TRUE(wellOff.heard.empty());
    EXPECT_TRUE(behind.heard.empty());
}

TEST_F(ExplosionScreenWarheadTest, TheHeroDisabledTargetsAndTheDisabledLayerAreNeverHit) {
    // A hit collider under the hero's object, besides his own shootable.
    Target& heroPart = MakeTarget(world.hero->GetTransform()->GetPosition(), 100.0f, zorvik::Constants::Layers::Hero,
                                  world.hero->GetTransform());
    Target& disabled = MakeTarget(OnView(0.4f, 0.5f, 20.0f));
    disabled.shootable->SetEnabled(false);
    Target& hidden = MakeTarget(OnView(0.6f, 0.5f, 20.0f), 100.0f, zorvik::Constants::Layers::Disabled);
    int heroHits = 0;
    // The hero's own shootable was made by the world builder and has no heard list, so its impacts
    // are counted here.
    world.heroShootable->onImpact.Add(nullptr, [&heroHits](const ImpactResult&) { ++heroHits; });
    // Makes sure that the hero is within the margin. Otherwise the zero hits below could simply
    // mean that he was off screen.
    ASSERT_LT(zorvik::CameraExtensions::OutsideViewportFactor(camera, world.hero->GetTransform()->GetPosition()), 0.1f);

    Explode(OnView(0.5f, 0.5f, 10.0f));
    EXPECT_EQ(heroHits, 0);
    EXPECT_TRUE(heroPart.heard.empty());
    EXPECT_TRUE(disabled.heard.empty());
    EXPECT_TRUE(hidden.heard.empty());
}

TEST_F(ExplosionScreenWarheadTest, AnImmuneTargetIsHitOnlyInsideTheExplosionEllipsoid) {
    const Vector3 at = OnView(0.5f, 0.5f, 10.0f);
    Target& outside = MakeTarget(at + Vector3(0, 0, 12));
    Target& inside = MakeTarget(at + Vector3(3, 0, 0));
    Target& scaled = MakeTarget(at + Vector3(0, 0, 15));
    // The flag is set after activation, so the warhead has to read it at the time of the blast.
    for (Target* t : {&outside, &inside, &scaled}) t->shootable->immuneToScreenExplosions = true;
    // Doubling the reach makes 15 units count as 7.5 would for an ordinary target, so this one is
    // hit while the nearer one at 12 is not.
    scaled.shootable->explosionRadusScalar = 2.0f;
    Explode(at);
    EXPECT_TRUE(outside.heard.empty());
    ASSERT_EQ(inside.heard.size(), 1u);
    EXPECT_GE(inside.heard[0].damage, 100.0f) << "its damage is raised like any other's";
    EXPECT_EQ(scaled.heard.size(), 1u);
}

TEST_F(ExplosionScreenWarheadTest, AHalfDamageTargetTakesHalfItsHitPointsAndSurvives) {
    Target& armoured = MakeTarget(OnView(0.5f, 0.5f, 20.0f));
    armoured.shootable->damageMultiplier = 0.5f;
    Explode(OnView(0.5f, 0.5f, 10.0f));
    // The hit is raised to the 100 hit points first and the multiplier then halves it: 100 - 100 *
    // 0.5 = 50. The raise does not make up for the multiplier.
    EXPECT_FLOAT_EQ(armoured.health->CurrentHealth(), 50.0f);
}

TEST_F(ExplosionScreenWarheadTest, KillingAComboPropExcitesTheHeroOnceAfterAPause) {
    auto* controller = engine::AnimatorController::Create("HeroController");
    controller->AddParameter("NewWeapon", engine::AnimatorControllerParameterType::Trigger);
    // Idle has no transition that could use up the trigger, so once set it stays set and GetBool()
    // can still see it later.
    controller->AddState("Idle");
    auto* animator = world.hero->GetGameObject()->AddComponent<engine::Animator>();
    animator->SetController(controller);
    world.hero->animator = animator;
    RunFrame();

    MakeTarget(OnView(0.4f, 0.5f, 20.0f));
    Explode(OnView(0.5f, 0.5f, 10.0f));
    // Longer than the pause measured below, so a trigger that was merely late would show up here.
    RunSeconds(0.5);
    EXPECT_FALSE(animator->GetBool("NewWeapon")) << "enemies alone do not excite him";

    // The layer is what sets this target apart from the enemies. It dies in the same blast as the
    // enemy made next.
    MakeTarget(OnView(0.3f, 0.5f, 20.0f), 10.0f, zorvik::Constants::Layers::Props);
    MakeTarget(OnView(0.6f, 0.5f, 20.0f));
    Explode(OnView(0.5f, 0.5f, 10.0f));
    // Checked at 0.25 s and again at 0.35 s, so the pause has to end between the two.
    RunSeconds(0.25);
    EXPECT_FALSE(animator->GetBool("NewWeapon"));
    RunSeconds(0.1);
    EXPECT_TRUE(animator->GetBool("NewWeapon"));
}

}  // namespace
