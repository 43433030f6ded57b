// Kill awards: one callout per burst of kills, shown in the first frame without a new kill;
// multi-kills merged across consecutive frames and shown by one owner at the dead's average
// position; chains, rapid kills, headshot streaks, power shots and the objective events they raise.
#include <string>
#include <vector>

#include "enemies/AwardsRig.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace {

using awards_rig::Shot;
using zorvik::EnemyAwards;
using zorvik::ImpactType;
using zorvik::WeaponId;
using Names = std::vector<std::string>;

// Adds nothing to the rig, which supplies Spawn, Step, InFrame, Hit and the records in shown and
// events; it only gives these tests their suite name.
class EnemyAwardsTest : public awards_rig::AwardsTest {};

TEST_F(EnemyAwardsTest, KillsInOneFrameShowOneMultiKillAFrameLaterAtTheirAveragePosition) {
    zorvik::Enemy* left = Spawn(-2.0f);
    zorvik::Enemy* right = Spawn(2.0f);
    zorvik::Enemy* late = Spawn(6.0f);
    Step();
    const Shot blast{ImpactType::Explosion, WeaponId::Bazooka};
    InFrame([&] {
        Hit(left, blast);
        Hit(right, blast);
    });
    // Taken after InFrame and before the next Step, so it is the number of the frame in which both
    // enemies died.
    const int64_t killFrame = engine::Time::FrameCount();
    EXPECT_TRUE(shown.empty()) << "nothing shows in the frame of the kills";
    Step();
    ASSERT_EQ(ShownNames(), Names{"Multi2"}) << "the rapid kills are absorbed by the multi-kill";
    EXPECT_EQ(shown[0].frame, killFrame + 1);
    // The dead stood at x = -2 and x = 2, so the average is 0, where neither of them was.
    EXPECT_NEAR(shown[0].position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(shown[0].position.y, 2.0f, 1e-3f) << "the owner's offset over the bodies where they died";
    // Merging applies to the callout alone: each kill still raises its own event.
    EXPECT_EQ(Count("KillExplosion"), 2);
    EXPECT_EQ(EnemyAwards::multiKillCount, 0) << "the window closed";

    // A third death in the frame after extends the window; it shows one frame after that death.
    shown.clear();
    zorvik::Enemy* a = Spawn(-4.0f);
    zorvik::Enemy* b = Spawn(0.0f);
    // Lets the first multi-kill pass completely, so these deaths open a new window instead of
    // joining the old one.
    Step(3);
    InFrame([&] {
        Hit(a, blast);
        Hit(b, blast);
    });
    // Deaths in frames N and N + 1 keep the window open through N + 1; frame N + 2 is the first
    // without a kill and shows the callout for three.
    InFrame([&] { Hit(late, blast); });
    EXPECT_TRUE(shown.empty());
    Step();
    EXPECT_EQ(ShownNames(), Names{"Multi3"});
    EXPECT_NEAR(shown[0].position.x, (-4.0f + 0.0f + 6.0f) / 3.0f, 1e-3f);
}

TEST_F(EnemyAwardsTest, KillsTwoFramesApartAreTwoSingleKills) {
    zorvik::Enemy* first = Spawn(-2.0f);
    zorvik::Enemy* second = Spawn(2.0f);
    Step();
    InFrame([&] { Hit(first, Shot{}); });
    const int64_t firstFrame = engine::Time::FrameCount();
    // This empty frame is what parts the kills: N has the first kill, N + 1 shows Rapid1, N + 2
    // has the second kill and N + 3 shows Rapid2. Without it both would merge into a multi-kill.
    Step();
    InFrame([&] { Hit(second, Shot{}); });
    Step();
    ASSERT_EQ(ShownNames(), (Names{"Rapid1", "Rapid2"}));
    EXPECT_EQ(shown[0].frame, firstFrame + 1) << "the first shows in the frame between the kills";
    EXPECT_NEAR(shown[0].position.x, -2.0f, 1e-3f);
}

TEST_F(EnemyAwardsTest, GrenadeKillsCountForTheGrenadeMultiKillOnlyByHand) {
    struct Case {
        WeaponId weapon;
        int multiEvents;
    };
    // Both weapons raise KillGrenade for each of the three dead, but only WeaponId::Grenade also
    // raises KillMultiGrenade, once for the group.
    for (const Case& c : {Case{WeaponId::Grenade, 1}, Case{WeaponId::GrenadeLauncher, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.weapon));
        // Count looks at the recorded events, so those of the previous weapon must go first.
        events.clear();
        std::vector<zorvik::Enemy*> group{Spawn(-3.0f), Spawn(0.0f), Spawn(3.0f)};
        Step();
        InFrame([&] {
            for (zorvik::Enemy* enemy : group) Hit(enemy, Shot{ImpactType::Explosion, c.weapon});
        });
        EXPECT_EQ(Count("KillGrenade"), 3);
        EXPECT_EQ(Count("KillMultiGrenade"), 0) << "raised when the window closes";
        Step();
        EXPECT_EQ(Count("KillMultiGrenade"), c.multiEvents);
        // Leaves frames without kills between the weapons, so the second group cannot extend the
        // first window.
        Step(3);
    }
}

TEST_F(EnemyAwardsTest, KillsOfOneSprayChainAndAnotherSprayBreaksTheChain) {
    std::vector<zorvik::Enemy*> enemies;
    // Spawned with true, which the rapid-kill test leaves out; the shown names below hold no Rapid
    // entries.
    for (int i = 0; i < 4; ++i) enemies.push_back(Spawn(static_cast<float>(i * 3), true));
    Step();
    for (int i = 0; i < 3; ++i) {
        // The third value of Shot is the spray the bullet belongs to: 7 for these three kills, 8
        // for the one that breaks the chain.
        InFrame([&] { Hit(enemies[static_cast<size_t>(i)], Shot{ImpactType::Bullet, WeaponId::M4, 7}); });
        Step(2);
    }
    // A first kill is not yet a chain, so three kills raise two events, with lengths 2 and 3, and
    // the table is entered at Chain1 for length 2.
    EXPECT_EQ(Values("KillChain"), (std::vector<float>{2.0f, 3.0f}));
    EXPECT_EQ(ShownNames(), (Names{"Chain1", "Chain2"}));
    InFrame([&] { Hit(enemies[3], Shot{ImpactType::Bullet, WeaponId::M4, 8}); });
    Step(2);
    EXPECT_EQ(Count("KillChain"), 2);
    // The kill from the new spray sets the count to 0, not 1.
    EXPECT_EQ(EnemyAwards::chainedKills, 0);
}

TEST_F(EnemyAwardsTest, RapidKillsClimbTheTableUntilAnEnemyBulletIsLaunched) {
    std::vector<zorvik::Enemy*> enemies;
    for (int i = 0; i < 6; ++i) enemies.push_back(Spawn(static_cast<float>(i * 2)));
    Step();
    // The two steps keep successive kills in separate windows, so each offers its rapid callout
    // instead of being absorbed by a multi-kill.
    const auto killAlone = [&](zorvik::Enemy* enemy) {
        InFrame([&] { Hit(enemy, Shot{}); });
        Step(2);
    };
    for (size_t i = 0; i < 3; ++i) killAlone(enemies[i]);
    EXPECT_EQ(ShownNames(), (Names{"Rapid1", "Rapid2", "Rapid3"}));

    // An enemy that fired gives nothing and does not advance the streak.
    enemies[3]->ShotCount = 1;
    killAlone(enemies[3]);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(EnemyAwards::rapidStreak, 3);

    // Raises the global launch tally by one, as a real launch would. The next kill sees the change
    // and starts again at Rapid1, so the two kills after it give Rapid1 and Rapid2.
    zorvik::EnemyBulletLauncher::EnemyBulletsLaunched(zorvik::EnemyBulletLauncher::EnemyBulletsLaunched() + 1);
    killAlone(enemies[4]);
    killAlone(enemies[5]);
    EXPECT_EQ(ShownNames(), (Names{"Rapid1", "Rapid2", "Rapid3", "Rapid1", "Rapid2"}));
    EXPECT_EQ(Count("KillRapid"), 0) << "the enemy's own objective component raises that";
}

TEST_F(EnemyAwardsTest, HeadshotKillsOfConsecutiveRoundsMakeAStreakThatABodyShotKillEnds) {
    std::vector<zorvik::Enemy*> enemies;
    for (int i = 0; i < 5; ++i) enemies.push_back(Spawn(static_cast<float>(i * 2), true));
    Step();
    const auto headshot = [&](zorvik::Enemy* enemy, int round) {
        // The final 1 passed to Hit marks the headshot; the body shot further down leaves it out.
        // The fourth value of Shot is the round number, which has to rise by exactly one for the
        // streak to go on.
        InFrame([&] { Hit(enemy, Shot{ImpactType::Bullet, WeaponId::SniperBoltAction, -1, round}, 1); });
        Step(2);
    };
    headshot(enemies[0], 1);
    EXPECT_EQ(Count("Headshot"), 1);
    EXPECT_EQ(Count("KillHeadshot"), 1);
    EXPECT_TRUE(shown.empty()) << "the first of a streak shows nothing";
    headshot(enemies[1], 2);
    // A streak of two takes the first table entry, so the entry is the streak length less one.
    EXPECT_EQ(ShownNames(), Names{"Streak1"});
    EXPECT_EQ(EnemyAwards::headshotStreakCount, 2);

    // A round that jumps by two starts the streak again.
    headshot(enemies[2], 4);
    EXPECT_EQ(EnemyAwards::headshotStreakCount, 1);
    EXPECT_EQ(shown.size(), 1u);

    // A frame whose only death is a body shot ends the streak at its end.
    InFrame([&] { Hit(enemies[3], Shot{ImpactType::Bullet, WeaponId::SniperBoltAction, -1, 5}); });
    EXPECT_EQ(EnemyAwards::headshotStreakCount, 0);
    Step(2);
    headshot(enemies[4], 6);
    EXPECT_EQ(EnemyAwards::headshotStreakCount, 1);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(EnemyAwardsTest, TheComboEndingResetsTheStreaks) {
    Spawn(0.0f);
    // The counters are static and shared by every instance, so they are set through the class.
    // Starting values above zero make the reset visible.
    EnemyAwards::headshotStreakCount = 3;
    EnemyAwards::chainedKills = 2;
    EnemyAwards::rapidStreak = 2;
    zorvik::ComboCounter::ResetCombo();
    EXPECT_EQ(EnemyAwards::headshotStreakCount, 0);
    EXPECT_EQ(EnemyAwards::chainedKills, 0);
    EXPECT_EQ(EnemyAwards::rapidStreak, 0);
}

TEST_F(EnemyAwardsTest, PowerShotsQuickDrawsJugglesAndPinsOfferTheirCallouts) {
    zorvik::Enemy* deep = Spawn(0.0f, true);
    zorvik::Enemy* charging = Spawn(4.0f, true);
    zorvik::Enemy* juggled = Spawn(8.0f, true);
    zorvik::Enemy* pinned = Spawn(12.0f, true);
    Step();
    // The fifth value of Shot, here 2, selects the power-shot callout Power2.
    InFrame([&] { Hit(deep, Shot{ImpactType::Bullet, WeaponId::SniperBoltAction, -1, 0, 2}); });
    Step();
    EXPECT_EQ(Count("Powershot"), 1);
    ASSERT_EQ(ShownNames(), Names{"Power2"});
    EXPECT_NEAR(shown.back().position.x, 0.0f, 1e-3f) << "at the hit point, not over the enemy";
    // Height is the telling axis, since the enemy also stands at x = 0: a callout placed over the
    // body would be at y = 2, as in the first test.
    EXPECT_NEAR(shown.back().position.y, 0.0f, 1e-3f);

    // Dying while a danger bullet is still being charged is what makes the kill a quick draw.
    charging->DangerBulletChargingCount = 1;
    InFrame([&] { Hit(charging, Shot{}); });
    Step();
    EXPECT_EQ(shown.back().name, "QuickDraw");

    juggled->juggleCount = 3;
    // The last value, 0.5, keeps the hit from killing, so the juggle award is shown to need no
    // death.
    InFrame([&] { Hit(juggled, Shot{ImpactType::Bullet, WeaponId::Pistol, -1, 0, 0, 0.5f}); });
    Step();
    EXPECT_EQ(Count("Juggle"), 1) << "tested on every hit, killing or not";
    EXPECT_EQ(shown.back().name, "Juggle");

    // No hit is involved here: the flag alone brings up the callout, and although it stays set for
    // three frames the total rises by only one.
    pinned->pinned = true;
    Step(3);
    EXPECT_EQ(shown.back().name, "Pinned");
    EXPECT_EQ(shown.size(), 4u) << "once per spawn";
}

// SetBestAward's result says whether an offer passes the multiplier test, not whether it became
// the candidate. Award takes a priority, then a multiplier: against Plain (2, 0), Richer (1, 3)
// returns true but leaves Plain in place, while Preferred (5, 3) returns true and replaces it.
TEST_F(EnemyAwardsTest, AHigherMultiplierWithoutAHigherPriorityKeepsTheCandidateButIsAccepted) {
    zorvik::Enemy* enemy = Spawn(0.0f);
    auto* awards = enemy->GetGameObject()->GetComponent<EnemyAwards>();
    engine::GameObject* plain = Award("Plain", 2, 0);
    engine::GameObject* richer = Award("Richer", 1, 3);
    engine::GameObject* preferred = Award("Preferred", 5, 3);
    struct Case {
        engine::GameObject* offered;
        bool accepted;
        engine::GameObject* candidate;
    };
    // Order matters, because the candidate carries over from case to case; with Preferred earlier,
    // the later offers would be measured against it instead of Plain.
    const Case cases[] = {
        {nullptr, false, plain},      // none is refused
        {richer, true, plain},        // more multiplier, lower priority: accepted, not taken
        {Award("Poorer", 9, -1), false, plain},  // less multiplier: refused
        {preferred, true, preferred},  // higher priority and not less multiplier: taken
    };
    ASSERT_TRUE(awards->SetBestAward(plain, {}));
    for (const Case& c : cases) {
        EXPECT_EQ(awards->SetBestAward(c.offered, {}), c.accepted);
        EXPECT_EQ(awards->bestAward.Get(), c.candidate);
    }
}

TEST_F(EnemyAwardsTest, AnOwnerThatWentWithItsSceneLetsAnotherInstanceClaim) {
    zorvik::Enemy* a = Spawn(-2.0f);
    zorvik::Enemy* b = Spawn(2.0f);
    Step();
    InFrame([&] {
        Hit(a, Shot{ImpactType::Explosion});
        Hit(b, Shot{ImpactType::Explosion});
    });
    // Either of the two dead may have claimed ownership, so the test asks for the owner instead of
    // assuming one.
    EnemyAwards* owner = EnemyAwards::multiKillOwner.Get();
    ASSERT_NE(owner, nullptr);
    // Destroyed at once, before a frame without kills can close the window, so the owner never
    // shows its callout. The shared reference then reads as null and the claim is free again.
    engine::Object::DestroyImmediate(owner->GetGameObject());
    EXPECT_EQ(EnemyAwards::multiKillOwner.Get(), nullptr);

    zorvik::Enemy* c = Spawn(6.0f);
    zorvik::Enemy* d = Spawn(10.0f);
    Step();
    shown.clear();
    InFrame([&] {
        Hit(c, Shot{ImpactType::Explosion});
        Hit(d, Shot{ImpactType::Explosion});
    });
    Step();
    // The name is Multi2 and not Multi4, so the two kills of the lost owner are not carried into
    // the new count.
    EXPECT_EQ(ShownNames(), Names{"Multi2"}) << "claimed and shown by a live instance";
}

TEST_F(EnemyAwardsTest, EmptyTablesAndNoneEntriesAreIgnored) {
    registry->multiKill.clear();
    // A table with one empty entry is a separate case from an empty table: it has an index to pick
    // but nothing to show.
    registry->rapidKill = {engine::Ref<engine::GameObject>()};
    registry->powerShot.clear();
    zorvik::Enemy* a = Spawn(-2.0f);
    zorvik::Enemy* b = Spawn(2.0f);
    Step();
    InFrame([&] {
        // The 3 in the fifth place would earn a power-shot callout if that table had entries.
        Hit(a, Shot{ImpactType::Bullet, WeaponId::Pistol, -1, 0, 3});
        Hit(b, Shot{ImpactType::Bullet, WeaponId::Pistol, -1, 0, 3});
    });
    Step(2);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(EnemyAwards::multiKillOwner.Get(), nullptr) << "an empty multi-kill table switches ownership off";

    // Removing the registry altogether is a third case, which must be survived by an enemy spawned
    // afterwards too.
    engine::Object::DestroyImmediate(registry->GetGameObject());
    zorvik::Enemy* c = Spawn(6.0f);
    Step();
    InFrame([&] { Hit(c, Shot{}); });
    Step(2);
    EXPECT_TRUE(shown.empty()) << "no registry, no callouts";
}

}  // namespace
