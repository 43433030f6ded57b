/*
 * Checks a hostage's life from its spawn request to its return to the pool: its voice, its damage,
 * how it follows its parent and how its body behaves once dead. The fixture builds one template
 * and one request, and the tests spawn from that request and strike the body's shootable with
 * made-up impacts. Those hits reach the health that hostage and shootable share, and the health
 * decides between following the parent and falling.
 */
#include "enemies/Hostage.h"

#include "audiofx/SoundEffectDefinition.h"
#include "combat/Health.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Hostage;

// A hostage template with a ragdoll body, a shootable and a voice whose pitch varies per line.
class HostageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pool manager is created before anything spawns, since hostages are pooled and come
        // back as the same object.
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        heroObject->AddComponent<zorvik::HeroArmourController>();
        heroObject->AddComponent<zorvik::Hero>();
        voice = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("HostageVoice");
        voice->clips.emplace_back(engine::AudioClip::Create("Help", 0.5f));
        // A wide range, so that a line drawing its own pitch would almost surely differ from the
        // one before it.
        voice->pitchRange.SetMinMax(0.5f, 1.5f);
        hostageTemplate = engine::Templates::Build("Hostage", [this](engine::GameObject& root) {
                              auto* health = root.AddComponent<zorvik::Health>();
                              health->MaxHealth(10.0f);
                              engine::GameObject* bodyObject = engine::GameObject::Create("Body");
                              bodyObject->GetTransform()->SetParent(root.GetTransform(), false);
                              bodyObject->AddComponent<engine::BoxCollider>();
                              auto* shootable = bodyObject->AddComponent<zorvik::Shootable>();
                              // Shootable and hostage point at the same health, so a hit on the
                              // body is what hurts and kills the hostage.
                              shootable->Health = health;
                              auto* hostage = root.AddComponent<Hostage>();
                              hostage->health = health;
                              hostage->shootables.emplace_back(shootable);
                              hostage->body = bodyObject->AddComponent<engine::Rigidbody>();
                              hostage->spawnVO = voice;
                              hostage->hurtAlive = voice;
                              hostage->hurtDead = voice;
                          })->GetComponent<Hostage>();
        parent = engine::GameObject::Create("Boat")->GetTransform();
        request.hostageTemplate = hostageTemplate;
        request.parentTransform = parent;
        // One unit along x from the parent, which is the offset the positions in the follow test
        // are made of.
        request.parentOffsetPosition = {1.0f, 0.0f, 0.0f};
        request.parentOffsetRotation = engine::Quaternion::Identity();
    }

    static zorvik::ImpactInfo Hit(zorvik::ImpactType type, float damage) {
        zorvik::ImpactInfo hit = zorvik::ImpactInfo::GetDefault();
        hit.type = type;
        hit.weaponProjectileInfo.damage = damage;
        // Stamped with the current game time, so the impact counts as having just happened.
        hit.impactTime = static_cast<float>(engine::Time::GameTime());
        return hit;
    }

    zorvik::SoundEffectDefinition* voice = nullptr;
    Hostage* hostageTemplate = nullptr;
    engine::Transform* parent = nullptr;
    zorvik::HostageSpawnParameters request;
};

TEST_F(HostageTest, AllVoiceLinesOfASpawnShareItsPitch) {
    Hostage* hostage = Hostage::Spawn(&request);
    ASSERT_NE(hostage, nullptr);
    // The spawn line has already set the pitch of this life; each later line is compared with it.
    const float pitch = hostage->voiceAudioSource->pitch;
    EXPECT_EQ(hostage->instanceVoicePitch, pitch);
    for (int i = 0; i < 5; ++i) {
        // Five hits of 1 against 10 health leave 5, so the hostage is alive for each of these
        // lines.
        hostage->shootables.front()->Impact(Hit(zorvik::ImpactType::Bullet, 1.0f));
        EXPECT_EQ(hostage->voiceAudioSource->pitch, pitch);
    }
    hostage->DestroyMe();
    RunFrame();
    Hostage* again = Hostage::Spawn(&request);
    EXPECT_EQ(again, hostage) << "the pooled object comes back";
    // The flag is set again on the reused object, so the pitch belongs to a life and not to the
    // object.
    EXPECT_TRUE(again->voiceSet) << "a fresh pitch was chosen by the spawn line";
}

TEST_F(HostageTest, DestroyMeRunsOncePerSpawnAndAMissingTemplateSpawnsNothing) {
    EXPECT_EQ(Hostage::Spawn(nullptr), nullptr);
    // A request without a template is treated like a null one: no hostage and no crash.
    zorvik::HostageSpawnParameters empty;
    EXPECT_EQ(Hostage::Spawn(&empty), nullptr);
    Hostage* hostage = Hostage::Spawn(&request);
    int destroyed = 0;
    hostage->onDestroyed.Add(hostage, [&] { ++destroyed; });
    // The rescue schedules a later removal, DestroyMe removes at once, and the level's end tries
    // again. The three together may raise onDestroyed only once.
    hostage->Rescue();
    hostage->DestroyMe();
    hostage->OnEndOfLevelAutoPool();
    // Long enough for the rescue's timed call to show itself, had it survived the removal.
    RunSeconds(3.0);
    EXPECT_EQ(destroyed, 1) << "the rescue's timed call was cancelled with it";
}

TEST_F(HostageTest, ALivingHostageFollowsItsParentAndADeadOneFalls) {
    Hostage* hostage = Hostage::Spawn(&request);
    parent->SetPosition({5.0f, 0.0f, 0.0f});
    RunFrame();
    // The parent's 5 plus the offset of 1.
    EXPECT_FLOAT_EQ(hostage->GetTransform()->GetPosition().x, 6.0f);
    // Fifty damage against 10 health kills at once, and the body changes from kinematic to
    // simulated.
    hostage->shootables.front()->Impact(Hit(zorvik::ImpactType::Flame, 50.0f));
    EXPECT_FALSE(hostage->IsAlive());
    EXPECT_FALSE(hostage->body->IsKinematic());
    parent->SetPosition({9.0f, 0.0f, 0.0f});
    RunFrame();
    // Following would have given 9 + 1 = 10. The dead hostage stays at 6, where it was when it
    // died.
    EXPECT_FLOAT_EQ(hostage->GetTransform()->GetPosition().x, 6.0f);
}

TEST_F(HostageTest, BulletHitsOnTheBodySettleItsDriftWhileFlameDoesNot) {
    Hostage* hostage = Hostage::Spawn(&request);
    hostage->shootables.front()->Impact(Hit(zorvik::ImpactType::Flame, 50.0f));
    RunFrames(3);
    EXPECT_NE(hostage->body->GetDrag(), 10.0f) << "a flame hit does not drift the body";
    // This hit lands on a hostage who is already dead, so impacts must still be handled after
    // death for the drag to change.
    hostage->shootables.front()->Impact(Hit(zorvik::ImpactType::Bullet, 1.0f));
    RunFrames(2);
    EXPECT_FLOAT_EQ(hostage->body->GetDrag(), 10.0f) << "just hit: held";
    RunSeconds(0.3);
    // The high drag lasts only briefly after the hit: within 0.3 s it has dropped from 10 to 0.1.
    EXPECT_FLOAT_EQ(hostage->body->GetDrag(), 0.1f) << "then it drifts with the world";
}

}  // namespace
