// Effect definitions and the effect manager's spawns.
#include <string>
#include <vector>

#include "audiofx/AttachedEffect.h"
#include "audiofx/AudioController.h"
#include "audiofx/EffectDefinition.h"
#include "audiofx/EffectManager.h"
#include "audiofx/SharedParticleManager.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/RecycleObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Quaternion;
using engine::Vector3;
using zorvik::EffectDefinition;
using zorvik::EffectInstance;
using zorvik::EffectManager;
using zorvik::ParticleSpawnParameters;
using zorvik::SharedParticleManager;
using zorvik::SoundEffectDefinition;
using zorvik::SoundEffectManager;

// Returns the system on the template, not the live one that emits: "Sparks" is looked up as
// "SharedParticles.Sparks". The template must exist and carry a ParticleSystem, as burst
// definitions refer to shared systems by it.
ParticleSystem* SharedTemplate(const char* name) {
    return engine::Templates::Get(std::string("SharedParticles.") + name)->GetComponent<ParticleSystem>();
}

// Minimum and maximum are equal, so the random range always gives exactly this count and the tests
// can compare particle numbers.
ParticleSpawnParameters Burst(ParticleSystem* system, int count, const Vector3& offset) {
    ParticleSpawnParameters burst;
    burst.sharedParticleSystem = system;
    burst.emitCount = zorvik::MinMaxValue(static_cast<float>(count), static_cast<float>(count));
    burst.offsetPosition = offset;
    return burst;
}

// The voice now playing a definition, or none.
zorvik::SoundEffectInstance* Voice(const SoundEffectDefinition* definition) {
    // Entries can be null, so each is checked before its definition is read. The first match wins,
    // which is enough as long as a test plays a definition once.
    for (const auto& voice : SoundEffectManager::SoundInstances())
        if (voice && voice->definition.Get() == definition) return voice.Get();
    return nullptr;
}

// True for effects made only of sounds or bursts as well as for failed spawns, so the tests pair
// it with another check where the difference matters.
bool Empty(const EffectInstance& result) { return !result.spawnObjectInstance && !result.attachedEffectInstance; }

// Sets up a sound manager, an object pool and the shared particle systems, so that a spawn can use
// each of its routes. The helpers build definitions and templates in code, and each test then
// spawns from them and looks at voices, particles or pool counts.
class EffectDefinitionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Log::Clear();
        RunFrames(3);  // past frame 0, which every new sound definition counts as its last start
        auto* defaults = engine::World::CreateAsset<SoundEffectDefinition>("Defaults");
        defaults->audioMixerGroup = engine::AudioMixer::Create("Mixer")->AddGroup("SFX");
        GameObject* root = GameObject::Create("AudioRoot");
        // Inactive while the components are added, so the default settings and the 2D source are
        // in place before the managers start.
        root->SetActive(false);
        root->AddComponent<zorvik::AudioController>()->defaultAudioSourceSettings = defaults;
        root->AddComponent<SoundEffectManager>()->audioSource2D = root->AddComponent<engine::AudioSource>();
        root->SetActive(true);
        GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        GameObject::Create("SharedParticles")->AddComponent<SharedParticleManager>();
        // The manager turns the template into the live system that does the emitting. Keeping that
        // one here lets the tests count particles, since the template itself is never the emitter.
        sparks = SharedParticleManager::GetSharedParticleEffect(SharedTemplate("Sparks"));
    }

    // Each sound gets one clip of its own, so there is no random choice between clips, and one
    // second is long enough for the voice to be found right after the spawn.
    static SoundEffectDefinition* Sound(const std::string& name) {
        auto* definition = engine::World::CreateAsset<SoundEffectDefinition>(name);
        definition->clips.emplace_back(engine::AudioClip::Create(name + "Clip", 1.0f));
        return definition;
    }

    template <class F>
    static EffectDefinition* Definition(const std::string& name, F build) {
        // The build callback receives both the component and its root, so a test can set fields
        // while the template is being made. The lambda captures by reference, which holds because
        // Build has finished with it before this function returns. The result is the component on
        // the template itself, not on a copy.
        GameObject* root =
            engine::Templates::Build(name, [&](GameObject& r) { build(*r.AddComponent<EffectDefinition>(), r); });
        return root->GetComponent<EffectDefinition>();
    }

    // A plain effect template; `recycled` gives it a recycler (pooled or not), `attached` a follower.
    static GameObject* PlainTemplate(const std::string& name, bool recycled, bool pooled, bool attached) {
        // The recycler is made first because the follower needs a pointer to it; with recycled
        // false that pointer stays null. The pooled flag has no effect unless recycled is true.
        return engine::Templates::Build(name, [&](GameObject& root) {
            zorvik::RecycleObject* recycle = nullptr;
            if (recycled) {
                recycle = root.AddComponent<zorvik::RecycleObject>();
                recycle->pooled = pooled;
                recycle->recycleWhen = zorvik::RecycleWhen::Custom;
            }
            if (attached) root.AddComponent<zorvik::AttachedEffect>()->recycler = recycle;
        });
    }

    ParticleSystem* sparks = nullptr;
};

TEST_F(EffectDefinitionTest, OnlySoundsPlayAndLeaveNoObject) {
    SoundEffectDefinition* boom = Sound("Boom");
    SoundEffectDefinition* rumble = Sound("Rumble");
    EffectDefinition* effect = Definition("Sounds", [&](EffectDefinition& e, GameObject&) {
        e.soundEffects = {boom, rumble};
    });
    // Counted after the template is built, so any difference comes from the spawn alone. The
    // voices must therefore reuse objects that already exist.
    const size_t objects = engine::World::GameObjectCount();
    const EffectInstance result = EffectManager::SpawnEffect(effect, {5, 0, 0}, Quaternion::Identity(), nullptr);
    EXPECT_TRUE(Empty(result));
    EXPECT_EQ(engine::World::GameObjectCount(), objects);
    ASSERT_NE(Voice(boom), nullptr);
    ASSERT_NE(Voice(rumble), nullptr);
    // The voice is placed at the spawn position, and with no attach parent given it has no source
    // object to follow.
    EXPECT_EQ(Voice(boom)->GetTransform()->GetPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(Voice(boom)->sourceObject.Get(), nullptr);
}

TEST_F(EffectDefinitionTest, BurstsIntoOneSystemLandAtTheirOffsetsAndLeaveItExactlyParked) {
    SoundEffectDefinition* boom = Sound("Boom");
    EffectDefinition* effect = Definition("Explosion", [&](EffectDefinition& e, GameObject&) {
        e.soundEffects = {boom};
        // Around the spawn point x = 20, the offsets of -3 and 3 put two particles at x = 17 and
        // three at x = 23. Both bursts go through the same live system, so it has to be moved for
        // each of them.
        e.particleEffects = {Burst(SharedTemplate("Sparks"), 2, {-3, 0, 0}), Burst(SharedTemplate("Sparks"), 3, {3, 0, 0})};
    });
    engine::Transform* shared = sparks->GetTransform();
    // An uneven rotation makes it visible if moving the shared system and putting it back leaves a
    // rounding error, which an identity rotation could hide.
    shared->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    const Vector3 localBefore = shared->GetLocalPosition();
    const Quaternion rotationBefore = shared->GetLocalRotation();
    GameObject* truck = GameObject::Create("Truck");
    // Far from the spawn point on purpose of the check: had the bursts used the parent's position,
    // they would land near x = 50 instead of 17 and 23.
    truck->GetTransform()->SetPosition({50, 0, 0});

    EffectManager::SpawnEffect(effect, {20, 1, 0}, Quaternion::Identity(), truck->GetTransform());

    std::vector<engine::Particle> particles;
    sparks->GetParticles(particles);
    // Two and three make five, in the order of emission, so indexes 0 and 1 belong to the first
    // burst and 2 to 4 to the second. The tolerance of 0.06 leaves room for a small spread around
    // each point.
    ASSERT_EQ(particles.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(Vector3::Distance(particles[i].position, {i < 2 ? 17.0f : 23.0f, 1, 0}), 0.0f, 0.06f) << i;
    const Vector3 localAfter = shared->GetLocalPosition();
    const Quaternion rotationAfter = shared->GetLocalRotation();
    // Each component is compared with == and no tolerance. The system is shared by every effect,
    // so even a tiny error per burst would add up over many spawns.
    EXPECT_TRUE(localAfter.x == localBefore.x && localAfter.y == localBefore.y && localAfter.z == localBefore.z);
    EXPECT_TRUE(rotationAfter.x == rotationBefore.x && rotationAfter.y == rotationBefore.y &&
                rotationAfter.z == rotationBefore.z && rotationAfter.w == rotationBefore.w);
    // The sound rides on the attach parent; the bursts stayed where they were emitted.
    ASSERT_NE(Voice(boom), nullptr);
    // The same spawn treats its parts differently: the parent is used for the sound, while the
    // particles take only the position passed in.
    EXPECT_EQ(Voice(boom)->sourceObject.Get(), truck);
}

TEST_F(EffectDefinitionTest, ABurstForAMissingSharedSystemIsSkipped) {
    // A valid particle system, but not one the shared manager knows.
    GameObject* stray = engine::Templates::Build("Stray", [](GameObject& root) { root.AddComponent<ParticleSystem>(); });
    EffectDefinition* effect = Definition("Partly", [&](EffectDefinition& e, GameObject&) {
        // The unknown system logs an error, the null one is passed over, and the last burst still
        // emits its 4 particles. One bad entry must not end the loop, and the stray template must
        // not emit by itself.
        e.particleEffects = {Burst(stray->GetComponent<ParticleSystem>(), 4, {}), Burst(nullptr, 4, {}),
                             Burst(SharedTemplate("Sparks"), 4, {})};
    });
    effect->SpawnEffect({0, 0, 0}, Quaternion::Identity(), nullptr);
    EXPECT_EQ(sparks->ParticleCount(), 4);
    EXPECT_EQ(stray->GetComponent<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_TRUE(Logged("shared particle effect does not exist: Stray", engine::LogLevel::Error));
}

TEST_F(EffectDefinitionTest, PlainTemplatesComeFromThePoolOnlyWhenTheyRecycleThroughIt) {
    struct Case {
        const char* name;
        bool recycled, pooled;
        int allocated;
    };
    // Two spawns are made per case, so the pooled template counts 2 allocated objects. A recycler
    // with pooled off counts 0, just like a template with no recycler at all.
    const Case cases[] = {{"PooledSmoke", true, true, 2}, {"LooseSmoke", true, false, 0}, {"BareSmoke", false, false, 0}};
    for (const Case& c : cases) {
        GameObject* templateObject = PlainTemplate(c.name, c.recycled, c.pooled, false);
        const EffectInstance first = EffectManager::SpawnEffect(templateObject, {1, 2, 3}, Quaternion::Identity(), nullptr);
        const EffectInstance second = EffectManager::SpawnEffect(templateObject, {4, 5, 6}, Quaternion::Identity(), nullptr);
        ASSERT_TRUE(first.spawnObjectInstance && second.spawnObjectInstance) << c.name;
        // The first object is still in use when the second is requested, so the pool must hand out
        // another one instead of moving the first.
        EXPECT_NE(first.spawnObjectInstance.Get(), second.spawnObjectInstance.Get()) << c.name;
        EXPECT_EQ(second.spawnObjectInstance->GetTransform()->GetPosition(), Vector3(4, 5, 6)) << c.name;
        EXPECT_EQ(zorvik::ObjectPoolManager::GetAllocatedCount(templateObject), c.allocated) << c.name;
    }
}

TEST_F(EffectDefinitionTest, AnAttachParentAttachesOnlyATemplateThatCarriesAnAttachedEffect) {
    GameObject* parent = GameObject::Create("Enemy");
    GameObject* plain = PlainTemplate("Plain", true, true, false);
    // The parent is passed but the template has no AttachedEffect, so the object is made without
    // being parented or listed among the live effects.
    const EffectInstance loose = EffectManager::SpawnEffect(plain, {0, 0, 0}, Quaternion::Identity(), parent->GetTransform());
    ASSERT_TRUE(loose.spawnObjectInstance);
    EXPECT_FALSE(loose.attachedEffectInstance);
    EXPECT_NE(loose.spawnObjectInstance->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_TRUE(zorvik::AttachedEffect::liveEffects.empty());

    GameObject* follower = PlainTemplate("Follower", true, true, true);
    const EffectInstance attached = EffectManager::SpawnEffect(follower, {0, 0, 0}, Quaternion::Identity(), parent->GetTransform());
    // With a follower on the template, the same call fills attachedEffectInstance and records the
    // parent's transform as its target.
    ASSERT_TRUE(attached.attachedEffectInstance);
    EXPECT_EQ(attached.attachedEffectInstance->attachedTo.Get(), parent->GetTransform());
    // Without an attach transform the follower is made but not attached.
    const EffectInstance unattached = EffectManager::SpawnEffect(follower, {0, 0, 0}, Quaternion::Identity(), nullptr);
    EXPECT_TRUE(unattached.spawnObjectInstance);
    EXPECT_FALSE(unattached.attachedEffectInstance);
}

TEST_F(EffectDefinitionTest, ADefinitionMakesItsAttachedEffectAndSpawnedObject) {
    GameObject* parent = GameObject::Create("Hero");
    parent->GetTransform()->SetPosition({2, 0, 0});
    GameObject* fire = PlainTemplate("Fire", true, true, true);
    GameObject* crater = PlainTemplate("Crater", true, true, false);
    EffectDefinition* effect = Definition("Burn", [&](EffectDefinition& e, GameObject&) {
        // The attached effect is referred to by its component and the spawned object by its
        // GameObject; one definition may use both, and the result then carries both instances.
        e.attachedEffect = fire->GetComponent<zorvik::AttachedEffect>();
        e.spawnObject = crater;
    });
    // This overload takes only a transform, which serves both as attach parent and as the source
    // of the position: the crater appears at the hero's x = 2.
    const EffectInstance result = effect->SpawnEffect(parent->GetTransform());
    ASSERT_TRUE(result.attachedEffectInstance && result.spawnObjectInstance);
    EXPECT_EQ(result.attachedEffectInstance->attachedTo.Get(), parent->GetTransform());
    EXPECT_EQ(result.spawnObjectInstance->GetTransform()->GetPosition(), Vector3(2, 0, 0));
    // Each template has given out one object, so both parts went through the pool.
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAllocatedCount(fire), 1);
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAllocatedCount(crater), 1);

    // The crater template still has its pooled recycler, but the definition's own flag takes
    // precedence. A second crater is made while the count stays at 1.
    effect->pooled = false;
    effect->SpawnEffect({0, 0, 0}, Quaternion::Identity(), nullptr);
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAllocatedCount(crater), 1) << "made anew, outside the pool";
}

TEST_F(EffectDefinitionTest, AnyObjectDispatchesByItsType) {
    EffectDefinition* effect = Definition("Sparkle", [](EffectDefinition& e, GameObject&) {
        e.particleEffects = {Burst(SharedTemplate("Sparks"), 2, {})};
    });
    GameObject* plain = PlainTemplate("Smoke", false, false, false);
    // The cast selects the overload for a general object pointer, which has to find out the real
    // type at run time. Here it finds a definition and emits its 2 particles.
    EffectManager::SpawnEffect(static_cast<engine::Object*>(effect), {0, 0, 0}, Quaternion::Identity(), nullptr);
    EXPECT_EQ(sparks->ParticleCount(), 2);
    // A template carrying a definition plays it rather than being instantiated.
    EXPECT_TRUE(Empty(EffectManager::SpawnEffect(static_cast<engine::Object*>(effect->GetGameObject()), {0, 0, 0},
                                                 Quaternion::Identity(), nullptr)));
    // Two more particles on top of the first two prove that the definition on the template was
    // played; the empty result alone would also fit a spawn that did nothing.
    EXPECT_EQ(sparks->ParticleCount(), 4);
    EXPECT_TRUE(EffectManager::SpawnEffect(static_cast<engine::Object*>(plain), {0, 0, 0}, Quaternion::Identity(), nullptr)
                    .spawnObjectInstance);
    // An object of a type that cannot be spawned, and a null pointer, both return an empty result
    // rather than failing.
    EXPECT_TRUE(Empty(EffectManager::SpawnEffect(static_cast<engine::Object*>(engine::AudioClip::Create("Clip", 1.0f)),
                                                 {0, 0, 0}, Quaternion::Identity(), nullptr)));
    EXPECT_TRUE(Empty(EffectManager::SpawnEffect(static_cast<engine::Object*>(nullptr), {0, 0, 0}, Quaternion::Identity(), nullptr)));
}

}  // namespace
