/*
 * Checks a tracer, a shot drawn as a line that grows behind a moving head, stops where it
 * detonates and then shortens until the object is gone. Launch builds the object with its line,
 * lets the test tune it, activates it and fires it at the hero, who stands at x 10. The tests step
 * frames and compare head position, tail length and detonation count with times worked out from
 * speed 50 and length 10. Detonation and destruction are separate moments here, since the tail
 * still has to run in after the head has stopped.
 */
#include "enemies/EnemyBulletTracer.h"

#include <cmath>
#include <string>

#include "support/EnemyShotRig.h"
#include "audiofx/QFLineRenderer.h"
#include "enemies/EnemyBulletInterceptor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "missions/Objective.h"

namespace {

using zorvik::EnemyBulletTracer;

// The line pointer is replaced by each Launch, so it refers to the latest tracer. The hero, the
// detonation count and Record come from the base fixture.
class EnemyBulletTracerTest : public testing_support::EnemyShotTest {
protected:
    // A tracer of speed 50 and length 10 at `position`, fired at the hero; `configure` tunes it
    // before it wakes.
    template <class F>
    EnemyBulletTracer* Launch(const engine::Vector3& position, F configure) {
        engine::GameObject* go = engine::GameObject::Create("Tracer");
        go->SetActive(false);
        go->GetTransform()->SetPosition(position);
        go->AddComponent<engine::MeshFilter>();
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        line = go->AddComponent<zorvik::QFLineRenderer>();
        auto* tracer = go->AddComponent<EnemyBulletTracer>();
        tracer->onTopRenderer = renderer;
        tracer->lineRenderer = line;
        // Called after the references are set, so a test can also take one away again.
        configure(*tracer);
        go->SetActive(true);
        tracer->Launched(Record(nullptr));
        return tracer;
    }
    EnemyBulletTracer* Launch(const engine::Vector3& position) {
        return Launch(position, [](EnemyBulletTracer&) {});
    }

    zorvik::QFLineRenderer* line = nullptr;
};

TEST_F(EnemyBulletTracerTest, TheTailIsFullAfterAFifthOfASecondAndRunsIntoTheTarget) {
    // The head has 40 units to cover at speed 50, so it arrives after 0.8 s. The tail needs 10 /
    // 50 = 0.2 s to reach full length.
    EnemyBulletTracer* tracer = Launch({-30.0f, 1.0f, 0.0f});
    // None of the straight bullet's flight: no velocity, lifetime, layer or depth timers.
    EXPECT_EQ(tracer->Velocity(), engine::Vector3::Zero());
    EXPECT_LT(tracer->lifeTimeLeftTimer, 0.0f);
    EXPECT_LT(tracer->detectCollisionTimer, 0.0f);
    // Eleven frames of 1/60 s give a tail of about 9.2 units, and the twelfth completes the 10.
    RunFrames(11);
    EXPECT_LT(tracer->End().Magnitude(), 9.5f);
    RunFrame();
    EXPECT_NEAR(tracer->End().Magnitude(), 10.0f, 1e-3f) << "full after 0.2 s";
    RunFrames(12);
    EXPECT_NEAR(tracer->End().Magnitude(), 10.0f, 1e-3f) << "and no longer";

    // The line runs from the head back along the tail, pushed by the tracer itself.
    const auto& points = line->Points();
    // Ten points along the line make twenty mesh vertices, two for each point.
    ASSERT_EQ(points.size(), 10u);
    EXPECT_NEAR(engine::Vector3::Distance(points.front(), tracer->GetTransform()->GetPosition()), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Vector3::Distance(points.front(), points.back()), 10.0f, 1e-3f);
    EXPECT_EQ(line->GetMesh()->VertexCount(), 20);

    // The head reaches the hero after 0.8 s, detonates and stays while the tail pours in.
    RunSeconds(0.45);
    EXPECT_EQ(detonations, 1);
    EXPECT_TRUE(tracer->detonated);
    EXPECT_FALSE(tracer->IsDestroyed());
    // Now at about 1.1 s. The 10 unit tail needs 0.2 s after the arrival, so it is gone by about
    // 1.0 s.
    RunSeconds(0.25);
    EXPECT_TRUE(tracer->IsDestroyed()) << "gone within |end| / speed";
}

TEST_F(EnemyBulletTracerTest, ANearTargetLeavesAShortTailThatKeepsItsLengthBeforeShrinking) {
    EnemyBulletTracer* tracer = Launch({5.0f, 1.0f, 0.0f});
    // Five units at speed 50 take 0.1 s, which is six frames, so the tail is only half grown when
    // the head arrives.
    RunFrames(6);
    ASSERT_TRUE(tracer->detonated);
    EXPECT_NEAR(tracer->End().Magnitude(), 5.0f, 1e-3f);
    // The part that never left the muzzle: 10 - 5 = 5 units. It sets how long the tail is held
    // before it shrinks.
    EXPECT_NEAR(tracer->RemainingLength(), 5.0f, 1e-3f);
    RunSeconds(0.08);
    EXPECT_NEAR(tracer->End().Magnitude(), 5.0f, 1e-3f) << "held for remainingLength / speed";
    // The hold lasts 5 / 50 = 0.1 s. The samples after detonation fall at 0.08 s (still held),
    // 0.18 s (shrinking) and 0.28 s (past the 0.2 s at which it ends).
    RunSeconds(0.1);
    EXPECT_LT(tracer->End().Magnitude(), 5.0f);
    RunSeconds(0.1);
    EXPECT_TRUE(tracer->IsDestroyed());
}

TEST_F(EnemyBulletTracerTest, FlipBookFramesAdvanceInOrderAndEachUsesItsBand) {
    // Starts 70 units away, a flight of 1.4 s, so the tracer is still in the air for all samples,
    // which end at 0.65 s.
    EnemyBulletTracer* tracer = Launch({-60.0f, 1.0f, 0.0f}, [](EnemyBulletTracer& t) {
        t.flipBookFrameCount = 4;
        t.flipBookRate = 0.1f;
    });
    int seen[6] = {};
    // Sampled half-way between the changes.
    RunFrames(3);
    for (int& frame : seen) {
        frame = tracer->flipBookFrame;
        RunFrames(6);
    }
    const int expected[6] = {0, 1, 2, 3, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(seen[i], expected[i]) << i;
    // Four frames split the texture into bands 0.25 high, and the band's offset is the frame
    // number times that height.
    const engine::Rect band = tracer->GetFlipBookFrame();
    EXPECT_NEAR(band.height, 0.25f, 1e-6f);
    EXPECT_NEAR(band.y, 0.25f * static_cast<float>(tracer->flipBookFrame), 1e-6f);
}

TEST_F(EnemyBulletTracerTest, ADeflectedOrInterceptedTracerDetonatesAndRetracts) {
    int deflections = 0;
    zorvik::Objective::onObjectEvent.Add(nullptr, [&](const std::string& id, float) { deflections += id == "DeflectedDangerShot"; });
    // Marked dangerous so that the missing event is due to the tracer itself; a dangerous straight
    // bullet does report its deflection.
    EnemyBulletTracer* shot = Launch({-30.0f, 1.0f, 0.0f}, [](EnemyBulletTracer& t) { t.dangerous = true; });
    RunFrames(5);
    shot->Deflect();
    EXPECT_TRUE(shot->detonated);
    EXPECT_EQ(detonations, 1);
    EXPECT_EQ(deflections, 0) << "no deflection event for a tracer";
    const engine::Vector3 where = shot->GetTransform()->GetPosition();
    RunFrames(3);
    EXPECT_EQ(shot->GetTransform()->GetPosition(), where) << "it does not fly back";
    EXPECT_LT(shot->End().Magnitude(), 10.0f);

    // An interceptor's volume on its path detonates it as it enters.
    engine::GameObject* wall = engine::GameObject::Create("Interceptor");
    wall->SetActive(false);
    wall->GetTransform()->SetPosition({-25.0f, 1.0f, 0.0f});
    // The box covers x from -25.5 to -24.5, across the tracer's path.
    auto* volume = wall->AddComponent<engine::BoxCollider>();
    volume->SetSize({1.0f, 3.0f, 3.0f});
    volume->SetIsTrigger(true);
    wall->AddComponent<zorvik::EnemyBulletInterceptor>();
    wall->SetActive(true);
    EnemyBulletTracer* tracer = Launch({-30.0f, 1.0f, 0.0f}, [](EnemyBulletTracer& t) {
        // Launch gives a tracer no body or collider, so they are added here for the trigger to
        // meet. The body is kinematic because the tracer moves itself.
        auto* body = t.GetGameObject()->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        t.Rigidbody = body;
        t.GetGameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    });
    // Unstopped, the tracer would cover 7.5 units and reach -22.5, so an x below -23 shows that
    // the volume halted it.
    RunSeconds(0.15);
    EXPECT_TRUE(tracer->detonated);
    EXPECT_EQ(detonations, 2);
    EXPECT_LT(tracer->GetTransform()->GetPosition().x, -23.0f);
}

TEST_F(EnemyBulletTracerTest, TunedValuesItCannotFlyWithDropTheShotWithOneWarning) {
    struct Case {
        const char* fault;
        float speed;
        float length;
        int points;
        bool line;
    };
    // Each row spoils one value and leaves the others usable, so the warning can be matched to its
    // cause.
    const Case cases[] = {{"no positive speed", 0.0f, 10.0f, 10, true},
                          {"no positive length", 50.0f, -1.0f, 10, true},
                          {"fewer than two line points", 50.0f, 10.0f, 1, true},
                          {"no line renderer", 50.0f, 10.0f, 10, false}};
    for (const Case& c : cases) {
        // Cleared for each case, so that the count below holds only this case's warnings.
        engine::Log::Clear();
        EnemyBulletTracer* tracer = Launch({-30.0f, 1.0f, 0.0f}, [&](EnemyBulletTracer& t) {
            t.speed = c.speed;
            t.length = c.length;
            t.pointCount = c.points;
            if (!c.line) {
                t.lineRenderer = nullptr;
                // The component goes along with the reference, and at once, so the tracer cannot
                // pick it up from its own object when it wakes.
                engine::Object::DestroyImmediate(t.GetGameObject()->GetComponent<zorvik::QFLineRenderer>());
            }
        });
        // Launch has already fired it once. This second launch must not add another warning.
        tracer->Launched(Record(nullptr));
        RunFrames(3);
        EXPECT_TRUE(tracer->IsDestroyed()) << c.fault;
        int warnings = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries()) warnings += entry.text.find(c.fault) != std::string::npos;
        EXPECT_EQ(warnings, 1) << c.fault;
        // A NaN here would mean that an unusable speed or length had reached the movement
        // arithmetic.
        EXPECT_FALSE(std::isnan(tracer->GetTransform()->GetPosition().x)) << c.fault;
    }
}

}  // namespace
