// Hits on a target: multipliers and the head bonus, the friendly rule, kills, the combo, physics,
// and the target registries.
#include "combat/Shootable.h"

#include <deque>
#include <functional>
#include <vector>

#include "combat/Health.h"
#include "combat/ImpactInfo.h"
#include "combat/ShootableImpactEffects.h"
#include "audiofx/EffectDefinition.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/util/ProxyLayerMask.h"
#include "enemies/Enemy.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "missions/ComboCounter.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using zorvik::Health;
using zorvik::ImpactInfo;
using zorvik::ImpactResult;
using zorvik::ImpactType;
using zorvik::Shootable;
using zorvik::VictomType;

// Used for the bit in the combo mask and for the layer of the props; the two must agree or no
// target here is chainable.
constexpr int kPropLayer = 19;

// The tests call Impact directly with a hit made by hand, so damage rules can be checked without
// flying a projectile. Make supplies the targets and Hit the shots.
class ShootableTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Log::Clear();  // read only this test's entries
    }

    // What a test keeps for each target. health is null when the target was made with 0 hit
    // points. heard holds the results raised through onImpact, which can be fewer than the calls
    // to Impact, since a refused hit raises nothing.
    struct Target {
        Shootable* shootable = nullptr;
        Health* health = nullptr;
        std::vector<ImpactResult> heard;
    };

    // A box target with `hitPoints` (none for 0), its references set as a scene would set them.
    Target& Make(float hitPoints, const std::function<void(Shootable&)>& setUp = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Target");
        // Kept inactive while the references are set, so that the Shootable wakes with them in
        // place. Waking without them makes it search and log errors, as the test for missing
        // references shows.
        object->SetActive(false);
        Target& target = targets.emplace_back();
        target.shootable = object->AddComponent<Shootable>();
        target.shootable->Collider = object->AddComponent<engine::BoxCollider>();
        if (hitPoints > 0.0f) {
            target.health = object->AddComponent<Health>();
            target.health->maxHealth = hitPoints;
            target.shootable->Health = target.health;
        }
        // Runs after the collider and health are set, so it can change them, and before
        // activation, so that settings such as isFriendly or isTarget already count when the
        // target wakes.
        if (setUp) setUp(*target.shootable);
        object->SetActive(true);
        target.shootable->onImpact.Add(nullptr, [&target](const ImpactResult& r) { target.heard.push_back(r); });
        return target;
    }

    // Starts from the default hit and sets the two damage values. Tests that need a force, a
    // direction or hurtsFriendly write them on the returned copy.
    static ImpactInfo Hit(float damage, float headshotBonus = 0.0f) {
        ImpactInfo hit = ImpactInfo::GetDefault();
        hit.weaponProjectileInfo.damage = damage;
        hit.weaponProjectileInfo.headshotDamageBonus = headshotBonus;
        return hit;
    }

    // The counter is shared and keeps its total between hits, so a test that compares it has to
    // reset it first.
    static float ComboDamage() { return zorvik::StatCounter::GetStatCounter(zorvik::StatID::ComboDamage)->FloatValue(); }

    // Props on their layer feed the combo.
    static void MakePropsChainable() {
        engine::GameObject* holder = engine::GameObject::Create("ComboProps");
        auto* mask = holder->AddComponent<zorvik::ProxyLayerMask>();
        mask->layerMask = 1u << kPropLayer;
        zorvik::LayerManager::comboPropLayerMask = mask;
    }

    // A deque leaves its elements in place when it grows at the end. The references returned by
    // Make, and the one each onImpact handler holds, would dangle after a vector reallocated.
    std::deque<Target> targets;
};

TEST_F(ShootableTest, TheMultiplierIsCappedAtOneAndTheHeadBonusNeedsALiveHead) {
    struct Case {
        const char* name;
        VictomType victom;
        float multiplier;
        bool alive;
        float expected;
    };
    // Shot damage 10, head bonus 2.
    const Case cases[] = {
        {"live head", VictomType::EnemyHead, 0.5f, true, 8.0f},
        {"dead head", VictomType::EnemyHead, 0.5f, false, 5.0f},
        {"body", VictomType::Enemy, 0.5f, true, 5.0f},
        {"multiplier above 1", VictomType::Generic, 3.0f, true, 10.0f},
        {"multiplier 0", VictomType::Generic, 0.0f, true, 0.0f},
    };
    // Half of 10 gives the 5 for the body and the dead head, a multiplier of 3 is cut to 1 and
    // gives 10, and 0 gives 0. The two head rows differ only in whether the target lives, so the
    // gap between 8 and 5 hangs on that alone.
    for (const Case& c : cases) {
        Target& target = Make(100.0f, [&](Shootable& s) {
            s.victomType = c.victom;
            s.damageMultiplier = c.multiplier;
        });
        // With 100 hit points no single hit of this test kills, so a target is dead only if this
        // line made it so.
        if (!c.alive) target.health->ForceKill();
        const ImpactResult result = target.shootable->Impact(Hit(10.0f, 2.0f));
        EXPECT_EQ(result.damage, c.expected) << c.name;
        EXPECT_EQ(result.victomType, c.victom) << c.name;
        // A hit that does no damage, or lands on a dead target, still counts as a hit; validity
        // says whether the target accepted it.
        EXPECT_TRUE(result.IsValid()) << c.name;
    }
}

TEST_F(ShootableTest, AFriendlyTargetIsOnlyHurtByShotsThatHurtFriends) {
    Target& friendly = Make(20.0f, [](Shootable& s) { s.isFriendly = true; });
    EXPECT_FALSE(friendly.shootable->targetType.target);
    const ImpactResult missed = friendly.shootable->Impact(Hit(5.0f));
    // An invalid result means the hit was refused before it had any effect: no event and no loss
    // of health.
    EXPECT_FALSE(missed.IsValid());
    EXPECT_TRUE(friendly.heard.empty());
    EXPECT_EQ(friendly.health->CurrentHealth(), 20.0f);

    ImpactInfo hurting = Hit(5.0f);
    // This flag is the only difference from the refused hit. The damage now lands, 20 - 5 = 15,
    // and heard holds one entry because the first hit added none.
    hurting.weaponProjectileInfo.hurtsFriendly = true;
    EXPECT_TRUE(friendly.shootable->Impact(hurting).IsValid());
    EXPECT_EQ(friendly.health->CurrentHealth(), 15.0f);
    EXPECT_EQ(friendly.heard.size(), 1u);
}

TEST_F(ShootableTest, TheKillingHitIsReportedOnceAndTakesTheTargetOffTheAimList) {
    Target& target = Make(10.0f);
    EXPECT_TRUE(target.shootable->targetType.target);
    EXPECT_TRUE(target.shootable->targetType.priorityTarget);
    // Leaves 10 - 4 = 6, so the next hit of 6 brings the health to exactly 0, and that already
    // counts as dead.
    const ImpactResult first = target.shootable->Impact(Hit(4.0f));
    EXPECT_TRUE(first.isAlive);
    EXPECT_FALSE(first.wasKilled);
    const ImpactResult killing = target.shootable->Impact(Hit(6.0f));
    EXPECT_TRUE(killing.wasKilled);
    EXPECT_FALSE(killing.isAlive);
    // Both aim flags are dropped by the kill itself, with no frame run in between.
    EXPECT_FALSE(target.shootable->targetType.target);
    EXPECT_FALSE(target.shootable->targetType.priorityTarget);
    // Listeners still hear a hit on a dead target, hence three entries, but wasKilled is set for
    // the second hit alone. Code that counts kills by this flag counts one.
    const ImpactResult after = target.shootable->Impact(Hit(6.0f));
    EXPECT_FALSE(after.wasKilled);
    EXPECT_FALSE(after.isAlive);
    EXPECT_EQ(target.heard.size(), 3u);
}

TEST_F(ShootableTest, InvincibleAndHealthlessTargetsStillRaiseTheirImpact) {
    Target& invincible = Make(10.0f);
    // Being invincible stops the damage, not the hit: onImpact is raised while onDamaged stays
    // silent.
    invincible.health->Invincible = true;
    int damaged = 0;
    invincible.health->onDamaged.Add(nullptr, [&] { ++damaged; });
    EXPECT_TRUE(invincible.shootable->Impact(Hit(4.0f)).isAlive);
    EXPECT_EQ(invincible.heard.size(), 1u);
    EXPECT_EQ(damaged, 0);

    // Made with 0 hit points, so it has no Health at all. isAlive is false for such a target
    // although nothing died, so only wasKilled tells a kill.
    Target& bare = Make(0.0f);
    const ImpactResult result = bare.shootable->Impact(Hit(4.0f));
    EXPECT_TRUE(result.IsValid());
    EXPECT_FALSE(result.wasKilled);
    EXPECT_FALSE(result.isAlive);
    EXPECT_EQ(bare.heard.size(), 1u);
}

TEST_F(ShootableTest, OnlyDamagingHitsOnChainableTargetsFeedTheCombo) {
    MakePropsChainable();
    struct Case {
        const char* name;
        bool onPropLayer;
        bool killFirst;
        bool chainWhenDead;
        bool invincible;
        float expectedCombo;
    };
    const Case cases[] = {
        {"live prop", true, false, true, false, 4.0f},
        {"not a prop", false, false, true, false, 0.0f},
        {"dead prop that chains", true, true, true, false, 4.0f},
        {"dead prop that does not chain", true, true, false, false, 0.0f},
        {"invincible prop", true, false, true, true, 0.0f},
    };
    for (const Case& c : cases) {
        // Sets the total instead of adding to it: the first row leaves 4, and the second expects
        // 0.
        zorvik::StatCounter::GetStatCounter(zorvik::StatID::ComboDamage)->ChangeValue(0.0f);
        Target& target = Make(10.0f, [&](Shootable& s) {
            s.chainWhenDead = c.chainWhenDead;
            if (c.onPropLayer) s.GetGameObject()->SetLayer(kPropLayer);
        });
        target.health->Invincible = c.invincible;
        if (c.killFirst) target.health->ForceKill();
        // Chainable follows the layer alone and is true for the dead and the invincible props too.
        // What keeps their hits out of the combo is decided apart from it, so a true answer does
        // not promise that a hit will count.
        EXPECT_EQ(target.shootable->Chainable(), c.onPropLayer) << c.name;
        target.shootable->Impact(Hit(4.0f));
        EXPECT_EQ(ComboDamage(), c.expectedCombo) << c.name;
    }
    // The last row fed nothing, so the combo is still running from earlier rows, and resetting the
    // damage total did not end it.
    EXPECT_TRUE(zorvik::ComboCounter::IsComboActive());
}

TEST_F(ShootableTest, AReleasedBodyGetsThePushAndKeepsTheMotionItHad) {
    Target& target = Make(10.0f, [](Shootable& s) {
        auto* body = s.GetGameObject()->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        // Without gravity, the velocity read after the release holds only the earlier motion and
        // the push.
        body->SetUseGravity(false);
        s.Rigidbody = body;
        s.standardPhysics = true;
        s.setNotIsKinematicOnImpact = true;
    });
    // A kinematic body moving at 3 along +x, as the target's samples estimate it.
    engine::Transform* transform = target.shootable->GetTransform();
    transform->SetPosition(transform->GetPosition() + Vector3(0.05f, 0, 0));
    // The argument scales the distance moved since the last sample to a speed: 0.05 * 60 = 3.
    target.shootable->UpdateVelocity(60.0f);
    ASSERT_EQ(target.shootable->Velocity(), Vector3(3, 0, 0));

    ImpactInfo hit = Hit(1.0f);
    hit.direction = {0, 0, 1};
    hit.force = 2.0f;
    // Pushing at the body's own position keeps the push from being off-centre.
    hit.point = transform->GetPosition();
    const ImpactResult result = target.shootable->Impact(hit);
    EXPECT_EQ(result.force, 2.0f);
    engine::Rigidbody* body = target.shootable->Rigidbody;
    EXPECT_FALSE(body->IsKinematic());
    const Vector3 velocity = body->GetVelocity();
    // A kinematic body is moved by its transform, so the 3 along x has to be carried over from the
    // target's estimate when the body is released. The push adds its force of 2 along z without
    // replacing that motion.
    EXPECT_NEAR(velocity.x, 3.0f, 1e-3f);
    EXPECT_NEAR(velocity.z, 2.0f, 1e-3f);
}

TEST_F(ShootableTest, AKillDetachesTheBodyWhenAsked) {
    engine::GameObject* parent = engine::GameObject::Create("Puppet");
    Target& target = Make(1.0f, [&](Shootable& s) {
        s.GetTransform()->SetParent(parent->GetTransform());
        auto* body = s.GetGameObject()->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        s.Rigidbody = body;
        // Two separate settings: this one clears the parent on a kill, the next lets physics take
        // over the body. Both must wait for the kill.
        s.detachOnDeath = true;
        s.setNotIsKinematicOnDeath = true;
    });
    // Takes 0.5 of 1 hit point, so the target survives and has to stay attached and kinematic. The
    // second half brings it to 0.
    target.shootable->Impact(Hit(0.5f));
    EXPECT_EQ(target.shootable->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_TRUE(target.shootable->Rigidbody->IsKinematic());
    target.shootable->Impact(Hit(0.5f));
    EXPECT_EQ(target.shootable->GetTransform()->GetParent(), nullptr);
    EXPECT_FALSE(target.shootable->Rigidbody->IsKinematic());
}

TEST_F(ShootableTest, MissingReferencesAreLookedUpAndLoggedWhenFound) {
    engine::GameObject* object = engine::GameObject::Create("Crate");
    // Inactive until the box and the health are in place, so the search made on waking can find
    // them. Unlike in Make, the references themselves stay unset.
    object->SetActive(false);
    auto* box = object->AddComponent<engine::BoxCollider>();
    auto* health = object->AddComponent<Health>();
    auto* shootable = object->AddComponent<Shootable>();
    object->SetActive(true);
    EXPECT_EQ(shootable->Collider.Get(), box);
    EXPECT_EQ(shootable->Health.Get(), health);
    // Finding a reference is what gets logged as an error, although the target then works with it.
    // Each message gives the object's name and the type that was looked up.
    EXPECT_TRUE(Logged("Crate Shootable GetComponentInParent Health", engine::LogLevel::Error));
    EXPECT_TRUE(Logged("Crate Shootable GetComponentInParent Collider", engine::LogLevel::Error));
    EXPECT_FALSE(Logged("Rigidbody")) << "a body is looked up only when something needs it";

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // Drops the two errors from the crate, so the count below covers the bare target alone.
    engine::Log::Clear();
    // Added to an active object, so the search runs at once, and there is neither a collider nor a
    // health to find.
    bare->AddComponent<Shootable>();
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u) << "nothing found, nothing logged";
}

TEST_F(ShootableTest, RegistriesSkipDestroyedTargetsAndRegisterAgainAfterAClear) {
    Target& moving = Make(5.0f, [](Shootable& s) { s.movingTarget = true; });
    Target& still = Make(5.0f);
    Target& hidden = Make(5.0f, [](Shootable& s) { s.isTarget = false; });
    // Three targets are made, but isTarget = false keeps one out. The moving target is in both
    // lists, the still one only in this.
    EXPECT_EQ(Shootable::Targets().size(), 2u);
    EXPECT_EQ(Shootable::movingTargets.size(), 1u);
    EXPECT_FALSE(hidden.shootable->targetAdded);

    // Destroying a target leaves its slot in the lists, where it reads as null. Code that walks
    // the lists has to test every entry.
    engine::Object::DestroyImmediate(moving.shootable->GetGameObject());
    EXPECT_EQ(Shootable::Targets()[0].Get(), nullptr) << "a destroyed entry reads as none";
    EXPECT_EQ(Shootable::movingTargets[0].Get(), nullptr);
    // Has no expectation of its own: the update must get past the destroyed entry, the only one in
    // its list.
    Shootable::UpdateMovingTargets();

    Shootable::ClearAllTargets();
    EXPECT_TRUE(Shootable::Targets().empty());
    // Clearing has to reset this flag along with the list. A target that still believed it was
    // listed would not add itself again.
    EXPECT_FALSE(still.shootable->targetAdded);
    // Clearing does not list anyone again; a target that stays enabled returns to the list only
    // after being switched off and on.
    still.shootable->SetEnabled(false);
    still.shootable->SetEnabled(true);
    ASSERT_EQ(Shootable::Targets().size(), 1u);
    EXPECT_EQ(Shootable::Targets()[0].Get(), still.shootable);
}

// A shot kept active in its pool between uses (a danger bullet, a missile) is listed again when it is
// next handed out, also in a later level: otherwise the screen-wide blast and the soak never see it.
TEST_F(ShootableTest, ASpeedPooledShotIsATargetAgainWhenReusedAfterTheListsWereCleared) {
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* shot = engine::Templates::Build("Shot", [](engine::GameObject& root) {
        root.AddComponent<Shootable>()->Collider = root.AddComponent<engine::BoxCollider>();
    });
    engine::GameObject* first = zorvik::ObjectPoolManager::InstantiatePooled(shot, Vector3(), engine::Quaternion::Identity());
    ASSERT_NE(first, nullptr);
    zorvik::ObjectPoolManager::SpeedPool(first);
    // Matters for the test: had the pool switched the object off, switching it on again could have
    // listed it, and the reuse of an active shot would go unchecked.
    ASSERT_TRUE(first->ActiveSelf()) << "parked active";
    Shootable::ClearAllTargets();  // as the next scene load does
    engine::GameObject* again = zorvik::ObjectPoolManager::InstantiatePooled(shot, Vector3(), engine::Quaternion::Identity());
    ASSERT_EQ(again, first) << "the parked shot is reused";
    // Exactly one: the reused shot is neither missing nor listed twice, and the template's own
    // Shootable is not in the list.
    ASSERT_EQ(Shootable::Targets().size(), 1u);
    EXPECT_EQ(Shootable::Targets()[0].Get(), again->GetComponent<Shootable>());
}

TEST_F(ShootableTest, ACollisionEffectMessageHurtsNothing) {
    Target& target = Make(10.0f);
    // The message carries a full hit of 4, which would leave 6 of 10 if it were treated as an
    // impact. It must also not be logged as an error.
    target.shootable->GetGameObject()->SendMessage("TriggerFXCollision", engine::Value::Of(Hit(4.0f)));
    EXPECT_EQ(target.health->CurrentHealth(), 10.0f);
    EXPECT_TRUE(target.heard.empty());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShootableTest, TargetingIndicesCountFromOne) {
    // Expects the very first number, so the shared counter has to start afresh for this test.
    EXPECT_EQ(Shootable::NewTargetingIndex(), 1);
    Target& target = Make(1.0f);
    // The target draws its number while being made, and a later request draws the next one instead
    // of repeating 2.
    EXPECT_EQ(target.shootable->TargetingIndex, 2);
    target.shootable->GenerateTargetingIndex();
    EXPECT_EQ(target.shootable->TargetingIndex, 3);
}

TEST_F(ShootableTest, AnEnemyOwnsItsShootablesAndPassesTheirHitsOn) {
    engine::GameObject* object = engine::GameObject::Create("Henchman");
    object->SetActive(false);
    engine::GameObject* head = engine::GameObject::Create("Head");
    head->GetTransform()->SetParent(object->GetTransform());
    // Added to the child before the Enemy exists, and the test never sets its enemy field. The
    // link has to be made when the whole object is activated.
    auto* shootable = head->AddComponent<Shootable>();
    auto* enemy = object->AddComponent<zorvik::Enemy>();
    object->SetActive(true);
    EXPECT_EQ(shootable->enemy.Get(), enemy);
    int heard = 0;
    enemy->onImpact.Add(nullptr, [&](const ImpactResult&) { ++heard; });
    // The hit goes to the head, yet the subscriber sits on the enemy, so one impact has to be
    // passed up exactly once.
    shootable->Impact(Hit(1.0f));
    EXPECT_EQ(heard, 1);
}

TEST_F(ShootableTest, ImpactEffectsArePickedByKindAndFlameShowsNothing) {
    engine::GameObject* object = engine::GameObject::Create("Effects");
    auto* effects = object->AddComponent<zorvik::ShootableImpactEffects>();
    engine::GameObject* generic = engine::GameObject::Create("Generic");
    engine::GameObject* bullet = engine::GameObject::Create("Bullet");
    // Plasma is given a definition and the bullet a template. The two kinds live in separate
    // fields, and a pick must fill one and leave the other null.
    auto* plasma = engine::GameObject::Create("Plasma")->AddComponent<zorvik::EffectDefinition>();
    effects->genericImpactEffect = generic;
    effects->bulletImpactEffect = bullet;
    effects->plasmaImpact = plasma;
    struct Case {
        ImpactType type;
        engine::GameObject* effectTemplate;
        zorvik::EffectDefinition* definition;
    };
    // An explosion has no effect of its own here and falls back to the generic one, and so does
    // the value made by the cast. Flame gets neither, so the fallback must not catch it.
    const Case cases[] = {
        {ImpactType::Bullet, bullet, nullptr},
        {ImpactType::Plasma, nullptr, plasma},
        {ImpactType::Explosion, generic, nullptr},
        {ImpactType::Flame, nullptr, nullptr},
        {static_cast<ImpactType>(42), generic, nullptr},
    };
    for (const Case& c : cases) {
        const auto pick = effects->PickImpactEffect(c.type);
        EXPECT_EQ(pick.effectTemplate, c.effectTemplate) << static_cast<int>(c.type);
        EXPECT_EQ(pick.definition, c.definition) << static_cast<int>(c.type);
    }
    auto* genericDefinition = engine::GameObject::Create("GenericDefinition")->AddComponent<zorvik::EffectDefinition>();
    effects->genericImpact = genericDefinition;
    // Lightning has no effect of its own set, so it takes the generic path, where a template and a
    // definition are now both present.
    const auto pick = effects->PickImpactEffect(ImpactType::Lightning);
    EXPECT_EQ(pick.definition, genericDefinition) << "a generic definition wins over the generic template";
    EXPECT_EQ(pick.effectTemplate, nullptr);
}

}  // namespace
