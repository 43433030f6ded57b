/*
 * Dresses a hero from piece templates and checks how hits, added armour, invincibility, death and
 * level completion change its armour level and its look. SetUp builds the templates and materials,
 * and MakeHero wires them into a hero whose level runs from 3 (helmet and kevlar) through 2
 * (kevlar) to 1 (neither), where the next hit kills. Hits arrive through the shootable's impact
 * event or straight through Damage. Death schedules a game over two seconds later, and several
 * tests wait on both sides of that moment to see it come or be cancelled. Level, checkpoint and
 * mission state are static, so they outlast a single hero.
 */
#include "hero/HeroArmourController.h"

#include "audiofx/RendererExtra.h"
#include "combat/Shootable.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/ShaderManager.h"
#include "core/save/StatCounter.h"
#include "core/time/TimeController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hero/Hero.h"
#include "hero/HeroInvulnerability.h"
#include "items/HeroCostume.h"
#include "items/LoadoutManager.h"
#include "levels/GameModeController.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelController.h"
#include "support/EngineTest.h"

namespace {

using zorvik::ArmourPiece;
using zorvik::ArmourPieceId;
using zorvik::Hero;
using zorvik::HeroArmourController;
using zorvik::HeroCostume;

// No continue screen exists in these tests, so this log line is the sign that the game over was
// handed on. Its absence shows that the game over was cancelled or is still waiting.
constexpr const char* kGameOver = "No ContinueMenu to count down";

class HeroArmourControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Layers::SetName(9, "Disabled");
        // Fly-off effects are counted through the pool manager, so it is created before any hero
        // can lose a piece.
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        // The rigid body lets a thrown piece take a velocity, which the fly-off test reads back.
        flyOff = engine::Templates::Build("HelmetFlyOff", [](engine::GameObject& root) { root.AddComponent<engine::Rigidbody>(); });
        kevlarMaterial = engine::World::CreateAsset<engine::Material>("Body");
        // Shine tells the two body materials apart: 0.5 means the look came from the kevlar, 0
        // that it came from the default material, where the value is not set.
        kevlarMaterial->SetFloat("_Shine", 0.5f);
        defaultMaterial = engine::World::CreateAsset<engine::Material>("Body");
        roboMesh = engine::World::CreateAsset<engine::Mesh>();
        naked = Piece("Naked", zorvik::HeroAttachPointId::Hip);
        kevlar = Piece("Kevlar", zorvik::HeroAttachPointId::Chest);
        kevlar->GetComponent<ArmourPiece>()->material = kevlarMaterial;
        helmet = Piece("Helmet", zorvik::HeroAttachPointId::Helmet);
        helmet->GetComponent<ArmourPiece>()->flyOffEffect = flyOff;
        helmet->GetComponent<ArmourPiece>()->flyOffObjective = "HelmetLost";
        robo = Piece("Robo", zorvik::HeroAttachPointId::Chest);
        // The suit brings a mesh but no material, which makes the body fall back to the default
        // material while it is worn.
        robo->GetComponent<ArmourPiece>()->heroMesh = roboMesh;
    }

    engine::GameObject* Piece(const std::string& name, zorvik::HeroAttachPointId point) {
        // The attach point is captured by value, so the builder does not depend on this call's
        // parameter staying alive.
        return engine::Templates::Build(name, [point](engine::GameObject& root) {
            root.AddComponent<ArmourPiece>()->attachPoint = point;
        });
    }
    static ArmourPiece* Of(engine::GameObject* templateObject) { return templateObject->GetComponent<ArmourPiece>(); }

    // A hero with a chest bone, a body renderer, a costume of the pieces above and its armour.
    HeroArmourController* MakeHero(bool withHelmet = true) {
        engine::GameObject* object = engine::GameObject::Create("Hero");
        // The hero stays inactive until its references are wired, so the armour finds its costume,
        // renderer and default piece when it starts. Activating it earlier would start it with
        // those fields empty.
        object->SetActive(false);
        engine::GameObject* chest = engine::GameObject::Create("Chest");
        chest->GetTransform()->SetParent(object->GetTransform(), false);
        chest->GetTransform()->SetLocalPosition({0.0f, 1.2f, 0.0f});
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->GetTransform()->SetParent(object->GetTransform(), false);
        hero = object->AddComponent<Hero>();
        hero->HeroSpeedState(zorvik::HeroSpeedState::Stopped);  // the tests move the hero themselves
        hero->IsKinematic(true);
        hero->bodyRenderer = body->AddComponent<engine::SkinnedMeshRenderer>();
        hero->rendererExtra = body->AddComponent<zorvik::RendererExtra>();
        costume = object->AddComponent<HeroCostume>();
        costume->naked = Of(naked);
        costume->kevlar = Of(kevlar);
        // Without a helmet the highest level is 2 instead of 3, and the helmet's slot stays empty.
        if (withHelmet) costume->helmet = Of(helmet);
        costume->roboZorvik = Of(robo);
        auto* armour = object->AddComponent<HeroArmourController>();
        armour->hero = hero;
        armour->costume = costume;
        auto* window = object->AddComponent<zorvik::HeroInvulnerability>();
        armour->invulnerability = window;
        armour->shootable = object->AddComponent<zorvik::Shootable>();
        defaultArmour = engine::GameObject::Create("DefaultArmour")->AddComponent<ArmourPiece>();
        defaultArmour->material = defaultMaterial;
        armour->defaultArmour = defaultArmour;
        // The reference goes both ways: the armour knows its hero, and the hero reaches its armour
        // through this field.
        hero->ArmourController = armour;
        object->SetActive(true);
        // One frame lets the new components start, so callers receive an armour that is already
        // dressed.
        RunFrame();
        return armour;
    }

    static float Stat(zorvik::StatID id) { return zorvik::StatCounter::GetStatCounter(id)->FloatValue(); }

    // Templates and assets are built again in SetUp for each test, so a test may change them
    // without affecting the next. The hero and costume are null until MakeHero runs.
    engine::GameObject* flyOff = nullptr;
    engine::GameObject* naked = nullptr;
    engine::GameObject* kevlar = nullptr;
    engine::GameObject* helmet = nullptr;
    engine::GameObject* robo = nullptr;
    engine::Material* kevlarMaterial = nullptr;
    engine::Material* defaultMaterial = nullptr;
    engine::Mesh* roboMesh = nullptr;
    ArmourPiece* defaultArmour = nullptr;
    Hero* hero = nullptr;
    HeroCostume* costume = nullptr;
};

TEST_F(HeroArmourControllerTest, FullArmourLosesTheHelmetThenTheKevlarAndTheThirdHitKillsWithAGameOverTwoSecondsLater) {
    HeroArmourController* armour = MakeHero();
    ASSERT_EQ(armour->ArmourLevel(), 3);
    int lost = 0, hurt = 0, died = 0;
    armour->onLostArmour.Add(nullptr, std::function<void()>([&] { ++lost; }));
    hero->onHurt.Add(nullptr, std::function<void()>([&] { ++hurt; }));
    hero->onDeath.Add(nullptr, std::function<void()>([&] { ++died; }));

    // This hit takes the route of a real impact, which shows that the controller listens to its
    // shootable. The later ones call Damage directly.
    armour->shootable->onImpact.Raise(zorvik::ImpactResult{});
    EXPECT_EQ(armour->ArmourLevel(), 2);
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAllocatedCount(flyOff), 1) << "the helmet flies off";
    EXPECT_TRUE(hero->IsInvulnerable());
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(hurt, 1);

    // No frame has run since the first hit, so the hero is still invulnerable, yet a direct call
    // to Damage takes a level. The window does not guard this method.
    armour->Damage();
    EXPECT_EQ(armour->ArmourLevel(), 1);
    EXPECT_FALSE(armour->HasArmour());
    EXPECT_TRUE(armour->IsAlive());
    EXPECT_EQ(HeroArmourController::currentArmourLevel, 1);

    // Makes sure that the message is not in the log yet, so finding it below ties it to the
    // killing hit.
    EXPECT_FALSE(Logged("The hero died"));
    armour->Damage();
    EXPECT_FALSE(armour->IsAlive());
    EXPECT_TRUE(Logged("The hero died in ", engine::LogLevel::Info));
    EXPECT_EQ(died, 1);
    // The killing hit also counts as hurt but takes no armour, so three hits give hurt 3 and lost
    // 2.
    EXPECT_EQ(hurt, 3);
    EXPECT_EQ(lost, 2);
    EXPECT_FLOAT_EQ(Stat(zorvik::StatID::LevelHeroDamage), 3.0f);
    EXPECT_FLOAT_EQ(Stat(zorvik::StatID::LevelHeroDeaths), 1.0f);

    armour->Damage();
    EXPECT_FLOAT_EQ(Stat(zorvik::StatID::LevelHeroDamage), 3.0f) << "a dead hero takes no hits";
    // The two waits end 1.9 s and 2.1 s after death, on either side of the two-second delay.
    RunSeconds(1.9);
    EXPECT_FALSE(Logged(kGameOver));
    RunSeconds(0.2);
    EXPECT_TRUE(Logged(kGameOver)) << "the game-over hand-over, with no continue screen here";
}

TEST_F(HeroArmourControllerTest, ArmourAddedWithinTheGameOverDelayRevivesAtTheCheckpointWithoutArmour) {
    HeroArmourController* armour = MakeHero();
    engine::GameObject* checkpoint = engine::GameObject::Create("Checkpoint");
    checkpoint->GetTransform()->SetPosition({30.0f, 0.0f, 0.0f});
    auto* trigger = checkpoint->AddComponent<zorvik::HeroMovementStateTrigger>();
    trigger->triggerState = zorvik::HeroAnimationStates::CoverStand;
    // Entering the trigger makes it the current checkpoint, which the revive later returns to.
    trigger->Trigger(hero);
    ASSERT_EQ(zorvik::HeroMovementStateTrigger::Checkpoint(), trigger);
    // The hero is detached and moved back to the origin, so an x of 30 at the end can come only
    // from the revive.
    hero->SetAttachPoint(nullptr);
    hero->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    int gained = 0;
    armour->onGainedArmour.Add(nullptr, std::function<void()>([&] { ++gained; }));
    for (int hit = 0; hit < 3; ++hit) armour->Damage();
    ASSERT_FALSE(armour->IsAlive());

    // One second is inside the two-second delay, so the game over is still pending when the armour
    // is added.
    RunSeconds(1.0);
    armour->AddLowestLayerArmour();
    EXPECT_TRUE(armour->IsAlive());
    EXPECT_EQ(armour->ArmourLevel(), 1) << "a revive adds no layer";
    EXPECT_EQ(gained, 1);
    // Four seconds have now passed since death, well beyond the time at which the game over would
    // have come.
    RunSeconds(3.0);
    EXPECT_NEAR(hero->GetTransform()->GetPosition().x, 30.0f, 1e-3f) << "back at the checkpoint";
    EXPECT_TRUE(armour->IsAlive());
    EXPECT_FALSE(Logged(kGameOver)) << "the game-over was cancelled";
}

TEST_F(HeroArmourControllerTest, AddingArmourFillsTheNextLayerAndStillAnnouncesAtFullArmour) {
    HeroArmourController* armour = MakeHero();
    // The level is set before the listener is added, so the count starts with the first layer
    // added below.
    armour->SetArmourLevel(1);
    struct Step {
        int levelAfter, gainedAfter;
    } steps[] = {{2, 1}, {3, 2}, {3, 3}};
    int gained = 0;
    armour->onGainedArmour.Add(nullptr, std::function<void()>([&] { ++gained; }));
    for (const Step& step : steps) {
        armour->AddLowestLayerArmour();
        EXPECT_EQ(armour->ArmourLevel(), step.levelAfter);
        EXPECT_EQ(gained, step.gainedAfter);
        EXPECT_EQ(HeroArmourController::currentArmourLevel, step.levelAfter);
    }
}

TEST_F(HeroArmourControllerTest, InvincibilityRequestsAreCountedAndTheSuitHidesEveryOtherPiece) {
    HeroArmourController* armour = MakeHero();
    armour->Invincible(true);
    // Two requests are open from here on. The first release leaves one, so the suit stays, and the
    // second takes it off.
    armour->Invincible(true);
    ASSERT_TRUE(armour->HasArmourPiece(ArmourPieceId::RoboZorvik));
    // Slots 0 to 3 hold the ordinary pieces and slot 4 the suit. A slot may be empty, so each is
    // tested before use.
    for (int slot = 0; slot < 4; ++slot) {
        if (const ArmourPiece* piece = armour->armourPieces[static_cast<size_t>(slot)].Get()) {
            EXPECT_FALSE(piece->GetGameObject()->ActiveSelf()) << "slot " << slot;
        }
    }
    EXPECT_TRUE(armour->armourPieces[4]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hero->bodyRenderer->GetSharedMesh(), roboMesh) << "the suit's mesh";
    EXPECT_FLOAT_EQ(hero->bodyRenderer->GetSharedMaterial()->GetFloat("_Shine"), 0.0f)
        << "the suit sets a mesh and no material, so the body falls back to the default material";
    armour->Damage();
    EXPECT_EQ(armour->ArmourLevel(), 3) << "no hit while invincible";

    armour->Invincible(false);
    EXPECT_TRUE(armour->Invincible());
    EXPECT_TRUE(armour->HasArmourPiece(ArmourPieceId::RoboZorvik));
    armour->Invincible(false);
    EXPECT_FALSE(armour->HasArmourPiece(ArmourPieceId::RoboZorvik));
    // Slot 3 is the helmet, which was hidden and not lost, so it shows again once the suit is off.
    EXPECT_TRUE(armour->armourPieces[3]->GetGameObject()->ActiveSelf());
    armour->Invincible(false);
    EXPECT_EQ(armour->invincibleCounter, 0) << "an extra release changes nothing";
    // Had the extra release taken the counter to -1, this request would only bring it back to 0
    // and no suit would appear.
    armour->Invincible(true);
    EXPECT_TRUE(armour->HasArmourPiece(ArmourPieceId::RoboZorvik));
}

TEST_F(HeroArmourControllerTest, TheBodyKeepsOneMaterialOfItsOwnAndItsMuzzleLightAcrossRebuilds) {
    HeroArmourController* armour = MakeHero();
    engine::Material* body = hero->bodyRenderer->GetSharedMaterial();
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body, kevlarMaterial) << "a copy, never the shared asset";
    auto* light = engine::World::CreateAsset<engine::Texture>();
    // The light is written to the body's own material. Later rebuilds change the look of that same
    // material, and they must leave these two values alone.
    body->SetTexture(zorvik::ShaderManager::MuzzleLightTextureId, light);
    body->SetFloat(zorvik::ShaderManager::MuzzleLightStengthId, 0.7f);

    armour->Damage();
    armour->Damage();  // no kevlar: the default body material
    EXPECT_EQ(hero->bodyRenderer->GetSharedMaterial(), body);
    EXPECT_FLOAT_EQ(body->GetFloat("_Shine"), 0.0f);
    // Level 1 becomes 2, which brings the kevlar back. Putting the suit on and off then forces two
    // more changes of look, and the shine of 0.5 at the end shows that the kevlar's values
    // returned.
    armour->AddLowestLayerArmour();
    armour->Invincible(true);
    armour->Invincible(false);
    EXPECT_EQ(hero->bodyRenderer->GetSharedMaterial(), body);
    EXPECT_FLOAT_EQ(body->GetFloat("_Shine"), 0.5f);
    EXPECT_EQ(body->GetTexture(zorvik::ShaderManager::MuzzleLightTextureId), light);
    EXPECT_FLOAT_EQ(body->GetFloat(zorvik::ShaderManager::MuzzleLightStengthId), 0.7f);
    // The shared asset must not pick up the light, or others using it would be lit as well.
    EXPECT_FLOAT_EQ(kevlarMaterial->GetFloat(zorvik::ShaderManager::MuzzleLightStengthId), 0.0f);
}

TEST_F(HeroArmourControllerTest, TheArmourLevelCarriesOverToTheNextHeroUntilAReset) {
    // Set before the hero exists, as if an earlier hero had ended with 2. The new one must start
    // there, although its costume would allow 3.
    HeroArmourController::currentArmourLevel = 2;
    HeroArmourController* armour = MakeHero();
    EXPECT_EQ(armour->ArmourLevel(), 2);
    EXPECT_TRUE(armour->HasArmour());
    EXPECT_FALSE(armour->FullArmour());
    armour->ResetArmour();
    EXPECT_EQ(armour->ArmourLevel(), 3);
    EXPECT_EQ(HeroArmourController::currentArmourLevel, 3);
}

TEST_F(HeroArmourControllerTest, ACostumeWithoutAHelmetLeavesTheSlotEmptyAndAHitWithoutAHeroOnlyLogs) {
    HeroArmourController* armour = MakeHero(false);
    EXPECT_EQ(armour->ArmourLevel(), 2);
    EXPECT_FALSE(armour->HasArmourPiece(ArmourPieceId::Helmet));

    // Clears the armour's reference to its hero while the hero object lives on. Damage must stop
    // at the missing reference, before it takes a level.
    armour->hero.Reset();
    armour->Damage();
    EXPECT_TRUE(Logged("Trying to damage null hero?", engine::LogLevel::Error));
    EXPECT_EQ(armour->ArmourLevel(), 2);
}

TEST_F(HeroArmourControllerTest, ALostPieceFiresItsObjectiveAndItsFlyOffLeavesUpAndBack) {
    MakeHero();
    // This is the component on the template itself, so the effect is spawned without a hit or a
    // worn piece.
    ArmourPiece* piece = Of(helmet);
    engine::GameObject* spawn = engine::GameObject::Create("Spawn");
    spawn->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
    struct Case {
        bool isKinematic;
        bool moves;
    } cases[] = {{false, true}, {true, false}};
    // Both runs ask for the same velocity, up and back. A kinematic body does not take it, so its
    // upward speed stays 0, while the other one moves.
    for (const Case& c : cases) {
        engine::GameObject* thrown = piece->SpawnFlyOffEffect(spawn->GetTransform(), {0.0f, 3.0f, -3.0f}, c.isKinematic);
        ASSERT_NE(thrown, nullptr);
        EXPECT_EQ(thrown->GetTransform()->GetPosition(), spawn->GetTransform()->GetPosition());
        auto* body = thrown->GetComponent<engine::Rigidbody>();
        EXPECT_EQ(body->IsKinematic(), c.isKinematic);
        EXPECT_EQ(body->GetVelocity().y > 0.0f, c.moves);
    }
    // With no effect assigned there is nothing to spawn, and the caller gets null.
    piece->flyOffEffect.Reset();
    EXPECT_EQ(piece->SpawnFlyOffEffect(spawn->GetTransform(), {}, false), nullptr);
}

TEST_F(HeroArmourControllerTest, ChangingTheEquippedKevlarRedressesTheHeroAtTheSameLevel) {
    HeroArmourController* armour = MakeHero();
    // One hit takes the helmet, so the hero is at level 2 with the kevlar still on when the
    // loadout changes.
    armour->Damage();
    engine::GameObject* otherKevlar = Piece("OtherKevlar", zorvik::HeroAttachPointId::Chest);
    // This text is a marker: finding it in slot 2 shows that the new kevlar is the piece now worn.
    Of(otherKevlar)->flyOffObjective = "Other";
    auto* item = engine::GameObject::Create("Item")->AddComponent<zorvik::KevlarItem>();
    item->kevlar = Of(otherKevlar);
    // The armour itself is not called, so it has to notice the loadout change on its own. Dressing
    // again must not give the helmet back.
    zorvik::LoadoutManager::SetEquippedKevlar(item, false, false);
    EXPECT_EQ(armour->ArmourLevel(), 2);
    EXPECT_EQ(armour->armourPieces[2]->flyOffObjective, "Other");
}

TEST_F(HeroArmourControllerTest, DyingOnAVehicleSlowsGameTimeAndRestoresItShortlyAfter) {
    HeroArmourController* armour = MakeHero();
    hero->GamePlayState(zorvik::HeroGamePlayState::Vehicle);
    // At level 1 the next hit kills, so a single call to Damage is enough to reach death.
    armour->SetArmourLevel(1);
    armour->Damage();
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 0.2f);
    // The slowdown still holds after 0.25 s and is gone after 0.35 s, so it ends somewhere between
    // the two.
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 0.2f);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 1.0f);
}

// The hero on the podium, or with the level in play completed, takes no hit; a killing hit just
// before the completion turns into no game over; the next level's start makes hits count again.
TEST_F(HeroArmourControllerTest, AWonLevelIgnoresLaterHitsAndDropsAGameOverAlreadyScheduled) {
    HeroArmourController* armour = MakeHero();
    int failed = 0;
    zorvik::LevelController::onLevelFailed.Add(nullptr, std::function<void()>([&] { ++failed; }));

    hero->GamePlayState(zorvik::HeroGamePlayState::Podium);
    // Both routes are tried, the direct call and the impact event, because each must ignore a hero
    // on the podium.
    armour->Damage();
    armour->shootable->onImpact.Raise(zorvik::ImpactResult{});
    EXPECT_EQ(armour->ArmourLevel(), 3) << "on the podium";
    // Leaving the podium makes hits count again, which the three hits below need in order to kill.
    hero->GamePlayState(zorvik::HeroGamePlayState::Cover);

    zorvik::LevelController::StartMission();
    for (int hit = 0; hit < 3; ++hit) armour->Damage();
    ASSERT_FALSE(armour->IsAlive());
    RunSeconds(1.0);
    // Completion comes one second after death, while the game over is still pending. The two
    // seconds that follow pass the moment it was due.
    zorvik::LevelController::CompleteLevel();
    RunSeconds(2.0);
    EXPECT_FALSE(Logged(kGameOver)) << "the scheduled game over was cancelled";
    // Asking for the game over directly must have no effect either once the level is won: no log
    // line, no failed event and no failed mission.
    zorvik::GameModeController::GameOver();
    zorvik::GameModeController::OnDidNotContinue();
    EXPECT_FALSE(Logged(kGameOver));
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(zorvik::LevelController::FailedMission);

    // The hero is dead at this point, and a dead hero ignores hits in any case. Full armour and a
    // revive make the completed level the reason that the next two hits do nothing.
    armour->ResetArmour();
    armour->Revive();
    armour->Damage();
    armour->shootable->onImpact.Raise(zorvik::ImpactResult{});
    EXPECT_EQ(armour->ArmourLevel(), 3) << "the level has completed";
    // The total still comes from the three hits before completion. Those on the podium and after
    // the win were not counted.
    EXPECT_FLOAT_EQ(Stat(zorvik::StatID::LevelHeroDamage), 3.0f);

    zorvik::LevelController::StartMission();
    armour->Damage();
    EXPECT_EQ(armour->ArmourLevel(), 2) << "the next level's hits count";
}

}  // namespace
