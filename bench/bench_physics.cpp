// Physics queries and the step, each beside raw Bullet doing the same work on the same shapes in the
// same process. Every iteration times one engine batch and one reference batch back to back; the
// counters give the medians and their ratio, which stays steady on a busy machine.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

template <class F>
double Seconds(F&& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Engine and reference timings of one benchmark, reported as medians in µs and their ratio.
struct SideBySide {
    std::vector<double> engine, reference;
    void Report(benchmark::State& state) const {
        const double e = Median(engine), r = Median(reference);
        state.counters["engine_us"] = e * 1e6;
        state.counters["bullet_us"] = r * 1e6;
        state.counters["ratio"] = r > 0.0 ? e / r : 0.0;
    }
};

void Fresh() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
}

// A world of its own, built the way a direct user of the library would: static shapes added and the
// broad phase balanced, bodies on their own shapes.
struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;

    RawWorld() { world.setGravity(btVector3(0, -18, 0)); }
    ~RawWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    btCollisionShape* Shape(bool box, const btVector3& half = btVector3(0.5f, 0.5f, 0.5f)) {
        if (box) shapes.push_back(std::make_unique<btBoxShape>(half));
        else shapes.push_back(std::make_unique<btSphereShape>(0.5f));
        return shapes.back().get();
    }
    void AddStatic(btCollisionShape* shape, const btVector3& at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
    }
    // The same mass, inertia (that of the shape's bounds) and damping as the engine's default body, so
    // that both worlds simulate the same motion.
    btRigidBody* AddBody(btCollisionShape* shape, const btVector3& at) {
        btCompoundShape bounds(true, 1);
        bounds.addChildShape(btTransform::getIdentity(), shape);
        btVector3 inertia;
        bounds.calculateLocalInertia(1.0f, inertia);
        motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        auto body = std::make_unique<btRigidBody>(1.0f, motions.back().get(), shape, inertia);
        body->setSleepingThresholds(0.05f, 0.05f);
        body->setDamping(0.0f, 1.0f - std::exp(-0.05f));
        btRigidBody* raw = body.get();
        world.addRigidBody(raw);
        objects.push_back(std::move(body));
        return raw;
    }
};

engine::Vector3 FieldPosition(int i) {
    return {static_cast<float>(i % 25) * 4.0f, static_cast<float>((i / 25) % 40) * 2.0f,
            10.0f + static_cast<float>(i / 1000) * 3.0f};
}

// 1,000 nearest-hit rays through a field of static boxes and spheres; one batch per iteration.
void RaycastsVersusBullet(benchmark::State& state) {
    Fresh();
    const int count = static_cast<int>(state.range(0));
    RawWorld raw;
    btCollisionShape* rawBox = raw.Shape(true);
    btCollisionShape* rawSphere = raw.Shape(false);
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 p = FieldPosition(i);
        engine::GameObject* go = engine::GameObject::Create("c");
        go->GetTransform()->SetPosition(p);
        if (i % 2) go->AddComponent<engine::BoxCollider>();
        else go->AddComponent<engine::SphereCollider>();
        raw.AddStatic(i % 2 ? rawBox : rawSphere, btVector3(p.x, p.y, p.z));
    }
    raw.broadphase.optimize();
    engine::Physics::SyncTransforms();

    const engine::Vector3 unit = engine::Vector3{0.01f, 0.0f, 1.0f}.Normalized();
    int engineHits = 0, rawHits = 0;
    SideBySide times;
    for (auto _ : state) {
        const double e = Seconds([&] {
            engine::RaycastHit hit;
            for (int r = 0; r < 1000; ++r) {
                const engine::Vector3 origin{static_cast<float>(r % 100), static_cast<float>(r % 40), 0.0f};
                engineHits += engine::Physics::Raycast(origin, unit, hit, 50.0f) ? 1 : 0;
            }
        });
        const double b = Seconds([&] {
            for (int r = 0; r < 1000; ++r) {
                const btVector3 from(static_cast<float>(r % 100), static_cast<float>(r % 40), 0.0f);
                const btVector3 to = from + btVector3(unit.x, unit.y, unit.z) * 50.0f;
                btCollisionWorld::ClosestRayResultCallback closest(from, to);
                raw.world.rayTest(from, to, closest);
                rawHits += closest.hasHit() ? 1 : 0;
            }
        });
        times.engine.push_back(e);
        times.reference.push_back(b);
        state.SetIterationTime(e);
    }
    benchmark::DoNotOptimize(engineHits);
    benchmark::DoNotOptimize(rawHits);
    state.counters["same_hits"] = engineHits == rawHits ? 1 : 0;
    times.Report(state);
    Fresh();
}
BENCHMARK(RaycastsVersusBullet)->Arg(100)->Arg(500)->Arg(8000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One step of awake bodies tumbling on a floor, kicked up now and then so that they stay awake.
void StepVersusBullet(benchmark::State& state) {
    Fresh();
    const int count = static_cast<int>(state.range(0));
    RawWorld raw;
    engine::GameObject* floor = engine::GameObject::Create("floor");
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    raw.AddStatic(raw.Shape(true, btVector3(30, 0.5f, 30)), btVector3(0, -0.5f, 0));
    btCollisionShape* rawBox = raw.Shape(true);
    btCollisionShape* rawSphere = raw.Shape(false);
    std::vector<engine::Rigidbody*> bodies;
    std::vector<btRigidBody*> rawBodies;
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 p{static_cast<float>(i % 20) * 1.5f - 15.0f, 1.0f + static_cast<float>((i / 20) % 10) * 1.5f,
                                static_cast<float>(i / 200) * 1.5f - 3.0f};
        engine::GameObject* go = engine::GameObject::Create("b");
        go->GetTransform()->SetPosition(p);
        if (i % 2) go->AddComponent<engine::BoxCollider>();
        else go->AddComponent<engine::SphereCollider>();
        bodies.push_back(go->AddComponent<engine::Rigidbody>());
        rawBodies.push_back(raw.AddBody(i % 2 ? rawBox : rawSphere, btVector3(p.x, p.y, p.z)));
    }
    engine::Physics::SyncTransforms();
    // The engine balances its broad phase after a bulk insert and over the next few steps (see
    // BalanceAfterBulkInserts); the reference does the same, so that both find their pairs in the
    // same order and simulate the same motion.
    const bool balance = count + 1 >= 64;
    if (balance) raw.broadphase.optimize();
    int rawBalanceSteps = balance ? 3 : 0;
    int step = 0;
    SideBySide times;
    for (auto _ : state) {
        const bool kick = ++step % 50 == 0;
        const double e = Seconds([&] {
            if (kick)
                for (engine::Rigidbody* b : bodies) b->AddForce({0, 20, 0}, engine::ForceMode::VelocityChange);
            engine::Physics::Simulate(0.02f);
        });
        const double b = Seconds([&] {
            if (kick)
                for (btRigidBody* body : rawBodies) {
                    body->applyCentralImpulse(btVector3(0, 20, 0));
                    body->activate(true);
                }
            raw.world.stepSimulation(0.02f, 0, 0.02f);
            if (rawBalanceSteps > 0) {
                --rawBalanceSteps;
                raw.broadphase.optimize();
            }
        });
        times.engine.push_back(e);
        times.reference.push_back(b);
        state.SetIterationTime(e);
    }
    int awake = 0, rawAwake = 0;
    float apart = 0.0f;
    for (size_t i = 0; i < bodies.size(); ++i) {
        awake += bodies[i]->IsSleeping() ? 0 : 1;
        rawAwake += rawBodies[i]->isActive() ? 1 : 0;
        const btVector3& p = rawBodies[i]->getWorldTransform().getOrigin();
        apart = std::max(apart, engine::Vector3::Distance(bodies[i]->GetPosition(), {p.x(), p.y(), p.z()}));
    }
    state.counters["awake"] = awake;
    state.counters["raw_awake"] = rawAwake;
    state.counters["apart"] = apart;
    times.Report(state);
    Fresh();
}
BENCHMARK(StepVersusBullet)->Arg(50)->Arg(200)->Arg(800)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
