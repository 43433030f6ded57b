/*
 * Follows the two lobbed enemy shots, the arcing shell and the danger grenade, from launch to a
 * hit, a miss, a deflection, a catch or a blast. The fixture sets up a motionless hero and listens
 * to his warnings, the objective events and a warhead. A test builds a shot, hands it a launch
 * record, runs the clock and compares the armour and the collected counts. Tests that loop over
 * cases reuse the same hero and counters, so what an earlier case changed must be restored or
 * cleared first. The last two tests use the content's own templates in place of shots built by
 * hand.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/ChainReaction.h"
#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "combat/TargetingInfo.h"
#include "combat/Warhead.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyArcingBullet.h"
#include "enemies/EnemyBulletLauncher.h"
#include "enemies/EnemyDangerGrenade.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "support/HeroDressing.h"

namespace {

using zorvik::EnemyArcingBullet;
using zorvik::EnemyDangerGrenade;

// Narrowed to float to match the detonation times, which are stored and compared as float.
float Now() { return static_cast<float>(engine::Time::GameTime()); }

// A hero standing at (10, 1, 0) in view of the aim camera, who meets shots only through their hit
// tests, and a warhead that counts its detonations.
class EnemyLobbedShotTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Gravity is fixed here because the expected flight times and arc heights are worked out
        // from 9.81.
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        engine::Instantiate(engine::Templates::Get("LayerManager"));
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject* rig = engine::GameObject::Create("HeroCamera");
        // The rig is inactive while its camera is assigned, so HeroCamera becomes active with
        // aimCamera already set.
        rig->SetActive(false);
        engine::GameObject* cameraObject = engine::GameObject::Create("AimCamera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition({5.0f, 2.0f, -20.0f});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        rig->AddComponent<zorvik::HeroCamera>()->aimCamera = camera;
        rig->SetActive(true);

        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        // The hero is wired up while inactive for the same reason: his armour, shootable and
        // controller refer to one another and should all be in place when he wakes.
        heroObject->SetActive(false);
        heroObject->SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::Hero));
        heroObject->GetTransform()->SetPosition({10.0f, 1.0f, 0.0f});
        auto* body = heroObject->AddComponent<engine::BoxCollider>();
        body->SetSize({1.0f, 2.0f, 1.0f});
        // As a trigger the box does not block a shot physically, so a shell that misses can fly on
        // through him.
        body->SetIsTrigger(true);
        armour = heroObject->AddComponent<zorvik::HeroArmourController>();
        heroShootable = heroObject->AddComponent<zorvik::Shootable>();
        hero = heroObject->AddComponent<zorvik::Hero>();
        hero->ArmourController = armour;
        hero->Shootable = heroShootable;
        armour->shootable = heroShootable;
        // Stopped and kinematic, the hero keeps his place at (10, 1, 0), which the distances in
        // the tests rely on.
        hero->HeroSpeedState(zorvik::HeroSpeedState::Stopped);
        hero->IsKinematic(true);
        heroObject->SetActive(true);
        testing_support::DressInKevlarAndHelmet(*hero, *armour);
        hero->IsOnScreen = true;
        // One counter holds how often he was warned and the flag holds the latest verdict, so a
        // test with several shots has to check the flag before launching the next.
        hero->onDangerBulletInProximity.Add(nullptr, [this](zorvik::Projectile*, bool willImpact) {
            ++proximity;
            lastWillImpact = willImpact;
        });
        hero->onGrenadeProximity.Add(nullptr, [this] { ++grenadeWarnings; });
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) { events.push_back(id); });

        engine::GameObject* head = engine::GameObject::Create("Warhead");
        warhead = head->AddComponent<zorvik::Warhead>();
        // The time of each detonation is stored, so the size of the list gives the number of
        // blasts and its entries tell when they came.
        warhead->onDetonate.Add(nullptr, [this](const zorvik::WeaponProjectileInfo& shot, const engine::Vector3&,
                                                const engine::Quaternion&) {
            detonations.push_back(Now());
            lastWeaponId = shot.weaponId;
        });
    }

    // With atHero false the record aims at a bare point and names no target. The target's state is
    // taken when the record is made, so what a test changes on the hero afterwards counts as a
    // change since launch.
    zorvik::WeaponProjectileInfo Record(const engine::Vector3& aim, bool atHero, bool withWarhead) const {
        zorvik::WeaponProjectileInfo record;
        record.Initialise();
        record.targetingInfo = zorvik::TargetingInfo(aim, atHero ? heroShootable : nullptr, false);
        if (withWarhead) record.warhead = warhead;
        return record;
    }

    // A shell of `speed` at `from`, with a sphere of radius 0.2 and no length ahead of the muzzle.
    EnemyArcingBullet* Shell(const engine::Vector3& from, float speed, bool dangerous) {
        engine::GameObject* go = engine::GameObject::Create("Shell");
        // The shell is put together while inactive, so its body, collider and speed are set before
        // it wakes.
        go->SetActive(false);
        go->GetTransform()->SetPosition(from);
        auto* body = go->AddComponent<engine::Rigidbody>();
        // The body's own gravity is off, so the curve of the flight comes from the shell's own
        // arc.
        body->SetUseGravity(false);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.2f);
        auto* shell = go->AddComponent<EnemyArcingBullet>();
        shell->Rigidbody = body;
        shell->sphereCollider = sphere;
        shell->speed = speed;
        shell->bulletLength = 0.0f;
        shell->dangerous = dangerous;
        go->SetActive(true);
        return shell;
    }

    // A grenade without a body, so it lies where it is thrown from, with a shootable of its own.
    EnemyDangerGrenade* Grenade(const engine::Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create("Grenade");
        go->SetActive(false);
        go->GetTransform()->SetPosition(at);
        auto* own = go->AddComponent<zorvik::Shootable>();
        auto* chain = go->AddComponent<zorvik::ChainReaction>();
        // The chain reaction shares the fixture's warhead, so a grenade set off by a shot is
        // recorded in detonations just like one that runs out its fuse.
        chain->warhead = warhead;
        chain->disableAfterReaction = false;
        auto* grenade = go->AddComponent<EnemyDangerGrenade>();
        grenade->shootable = own;
        grenade->chainReaction = chain;
        go->SetActive(true);
        return grenade;
    }

    // The hero's bookkeeping renews his cover flag from the frame he last entered cover in.
    static constexpr int64_t kHeld = INT64_MAX / 2;
    // A frame number far in the future keeps him in cover for the whole run, and half the maximum
    // leaves room for sums on it without overflow. The value -10 lies before the first frame, so
    // he counts as out of cover.
    void InCover(bool value) { hero->CoverStateFrame = value ? kHeld : -10; }

    // Full armour and no grace period left from an earlier hit.
    void Recover() {
        armour->ResetArmour();
        // Without this, the grace period from a hit in one case could swallow the hit expected in
        // the next.
        hero->InvulnerableEndTime = 0.0;
    }

    int Count(const std::string& id) const {
        int n = 0;
        for (const std::string& e : events) n += e == id ? 1 : 0;
        return n;
    }

    // Matches part of the text, so the rest of the message may name the shot or its values without
    // upsetting the count.
    static int Warnings(const std::string& fragment) {
        int n = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries())
            n += entry.level == engine::LogLevel::Warning && entry.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    zorvik::Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    zorvik::Shootable* heroShootable = nullptr;
    zorvik::Warhead* warhead = nullptr;
    int proximity = 0;
    // Keeps its value from shot to shot, so it means something only after a new warning has come
    // in.
    bool lastWillImpact = false;
    int grenadeWarnings = 0;
    std::vector<std::string> events;
    std::vector<float> detonations;
    zorvik::WeaponId lastWeaponId = zorvik::WeaponId::None;
};

// The arc's time is distance / speed and its height is half of gravity times that time squared.
// For 150 units at speed 50 this is 3 s and 0.5 * 9.81 * 9 = 44.1. Capped at 15, the clock runs at
// sqrt(15 / 44.1) = 0.583. Rows where the formula has no usable answer must give a rate of 1.
TEST(EnemyArcingBulletClock, ACappedArcSlowsTheClockAndAnUncomputableRateIsOne) {
    struct Case {
        float distance, gravityY, gravityScalar, maxArcHeight, rate;
    };
    const Case cases[] = {
        {50.0f, -9.81f, 1.0f, 15.0f, 1.0f},      // 1 s arc, 4.9 high: uncapped
        {150.0f, -9.81f, 1.0f, 15.0f, 0.5829f},  // 3 s arc, 44.1 high, capped at 15
        {0.0f, -9.81f, 1.0f, 15.0f, 1.0f},       // no distance
        {150.0f, 0.0f, 1.0f, 15.0f, 1.0f},       // no gravity
        {150.0f, 9.81f, 1.0f, 15.0f, 1.0f},      // gravity pointing up
        {150.0f, -9.81f, 0.0f, 15.0f, 1.0f},     // no gravity scale
        {150.0f, -9.81f, 1.0f, -2.0f, 1.0f},     // no height to rise to
    };
    for (const Case& c : cases) {
        const float rate = EnemyArcingBullet::ArcTimeScalar(50.0f, c.distance, c.gravityY, c.gravityScalar, c.maxArcHeight);
        // Checked apart from the value so that a division by zero or the root of a negative number
        // is reported as such.
        EXPECT_TRUE(std::isfinite(rate));
        EXPECT_NEAR(rate, c.rate, 1e-3f) << c.distance << " " << c.gravityY << " " << c.gravityScalar << " " << c.maxArcHeight;
    }
}

TEST_F(EnemyLobbedShotTest, AnArcToOneHundredFiftyUnitsAtSpeedFiftyTakesFiveSeconds) {
    struct Case {
        float distance, flight;
    };
    // The shorter flight is uncapped and takes 50 / 50 = 1 s. The longer one is 3 s of arc on a
    // clock slowed to 0.5829, so 3 / 0.5829 = 5.147 s.
    for (const Case c : {Case{50.0f, 1.0f}, Case{150.0f, 5.147f}}) {
        const engine::Vector3 target(c.distance, 1.0f, 0.0f);
        EnemyArcingBullet* shell = Shell({0.0f, 1.0f, 0.0f}, 50.0f, false);
        shell->Launched(Record(target, false, false));
        shell->cam = nullptr;  // the high arc leaves the test camera's view
        const double start = engine::Time::GameTime();
        // At 60 percent of the time the shell must still be more than 30 percent of the way off,
        // 45 units for the long shot. This rules out a shell that arrives early and waits.
        RunSeconds(c.flight * 0.6);
        EXPECT_GT(engine::Vector3::Distance(shell->GetTransform()->GetPosition(), target), c.distance * 0.3f) << c.distance;
        // The remaining time is worked out from the clock, not taken as 40 percent of the flight,
        // so the rounding of the first run to whole frames does not add up.
        RunSeconds(start + c.flight - engine::Time::GameTime());
        EXPECT_LT(engine::Vector3::Distance(shell->GetTransform()->GetPosition(), target), 1.5f) << c.distance;
        shell->DestroyMe();
    }
}

// The aim point equals the start, so the distance is 0 and both the direction and the arc time
// could end in a division by zero. The rate falls back to exactly 1 and the position must stay
// finite.
TEST_F(EnemyLobbedShotTest, AShellLaunchedOntoItsOwnMuzzleStaysANumber) {
    EnemyArcingBullet* shell = Shell({3.0f, 1.0f, 0.0f}, 50.0f, false);
    shell->Launched(Record({3.0f, 1.0f, 0.0f}, false, false));
    EXPECT_EQ(shell->arcTimeScalar, 1.0f);
    RunSeconds(0.5);
    const engine::Vector3 at = shell->GetTransform()->GetPosition();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
}

TEST_F(EnemyLobbedShotTest, ADangerShellHitsAnUnmovedHeroButNotOneInCoverAndNeverCountsADodge) {
    struct Case {
        bool inCover, hurt;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        InCover(c.inCover);
        Recover();
        // Read after Recover, so the loss of one layer is measured from full armour in both cases.
        const int layers = armour->ArmourLevel();
        proximity = 0;
        EnemyArcingBullet* shell = Shell({0.0f, 1.0f, 0.0f}, 10.0f, true);
        shell->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        // Ten units at speed 10 take about 1 s, so 1.2 s is enough for the shell to reach the hero
        // and, on a miss, to go past him.
        RunSeconds(1.2);
        // The warning comes once whether or not he will be hit. Cover changes the verdict it
        // carries, not the warning itself.
        EXPECT_EQ(proximity, 1) << c.inCover;
        EXPECT_EQ(lastWillImpact, c.hurt);
        EXPECT_EQ(armour->ArmourLevel(), c.hurt ? layers - 1 : layers);
        EXPECT_EQ(shell->IsDestroyed(), c.hurt) << "a miss flies on";
        EXPECT_EQ(detonations.size(), c.hurt ? 1u : 0u);
        detonations.clear();
        // The shell that missed is still flying and would otherwise go on into the next steps.
        shell->DestroyMe();
    }
    // The hero in cover was missed without dodging, so the miss must not be credited to him as a
    // dodge.
    EXPECT_EQ(Count("DodgeDanger"), 0);
}

TEST_F(EnemyLobbedShotTest, InvincibleArmourTurnsADangerShellBackWhichThenCollidesAtOnce) {
    armour->Invincible(true);
    EnemyArcingBullet* shell = Shell({0.0f, 1.0f, 0.0f}, 10.0f, true);
    shell->Launched(Record(hero->GetTransform()->GetPosition(), true, false));
    RunSeconds(1.2);
    // The verdict is still an impact: the shell reaches him, and the armour then turns it back
    // instead of losing a layer.
    EXPECT_TRUE(lastWillImpact);
    EXPECT_TRUE(shell->Deflected());
    EXPECT_FALSE(shell->IsDestroyed());
    EXPECT_LT(shell->velocity.x, 0.0f) << "it flies back";
    // The turned shell is on its default layer, which is what lets it collide from then on.
    EXPECT_EQ(shell->GetGameObject()->GetLayer(), shell->defaultLayer);
    EXPECT_EQ(Count("DeflectedDangerShot"), 1);
    EXPECT_EQ(Count("DodgeDanger"), 0);
}

TEST_F(EnemyLobbedShotTest, AWallContactEndsAShellWithOrWithoutAWarhead) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The near face is at x = 8.5, so a shell of radius 0.2 touches it at about x = 8.3. At speed
    // 10 that is some 0.83 s, inside the 1 s run, and the aim point at x = 12 lies behind the
    // wall.
    wall->GetTransform()->SetPosition({9.0f, 0.0f, 0.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 10.0f, 4.0f});
    // The case without a warhead runs first, so the list is still empty when the second adds its
    // one detonation and needs no clearing.
    for (const bool withWarhead : {false, true}) {
        EnemyArcingBullet* shell = Shell({0.0f, 1.0f, 0.0f}, 10.0f, false);
        shell->Launched(Record({12.0f, 1.0f, 0.0f}, false, withWarhead));
        RunSeconds(1.0);
        EXPECT_TRUE(shell->IsDestroyed()) << withWarhead;
        EXPECT_EQ(detonations.size(), withWarhead ? 1u : 0u);
    }
}

TEST_F(EnemyLobbedShotTest, AGrenadeBeepsFasterAndExplodesAtOnePointSeven) {
    EnemyDangerGrenade* grenade = Grenade({0.0f, 1.0f, 0.0f});
    const float start = Now();
    grenade->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
    std::vector<float> beeps;
    // A beep is seen indirectly: the planned time of the next one moves whenever one has sounded.
    float planned = grenade->nextWarningBeepTime;
    // The 3 s limit ends the loop for a grenade that fails to explode.
    while (!grenade->IsDestroyed() && Now() - start < 3.0f) {
        RunFrame();
        if (grenade->nextWarningBeepTime != planned) {
            beeps.push_back(Now() - start);
            planned = grenade->nextWarningBeepTime;
        }
    }
    const float frame = 1.0f / 60.0f;
    ASSERT_EQ(beeps.size(), 3u);
    // The gaps shrink by a tenth each time: 0.5, then 0.45, then 0.405, which gives 0.5, 0.95 and
    // 1.355. The next gap of 0.3645 would end at about 1.72, after the explosion at 1.7, so there
    // are three beeps.
    EXPECT_NEAR(beeps[0], 0.5f, frame);
    EXPECT_NEAR(beeps[1], 0.95f, frame);
    EXPECT_NEAR(beeps[2], 1.355f, frame);
    ASSERT_EQ(detonations.size(), 1u);
    EXPECT_NEAR(detonations[0] - start, 1.7f, frame);
    EXPECT_EQ(grenadeWarnings, 1) << "the timed warning, once";
    // He is 10 units from the grenade, so the one warning he gets comes from the timer and not
    // from the range check.
    EXPECT_EQ(proximity, 0) << "the hero stood out of range";
}

TEST_F(EnemyLobbedShotTest, TheBlastHurtsAHeroInCoverButNotADodgingOneAndGoesOffEitherWay) {
    struct Case {
        const char* name;
        // Plain function pointers are enough because the lambdas capture nothing, and kHeld is a
        // static constant they can use without a capture.
        void (*prepare)(zorvik::Hero&, zorvik::Shootable&);
        bool hurt;
    };
    // Cover does not help against the blast, unlike against the shell. A dodge does, and so does a
    // new targeting index, since it no longer matches the one in the launch record.
    const Case cases[] = {
        {"in cover", [](zorvik::Hero& h, zorvik::Shootable&) { h.CoverStateFrame = kHeld; }, true},
        {"dodging", [](zorvik::Hero& h, zorvik::Shootable&) { h.DodgeStateFrame = kHeld; }, false},
        {"new state", [](zorvik::Hero&, zorvik::Shootable& s) { s.GenerateTargetingIndex(); }, false},
    };
    for (const Case& c : cases) {
        // Cover, dodge, armour and grace period are all put back first, because each prepare step
        // changes one of them and a blast can change the rest.
        InCover(false);
        hero->DodgeStateFrame = -10;
        Recover();
        detonations.clear();
        const int layers = armour->ArmourLevel();
        EnemyDangerGrenade* grenade = Grenade({9.0f, 1.0f, 0.0f});
        grenade->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        // Runs after the launch, so the hero's state changes while the grenade is already lying
        // there.
        c.prepare(*hero, *heroShootable);
        RunSeconds(1.8);
        EXPECT_EQ(lastWillImpact, c.hurt) << c.name;
        EXPECT_EQ(armour->ArmourLevel(), c.hurt ? layers - 1 : layers) << c.name;
        // The warhead goes off once even when he is not hurt, so the verdict decides the damage
        // and not the explosion.
        EXPECT_EQ(detonations.size(), 1u) << c.name;
        EXPECT_TRUE(grenade->IsDestroyed()) << c.name;
    }
    // Escaping the blast is not counted as dodging a danger shot either.
    EXPECT_EQ(Count("DodgeDanger"), 0);
}

TEST_F(EnemyLobbedShotTest, AHeroAbleToThrowCatchesTheGrenadeAndOneWhoCannotIsBlasted) {
    for (const bool canThrow : {true, false}) {
        hero->CanThrowGrenade = canThrow;
        detonations.clear();
        grenadeWarnings = 0;
        EnemyDangerGrenade* grenade = Grenade({9.0f, 1.0f, 0.0f});
        grenade->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        // At 1 unit away the grenade is within reach at once, so 0.1 s is enough for the catch and
        // for the warning.
        RunSeconds(0.1);
        EXPECT_EQ(grenade->IsDestroyed(), canThrow) << canThrow;
        EXPECT_EQ(grenadeWarnings, 1) << "the sweep warns once";
        // Together with the first 0.1 s this makes 1.9 s, past the explosion at 1.7 s. A caught
        // grenade must still be silent by then, and one not caught must not have warned a second
        // time.
        RunSeconds(1.8);
        EXPECT_EQ(detonations.size(), canThrow ? 0u : 1u) << canThrow;
        EXPECT_EQ(grenadeWarnings, 1);
    }
}

TEST_F(EnemyLobbedShotTest, AShotGrenadeGoesOffThroughItsChainReactionUnlessItCannotBeIntercepted) {
    // The case that ignores the shot comes first and leaves both counts at 0, so the second case
    // can expect exactly 1 without a reset.
    for (const bool interceptible : {false, true}) {
        EnemyDangerGrenade* grenade = Grenade({0.0f, 1.0f, 0.0f});
        grenade->interceptible = interceptible;
        grenade->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        zorvik::ImpactInfo hit = zorvik::ImpactInfo::GetDefault();
        // The shot carries the pistol's id, so finding another id at the end shows that the chain
        // reaction, not the shot, supplied it.
        hit.weaponProjectileInfo.weaponId = zorvik::WeaponId::Pistol;
        grenade->shootable->Impact(hit);
        EXPECT_EQ(grenade->IsDestroyed(), interceptible);
        EXPECT_EQ(Count("DeflectGrenade"), interceptible ? 1 : 0);
        EXPECT_EQ(detonations.size(), interceptible ? 1u : 0u);
        grenade->DestroyMe();
    }
    EXPECT_EQ(lastWeaponId, zorvik::WeaponId::BarrelExplosion) << "the chain's own weapon id";
}

TEST_F(EnemyLobbedShotTest, AGrenadeCaughtInItsOwnChainBlastGoesOffOnce) {
    EnemyDangerGrenade* grenade = Grenade({0.0f, 1.0f, 0.0f});
    engine::GameObject* go = grenade->GetGameObject();
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    // The helper's grenade has no collider. This one gets a sphere tied to its shootable, so the
    // blast can find the grenade that caused it.
    grenade->shootable->Collider = sphere;
    engine::GameObject* blast = engine::Templates::Get("Warheads.ChainBlast");
    ASSERT_NE(blast, nullptr);
    // The content's blast replaces the fixture's warhead, so detonations would stay empty here and
    // the DeflectGrenade count is used to show that the grenade went off once.
    grenade->chainReaction->warhead = blast->GetComponent<zorvik::Warhead>();
    grenade->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
    zorvik::ImpactInfo hit = zorvik::ImpactInfo::GetDefault();
    grenade->shootable->Impact(hit);
    EXPECT_TRUE(grenade->IsDestroyed());
    EXPECT_EQ(Count("DeflectGrenade"), 1);
}

TEST_F(EnemyLobbedShotTest, HostileTuningDropsTheShotWithOneWarning) {
    // The second pass repeats the same faulty values to show that each warning is given once and
    // not per shot.
    for (int i = 0; i < 2; ++i) {
        EnemyArcingBullet* still = Shell({0.0f, 1.0f, 0.0f}, 0.0f, true);
        still->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        EXPECT_TRUE(still->IsDestroyed());
        EnemyDangerGrenade* noFuse = Grenade({0.0f, 1.0f, 0.0f});
        // A negative fuse and a zero flight time share one message, so four dropped grenades still
        // add up to a single warning.
        noFuse->extraDetonationTime = -5.0f;
        noFuse->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        EXPECT_TRUE(noFuse->IsDestroyed());
        EnemyDangerGrenade* noFlight = Grenade({0.0f, 1.0f, 0.0f});
        noFlight->flightTime = 0.0f;
        noFlight->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        EXPECT_TRUE(noFlight->IsDestroyed());
    }
    // Gives a shot that was wrongly kept alive time to warn the hero or explode before the lists
    // are checked.
    RunSeconds(0.5);
    EXPECT_EQ(Warnings("no positive speed"), 1);
    EXPECT_EQ(Warnings("no positive flight time or fuse"), 1);
    EXPECT_TRUE(detonations.empty());
    EXPECT_EQ(proximity, 0);
}

TEST_F(EnemyLobbedShotTest, TheArmedHenchmenOfTheContentLaunchTheirLobbedShots) {
    struct Case {
        const char* name;
        bool grenade;
    };
    for (const Case c : {Case{"HenchmanGrenadier", true}, Case{"HenchmanArcing", false}}) {
        engine::GameObject* root = engine::Templates::Get(c.name);
        ASSERT_NE(root, nullptr) << c.name;
        zorvik::EnemySpawnParameters request;
        request.enemyTemplate = root->GetComponent<zorvik::Enemy>();
        request.SpawnTemplate = request.enemyTemplate;
        request.parentOffsetRotation = engine::Quaternion::Identity();
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        ASSERT_NE(enemy, nullptr) << c.name;
        enemy->Begin();
        RunFrames(2);
        auto* launcher = enemy->GetComponent<zorvik::EnemyBulletLauncher>();
        ASSERT_NE(launcher, nullptr) << c.name;
        std::vector<zorvik::Projectile*> launched;
        // Both events feed one list, so the test need not know whether a henchman's shot is
        // announced as a danger shot.
        const auto record = [&launched](zorvik::EnemyBulletLauncher*, zorvik::Projectile* shot) { launched.push_back(shot); };
        launcher->onLaunchedShot.Add(nullptr, record);
        launcher->onLaunchedDangerShot.Add(nullptr, record);
        // His attack's animation event prepares the shot.
        for (int frame = 0; frame < 600 && launched.empty(); ++frame) RunFrame();
        // Stops the test here when nothing was launched, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(launched.empty()) << c.name;
        RunSeconds(0.2);
        zorvik::Projectile* shot = launched.front();
        // The two casts must give opposite answers, so a henchman who launches the other kind of
        // shot fails the case.
        EXPECT_EQ(dynamic_cast<EnemyDangerGrenade*>(shot) != nullptr, c.grenade) << c.name;
        EXPECT_EQ(dynamic_cast<EnemyArcingBullet*>(shot) != nullptr, !c.grenade) << c.name;
        EXPECT_FALSE(shot->IsDestroyed()) << c.name << ": in flight";
        // The henchman stands near the origin and the hero at x = 10, so after 0.2 s a shot past x
        // = 0.5 has left the muzzle in the right direction.
        EXPECT_GT(shot->GetTransform()->GetPosition().x, 0.5f) << c.name << ": on its way to the hero";
        for (zorvik::Projectile* each : launched) each->DestroyMe();
    }
}

TEST_F(EnemyLobbedShotTest, ALevelFileNamesAndTunesTheLobbedShots) {
    engine::JsonValue objects;
    ASSERT_TRUE(engine::JsonValue::Parse(R"([
        {"name": "SlowGrenade", "template": "EnemyProjectiles.DangerGrenade",
         "components": [{"class": "EnemyDangerGrenade", "flightTime": 1.5, "checkRange": 3}]},
        {"name": "Mortar", "template": "EnemyProjectiles.DangerArcingBullet",
         "components": [{"class": "EnemyArcingBullet", "speed": 30, "warheadCollisionTransform": "Transform"}]}
    ])", objects));
    engine::ObjectTreeReader reader("test level");
    // The objects come back in the order of the text, so the grenade is entry 0 and the shell
    // entry 1.
    const std::vector<engine::GameObject*> built = reader.Read(objects);
    // The message is evaluated when the check fails, so front() is not reached while the list of
    // faults is empty.
    EXPECT_TRUE(reader.Faults().empty()) << reader.Faults().front();
    ASSERT_EQ(built.size(), 2u);
    const auto* grenade = built[0]->GetComponent<EnemyDangerGrenade>();
    ASSERT_NE(grenade, nullptr);
    EXPECT_FLOAT_EQ(grenade->flightTime, 1.5f);
    EXPECT_FLOAT_EQ(grenade->checkRange, 3.0f);
    EXPECT_NE(grenade->chainReaction.Get(), nullptr) << "the template's own parts come along";
    const auto* shell = built[1]->GetComponent<EnemyArcingBullet>();
    ASSERT_NE(shell, nullptr);
    EXPECT_FLOAT_EQ(shell->speed, 30.0f);
    // The text gives the value by its name, and the reader has to turn it into the enum member.
    EXPECT_EQ(shell->warheadCollisionTransform, EnemyArcingBullet::WarheadOrientation::Transform);
    // The entry does not mention this field, so its value shows that the template's settings
    // survive where the level file is silent.
    EXPECT_TRUE(shell->dangerous);
}

}  // namespace
