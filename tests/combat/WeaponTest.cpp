// The weapon's firing cycle as its owner drives it: trigger calls every frame, then the after-frame
// launch. Intervals on the fire clock, bursts and pellets, the dual-wield rules, shot speed, the
// launch queue, recoil, the clip and dry fire, and the reload animation state.
#include "combat/Weapon.h"

#include <map>
#include <string>

#include "ProjectileFixture.h"
#include "audiofx/SharedParticleEmitter.h"
#include "combat/Bullet.h"
#include "combat/ReloadAnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroAnimator.h"
#include "missions/Objective.h"
#include "screens/ActionCallout.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using engine::Vector3;
using zorvik::Weapon;
using zorvik::WeaponProjectileInfo;

// Records what a weapon reports at three points: the fired count grows when a shot is taken, the
// launched list when the shot leaves the queue in WeaponLateUpdate(), and the event map counts
// objective events by id. Comparing them shows how far a shot has got.
class WeaponTest : public projectile_test::ProjectileTest {
protected:
    void SetUp() override {
        // The base set-up goes first because the templates below are built on what the fixture
        // prepares.
        ProjectileTest::SetUp();
        bulletTemplate = Template<zorvik::Bullet>("Bullet");
        effectTemplate = engine::Templates::Build("MuzzleFlash", [](engine::GameObject&) {});
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) { ++objectiveEvents[id]; });
    }

    // A weapon at the origin with its muzzle there, aiming along +z; `setUp` runs before it wakes.
    Weapon* MakeWeapon(const std::function<void(Weapon&)>& setUp = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Weapon");
        // Inactive until every slot is filled, so that the weapon's own set-up sees the finished
        // values.
        object->SetActive(false);
        auto* weapon = object->AddComponent<Weapon>();
        engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
        muzzle->GetTransform()->SetParent(object->GetTransform(), false);
        weapon->muzzel = muzzle->GetTransform();
        weapon->projectile = bulletTemplate->GetComponent<zorvik::Projectile>();
        weapon->warhead = warhead;
        weapon->fireEffect = effectTemplate;
        weapon->onFire.Add(nullptr, [this] { ++fired; });
        weapon->onPreLaunchedProjectile.Add(nullptr, [this](const WeaponProjectileInfo& r) { launched.push_back(r); });
        // Runs after the defaults, so a test can override them, even with a null projectile, and
        // before waking, when the weapon corrects a zero fire rate and pools projectiles by clip
        // size.
        if (setUp) setUp(*weapon);
        object->SetActive(true);
        return weapon;
    }

    static engine::Ray Aim() { return engine::Ray({0, 0, 0}, {0, 0, 1}); }
    static zorvik::TargetingInfo Target(float distance = 45.0f) {
        return zorvik::TargetingInfo({0, 0, distance}, nullptr, false);
    }
    // One frame of the owner: a trigger call, the frame, the after-frame step.
    void Press(Weapon& weapon) {
        // The order stands for the owner's frame. The shot is queued at the current game time, the
        // frame moves time past that stamp, and the late step can then launch it within the same
        // call.
        weapon.OnTriggerPressed(Aim(), Target());
        Step(weapon);
    }
    void Hold(Weapon& weapon) {
        weapon.OnTriggerHeld(Aim(), Target());
        Step(weapon);
    }
    void Release(Weapon& weapon) {
        weapon.OnTriggerReleased(Aim(), Target());
        Step(weapon);
    }
    // At the default delta 60 steps make one second, which the frame counts in the tests below are
    // worked out from.
    static void Step(Weapon& weapon, float delta = 1.0f / 60.0f) {
        RunFrame(delta);
        weapon.WeaponLateUpdate();
    }

    engine::GameObject* bulletTemplate = nullptr;
    engine::GameObject* effectTemplate = nullptr;
    int fired = 0;
    std::vector<WeaponProjectileInfo> launched;
    std::map<std::string, int> objectiveEvents;
};

TEST_F(WeaponTest, AShotgunTakesOneRoundAndQueuesItsPelletsAsOneSpray) {
    Weapon* shotgun = MakeWeapon([](Weapon& w) {
        // With no burst interval set here, the eight shots come out of a single trigger call as
        // pellets, and together they cost one round.
        w.burst = 8;
        w.ammoMax = 6;
        w.triggerType = zorvik::TriggerType::TriggerPressed;
        w.burstPattern = {{-2, 0}, {2, 0}, {0, 2}, {0, -2}};
    });
    // The trigger is called directly instead of through Press(), so the queue can be inspected
    // before anything is launched.
    shotgun->OnTriggerPressed(Aim(), Target());
    EXPECT_EQ(shotgun->Ammo(), 5);
    EXPECT_EQ(fired, 8);
    ASSERT_EQ(shotgun->launchProjectiles.size(), 8u);
    const WeaponProjectileInfo& first = shotgun->launchProjectiles[0];
    for (int i = 0; i < 8; ++i) {
        const WeaponProjectileInfo& r = shotgun->launchProjectiles[static_cast<size_t>(i)];
        EXPECT_EQ(r.palletIndex, i);
        EXPECT_EQ(r.sprayId, first.sprayId);
        EXPECT_EQ(r.sprayProjectileIndex, i);
        // Projectile ids run on without gaps within the spray, while the spray id is shared by its
        // pellets.
        EXPECT_EQ(r.projectileId, first.projectileId + i);
        EXPECT_EQ(r.roundIndex, 1);
    }
    // The pattern spreads the pellets.
    EXPECT_LT(shotgun->launchProjectiles[0].shotRay.direction.x, 0.0f);
    // The first two pattern entries are (-2, 0) and (2, 0), so with the aim along +z the first
    // pellet leans towards -x and the second towards +x.
    EXPECT_GT(shotgun->launchProjectiles[1].shotRay.direction.x, 0.0f);
    // Not launched before the frame's game time has moved past the stamp.
    shotgun->WeaponLateUpdate();
    EXPECT_TRUE(launched.empty());
    Step(*shotgun);
    EXPECT_EQ(launched.size(), 8u);
    EXPECT_TRUE(shotgun->launchProjectiles.empty());
    // Only the first pellet shows the muzzle effects.
    EXPECT_TRUE(shotgun->effectInstance);
    // One event for eight pellets, because spawnEffectsForEachPalletInBurst is left alone here;
    // the next test switches it on and gets eight.
    EXPECT_EQ(objectiveEvents["ShotFired"], 1);
    // min(20, ammoMax) were pooled at set-up; the other two were made on demand.
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAllocatedCount(bulletTemplate), 8);
}

TEST_F(WeaponTest, TheLastRoundOfAShotgunRaisesClipEmptyForEveryPellet) {
    Weapon* shotgun = MakeWeapon([](Weapon& w) {
        w.burst = 8;
        // The single round empties the clip at the first trigger call, so every pellet of that
        // spray sees an empty clip.
        w.ammoMax = 1;
        w.triggerType = zorvik::TriggerType::TriggerPressed;
        w.spawnEffectsForEachPalletInBurst = true;
    });
    Press(*shotgun);
    EXPECT_EQ(objectiveEvents["WeaponClipEmpty"], 8);
    EXPECT_EQ(objectiveEvents["ShotFired"], 8);
}

TEST_F(WeaponTest, TheFireIntervalHoldsExceptForTheFirstShotAfterSetUpOrAReload) {
    // A rate of zero would give no usable interval; the weapon raises it to 1 on waking, which
    // makes the interval one second.
    Weapon* weapon = MakeWeapon([](Weapon& w) { w.bulletsPerSecond = 0.0f; });
    EXPECT_FLOAT_EQ(weapon->bulletsPerSecond, 1.0f);
    Press(*weapon);
    // With the press this makes 151 frames, about 2.5 seconds, so the next shot would not be due
    // until second 3.
    for (int frame = 0; frame < 150; ++frame) Hold(*weapon);
    // At 0 s, 1 s and 2 s.
    EXPECT_EQ(fired, 3);
    weapon->StartReload();
    weapon->EndReload();
    EXPECT_EQ(weapon->Ammo(), 30);
    // The reload lifts the wait, so this call fires about half a second early. The one after it is
    // held back by the interval again.
    Hold(*weapon);
    EXPECT_EQ(fired, 4);
    Hold(*weapon);
    EXPECT_EQ(fired, 4);
}

TEST_F(WeaponTest, ABurstFiresItsLaterShotsOnLaterFramesWithTheFirstShotsAim) {
    Weapon* rifle = MakeWeapon([](Weapon& w) {
        w.burst = 3;
        // Later shots fall due 0.1 and 0.2 seconds after the first. At 60 frames a second that is
        // about 12 frames, hence the bounds of 11 and 14 below.
        w.burstShotInterval = 0.1f;
        w.triggerType = zorvik::TriggerType::TriggerPressed;
    });
    rifle->OnTriggerPressed(Aim(), Target());
    EXPECT_EQ(fired, 1);
    Step(*rifle);
    // Released meanwhile, and aimed elsewhere: the burst goes on along the first aim.
    rifle->OnTriggerReleased(engine::Ray({0, 0, 0}, {1, 0, 0}), Target(10.0f));
    // Starts at 1 for the step already taken above. The limit of 60 ends the loop if the burst
    // never finishes.
    int frames = 1;
    while (fired < 3 && frames < 60) {
        Step(*rifle);
        ++frames;
    }
    EXPECT_EQ(fired, 3);
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 14);
    // The third shot may only just have been queued; it needs one more frame of game time before
    // it is launched.
    Step(*rifle);
    ASSERT_EQ(launched.size(), 3u);
    // A depth of 45 is the first call's target. Had the release call replaced the aim, it would be
    // near 10.
    for (const WeaponProjectileInfo& r : launched) EXPECT_NEAR(r.targetingInfo.GetCurrentTargetPosition().z, 45.0f, 0.5f);
    EXPECT_EQ(launched[2].palletIndex, 2);
    // The whole burst costs one round of 30, just as a spray of pellets does.
    EXPECT_EQ(rifle->Ammo(), 29);
}

TEST_F(WeaponTest, OneHandOfADualWieldWeaponUsesTwoRoundsAtTwiceTheIntervalButNeverGoesBelowZero) {
    Weapon* dual = MakeWeapon([](Weapon& w) {
        w.triggerActivationType = zorvik::TriggerActivationType::DualWield;
        w.ammoMax = 5;
        w.bulletsPerSecond = 10.0f;
    });
    // With one hand idle, the other pays for both: each shot takes two rounds, and the interval
    // grows from 0.1 to 0.2 seconds, or 12 frames.
    dual->SecondaryTriggerActive(false);
    Press(*dual);
    EXPECT_EQ(dual->Ammo(), 3);
    // 0.1 s later: one interval has passed, two have not.
    for (int frame = 0; frame < 7; ++frame) Hold(*dual);
    EXPECT_EQ(fired, 1);
    // Fourteen held frames after the press are past the 12 needed, so the second shot comes and
    // the clip goes from 3 to 1.
    for (int frame = 0; frame < 7; ++frame) Hold(*dual);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(dual->Ammo(), 1);
    // The third shot wants two rounds and finds one. It still fires, and the count stops at 0
    // instead of reaching -1.
    for (int frame = 0; frame < 13; ++frame) Hold(*dual);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(dual->Ammo(), 0);
}

TEST_F(WeaponTest, BothHandsOfADualWieldWeaponAlternateMusclesAndFireParticles) {
    engine::GameObject* leftEmitter = engine::GameObject::Create("Left");
    engine::GameObject* rightEmitter = engine::GameObject::Create("Right");
    Weapon* dual = MakeWeapon([&](Weapon& w) {
        w.triggerActivationType = zorvik::TriggerActivationType::DualWield;
        engine::GameObject* second = engine::GameObject::Create("Muzzle2");
        // Placed at x = 1 while the first muzzle is at 0, so a launch position tells which muzzle
        // the shot came from.
        second->GetTransform()->SetPosition({1, 0, 0});
        w.dualMuzzel = second->GetTransform();
        w.fireParticles = leftEmitter->AddComponent<zorvik::SharedParticleEmitter>();
        w.dualFireParticles = rightEmitter->AddComponent<zorvik::SharedParticleEmitter>();
    });
    std::vector<const zorvik::SharedParticleEmitter*> emitters;
    for (int shot = 0; shot < 4; ++shot) {
        dual->OnTriggerPressed(Aim(), Target());
        // Read straight after the trigger call, before a later shot can switch to the other hand.
        emitters.push_back(dual->FireParticles());
        for (int frame = 0; frame < 10; ++frame) Step(*dual);
    }
    ASSERT_EQ(launched.size(), 4u);
    EXPECT_EQ(dual->Ammo(), 26);
    // The second muzzle goes first, then the two take turns. With both hands active each shot
    // costs one round, so 30 becomes 26.
    EXPECT_EQ(launched[0].launchPosition.x, 1.0f);
    EXPECT_EQ(launched[1].launchPosition.x, 0.0f);
    EXPECT_EQ(launched[2].launchPosition.x, 1.0f);
    EXPECT_NE(emitters[0], emitters[1]);
    EXPECT_EQ(emitters[0], emitters[2]);
}

TEST_F(WeaponTest, AWeaponThatNeedsWarmingUpFiresOnlyOnceWarmAndCoolsDownWhenIdle) {
    Weapon* flamer = MakeWeapon([](Weapon& w) {
        w.requiresWarmUp = true;
        // Half a second is 30 frames of holding the trigger, which is why the first shot is
        // expected around frame 31.
        w.warmUpDuration = 0.5f;
        w.coolDownDuration = 0.25f;
    });
    std::vector<float> percents;
    flamer->onWarmUpChanged.Add(nullptr, [&](float p) { percents.push_back(p); });
    EXPECT_FALSE(flamer->WillFire(zorvik::TriggerAction::Pressed));
    Press(*flamer);
    int frames = 1;
    while (fired == 0 && frames < 60) {
        Hold(*flamer);
        ++frames;
    }
    EXPECT_NEAR(frames, 31, 1);
    EXPECT_FLOAT_EQ(flamer->GetWarmupPercent(), 1.0f);
    for (int frame = 0; frame < 8; ++frame) {
        // Cooling takes 0.25 seconds, or 15 frames, so eight idle frames take off 8/15 and leave
        // about 0.47.
        flamer->OnTriggerIdle();
        Step(*flamer);
    }
    EXPECT_NEAR(flamer->GetWarmupPercent(), 1.0f - 8.0f / 15.0f, 1e-3f);
    // Listeners hear of cooling as well as warming: the last value sent matches the current one.
    EXPECT_FLOAT_EQ(percents.back(), flamer->GetWarmupPercent());
}

TEST_F(WeaponTest, FarShotsFlyFasterAndShotsWaitWhileGameTimeStandsStill) {
    Weapon* weapon = MakeWeapon([](Weapon& w) { w.projectileSpeed = 40.0f; });
    // The base speed is 40: the near target gets it unchanged, 45 units away gets 1.5 times as
    // much and 100 units away twice as much.
    const struct {
        float distance, speed;
    } cases[] = {{10.0f, 40.0f}, {45.0f, 60.0f}, {100.0f, 80.0f}};
    for (const auto& c : cases) {
        // Ending a reload clears the fire interval, so each case can shoot at once rather than
        // wait for the one before.
        weapon->EndReload();
        weapon->OnTriggerPressed(Aim(), Target(c.distance));
        ASSERT_FALSE(weapon->launchProjectiles.empty());
        EXPECT_NEAR(weapon->launchProjectiles.back().speed, c.speed, 1e-3f) << c.distance;
        Release(*weapon);
    }
    launched.clear();
    weapon->EndReload();
    // Shots can still be queued, but their launch waits for game time to pass the stamp, which it
    // cannot do at scale 0. Restoring the scale and taking one step lets the waiting shot go.
    engine::Time::SetTimeScale(0.0f);
    weapon->OnTriggerPressed(Aim(), Target());
    for (int frame = 0; frame < 5; ++frame) Step(*weapon);
    EXPECT_TRUE(launched.empty());
    engine::Time::SetTimeScale(1.0f);
    Step(*weapon);
    EXPECT_EQ(launched.size(), 1u);
}

TEST_F(WeaponTest, RecoilGrowsWhileTheTriggerIsHeldAndRecoversOnlyOnceReleased) {
    Weapon* weapon = MakeWeapon([](Weapon& w) {
        w.recoilX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
        w.recoilY = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
    });
    Press(*weapon);
    float last = weapon->recoil;
    for (int frame = 0; frame < 30; ++frame) Hold(*weapon);
    EXPECT_GT(weapon->recoil, last);
    last = weapon->recoil;
    // An idle call does not count as a release: recoil stops growing but does not recover until
    // OnTriggerReleased() is called.
    weapon->OnTriggerIdle();
    Step(*weapon);
    EXPECT_FLOAT_EQ(weapon->recoil, last);
    Release(*weapon);
    EXPECT_LT(weapon->recoil, last);
    // Recovery goes on without further trigger calls and ends at exactly 0 instead of running
    // below it.
    for (int frame = 0; frame < 120; ++frame) Step(*weapon);
    EXPECT_EQ(weapon->recoil, 0.0f);
}

TEST_F(WeaponTest, WithoutAProjectileOrAPoolManagerNothingIsLaunched) {
    // Without a projectile the trigger call is turned down before it costs anything: no fire event
    // and a full clip.
    Weapon* bare = MakeWeapon([](Weapon& w) { w.projectile = nullptr; });
    Press(*bare);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(bare->Ammo(), 30);

    Weapon* weapon = MakeWeapon();
    int projectilesLaunched = 0;
    weapon->onProjectileLaunched.Add(nullptr, [&](zorvik::Projectile*) { ++projectilesLaunched; });
    // Destroyed at once and only after the weapon has woken, so the pool is already gone when the
    // trigger is pressed.
    engine::GameObject::DestroyImmediate(pools->GetGameObject());
    Press(*weapon);
    Step(*weapon);
    // The shot runs its course without a pool: the pre-launch event and ShotFired are raised and
    // the queue is emptied, but no projectile is reported as launched.
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_TRUE(weapon->launchProjectiles.empty());
    EXPECT_EQ(projectilesLaunched, 0);
    EXPECT_EQ(objectiveEvents["ShotFired"], 1);
}

TEST_F(WeaponTest, AnEmptyClipDryFiresWithItsEventAndTheReloadCallout) {
    engine::GameObject::Create("Callout")->AddComponent<zorvik::ActionCallout>();
    Weapon* weapon = MakeWeapon([](Weapon& w) {
        w.ammoMax = 1;
        w.reloadType = zorvik::ReloadType::SingleShell;
    });
    int dryFires = 0;
    weapon->onDryFire.Add(nullptr, [&] { ++dryFires; });
    Press(*weapon);
    Release(*weapon);
    // Lets the fire interval pass, so the next press is answered by the empty clip and not by the
    // wait between shots.
    for (int frame = 0; frame < 10; ++frame) Step(*weapon);
    EXPECT_EQ(weapon->Ammo(), 0);
    EXPECT_FALSE(weapon->HasAmmo());
    Press(*weapon);
    EXPECT_EQ(dryFires, 1);
    EXPECT_EQ(fired, 1);
    // Compared through the same lookup, so the check holds whatever the text for this id is.
    EXPECT_EQ(zorvik::ActionCallout::displayedText, zorvik::LocalisationManager::GetLocalisedString("ID_ACTION_CALLOUT_RELOAD"));
    // A single-shell reload adds one round, never past the clip.
    weapon->EndReload();
    // The first call brings the clip from 0 to its limit of 1, and this one must leave it there.
    weapon->EndReload();
    EXPECT_EQ(weapon->Ammo(), 1);
}

TEST_F(WeaponTest, TheReloadStateStampsTheHeroFadesTheLayerAndFinishesPastItsReloadPoint) {
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    auto* hero = heroObject->AddComponent<zorvik::Hero>();
    engine::GameObject* model = engine::GameObject::Create("Model");
    model->GetTransform()->SetParent(heroObject->GetTransform(), false);
    auto* animator = model->AddComponent<engine::Animator>();
    // The animator sits on a child of the hero, so the state gets from the animator it is handed
    // to the hero through this component.
    model->AddComponent<zorvik::HeroAnimator>()->hero = hero;
    hero->isReloading = true;
    hero->CanReload = true;
    zorvik::ReloadAnimationState state;
    engine::AnimatorStateInfo info;
    info.length = 1.0f;
    // The callbacks are called by hand, so the test chooses the playback position and needs no
    // animation to run.
    state.OnStateEnter(*animator, info, 0);
    EXPECT_EQ(state.hero.Get(), hero);
    EXPECT_EQ(hero->ReloadStateFrame, engine::Time::FrameCount());
    info.normalizedTime = 0.5f;
    state.OnStateUpdate(*animator, info, 0);
    EXPECT_FALSE(state.reloadFinished);
    // The reload point lies between 0.5 and 0.56 of the clip: the earlier update leaves the flag
    // down and this one raises it.
    info.normalizedTime = 0.56f;
    state.OnStateUpdate(*animator, info, 0);
    EXPECT_TRUE(state.reloadFinished);
}

}  // namespace
