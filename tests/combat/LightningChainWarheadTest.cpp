// The lightning warhead: the nearest thing on the shot ray takes the hit and the impact effect; no
// chain jumps on, which it says once per hit.
#include "combat/LightningChainWarhead.h"

#include "WarheadFixture.h"
#include "engine/math/Quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using zorvik::LightningChainWarhead;
using zorvik::WeaponProjectileInfo;

constexpr const char* kChainWarning = "Chain lighting needs re-implementing";

class LightningChainWarheadTest : public warhead_test::WarheadTest {
protected:
    void SetUp() override {
        WarheadTest::SetUp();
        warhead = engine::GameObject::Create("Warhead")->AddComponent<LightningChainWarhead>();
    }

    // Detonates 1 along +z from the origin, where a bolt would end.
    void Fire(const WeaponProjectileInfo& shot, const Quaternion& rotation = Quaternion::Identity()) {
        warhead->Detonate(shot, {0, 0, 1}, rotation);
    }

    // The rotation of the one impact effect spawned.
    Quaternion ImpactRotation() const {
        for (auto* mark : engine::GameObject::FindObjectsOfType<warhead_test::ImpactMark>(true))
            if (mark->GetGameObject() != impactTemplate) return mark->GetTransform()->GetRotation();
        return {};
    }

    LightningChainWarhead* warhead = nullptr;
};

TEST_F(LightningChainWarheadTest, AWallTakesTheEffectFacingOutAndNothingFoundLeavesItAtTheBoltsEnd) {
    Box("Wall", {0, 0, 4}, {4, 4, 0.2f});
    Fire(Shot(1));
    ASSERT_EQ(Impacts().size(), 1u);
    EXPECT_NEAR(Impacts()[0].z, 3.9f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(ImpactRotation() * Vector3::Forward(), {0, 0, -1}), 1.0f, 1e-4f) << "out of the wall";
    EXPECT_FALSE(Logged(kChainWarning));

    engine::GameObject::DestroyImmediate(engine::GameObject::Find("Wall"));
    for (auto* mark : engine::GameObject::FindObjectsOfType<warhead_test::ImpactMark>(true))
        if (mark->GetGameObject() != impactTemplate) engine::GameObject::DestroyImmediate(mark->GetGameObject());
    const Quaternion turned = Quaternion::AngleAxis(30.0f, Vector3::Up());
    Fire(Shot(1), turned);
    ASSERT_EQ(Impacts().size(), 1u);
    EXPECT_EQ(Impacts()[0], Vector3(0, 0, 1));
    EXPECT_NEAR(Quaternion::Angle(ImpactRotation(), turned), 0.0f, 1e-3f);
    EXPECT_FALSE(Logged(kChainWarning));
}

TEST_F(LightningChainWarheadTest, OnlyTheNearestOfTwoEnemiesIsHurtAndTheChainIsReportedMissing) {
    Target& nearer = MakeTarget({0, 0, 4}, 100.0f);
    Target& farther = MakeTarget({0, 0, 6}, 100.0f);
    // Even one inside the chain's reach beside the ray is left alone.
    Target& beside = MakeTarget({2, 0, 4}, 100.0f);
    WeaponProjectileInfo shot = Shot(2);
    shot.hitCount = 0;
    Fire(shot);
    ASSERT_EQ(nearer.heard.size(), 1u);
    EXPECT_TRUE(farther.heard.empty());
    EXPECT_TRUE(beside.heard.empty());
    EXPECT_EQ(nearer.heard[0].impactInfo.weaponProjectileInfo.hitCount, 1) << "one more than the shot's";
    EXPECT_EQ(nearer.heard[0].impactInfo.type, shot.impactType);
    EXPECT_EQ(shot.hitCount, 0) << "the caller's record is its own";
    EXPECT_EQ(Impacts().size(), 1u);
    EXPECT_TRUE(Logged(kChainWarning, engine::LogLevel::Warning));
}

TEST_F(LightningChainWarheadTest, AFirstTargetImmuneToPowerShotsIsStillHurt) {
    struct Case {
        const char* name;
        int32_t bodiesBefore;
        bool hurt;
    };
    // A weapon's bolt hits first; a record that already went through something is a power shot.
    const Case cases[] = {{"first on the ray", 0, true}, {"after another body", 1, false}};
    for (const Case& c : cases) {
        engine::Log::Clear();
        Target& target = MakeTarget({0, 0, 4}, 100.0f, [](zorvik::Shootable& s) { s.immuneToPowerShots = true; });
        const size_t effectsBefore = Impacts().size();
        WeaponProjectileInfo shot = Shot(1);
        shot.hitCount = c.bodiesBefore;
        Fire(shot);
        EXPECT_EQ(!target.heard.empty(), c.hurt) << c.name;
        EXPECT_EQ(Impacts().size(), effectsBefore + 1) << c.name << ": the effect spawns either way";
        EXPECT_EQ(Logged(kChainWarning), c.hurt) << c.name;
        engine::GameObject::DestroyImmediate(target.shootable->GetGameObject());
    }
}

}  // namespace
