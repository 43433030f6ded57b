// The area warheads: the ellipsoid reach, line of sight, one hit per body, the force falloff, the
// death warhead, and the camera-ray explosion's landing point.
#include "combat/ExplosionWarhead.h"

#include "WarheadFixture.h"
#include "combat/CameraRayExplosionWarhead.h"
#include "engine/math/Quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using zorvik::ExplosionWarhead;
using zorvik::Shootable;
using zorvik::WeaponProjectileInfo;

// Detonates a warhead among boxes near the origin and reads back what each target heard, so every
// distance can be checked by hand. A Target keeps its hits in heard, and Impacts() gives the
// points where the impact effect showed. The identity rotation sends each shot along +z. No frame
// runs after a detonation, so the whole blast, death blasts included, has to finish inside
// Detonate. The second fixture does the same with the camera-ray warhead, from z = 1 and with a
// radius of 2.
class ExplosionWarheadTest : public warhead_test::WarheadTest {
protected:
    void SetUp() override {
        WarheadTest::SetUp();
        warhead = engine::GameObject::Create("Warhead")->AddComponent<ExplosionWarhead>();
    }

    // Explodes at the origin (the blast centre sits 0.1 behind it, on the shot line).
    void Explode(const WeaponProjectileInfo& shot) { warhead->Detonate(shot, {0, 0, 0}, Quaternion::Identity()); }

    Target& Small(const Vector3& at, const std::function<void(Shootable&)>& setUp = nullptr,
                  engine::Rigidbody* body = nullptr) {
        return MakeTarget(at, 100.0f, setUp, body, {0.2f, 0.2f, 0.2f});
    }

    ExplosionWarhead* warhead = nullptr;
};

TEST_F(ExplosionWarheadTest, TheReachIsLongerAlongTheShotThanAcrossIt) {
    warhead->widthScalar = 0.5f;
    // With the blast centre at z = -0.1 this target is 8.0 away, inside the reach of 10 along the
    // shot. Across the shot the reach is 10 * 0.5 = 5, which leaves out 7.9 and takes in 4.5.
    Target& ahead = Small({0, 0, 7.9f});
    Target& aside = Small({7.9f, 0, 0});
    Target& nearSide = Small({4.5f, 0, 0});
    Explode(Shot(1));
    EXPECT_EQ(ahead.heard.size(), 1u);
    EXPECT_TRUE(aside.heard.empty());
    EXPECT_EQ(nearSide.heard.size(), 1u);
    // The impact effect once, at the detonation point.
    ASSERT_EQ(Impacts().size(), 1u);
    EXPECT_EQ(Impacts()[0], Vector3(0, 0, 0));
}

TEST_F(ExplosionWarheadTest, ARecordRadiusReplacesTheReachForItsOwnDetonationOnly) {
    Target& target = Small({0, 0, 7});
    WeaponProjectileInfo small = Shot(1);
    // The target is 7.1 from the blast centre, outside 4 but inside the warhead's own 10. If the
    // record's radius were written into the warhead, the plain shot that follows would miss too.
    small.radius = 4.0f;
    Explode(small);
    EXPECT_TRUE(target.heard.empty());
    Explode(Shot(1));
    EXPECT_EQ(target.heard.size(), 1u);
    EXPECT_EQ(warhead->radius, 10.0f);
}

TEST_F(ExplosionWarheadTest, WhatStandsBetweenDecidesWhetherTheBlastGetsThrough) {
    struct Case {
        const char* name;
        int layer;
        bool body, kinematic;
        bool hurt;
    };
    // Blocking takes both a layer that stops the blast and a wall that cannot be pushed. A
    // rigidbody lets the blast through unless it is kinematic; then it blocks like static scenery.
    const Case cases[] = {
        {"static wall", warhead_test::kWallLayer, false, false, false},
        {"see-through wall", warhead_test::kSeeThroughLayer, false, false, true},
        {"movable crate", warhead_test::kWallLayer, true, false, true},
        {"kinematic platform", warhead_test::kWallLayer, true, true, false},
    };
    for (const Case& c : cases) {
        engine::GameObject* wall = Box("Wall", {0, 0, 3}, {3, 3, 0.2f}, c.layer);
        if (c.body) {
            auto* rb = wall->AddComponent<engine::Rigidbody>();
            rb->SetUseGravity(false);
            rb->SetIsKinematic(c.kinematic);
        }
        Target& target = Small({0, 0, 5});
        Explode(Shot(1));
        EXPECT_EQ(!target.heard.empty(), c.hurt) << c.name;
        // Both go at once because no frame runs between the cases; a wall left standing would
        // shield the next target.
        engine::GameObject::DestroyImmediate(target.shootable->GetGameObject());
        engine::GameObject::DestroyImmediate(wall);
    }
    // An unblockable warhead ignores even the static wall.
    Box("Wall", {0, 0, 3}, {3, 3, 0.2f});
    Target& target = Small({0, 0, 5});
    warhead->unblockable = true;
    Explode(Shot(1));
    EXPECT_EQ(target.heard.size(), 1u);
}

TEST_F(ExplosionWarheadTest, OnlyTheForceFallsOffAndPartsOfOneBodyTakeOneHit) {
    Target& half = Small({0, 0, 4.9f});
    // A big box whose centre lies beyond the reach but whose near face is within it.
    Target& edge = MakeTarget({0, 12, 0}, 100.0f, nullptr, nullptr, {1, 20, 1});
    // Both parts hang on one rigidbody, so one of them hears the hit. The head wins by its higher
    // damageMultiplier, although the arm was made first and is slightly nearer.
    engine::Rigidbody* body = Body({-3, 0, 0});
    Target& arm = Small({-3, 0, 0}, [](Shootable& s) { s.damageMultiplier = 0.5f; }, body);
    Target& head = Small({-3, 0.5f, 0}, [](Shootable& s) { s.damageMultiplier = 1.0f; }, body);
    Explode(Shot(1));
    ASSERT_EQ(half.heard.size(), 1u);
    // This target is 5.0 from the blast centre, half the radius, and feels half of a full force of
    // 10. Its damage stays whole.
    EXPECT_NEAR(half.heard[0].impactInfo.force, 5.0f, 0.1f);
    EXPECT_EQ(half.heard[0].damage, 10.0f);
    ASSERT_EQ(edge.heard.size(), 1u);
    // The box's centre is 12 away, where a linear falloff would give 1 - 12 / 10, below zero. The
    // expected 2 pins a floor of a fifth of the full force.
    EXPECT_NEAR(edge.heard[0].impactInfo.force, 2.0f, 1e-4f);
    EXPECT_EQ(edge.heard[0].damage, 10.0f);
    EXPECT_TRUE(arm.heard.empty());
    EXPECT_EQ(head.heard.size(), 1u);
}

TEST_F(ExplosionWarheadTest, AKillSetsOffTheDeathWarheadWithAFreshShotBeforeTheNextTarget) {
    std::vector<std::string> order;
    std::vector<WeaponProjectileInfo> deathShots;
    auto* death = engine::GameObject::Create("Death")->AddComponent<zorvik::Warhead>();
    death->onDetonate.Add(nullptr, [&](const WeaponProjectileInfo& shot, const Vector3&, const Quaternion&) {
        order.push_back("death");
        deathShots.push_back(shot);
    });
    warhead->deathWarhead = death;
    warhead->deathWarheadDamage = 3.0f;
    // The two targets stand on opposite sides of the blast, so neither can shield the other.
    Target& weak = MakeTarget({0, 0, 2}, 5.0f, nullptr, Body({0, 0, 2}));
    Target& strong = MakeTarget({0, 0, -4}, 50.0f);
    weak.shootable->onImpact.Add(nullptr, [&](const zorvik::ImpactResult&) { order.push_back("weak"); });
    strong.shootable->onImpact.Add(nullptr, [&](const zorvik::ImpactResult&) { order.push_back("strong"); });
    Explode(Shot(1));
    ASSERT_EQ(deathShots.size(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"weak", "death", "strong"}));
    // The death shot needs an id of its own. Health counts hits with the same id as one shot, so a
    // reused id would shrink the second blast's damage on a target that both blasts reach.
    EXPECT_NE(deathShots[0].projectileId, 7);
    EXPECT_EQ(deathShots[0].chainReaction, 1);
    EXPECT_EQ(deathShots[0].damage, 3.0f);
    EXPECT_EQ(deathShots[0].impactForce, 1.0f);
    EXPECT_FALSE(deathShots[0].warheadImpactEffect);

    // No death warhead: the kill only skips that step.
    warhead->deathWarhead = nullptr;
    Target& another = MakeTarget({0, 0, 3}, 5.0f);
    Explode(Shot(1));
    EXPECT_EQ(another.heard.size(), 1u);
    EXPECT_EQ(deathShots.size(), 1u);
}

TEST_F(ExplosionWarheadTest, DeathBlastsChainThroughARowOfBarrels) {
    // Each barrel's death blast reaches the next one only.
    auto* chain = engine::GameObject::Create("Chain")->AddComponent<ExplosionWarhead>();
    // The barrels stand 1 apart, so 1.5 reaches the next one but not the one 2 away. The first
    // blast reaches the barrel at z = 1 alone.
    chain->radius = 1.5f;
    // The warhead is its own death warhead, so Detonate is entered again while an earlier blast is
    // still running. Anything it keeps in the component during a blast has to survive that. The
    // first barrel falls to warhead, the other seven to these nested blasts.
    chain->deathWarhead = chain;
    warhead->radius = 1.5f;
    warhead->deathWarhead = chain;
    std::vector<Target*> barrels;
    for (int i = 0; i < 8; ++i)
        barrels.push_back(&MakeTarget({0, 0, 1.0f + i}, 1.0f, nullptr, Body({0, 0, 1.0f + i}), {0.2f, 0.2f, 0.2f}));
    Explode(Shot(1));
    for (Target* barrel : barrels) EXPECT_FALSE(barrel->health->IsAlive());
}

TEST_F(ExplosionWarheadTest, EveryColliderInReachTakesPartHoweverMany) {
    std::vector<Target*> crowd;
    for (int i = 0; i < 90; ++i)
        crowd.push_back(&Small({(i % 10) * 0.6f - 3.0f, (i / 10) * 0.6f - 3.0f, 2.0f}));
    // The farthest corner of the grid is about 4.7 away, so with line of sight out of play all 90
    // must be hit. A fixed-size result buffer would show up as a lower count.
    warhead->unblockable = true;
    Explode(Shot(1));
    int hurt = 0;
    for (Target* target : crowd) hurt += target->heard.empty() ? 0 : 1;
    EXPECT_EQ(hurt, 90);
}

class CameraRayExplosionWarheadTest : public warhead_test::WarheadTest {
protected:
    void SetUp() override {
        WarheadTest::SetUp();
        warhead = engine::GameObject::Create("Warhead")->AddComponent<zorvik::CameraRayExplosionWarhead>();
        warhead->radius = 2.0f;
    }
    void Fire(const WeaponProjectileInfo& shot) { warhead->Detonate(shot, {0, 0, 1}, Quaternion::Identity()); }

    zorvik::CameraRayExplosionWarhead* warhead = nullptr;
};

TEST_F(CameraRayExplosionWarheadTest, TheShotExplodesWhereTheRayLands) {
    // The always-hit shield wins over the nearer enemy the ray also crosses.
    Target& nearer = MakeTarget({0, 0, 4}, 100.0f);
    Box("Shield", {0, 0, 12}, {1, 1, 1}, warhead_test::kAlwaysHitLayer);
    // The shield's near face is at z = 11.5, about 1.3 from this target and so within the radius
    // of 2. A blast on the nearer enemy would turn both results round.
    Target& byShield = MakeTarget({1.2f, 0, 11}, 100.0f, nullptr, nullptr, {0.2f, 0.2f, 0.2f});
    Fire(Shot(2));
    EXPECT_TRUE(nearer.heard.empty());
    EXPECT_EQ(byShield.heard.size(), 1u);
    ASSERT_EQ(Impacts().size(), 1u);
    EXPECT_NEAR(Impacts()[0].z, 11.5f, 1e-3f);
}

TEST_F(CameraRayExplosionWarheadTest, AMissExplodesAtTheDetonationPoint) {
    // It stands beside the ray, so the ray meets nothing, yet it is 1 from the detonation point
    // and within the blast.
    Target& close = MakeTarget({1, 0, 1}, 100.0f, nullptr, nullptr, {0.2f, 0.2f, 0.2f});
    Fire(Shot(2));
    EXPECT_EQ(close.heard.size(), 1u);
    ASSERT_EQ(Impacts().size(), 1u);
    EXPECT_EQ(Impacts()[0], Vector3(0, 0, 1));
}

TEST_F(CameraRayExplosionWarheadTest, OnlyTenCollidersTakePart) {
    std::vector<Target*> ring;
    // All twelve stand on a circle of radius 1 around the detonation point, inside the radius of
    // 2, so the limit alone leaves two out. Which two is not checked.
    for (int i = 0; i < 12; ++i)
        ring.push_back(&MakeTarget({std::cos(i * 0.5f), std::sin(i * 0.5f), 1}, 100.0f, nullptr, nullptr,
                                   {0.1f, 0.1f, 0.1f}));
    Fire(Shot(1));
    int hurt = 0;
    for (Target* target : ring) hurt += target->heard.empty() ? 0 : 1;
    EXPECT_EQ(hurt, 10);
}

}  // namespace
