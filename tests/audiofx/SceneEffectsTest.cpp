// Scene effect components: trails handed to the pool's root to fade, effect spawners with delays and
// repeats, splashes, see-through panes and particles that keep real time.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audiofx/EffectSpawner.h"
#include "audiofx/ProxySoundClips.h"
#include "audiofx/RealTimeParticles.h"
#include "audiofx/SplashEffect.h"
#include "audiofx/TrailManager.h"
#include "audiofx/TransperantFXCollision.h"
#include "combat/ImpactInfo.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/RecycleObject.h"
#include "core/time/TimeController.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Value.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using zorvik::EffectSpawner;
using zorvik::SpawnWhen;

// Gives each test a pool manager and one plain effect template. The tests judge spawners by
// counting the marker components in the scene.
class SceneEffectsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        // A plain effect, told apart from everything else by its marker component.
        effect = engine::Templates::Build("Puff", [](engine::GameObject& root) { root.AddComponent<zorvik::ProxySoundClips>(); });
        RunFrame();
    }

    // Finds the puffs of the whole scene, whichever component spawned them, so a test that runs
    // several cases must clear them in between.
    static std::vector<zorvik::ProxySoundClips*> Spawned() {
        return engine::GameObject::FindObjectsOfType<zorvik::ProxySoundClips>();
    }

    // The object stays inactive until the fields are set; otherwise an OnEnable spawner would act
    // on its defaults. The repeat interval has equal ends, so a random pick between them is
    // exactly 1 s.
    EffectSpawner* MakeSpawner(SpawnWhen when, float delay, bool repeat) const {
        engine::GameObject* object = engine::GameObject::Create("Spawner");
        object->SetActive(false);
        auto* spawner = object->AddComponent<EffectSpawner>();
        spawner->effectTemplate = effect;
        spawner->spawnWhen = when;
        spawner->delay = delay;
        spawner->repeat = repeat;
        spawner->repeatInterval.SetMinMax(1.0f, 1.0f);
        object->SetActive(true);
        return spawner;
    }

    engine::GameObject* effect = nullptr;
};

TEST_F(SceneEffectsTest, ANewTrailEndsTheLiveOneWhichFadesForItsTrailTimeBeforeItIsRecycled) {
    engine::GameObject* trailTemplate = engine::Templates::Build("JumpTrail", [](engine::GameObject& root) {
        root.AddComponent<engine::TrailRenderer>()->time = 2.0f;
        auto* recycle = root.AddComponent<zorvik::RecycleObject>();
        // The other ways of ending are switched off, so the countdown alone decides when a trail
        // is recycled.
        recycle->recycleWhen = zorvik::RecycleWhen::Custom;
        recycle->onSoundEnd = false;
        recycle->onEmitterLifetime = false;
        recycle->onTimeout = true;
        recycle->timeout = 1.0f;  // its longest effect
    });
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    auto* trails = hero->AddComponent<zorvik::TrailManager>();
    trails->trailTemplate = trailTemplate;
    RunFrame();

    engine::GameObject* first = trails->StartNewTrail();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform()->GetParent(), hero->GetTransform()) << "a live trail follows its parent";
    EXPECT_EQ(trails->trailRenderer.Get(), first->GetComponent<engine::TrailRenderer>());
    // Moved away from the origin so that the later position check can tell a trail that kept its
    // world position from one that was reset when its parent changed.
    hero->GetTransform()->SetPosition({3, 0, 0});
    RunFrame();
    // Starting a second trail ends the first: it is detached from the hero, put under the pool's
    // root and given its countdown.
    engine::GameObject* second = trails->StartNewTrail();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->GetTransform()->GetParent(), zorvik::ObjectPoolManager::GetInstanceParent())
        << "the ended trail stays where it is";
    EXPECT_EQ(first->GetTransform()->GetPosition(), Vector3(3, 0, 0));
    auto* recycle = first->GetComponent<zorvik::RecycleObject>();
    EXPECT_TRUE(recycle->IsCountingDown());
    EXPECT_FLOAT_EQ(recycle->RecycleTimer(), 2.0f) << "the trail time outlasts the 1 s effect";
    // The checks lie on both sides of the 2 s countdown: at 1.9 s the trail must still be there,
    // at 2.1 s it must be gone. With the 1 s timeout the first check would fail.
    RunSeconds(1.9);
    EXPECT_FALSE(recycle->IsRecycled());
    RunSeconds(0.2);
    EXPECT_TRUE(recycle->IsRecycled());

    // Unlike a trail replaced by a newer one, a killed trail gets no time to fade, so a single
    // frame is enough here.
    trails->KillTrail();
    EXPECT_FALSE(trails->HasTrail());
    RunFrame();
    EXPECT_TRUE(second->GetComponent<zorvik::RecycleObject>()->IsRecycled()) << "a killed trail goes at once";

    trails->SetEnabled(false);
    EXPECT_EQ(trails->StartNewTrail(), nullptr) << "a disabled manager starts nothing";
}

TEST_F(SceneEffectsTest, SpawnersWaitTheirDelayAndRepeatOnlyAfterADelayedSpawn) {
    // The two counts are totals since the spawn was requested, not the number added between the
    // two checks.
    struct Case {
        const char* what;
        bool delayed;
        bool repeat;
        // Spawns seen at 1.9 s and at 5.5 s after the moment.
        size_t early;
        size_t late;
    };
    // In the second row the spawns fall at 2, 3, 4 and 5 s, which makes 4 by 5.5 s. In the third
    // row the spawn is immediate and the repeat flag has no effect, so the count stays at 1.
    const Case cases[] = {
        {"a 2 s delay spawns at 2 s", true, false, 0, 1},
        {"a delayed repeater goes on every second after its first spawn", true, true, 0, 4},
        {"a repeater without a delay spawns once", false, true, 1, 1},
    };
    for (const Case& c : cases) {
        EffectSpawner* spawner = MakeSpawner(SpawnWhen::Custom, c.delayed ? 2.0f : 0.0f, c.repeat);
        RunFrame();
        // A moment other than the spawner's own must be ignored. If it were not, the case without
        // a delay would already show 2 spawns at the first check.
        spawner->AttemptSpawn(SpawnWhen::OnStart);  // not its moment
        spawner->AttemptSpawn(SpawnWhen::Custom);
        RunSeconds(1.9);
        EXPECT_EQ(Spawned().size(), c.early) << c.what;
        // This brings the total to 5.5 s, midway between two repeats, so a frame more or less
        // cannot change the count.
        RunSeconds(3.6);
        EXPECT_EQ(Spawned().size(), c.late) << c.what;
        spawner->Stop();
        const size_t stopped = Spawned().size();
        // Two seconds cover two repeat intervals, so a repeater that was still running would add
        // to the count.
        RunSeconds(2.0);
        EXPECT_EQ(Spawned().size(), stopped) << c.what << ": stopped";
        engine::GameObject::Destroy(spawner->GetGameObject());
        // The puffs are removed as well as the spawner, because Spawned counts the whole scene.
        // The frame after the loop completes the removal before the next case starts.
        for (zorvik::ProxySoundClips* puff : Spawned()) engine::GameObject::Destroy(puff->GetGameObject());
        RunFrame();
    }

    // Two enables 1 s apart with a 2 s delay: two spawns, 1 s apart, on the spawner.
    EffectSpawner* onEnable = MakeSpawner(SpawnWhen::OnEnable, 2.0f, false);
    // The pose is set after the enable that started the wait, yet the puff appears there. The
    // spawner therefore has to read its pose when it spawns, not when the delay begins.
    onEnable->GetTransform()->SetPositionAndRotation({4, 1, 0}, engine::Quaternion::Euler(0, 90, 0));
    RunSeconds(1.0);
    // Disabling does not cancel the first wait. The spawn asked for at 0 s still comes at 2 s, and
    // the new enable at 1 s adds another at 3 s.
    onEnable->SetEnabled(false);
    onEnable->SetEnabled(true);
    // Now 2.05 s after the first enable, so just the first spawn is due. The next second leads to
    // 3.05 s, past the other one.
    RunSeconds(1.05);
    ASSERT_EQ(Spawned().size(), 1u);
    EXPECT_EQ(Spawned()[0]->GetTransform()->GetPosition(), Vector3(4, 1, 0));
    RunSeconds(1.0);
    EXPECT_EQ(Spawned().size(), 2u);
}

TEST_F(SceneEffectsTest, ASplashComesOnlyFromSinkingThroughTheWaterLevel) {
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->GetTransform()->SetPosition({0, -1, 0});
    auto* splash = crate->AddComponent<zorvik::SplashEffect>();
    splash->effectTemplate = effect;
    splash->waterLevel = 0.0f;
    // The crate starts below the water, and this frame passes before it moves, so the following
    // step is a rise through the level.
    RunFrame();
    crate->GetTransform()->SetPosition({0, 1, 0});
    RunFrame();
    EXPECT_TRUE(Spawned().empty()) << "jumping out does not splash";
    // Stops exactly at the water level, not below it: going from 1 to 0 with the level at 0
    // already counts as falling in.
    crate->GetTransform()->SetPosition({0, 0, 0});
    RunFrame();
    ASSERT_EQ(Spawned().size(), 1u) << "falling back in to the level splashes";
    // Sinking deeper crosses nothing, as the crate was already at the level, so the count must
    // stay at 1 over several frames.
    crate->GetTransform()->SetPosition({0, -2, 0});
    RunFrames(3);
    EXPECT_EQ(Spawned().size(), 1u);
}

TEST_F(SceneEffectsTest, ASeeThroughPaneSpawnsAtTheImpactPointFacingItsOwnWay) {
    engine::GameObject* pane = engine::GameObject::Create("Pane");
    pane->GetTransform()->SetPositionAndRotation({10, 1, 0}, engine::Quaternion::Euler(0, -90, 0));
    pane->AddComponent<zorvik::TransperantFXCollision>()->impactEffect = effect;
    RunFrame();
    zorvik::ImpactInfo passing;
    // The point differs from the pane's own position in height and depth, so an effect placed at
    // the pane's origin would fail the check.
    passing.point = {10, 1.4f, 0.3f};
    pane->SendMessage("TriggerFXCollision", engine::Value::Of(passing));
    ASSERT_EQ(Spawned().size(), 1u);
    const engine::Transform* at = Spawned()[0]->GetTransform();
    EXPECT_EQ(at->GetPosition(), passing.point);
    EXPECT_NEAR(engine::Quaternion::Angle(at->GetRotation(), pane->GetTransform()->GetRotation()), 0.0f, 1e-3f);
}

TEST_F(SceneEffectsTest, RealTimeParticlesAddWhatSlowMotionTakesAway) {
    engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    engine::GameObject* object = engine::GameObject::Create("Embers");
    object->SetActive(false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    // The lifetime outlasts the whole test and nothing else is emitted, so the single particle is
    // present throughout and entry 0 is the same particle in every reading.
    system->main.startLifetime = 100.0f;
    system->main.startSpeed = 0.0f;
    system->emission.rateOverTime = 0.0f;
    system->shape.enabled = false;
    object->AddComponent<zorvik::RealTimeParticles>();
    object->SetActive(true);
    system->Play();
    system->Emit(1);
    RunFrame();
    std::vector<engine::Particle> live;
    // Returns -1 when no particle is alive, so a lost particle shows up as a wrong difference
    // instead of a read from an empty list.
    const auto age = [&] {
        system->GetParticles(live);
        return live.empty() ? -1.0f : live[0].Age();
    };
    const float start = age();
    RunSeconds(1.0);
    // The component must add nothing at normal speed. If it added real time on top of game time,
    // the age would grow by about 2 s.
    EXPECT_NEAR(age() - start, 1.0f, 0.05f) << "at normal speed it runs on game time alone";

    zorvik::TimeController::TimeScale(0.25f);
    // Lets the new scale take effect before the starting age is read.
    RunFrames(2);
    const float slowed = age();
    RunSeconds(1.0);
    // At a quarter speed, game time alone ages the particle by 0.25 s in this second, so the other
    // 0.75 s has to come from the component.
    EXPECT_NEAR(age() - slowed, 1.0f, 0.05f) << "slowed, it keeps real time";
    // The scale itself must be untouched, so the particle has not kept its pace by ending the slow
    // motion for everything else.
    EXPECT_NEAR(engine::Time::TimeScale(), 0.25f, 1e-4f);
}

}  // namespace
