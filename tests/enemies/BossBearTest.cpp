/*
 * Tests a boss that punches with a fist driven by a blend value and fires a beam weapon. The
 * fixture builds a small rig by hand, with one arm and one beam, and gives the boss an effect
 * whose instances can be counted. Fist placement is read after a frame has run, whereas punches
 * are called directly and judged by how many effects exist.
 */
#include "enemies/BossBear.h"

#include "combat/Health.h"
#include "enemies/EnemyRig.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Templates.h"

namespace {

// Has no behaviour; it only marks the punch effect so that its instances can be found by type.
class PunchMark : public engine::Behaviour {};
const engine::ClassRegistration<PunchMark> punchMarkRegistration{"BossBearTestPunchMark"};

// Places the child relative to its parent, so the whole rig moves with the bear's root.
engine::Transform* Child(engine::Transform* parent, const char* name, const engine::Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent, false);
    go->GetTransform()->SetLocalPosition(at);
    return go->GetTransform();
}

class BossBearTest : public enemy_rig::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        engine::GameObject* mark = engine::Templates::Build("BossBearTestPunchMark", [](engine::GameObject& root) {
            root.AddComponent<PunchMark>();
        });
        engine::GameObject* root = engine::GameObject::Create("Bear");
        root->GetTransform()->SetPosition({20.0f, 0.0f, 0.0f});
        bear = root->AddComponent<zorvik::BossBear>();
        bear->hero = hero;
        engine::Transform* pivot = Child(root->GetTransform(), "LeftArmPivot", {0.0f, 0.0f, 0.0f});
        engine::Transform* arm = Child(pivot, "LeftArm", {0.0f, 0.0f, 0.0f});
        bear->leftArmAim = pivot;
        // The offset of 1 is only a starting pose. The bear places the fist each frame, which is
        // why a blend of 0 later finds it exactly at its arm.
        bear->leftArmFist = Child(arm, "LeftFist", {0.0f, 0.0f, 1.0f});
        auto* armHealth = arm->GetGameObject()->AddComponent<zorvik::Health>();
        armHealth->maxHealth = 5.0f;
        // The one entry makes 0 the only valid arm index; the beam list below is set up the same
        // way.
        bear->punchingArms.emplace_back(armHealth);
        auto* beam = Child(root->GetTransform(), "Beam", {})->GetGameObject()->AddComponent<zorvik::Health>();
        beam->maxHealth = 5.0f;
        bear->beamWeapons.emplace_back(beam);
        bear->punchEffect = mark;
        hero->IsOnScreen = true;
        RunFrame();
    }

    // Counts the effects present in the scene, so the figure accumulates over a test and a refused
    // punch leaves it unchanged.
    static size_t Punches() { return engine::GameObject::FindObjectsOfType<PunchMark>().size(); }

    zorvik::BossBear* bear = nullptr;
};

TEST_F(BossBearTest, AFullPunchStopsTheFistFiveShortOfTheHeroAndNoneLeavesItAtItsArm) {
    bear->blendLeftPunch = 1.0f;
    RunFrame();
    // Measured against the hero's aim point and not its transform, since that is where the fist is
    // heading.
    const engine::Vector3 aim = hero->EnemyAimPosition();
    EXPECT_NEAR(engine::Vector3::Distance(bear->leftArmFist->GetPosition(), aim), 5.0f, 1e-3f);
    bear->blendLeftPunch = 0.0f;
    RunFrame();
    EXPECT_NEAR(engine::Vector3::Distance(bear->leftArmFist->GetPosition(), bear->leftArmFist->GetParent()->GetPosition()), 0.0f, 1e-4f);
    // A hero closer than a fist's reach is not overreached: the fist stays at its base.
    hero->GetTransform()->SetPosition({22.0f, 0.0f, 0.0f});
    // The bear stands at x 20 and the hero now at 22, which is nearer than the 5 a full punch
    // keeps. The travel would come out negative, so it is held at zero.
    bear->blendLeftPunch = 1.0f;
    RunFrame();
    EXPECT_NEAR(engine::Vector3::Distance(bear->leftArmFist->GetPosition(), bear->leftArmFist->GetParent()->GetPosition()), 0.0f, 1e-4f);
}

TEST_F(BossBearTest, PunchesWaitForActivationAndCoverAndBadPartIndicesAreLogged) {
    bear->Punch(0);
    EXPECT_EQ(Punches(), 0u) << "before the boss step activates the bear";
    // The flag is set by hand so the test does not need to run the boss step that normally does
    // it.
    bear->BossActivated = true;
    hero->InCover = true;
    bear->Punch(0);
    EXPECT_EQ(Punches(), 0u) << "cover stops a punch";
    hero->InCover = false;
    bear->Punch(0);
    EXPECT_EQ(Punches(), 1u);
    // The arm stays in the list after its death, so the index is still valid and it is the arm's
    // health that stops the punch.
    bear->punchingArms[0]->ForceKill();
    bear->Punch(0);
    EXPECT_EQ(Punches(), 1u) << "a dead arm punches no more";

    // Clears earlier messages so that the checks below see only what the two bad calls log.
    engine::Log::Clear();
    bear->Punch(3);
    // One index lies past the end and the other below zero, so both bounds are covered; each is
    // logged as an error and nothing else happens.
    bear->BeamHit(-1);
    EXPECT_TRUE(Logged("has no punching arm 3", engine::LogLevel::Error));
    EXPECT_TRUE(Logged("has no beam weapon -1", engine::LogLevel::Error));
    bear->Explosion();  // no explosion nodes: nothing
}

}  // namespace
