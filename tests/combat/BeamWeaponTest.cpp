// The laser beam drawn from its two animated values: its length against what it hits, the glow at
// its end, its looping sound and its end when its Health dies.
#include "combat/BeamWeapon.h"

#include <gtest/gtest.h>

#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/Health.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using zorvik::BeamWeapon;

// The tests play the part of the animation: they write beamBlend or beamVolume, run a frame and
// then read the transforms, the material or the voice that the beam has updated from those values.
class BeamWeaponTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames(3);
        auto* defaults = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Defaults");
        defaults->audioMixerGroup = engine::AudioMixer::Create("Mixer")->AddGroup("SFX");
        engine::GameObject* audio = engine::GameObject::Create("AudioRoot");
        // The object stays inactive until its settings are assigned, so that components which
        // start up on activation find the default settings and the 2D source already in place.
        audio->SetActive(false);
        audio->AddComponent<zorvik::AudioController>()->defaultAudioSourceSettings = defaults;
        audio->AddComponent<zorvik::SoundEffectManager>()->audioSource2D = audio->AddComponent<engine::AudioSource>();
        audio->SetActive(true);
    }

    // An emitter at the origin facing +z, so that its beam runs along -z; full length at blend 1.
    BeamWeapon* Emitter() {
        engine::GameObject* object = engine::GameObject::Create("Emitter");
        // Built while inactive for the same reason as the audio root: the beam's references and
        // curves are set before it first runs.
        object->SetActive(false);
        engine::GameObject* lengthScale = engine::GameObject::Create("Length");
        // The false argument keeps the child's local pose instead of its world pose. Both objects
        // are at the origin, so the length part and the glow start at the muzzle.
        lengthScale->GetTransform()->SetParent(object->GetTransform(), false);
        glow = engine::GameObject::Create("Glow")->GetTransform();
        glow->SetParent(object->GetTransform(), false);
        auto* charge = object->AddComponent<engine::MeshRenderer>();
        charge->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("Beam"));
        health = object->AddComponent<zorvik::Health>();
        auto* beam = object->AddComponent<BeamWeapon>();
        beam->health = health;
        beam->beamLengthScaleDynamic = lengthScale->GetTransform();
        beam->beamImpactTransform = glow;
        beam->chargeRenderer = charge;
        // A straight line from 0 to 1 makes the curve return the blend itself, so expected lengths
        // are simply the blend times maxLength: 0.5 * 40 = 20.
        beam->beamLength = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        beam->chargeColourAlpha = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        beam->maxLength = 40.0f;
        auto* sound = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Laser");
        sound->clips.emplace_back(engine::AudioClip::Create("LaserClip", 0.5f));
        beam->laserShootSoundEffect = sound;
        object->SetActive(true);
        return beam;
    }

    // The z scale of the length transform is a share of the beam's own length value, so the two
    // are multiplied to get the drawn length in units.
    float BeamLength(const BeamWeapon& beam) const { return beam.beamLengthScaleDynamic->GetLocalScale().z * beam.length; }

    engine::Transform* glow = nullptr;
    zorvik::Health* health = nullptr;
};

TEST_F(BeamWeaponTest, AFullBeamOvershootsWhatItHitsByThreeUnits) {
    // The wall's face lies where the cast sphere meets it 10 units out.
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The wall is 1 thick around z = -11, so its near face is at -10.5. A sphere with a radius of
    // 0.5 touches that face when its centre is 10 units out.
    wall->GetTransform()->SetPosition({0.0f, 0.0f, -11.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
    BeamWeapon* beam = Emitter();
    beam->beamBlend = 1.0f;
    RunFrame();
    // The drawn length is the 10 units to the hit plus 3. The full length would have been 40, so
    // it is the wall that cuts the beam short.
    EXPECT_NEAR(BeamLength(*beam), 13.0f, 0.05f);
    // The beam runs along -z, so its end and the glow that sits there have a negative z.
    EXPECT_NEAR(glow->GetPosition().z, -13.0f, 0.05f);
    // The glow pulses between 0.7 and 1 of its size.
    const float pulse = glow->GetLocalScale().x;
    // The phase of the pulse depends on the time of the frame, so only its bounds are checked,
    // with a little room for rounding.
    EXPECT_GE(pulse, 0.7f - 1e-4f);
    EXPECT_LE(pulse, 1.0f + 1e-4f);
}

TEST_F(BeamWeaponTest, WithNothingToHitTheBeamReachesItsCurveShareOfTheMaximum) {
    BeamWeapon* beam = Emitter();
    // No collider is created in this test, so the length follows from the blend alone.
    beam->beamBlend = 0.5f;
    RunFrame();
    EXPECT_NEAR(BeamLength(*beam), 20.0f, 1e-3f);

    // At blend 0 both curves give 0: the beam has no length, the glow falls back to the emitter's
    // position and the charge material becomes fully transparent.
    beam->beamBlend = 0.0f;
    RunFrame();
    EXPECT_EQ(BeamLength(*beam), 0.0f);
    EXPECT_EQ(glow->GetPosition(), Vector3(0, 0, 0)) << "the glow sits at the muzzle";
    EXPECT_FLOAT_EQ(beam->chargeRenderer->GetSharedMaterial()->GetColor("_TintColor").a, 0.0f);
}

TEST_F(BeamWeaponTest, TheLoopingSoundStartsOnceAndEndsWithTheBeamsDeath) {
    BeamWeapon* beam = Emitter();
    RunFrame();
    // No voice exists after a frame in which the volume has not yet been raised, so the sound is
    // started by the volume and not by the beam becoming active.
    EXPECT_FALSE(beam->lastShootSoundInstance);
    beam->beamVolume = 0.4f;
    RunFrame();
    // The test keeps its own reference, because the beam drops its one at death and the voice
    // still has to be checked afterwards.
    const engine::Ref<zorvik::SoundEffectInstance> voice = beam->lastShootSoundInstance;
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice->AudioSource()->loop);
    // A change of volume has to reach the voice that is already playing. Starting a new one would
    // layer loops over each other, which the comparison of the two pointers rules out.
    beam->beamVolume = 0.9f;
    RunFrames(40);
    EXPECT_EQ(beam->lastShootSoundInstance.Get(), voice.Get()) << "the same voice all along";
    EXPECT_FLOAT_EQ(voice->Volume(), 0.9f);

    // This damage is enough to end a Health whose values were left at their defaults. The emitter
    // is switched off within the call, without a frame in between, and the voice has stopped as
    // well.
    health->Damage(10.0f);
    EXPECT_FALSE(beam->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(beam->lastShootSoundInstance);
    EXPECT_FALSE(voice->IsPlaying());
}

}  // namespace
