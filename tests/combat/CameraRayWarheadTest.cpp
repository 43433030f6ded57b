// The base warhead and the hitscan warhead: pass-through by shot power, one hit per body, the
// immunity, blocking and armour rules, aim assist and the impact effects.
#include "combat/CameraRayWarhead.h"

#include "WarheadFixture.h"
#include "audiofx/AttachedEffect.h"
#include "combat/Warhead.h"
#include "engine/math/Quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using zorvik::CameraRayWarhead;
using zorvik::Shootable;
using zorvik::WeaponProjectileInfo;

// One warhead serves a whole test, so a field that a test sets on it, such as the radius, applies
// to the shots that follow. Hits are read from what each target has heard, and shown effects from
// Impacts().
class CameraRayWarheadTest : public warhead_test::WarheadTest {
protected:
    void SetUp() override {
        WarheadTest::SetUp();
        warhead = engine::GameObject::Create("Warhead")->AddComponent<CameraRayWarhead>();
    }

    // Detonates 1 along +z from the origin, as a bullet arriving there would.
    void Fire(const WeaponProjectileInfo& shot) { warhead->Detonate(shot, {0, 0, 1}, Quaternion::Identity()); }

    CameraRayWarhead* warhead = nullptr;
};

// The base class does nothing on detonation. The effect warhead shows the impact but hurts nobody,
// even when the shot names a target.
TEST_F(CameraRayWarheadTest, ABareWarheadIgnoresDetonationsAndTheFxWarheadOnlyShows) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<zorvik::Warhead>();
    bare->Detonate(Shot(1), {0, 0, 1}, Quaternion::Identity());
    EXPECT_TRUE(Impacts().empty());

    Target& target = MakeTarget({0, 0, 3}, 10.0f);
    auto* fx = engine::GameObject::Create("Fx")->AddComponent<zorvik::FXWarhead>();
    WeaponProjectileInfo shot = Shot(1);
    // Naming the target makes the point: it is known to the shot and stands at the detonation
    // point, yet it hears nothing and keeps its health.
    shot.targetingInfo.targetedShootable = target.shootable;
    fx->Detonate(shot, {0, 0, 3}, Quaternion::Identity());
    ASSERT_EQ(Impacts().size(), 1u);
    EXPECT_EQ(Impacts()[0], Vector3(0, 0, 3));
    EXPECT_TRUE(target.heard.empty());
    EXPECT_EQ(target.health->CurrentHealth(), 10.0f);

    // Without an impact effect nothing is spawned at all.
    shot.warheadImpactEffect = nullptr;
    fx->Detonate(shot, {0, 0, 3}, Quaternion::Identity());
    EXPECT_EQ(Impacts().size(), 1u);
}

// Power is the number of things a shot can enter, and a plain wall uses up one just as an enemy
// does. With power 2, a wall at z = 2 and enemies at 4 and 7, the wall and the nearer enemy take
// both, and the farther one is spared.
TEST_F(CameraRayWarheadTest, ShotPowerDecidesHowManyThingsInARowAreHurt) {
    struct Case {
        const char* name;
        int32_t power;
        bool wall;
        bool nearHurt, farHurt;
    };
    const Case cases[] = {
        {"power 1", 1, false, true, false},
        {"power 2", 2, false, true, true},
        {"wall then enemy, power 1", 1, true, false, false},
        {"wall then two enemies, power 2", 2, true, true, false},
    };
    for (const Case& c : cases) {
        engine::GameObject* wall = c.wall ? Box("Wall", {0, 0, 2}, {2, 2, 0.2f}) : nullptr;
        Target& nearer = MakeTarget({0, 0, 4}, 100.0f);
        Target& farther = MakeTarget({0, 0, 7}, 100.0f);
        Fire(Shot(c.power));
        EXPECT_EQ(!nearer.heard.empty(), c.nearHurt) << c.name;
        EXPECT_EQ(!farther.heard.empty(), c.farHurt) << c.name;
        if (c.farHurt) {
            // The depth counts the things passed before this one, so an enemy behind a single
            // other enemy has depth 1.
            EXPECT_EQ(farther.heard[0].impactInfo.hitDepth, 1) << c.name;
        }
        if (c.nearHurt) {
            // A wall in front counts as a pass, so the nearer enemy is at depth 1 behind it and at
            // depth 0 without it.
            EXPECT_EQ(nearer.heard[0].impactInfo.hitDepth, c.wall ? 1 : 0) << c.name;
        }
        // The bodies are removed at once rather than at the end of a frame, as the next case fires
        // without running one and would still hit them.
        engine::GameObject::DestroyImmediate(nearer.shootable->GetGameObject());
        engine::GameObject::DestroyImmediate(farther.shootable->GetGameObject());
        if (wall) engine::GameObject::DestroyImmediate(wall);
    }
}

TEST_F(CameraRayWarheadTest, PartsOfOneBodyTakeOneImpactThroughTheStrongerPartAndCountOnce) {
    // Both parts hang on one rigid body, and that is what makes them one body to the warhead.
    // Without it, torso and head would use up the power of 2 and the enemy behind would be spared.
    engine::Rigidbody* body = Body({0, 0, 4});
    Target& torso = MakeTarget({0, 0, 4}, 100.0f, [](Shootable& s) { s.damageMultiplier = 0.5f; }, body);
    Target& head = MakeTarget({0, 0, 5.5f}, 100.0f, [](Shootable& s) { s.damageMultiplier = 2.0f; }, body);
    Target& behind = MakeTarget({0, 0, 8}, 100.0f);
    Fire(Shot(2));
    // The torso is met first, but the head's multiplier of 2 beats its 0.5, so the single impact
    // goes to the head.
    EXPECT_TRUE(torso.heard.empty());
    ASSERT_EQ(head.heard.size(), 1u);
    // The stronger part takes the depth reached when it was met; the body counted once, so the
    // enemy behind is only one pass deep.
    EXPECT_EQ(head.heard[0].impactInfo.hitDepth, 1);
    ASSERT_EQ(behind.heard.size(), 1u);
    EXPECT_EQ(behind.heard[0].impactInfo.hitDepth, 1);
    // Every point the ray touched shows the impact.
    EXPECT_EQ(Impacts().size(), 3u);
}

// A hat stops a plain shot but not an armour-piercing one, even at power 1. Immunity spares a body
// only when the shot has already passed through something, so an immune body in front is still
// hurt. A blocker ends the shot whatever power is left, provided it has health.
TEST_F(CameraRayWarheadTest, ImmunityBlockingAndArmourRules) {
    struct Case {
        const char* name;
        int32_t power;
        bool armourPiercing;
        std::function<void(Shootable&)> first, second;
        // This is there for the last two cases, which differ in nothing but the blocker's hit
        // points: 100 stops the shot and 0 lets it through.
        float firstHitPoints;
        bool firstHurt, secondHurt;
    };
    const auto hat = [](Shootable& s) { s.victomType = zorvik::VictomType::Hat; };
    const auto immune = [](Shootable& s) { s.immuneToPowerShots = true; };
    const auto blocks = [](Shootable& s) { s.blocksPowerShots = true; };
    const Case cases[] = {
        {"armour piercing through a hat", 1, true, hat, nullptr, 100.0f, true, true},
        {"plain shot stops on a hat", 1, false, hat, nullptr, 100.0f, true, false},
        {"immune second body is spared", 2, false, nullptr, immune, 100.0f, true, false},
        {"immune first body is hurt", 2, false, immune, nullptr, 100.0f, true, true},
        {"blocker with health stops the shot", 3, false, blocks, nullptr, 100.0f, true, false},
        {"blocker without health does not", 3, false, blocks, nullptr, 0.0f, true, true},
    };
    for (const Case& c : cases) {
        // An empty function in the table leaves the target with its default rules.
        Target& first = MakeTarget({0, 0, 4}, c.firstHitPoints, c.first);
        Target& second = MakeTarget({0, 0, 7}, 100.0f, c.second);
        WeaponProjectileInfo shot = Shot(c.power);
        shot.armourPiercing = c.armourPiercing;
        Fire(shot);
        EXPECT_EQ(!first.heard.empty(), c.firstHurt) << c.name;
        EXPECT_EQ(!second.heard.empty(), c.secondHurt) << c.name;
        engine::GameObject::DestroyImmediate(first.shootable->GetGameObject());
        engine::GameObject::DestroyImmediate(second.shootable->GetGameObject());
    }
}

TEST_F(CameraRayWarheadTest, AnImmuneBodyBehindStillShowsItsImpact) {
    MakeTarget({0, 0, 4}, 100.0f);
    MakeTarget({0, 0, 7}, 100.0f, [](Shootable& s) { s.immuneToPowerShots = true; });
    Fire(Shot(2));
    // The body behind takes no damage, but the ray did touch it, so its effect is shown next to
    // that of the first body.
    EXPECT_EQ(Impacts().size(), 2u);
}

TEST_F(CameraRayWarheadTest, TheTargetMarkGoesOnEveryBodyHurtOrOnlyOnTheDeepest) {
    engine::GameObject* markTemplate = engine::GameObject::Create("Mark");
    auto* mark = markTemplate->AddComponent<zorvik::AttachedEffect>();
    // Two marks have to be alive at once when every hurt body gets one, so the effect must allow
    // several instances.
    mark->allowMultipleInstances = true;
    warhead->targetAttachedEffect = mark;
    for (bool deepestOnly : {false, true}) {
        // The list of live effects is shared by the whole class. Clearing it keeps the marks of
        // the first pass out of the second pass's result.
        zorvik::AttachedEffect::liveEffects.clear();
        warhead->attachedEffectOnlyOnDeepestImpact = deepestOnly;
        Target& nearer = MakeTarget({0, 0, 4}, 100.0f);
        Target& farther = MakeTarget({0, 0, 7}, 100.0f);
        Fire(Shot(2));
        std::vector<engine::Transform*> parents;
        for (const auto& effect : zorvik::AttachedEffect::liveEffects)
            if (effect) parents.push_back(effect->attachedTo.Get());
        // The vectors are compared in order, so with both bodies marked the nearer one has to be
        // marked first.
        const std::vector<engine::Transform*> expected =
            deepestOnly ? std::vector<engine::Transform*>{farther.shootable->GetTransform()}
                        : std::vector<engine::Transform*>{nearer.shootable->GetTransform(),
                                                          farther.shootable->GetTransform()};
        EXPECT_EQ(parents, expected) << (deepestOnly ? "deepest only" : "every body");
        engine::GameObject::DestroyImmediate(nearer.shootable->GetGameObject());
        engine::GameObject::DestroyImmediate(farther.shootable->GetGameObject());
    }
}

TEST_F(CameraRayWarheadTest, AMissShowsOneImpactAtTheDetonationPoint) {
    Fire(Shot(1));
    ASSERT_EQ(Impacts().size(), 1u);
    // With nothing on the ray there is no hit point to use, so the effect falls back to the
    // position passed to Detonate.
    EXPECT_EQ(Impacts()[0], Vector3(0, 0, 1));
}

TEST_F(CameraRayWarheadTest, AnAlwaysHitColliderOnTheRayHidesEverythingElse) {
    Target& wallEnemy = MakeTarget({0, 0, 3}, 100.0f);
    // The shield stands behind the enemy, and power 3 would be enough for both. The enemy is
    // spared all the same, since a hit on this layer discards the others on the ray, nearer ones
    // included.
    engine::GameObject* shield = Box("Shield", {0, 0, 6}, {1, 1, 1}, warhead_test::kAlwaysHitLayer);
    shield->AddComponent<Shootable>();
    Fire(Shot(3));
    EXPECT_TRUE(wallEnemy.heard.empty());
    EXPECT_EQ(Impacts().size(), 1u);
}

TEST_F(CameraRayWarheadTest, AimAssistTurnsOntoANearMissOnlyWhenNothingIsInTheWay) {
    for (bool blocked : {false, true}) {
        // The enemy is 0.4 wide around x = 0.35, so its near edge is at 0.15. The straight ray
        // misses it by 0.15, which lies within the assist radius of 0.3.
        Target& enemy = MakeTarget({0.35f, 0, 6}, 100.0f, nullptr, nullptr, {0.4f, 0.4f, 0.4f});
        warhead->radius = 0.3f;
        // On the straight line from the ray start to the enemy's near edge, clear of the shot ray.
        engine::GameObject* cover = blocked ? Box("Cover", {0.13f, 0, 5}, {0.1f, 0.3f, 0.1f}) : nullptr;
        Fire(Shot(1));
        EXPECT_EQ(enemy.heard.empty(), blocked) << (blocked ? "blocked" : "clear");
        engine::GameObject::DestroyImmediate(enemy.shootable->GetGameObject());
        if (cover) engine::GameObject::DestroyImmediate(cover);
    }
}

TEST_F(CameraRayWarheadTest, MoreBodiesThanTheTableHoldsResolveOnTheFirst32) {
    std::vector<Target*> row;
    // The boxes are 0.2 deep and 0.5 apart, so they do not overlap and the ray meets them one by
    // one. The pointers are kept while more targets are made, so MakeTarget must hand out
    // references that stay valid.
    for (int i = 0; i < 33; ++i) row.push_back(&MakeTarget({0, 0, 2.0f + i * 0.5f}, 100.0f, nullptr, nullptr,
                                                           {0.2f, 0.2f, 0.2f}));
    // A power of 40 is more than the 33 bodies need, so the last one is not spared for lack of
    // power.
    Fire(Shot(40));
    for (int i = 0; i < 32; ++i) EXPECT_EQ(row[i]->heard.size(), 1u) << i;
    EXPECT_TRUE(row[32]->heard.empty());
    // The ray buffer keeps only 32 hits, so the table never drops a body and nothing is reported.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(CameraRayWarheadTest, AShotSetOffByAHitDoesNotDisturbTheOneStillApplying) {
    Target& first = MakeTarget({0, 0, 4}, 100.0f);
    Target& second = MakeTarget({0, 0, 7}, 100.0f);
    Target& elsewhere = MakeTarget({5, 0, 4}, 100.0f);
    // Makes the second shot go off once, even if the first target were hit again.
    bool nested = false;
    first.shootable->onImpact.Add(nullptr, [&](const zorvik::ImpactResult&) {
        if (nested) return;
        nested = true;
        WeaponProjectileInfo other = Shot(1);
        // The inner shot runs parallel at x = 5, where it meets only the third target.
        other.shotRay = engine::Ray({5, 0, 0}, {0, 0, 1});
        // The same warhead detonates again while it is still handing out the hits of the outer
        // shot. If the inner shot overwrote the list of hits in use, the second target would be
        // missed or get a wrong depth.
        warhead->Detonate(other, {5, 0, 1}, Quaternion::Identity());
    });
    Fire(Shot(2));
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(elsewhere.heard.size(), 1u);
    EXPECT_EQ(second.heard.size(), 1u);
    // Depth 1 shows that the outer shot went on with its own count after the inner one had
    // finished.
    EXPECT_EQ(second.heard[0].impactInfo.hitDepth, 1);
}

}  // namespace
