/*
 * Drives the pool manager through hand-out, return, level-end reclaim and removal of the manager
 * itself. The fixture makes a new manager and an "Enemy" template whose root carries a probe; the
 * probe is registered by message name, so each message that reaches an instance raises a counter
 * in one shared map. Tests take instances through HandOut, give them back in different ways, step
 * frames where the engine has to act, then compare the counters, the active flag, the layer, the
 * parent and the pool's available and allocated counts.
 */
#include <map>
#include <string>

#include "core/runtime/ObjectPoolManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using zorvik::ObjectPoolManager;
// Set on the root and on its child, so the speed-pool test can see that the whole hierarchy gets
// its layer back.
constexpr int kEnemyLayer = 4;

// Counts the pool's messages; a label tells instances apart.
std::map<std::string, int> heard;

class PoolProbe : public engine::Behaviour {
public:
    void Start() override { ++heard["Start"]; }
    void OnEnableMessage() { ++heard["OnEnable"]; }
    void OnDisableMessage() { ++heard["OnDisable"]; }
    // The count goes up before either flag acts, so an instance that returns itself in the middle
    // of the reclaim is still counted.
    void OnEndOfLevelAutoPool() {
        ++heard["OnEndOfLevelAutoPool"];
        if (deactivateOnReclaim) GetGameObject()->SetActive(false);
        if (returnOnReclaim) ObjectPoolManager::DestroyPooled(GetGameObject());
    }
    // Both flags are set on single instances after hand-out; with both false the probe only
    // counts.
    bool deactivateOnReclaim = false;
    bool returnOnReclaim = false;
};
// The strings are the message names. OnEnable and OnDisable are bound to methods with other C++
// names, so the binding cannot be read off the class alone.
const engine::ClassRegistration<PoolProbe> probeRegistration{"PoolProbe", [](auto& c) {
    c.Method("Start", &PoolProbe::Start)
        .Method("OnEnable", &PoolProbe::OnEnableMessage)
        .Method("OnDisable", &PoolProbe::OnDisableMessage)
        .Method("OnEndOfLevelAutoPool", &PoolProbe::OnEndOfLevelAutoPool);
}};

class ObjectPoolManagerTest : public testing_support::EngineTest {
protected:
    // The counter map is a global that outlives a test, so it is cleared here; otherwise exact
    // counts would depend on which tests ran before.
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
        manager = engine::GameObject::Create("Pools")->AddComponent<ObjectPoolManager>();
        enemy = engine::Templates::Build("Enemy", [](engine::GameObject& root) {
            root.SetLayer(kEnemyLayer);
            root.AddComponent<PoolProbe>();
            engine::GameObject* hat = engine::GameObject::Create("Hat");
            hat->SetLayer(kEnemyLayer);
            hat->GetTransform()->SetParent(root.GetTransform());
        });
    }

    // The position is away from the origin so that a reused instance can be seen to be placed
    // anew.
    static engine::GameObject* HandOut(engine::GameObject* templateObject) {
        return ObjectPoolManager::InstantiatePooled(templateObject, engine::Vector3(1, 2, 3),
                                                    engine::Quaternion::Identity());
    }

    ObjectPoolManager* manager = nullptr;
    engine::GameObject* enemy = nullptr;
};

// The pool is a queue: b goes back first, so b comes out first. Start reaches 4 as 2 calls from
// the engine in the first frame plus 2 messages from the pool on reuse, which arrive during
// HandOut because no frame runs in between.
TEST_F(ObjectPoolManagerTest, ReturnedInstancesAreReusedInReturnOrderWithTheStartMessage) {
    engine::GameObject* a = HandOut(enemy);
    engine::GameObject* b = HandOut(enemy);
    ASSERT_NE(a, b);
    RunFrame();
    EXPECT_EQ(heard["Start"], 2);
    ObjectPoolManager::DestroyPooled(b);
    ObjectPoolManager::DestroyPooled(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(enemy), 2);
    EXPECT_EQ(HandOut(enemy), b);
    EXPECT_EQ(HandOut(enemy), a);
    EXPECT_EQ(heard["Start"], 4);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->GetTransform()->GetPosition(), engine::Vector3(1, 2, 3));
    // Still 2 after four hand-outs, because reuse creates nothing.
    EXPECT_EQ(ObjectPoolManager::GetAllocatedCount(enemy), 2);
}

// Four instances cover the states a reclaim can meet: untouched, already inactive, deactivated by
// its own message handler, and returned by its own handler. Each must get the message once and end
// up in the pool once.
TEST_F(ObjectPoolManagerTest, EndOfLevelReclaimReturnsEverythingHandedOut) {
    engine::GameObject* plain = HandOut(enemy);
    engine::GameObject* inactive = HandOut(enemy);
    engine::GameObject* hiding = HandOut(enemy);
    engine::GameObject* selfReturning = HandOut(enemy);
    inactive->SetActive(false);
    hiding->GetComponent<PoolProbe>()->deactivateOnReclaim = true;
    selfReturning->GetComponent<PoolProbe>()->returnOnReclaim = true;

    ObjectPoolManager::EndOfLevelAutoPool();
    EXPECT_EQ(heard["OnEndOfLevelAutoPool"], 4);
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(enemy), 4);  // the self-return is not doubled
    for (engine::GameObject* o : {plain, inactive, hiding, selfReturning}) {
        EXPECT_FALSE(o->ActiveSelf());
        // Idle instances are parked as children of the manager.
        EXPECT_EQ(o->GetTransform()->GetParent(), manager->GetTransform());
    }
    EXPECT_FALSE(Logged("Object already pooled!"));
}

// Speed pooling leaves the object active and moves it, child included, to the "Disabled" layer.
// OnDisable, OnEnable and Start therefore come as messages from the pool, since the active flag
// does not change.
TEST_F(ObjectPoolManagerTest, SpeedPooledInstanceStaysActiveAndIsWokenByMessages) {
    engine::GameObject* a = HandOut(enemy);
    // Lets the engine's own Start happen before the counters are cleared, so the single Start at
    // the end can only be the pool's message.
    RunFrame();
    heard.clear();
    ObjectPoolManager::SpeedPool(a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->GetLayer(), engine::Layers::NameToLayer("Disabled"));
    EXPECT_EQ(a->GetTransform()->GetChild(0)->GetGameObject()->GetLayer(), engine::Layers::NameToLayer("Disabled"));
    EXPECT_EQ(heard["OnDisable"], 1);

    EXPECT_EQ(HandOut(enemy), a);
    EXPECT_EQ(a->GetLayer(), kEnemyLayer);
    EXPECT_EQ(a->GetTransform()->GetChild(0)->GetGameObject()->GetLayer(), kEnemyLayer);
    EXPECT_EQ(heard["OnEnable"], 1);
    EXPECT_EQ(heard["Start"], 1);
}

// If the second return were queued, the available count would be 2 and the same instance could be
// handed out to two users.
TEST_F(ObjectPoolManagerTest, SecondReturnOnlyWarns) {
    engine::GameObject* a = HandOut(enemy);
    ObjectPoolManager::DestroyPooled(a);
    ObjectPoolManager::DestroyPooled(a);
    EXPECT_TRUE(Logged("Object already pooled! " + a->GetName() + ".", engine::LogLevel::Warning));
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(enemy), 1);
}

TEST_F(ObjectPoolManagerTest, ObjectNoPoolOwnsIsDeactivatedAtTheRootNotDestroyed) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    loose->GetTransform()->SetParent(parent->GetTransform());
    ObjectPoolManager::DestroyPooled(loose);
    // A deferred destroy would take effect in this frame, so the alive check below means something
    // only after it.
    RunFrame();
    ASSERT_TRUE(engine::Object::IsAlive(loose->GetInstanceId()));
    EXPECT_FALSE(loose->ActiveSelf());
    EXPECT_EQ(loose->GetTransform()->GetParent(), nullptr);
}

// The number passed is a target size, not an amount to add: asking for 2 twice leaves 2 allocated.
// The second call passes false, yet that does not withdraw the clean-up requested by the first.
TEST_F(ObjectPoolManagerTest, PreAllocationParksFarAwayAndSendsNoStartOnFirstUse) {
    ObjectPoolManager::PreAllocatePool(enemy, 2, true);
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(enemy), 2);
    EXPECT_EQ(ObjectPoolManager::GetAllocatedCount(enemy), 2);
    ObjectPoolManager::PreAllocatePool(enemy, 2, false);
    EXPECT_EQ(ObjectPoolManager::GetAllocatedCount(enemy), 2);

    HandOut(enemy);
    // No frame has run, so the engine has not called Start yet, and the pool sends its own Start
    // message only when an instance is used again.
    EXPECT_EQ(heard["Start"], 0);
    ObjectPoolManager::EndOfLevelAutoPool();  // clean-up was asked for by the first call
    RunFrame();
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(enemy), 0);
    EXPECT_EQ(ObjectPoolManager::GetAllocatedCount(enemy), 0);
}

// The first hand-out creates the pool without clean-up. The later call with true only tops it up
// from 1 to 3, and does not mark the existing pool for freeing.
TEST_F(ObjectPoolManagerTest, PoolsMadeOnFirstUseSurviveTheLevelEnd) {
    ObjectPoolManager::DestroyPooled(HandOut(enemy));
    ObjectPoolManager::PreAllocatePool(enemy, 3, true);
    ObjectPoolManager::EndOfLevelAutoPool();
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(enemy), 3);
}

// A pool of a scene object (a screen's token) is freed with its copies once that object is gone:
// every load of the screen makes a new one, so they would pile up.
TEST_F(ObjectPoolManagerTest, APoolWhoseTemplateIsGoneIsFreedAtTheLevelEnd) {
    engine::GameObject* token = engine::GameObject::Create("Token");
    token->AddComponent<PoolProbe>();
    engine::GameObject* idle = HandOut(token);
    // Ids are kept instead of pointers, because they can still be asked about after the objects
    // are destroyed.
    const engine::ObjectId idleId = idle->GetInstanceId();
    const engine::ObjectId flyingId = HandOut(token)->GetInstanceId();
    const engine::ObjectId keptId = HandOut(enemy)->GetInstanceId();
    ObjectPoolManager::DestroyPooled(idle);
    ObjectPoolManager::EndOfLevelAutoPool();  // the token still exists: its pool stays
    RunFrame();
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(token), 2);

    // One copy is out and one is idle when the template goes, so the reclaim has to free both
    // kinds.
    HandOut(token);
    engine::Object::DestroyImmediate(token);
    ObjectPoolManager::EndOfLevelAutoPool();
    RunFrame();
    EXPECT_FALSE(engine::Object::IsAlive(idleId));
    EXPECT_FALSE(engine::Object::IsAlive(flyingId));
    // The enemy template still exists, so its instance was merely returned, at the first reclaim,
    // and stays available.
    EXPECT_TRUE(engine::Object::IsAlive(keptId));
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(enemy), 1);
}

// The last argument picks the clock: true counts real time, false counts scaled time. With the
// scale at 0 only b returns after its 0.1 seconds; a waits until the scale is 1 again.
TEST_F(ObjectPoolManagerTest, DelayedReturnCountsTheChosenClock) {
    engine::GameObject* a = HandOut(enemy);
    engine::GameObject* b = HandOut(enemy);
    engine::Time::SetTimeScale(0.0f);
    ObjectPoolManager::DestroyPooled(a, 0.1f, false);
    ObjectPoolManager::DestroyPooled(b, 0.1f, true);
    RunSeconds(0.2);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    engine::Time::SetTimeScale(1.0f);
    RunSeconds(0.2);
    EXPECT_FALSE(a->ActiveSelf());
}

// A delayed return that comes due after the reclaim took the instance back leaves it with whoever
// has it now; one that was due on an instance never handed out still puts it away.
TEST_F(ObjectPoolManagerTest, ADelayedReturnOutlivedByItsHandOutLeavesTheNextOneAlone) {
    engine::GameObject* a = HandOut(enemy);
    ObjectPoolManager::DestroyPooled(a, 0.5f, true);
    ObjectPoolManager::EndOfLevelAutoPool();
    ASSERT_EQ(HandOut(enemy), a) << "the pool hands the same instance out again";
    RunSeconds(1.0);
    EXPECT_TRUE(a->ActiveSelf()) << "the new hand-out keeps it";
    EXPECT_FALSE(Logged("Object already pooled!"));

    // Here the immediate return comes first. The delayed one then finds the instance already back
    // and must neither warn nor queue it again, so one is available, not two.
    ObjectPoolManager::DestroyPooled(a, 0.5f, true);
    ObjectPoolManager::DestroyPooled(a);
    RunSeconds(1.0);
    EXPECT_FALSE(Logged("Object already pooled!")) << "returned once by the other way, not again";
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(enemy), 1);

    // This object was not handed out by a pool, so there is no hand-out to compare with and the
    // delayed return still deactivates it.
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    ObjectPoolManager::DestroyPooled(loose, 0.5f, true);
    RunSeconds(1.0);
    EXPECT_FALSE(loose->ActiveSelf());
}

// Each entry point has its own fallback: a hand-out gives null and logs an error, a count gives 0
// and logs an error, a delayed return does nothing, and an immediate return destroys the object.
TEST_F(ObjectPoolManagerTest, WithoutAManagerEveryEntryPointFallsBack) {
    const engine::ObjectId parked = HandOut(enemy)->GetInstanceId();
    RunFrame();  // the engine keeps components waiting for Start in a list that an immediate destroy skips
    engine::Object::DestroyImmediate(manager->GetGameObject());
    EXPECT_EQ(HandOut(enemy), nullptr);
    EXPECT_TRUE(Logged("ObjectPoolManager.Instantiate(): Could not create instance because ObjectPoolManager is null.",
                       engine::LogLevel::Error));
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(enemy), 0);
    EXPECT_TRUE(Logged("GetAvailableCount(): Could not get available count", engine::LogLevel::Error));
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    const engine::ObjectId looseId = loose->GetInstanceId();
    ObjectPoolManager::DestroyPooled(loose, 1.0f, false);
    // Longer than the 1 second delay, so the object is alive because the request was dropped, not
    // because it is still pending.
    RunSeconds(1.5);
    EXPECT_TRUE(engine::Object::IsAlive(looseId));
    ObjectPoolManager::DestroyPooled(loose);
    RunFrame();
    EXPECT_FALSE(engine::Object::IsAlive(looseId));
    EXPECT_FALSE(engine::Object::IsAlive(parked));  // handed-out children went with the manager
}

}  // namespace
