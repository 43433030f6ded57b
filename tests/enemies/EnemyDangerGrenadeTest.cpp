/*
 * Checks the lobbed grenade: its quickening beeps, its timed blast, the ways a hero escapes or
 * catches it, and its chain reaction when it is shot. The rig supplies the hero, the builders for
 * grenades and shells, and the logs of detonations, warnings and events; a test launches a grenade
 * with a record of the hero's position and then steps time or strikes its shootable. Nearly all
 * the timing rests on a fuse of 1.7 s. Logs last for a whole test unless it clears them, so the
 * order of cases matters in some loops.
 */
#include "enemies/EnemyDangerGrenade.h"

#include <cmath>
#include <string>
#include <vector>

#include "enemies/LobbedShotRig.h"

namespace {

using zorvik::EnemyArcingBullet;
using zorvik::EnemyDangerGrenade;
using EnemyDangerGrenadeTest = lobbed_rig::LobbedShotTest;

TEST_F(EnemyDangerGrenadeTest, AGrenadeBeepsFasterAndExplodesAtOnePointSeven) {
    EnemyDangerGrenade* grenade = Grenade({0.0f, 1.0f, 0.0f});
    const float start = Now();
    grenade->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
    std::vector<float> beeps;
    // A beep is noticed by its side effect: the grenade moves this time forward when it beeps, so
    // a changed value marks one.
    float planned = grenade->nextWarningBeepTime;
    // The 3 s limit ends the loop even if the grenade never goes off.
    while (!grenade->IsDestroyed() && Now() - start < 3.0f) {
        RunFrame();
        if (grenade->nextWarningBeepTime != planned) {
            beeps.push_back(Now() - start);
            planned = grenade->nextWarningBeepTime;
        }
    }
    const float frame = 1.0f / 60.0f;
    // The gaps shrink by a tenth: 0.5, 0.45, 0.405. The next would be about 0.36 and fall at 1.72
    // s, after the blast at 1.7 s, so there are three beeps.
    ASSERT_EQ(beeps.size(), 3u);
    EXPECT_NEAR(beeps[0], 0.5f, frame);
    EXPECT_NEAR(beeps[1], 0.95f, frame);
    EXPECT_NEAR(beeps[2], 1.355f, frame);
    ASSERT_EQ(detonations.size(), 1u);
    EXPECT_NEAR(detonations[0] - start, 1.7f, frame);
    EXPECT_EQ(grenadeWarnings, 1) << "the timed warning, once";
    EXPECT_EQ(proximity, 0) << "the hero stood out of range";
}

TEST_F(EnemyDangerGrenadeTest, TheBlastHurtsAHeroInCoverButNotADodgingOneAndGoesOffEitherWay) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing and get the
        // hero and his shootable as arguments.
        void (*prepare)(zorvik::Hero&, zorvik::Shootable&);
        bool hurt;
    };
    const Case cases[] = {
        {"in cover", [](zorvik::Hero& h, zorvik::Shootable&) { h.CoverStateFrame = kHeld; }, true},
        {"dodging", [](zorvik::Hero& h, zorvik::Shootable&) { h.DodgeStateFrame = kHeld; }, false},
        {"new state", [](zorvik::Hero&, zorvik::Shootable& s) { s.GenerateTargetingIndex(); }, false},
    };
    for (const Case& c : cases) {
        // The hero is shared by the cases, so cover, dodge and lost armour are undone before the
        // next one starts.
        InCover(false);
        hero->DodgeStateFrame = -10;
        Recover();
        detonations.clear();
        const int layers = armour->ArmourLevel();
        EnemyDangerGrenade* grenade = Grenade({9.0f, 1.0f, 0.0f});
        grenade->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        // Applied after the launch, because the blast judges the hero against the state recorded
        // when the grenade left.
        c.prepare(*hero, *heroShootable);
        // Just past the 1.7 s fuse.
        RunSeconds(1.8);
        EXPECT_EQ(lastWillImpact, c.hurt) << c.name;
        EXPECT_EQ(armour->ArmourLevel(), c.hurt ? layers - 1 : layers) << c.name;
        EXPECT_EQ(detonations.size(), 1u) << c.name;
        EXPECT_TRUE(grenade->IsDestroyed()) << c.name;
    }
    // Unlike a dodged bullet, an escaped blast reports no dodge event.
    EXPECT_EQ(Count("DodgeDanger"), 0);
}

TEST_F(EnemyDangerGrenadeTest, AHeroAbleToThrowCatchesTheGrenadeAndOneWhoCannotIsBlasted) {
    for (const bool canThrow : {true, false}) {
        hero->CanThrowGrenade = canThrow;
        detonations.clear();
        grenadeWarnings = 0;
        EnemyDangerGrenade* grenade = Grenade({9.0f, 1.0f, 0.0f});
        grenade->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        // Far too early for the fuse, so a grenade already gone at this point was caught.
        RunSeconds(0.1);
        EXPECT_EQ(grenade->IsDestroyed(), canThrow) << canThrow;
        EXPECT_EQ(grenadeWarnings, 1) << "the sweep warns once";
        // Runs to 1.9 s, past the fuse: a caught grenade must stay silent, and the other must
        // explode without a second warning from its timer.
        RunSeconds(1.8);
        EXPECT_EQ(detonations.size(), canThrow ? 0u : 1u) << canThrow;
        EXPECT_EQ(grenadeWarnings, 1);
    }
}

TEST_F(EnemyDangerGrenadeTest, AShotGrenadeGoesOffThroughItsChainReactionUnlessItCannotBeIntercepted) {
    // The false case has to come first. The counts are not cleared between the rounds, so the
    // zeros hold only until the interceptible grenade goes off.
    for (const bool interceptible : {false, true}) {
        EnemyDangerGrenade* grenade = Grenade({0.0f, 1.0f, 0.0f});
        grenade->interceptible = interceptible;
        grenade->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        zorvik::ImpactInfo hit = zorvik::ImpactInfo::GetDefault();
        hit.weaponProjectileInfo.weaponId = zorvik::WeaponId::Pistol;
        // No frame runs between the hit and the checks, so the reaction has to finish inside this
        // call.
        grenade->shootable->Impact(hit);
        EXPECT_EQ(grenade->IsDestroyed(), interceptible);
        EXPECT_EQ(Count("DeflectGrenade"), interceptible ? 1 : 0);
        EXPECT_EQ(detonations.size(), interceptible ? 1u : 0u);
        // Removes the grenade that ignored the shot, before its fuse can add a detonation to the
        // next round.
        grenade->DestroyMe();
    }
    EXPECT_EQ(lastWeaponId, zorvik::WeaponId::BarrelExplosion) << "the chain's own weapon id";
}

TEST_F(EnemyDangerGrenadeTest, AGrenadeCaughtInItsOwnChainBlastGoesOffOnce) {
    EnemyDangerGrenade* grenade = Grenade({0.0f, 1.0f, 0.0f});
    engine::GameObject* go = grenade->GetGameObject();
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    // Gives the blast a collider through which it can reach the grenade that caused it.
    grenade->shootable->Collider = sphere;
    engine::GameObject* blast = engine::Templates::Get("Warheads.ChainBlast");
    ASSERT_NE(blast, nullptr);
    grenade->chainReaction->warhead = blast->GetComponent<zorvik::Warhead>();
    grenade->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
    zorvik::ImpactInfo hit = zorvik::ImpactInfo::GetDefault();
    grenade->shootable->Impact(hit);
    // The blast strikes the same shootable while the first hit is still being handled. One event
    // shows that the reaction did not start again.
    EXPECT_TRUE(grenade->IsDestroyed());
    EXPECT_EQ(Count("DeflectGrenade"), 1);
}

TEST_F(EnemyDangerGrenadeTest, HostileTuningDropsTheShotWithOneWarning) {
    // Two rounds show that the warning comes once for its kind, not once for each dropped shot.
    // The missing fuse and the missing flight time share one text, so four grenades leave a single
    // entry.
    for (int i = 0; i < 2; ++i) {
        EnemyArcingBullet* still = Shell({0.0f, 1.0f, 0.0f}, 0.0f, true);
        still->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        EXPECT_TRUE(still->IsDestroyed());
        EnemyDangerGrenade* noFuse = Grenade({0.0f, 1.0f, 0.0f});
        noFuse->extraDetonationTime = -5.0f;
        noFuse->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        EXPECT_TRUE(noFuse->IsDestroyed());
        EnemyDangerGrenade* noFlight = Grenade({0.0f, 1.0f, 0.0f});
        noFlight->flightTime = 0.0f;
        noFlight->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        EXPECT_TRUE(noFlight->IsDestroyed());
    }
    // Time for any blast or proximity report still pending to appear before both are expected to
    // be absent.
    RunSeconds(0.5);
    EXPECT_EQ(Warnings("no positive speed"), 1);
    EXPECT_EQ(Warnings("no positive flight time or fuse"), 1);
    EXPECT_TRUE(detonations.empty());
    EXPECT_EQ(proximity, 0);
}

}  // namespace
