/*
 * Loads the menu scene and checks what a change of state does to the camera, the hero's pose and
 * grey, the flame volume and the lights. State changes are static calls that act on the one
 * backdrop instance, so the scene must be loaded before they have an effect. Set calls cut to the
 * new state, while transition calls mostly blend towards it over the following frames. Shader
 * value and volume are passed on by a frame, so tests step one before reading them. The last two
 * tests build bare objects instead: one shows that calls without a backdrop are ignored, the other
 * that a jeep drops onto the ground below it.
 */
#include "screens/PodiumMenuBackground.h"

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "core/util/ProxyLayerMask.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"
#include "levels/LightingSettings.h"
#include "screens/JeepPodium.h"
#include "support/EngineTest.h"

namespace {

using zorvik::HeroCamera;
using zorvik::PodiumMenuBackground;
using zorvik::PodiumMenuStates;

class PodiumMenuBackgroundTest : public testing_support::EngineTest {
protected:
    // The menu scene as the game builds it.
    void LoadMenuScene() {
        engine::SceneManager::LoadScene("ArmouryScene");
        // The frames let the scene's objects start before the instance and the camera rig are
        // looked up.
        RunFrames(3);
        backdrop = PodiumMenuBackground::instance.Get();
        ASSERT_NE(backdrop, nullptr);
        rig = HeroCamera::Instance();
        ASSERT_NE(rig, nullptr);
    }

    // The value the shaders draw with. It trails heroDesaturation, which can already have changed
    // before a frame passes it on.
    static float Desaturation() { return engine::Shader::GetGlobalFloat("_Fail_Desaturation"); }
    float Volume() const { return backdrop->PodiumSoundInstance()->Volume(); }
    static int Lights() { return static_cast<int>(engine::GameObject::FindObjectsOfType<zorvik::LightingSettings>().size()); }

    // Both stay null until LoadMenuScene has run; Volume() reads through the backdrop and so needs
    // the scene.
    PodiumMenuBackground* backdrop = nullptr;
    HeroCamera* rig = nullptr;
};

TEST_F(PodiumMenuBackgroundTest, StatesFrameTheHeroPoseItAndSetTheFlameVolume) {
    LoadMenuScene();
    EXPECT_TRUE(PodiumMenuBackground::Exists());
    EXPECT_TRUE(rig->podiumMode);
    EXPECT_EQ(Lights(), 1) << "the podium sequence spawned the armoury lights";
    ASSERT_NE(backdrop->PodiumSoundInstance(), nullptr);
    EXPECT_FLOAT_EQ(Volume(), 0.0f) << "the flames start silent";

    // Fail asks for a full grey of 1. At 5 per second a frame of 0.1 s gives 0.5, and the second
    // one reaches 1.
    PodiumMenuBackground::TransitionToTallyState(PodiumMenuStates::Fail);
    RunFrame(0.1f);
    EXPECT_NEAR(Desaturation(), 0.5f, 0.01f) << "the grey moves at 5 per second";
    // The target settings are compared, not the place the rig has reached, so the check does not
    // depend on how far the camera has moved.
    EXPECT_FLOAT_EQ(rig->targetCameraSettings.pan.z, backdrop->tallyCamera.pan.z);
    RunFrame(0.1f);
    EXPECT_FLOAT_EQ(Desaturation(), 1.0f);
    EXPECT_FLOAT_EQ(Volume(), 1.0f);

    PodiumMenuBackground::SetMapState();
    EXPECT_FLOAT_EQ(PodiumMenuBackground::heroDesaturation, 0.0f) << "a cut clears the grey at once";
    // Read before any frame has run: a cut puts the pan in place itself instead of leaving it to a
    // blend.
    EXPECT_EQ(rig->dynamicPan->GetLocalPosition(), backdrop->mapCamera.pan);
    RunFrame();
    EXPECT_FLOAT_EQ(Desaturation(), 0.0f);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);

    // The order of the steps matters, since each starts from the state the one before left. The
    // same armoury call spawns lights when it follows the map and keeps the present ones when it
    // follows the costume state.
    const struct {
        void (*enter)();
        float volume;
        bool lightsSpawned;
    } steps[] = {
        {&PodiumMenuBackground::TransitionToArmouryState, 1.0f, true},  // right after the map: a cut
        {&PodiumMenuBackground::TransitionsToCostumeState, 0.5f, false},
        {&PodiumMenuBackground::TransitionToArmouryState, 1.0f, false},  // from the costume state: a cross-fade
    };
    for (const auto& step : steps) {
        // Taken before the call, so that a different pointer afterwards means the step made new
        // lights.
        const zorvik::LightingSettings* before = zorvik::LightingSettings::Current();
        step.enter();
        RunFrame();
        EXPECT_FLOAT_EQ(Volume(), step.volume);
        EXPECT_EQ(zorvik::LightingSettings::Current() != before, step.lightsSpawned);
        EXPECT_EQ(Lights(), 1) << "a new lighting object replaces the one before";
    }
}

TEST_F(PodiumMenuBackgroundTest, SurvivalStatesPoseAtOnceOrBlendAndMuteSilencesTheFlames) {
    LoadMenuScene();
    PodiumMenuBackground::SetSurvivalLevelsState(PodiumMenuStates::Fail);
    // Fail is pose 1 and Victory is pose 0. The set call writes the pose to the animator without
    // waiting for a frame.
    EXPECT_FLOAT_EQ(PodiumMenuBackground::currentPodiumState, 1.0f);
    EXPECT_FLOAT_EQ(PodiumMenuBackground::heroDesaturation, 1.0f);
    EXPECT_FLOAT_EQ(zorvik::Hero::GetHero()->GetAnimator()->GetFloat("PodiumMenuState"), 1.0f);

    PodiumMenuBackground::TransitionsToSurvivalLevelsState(PodiumMenuStates::Victory);
    RunFrame(0.1f);
    // The pose blends at the same rate as the grey: 1 - 0.1 * 5 = 0.5, then 0 after the second
    // frame.
    EXPECT_NEAR(PodiumMenuBackground::currentPodiumState, 0.5f, 0.01f);
    RunFrame(0.1f);
    EXPECT_FLOAT_EQ(PodiumMenuBackground::currentPodiumState, 0.0f);

    const engine::AudioMixer* mixer = backdrop->podiumSound->audioMixerGroup->GetAudioMixer();
    float level = 0.0f;
    PodiumMenuBackground::MuteSound(true);
    // Muting works on a mixer parameter in decibels, where -80 is silence and 0 leaves the sound
    // at its normal level. GetFloat returns false for a parameter the mixer does not expose.
    ASSERT_TRUE(mixer->GetFloat("FlagFlamesVolume", level));
    EXPECT_FLOAT_EQ(level, -80.0f);
    PodiumMenuBackground::MuteSound(false);
    mixer->GetFloat("FlagFlamesVolume", level);
    EXPECT_FLOAT_EQ(level, 0.0f);
}

TEST_F(PodiumMenuBackgroundTest, WithoutABackdropOrAHeroNothingHappens) {
    EXPECT_FALSE(PodiumMenuBackground::Exists());
    PodiumMenuBackground::SetArmouryState();
    PodiumMenuBackground::TransitionToTallyState(PodiumMenuStates::Fail);
    PodiumMenuBackground::MuteSound(true);
    PodiumMenuBackground::SpawnArmouryLights();
    // With a backdrop the Fail call would have asked for a grey of 1, so 0 shows that it stopped
    // before touching the shared state.
    EXPECT_FLOAT_EQ(PodiumMenuBackground::targetDesaturation, 0.0f);
    engine::GameObject::Create("Podium")->AddComponent<PodiumMenuBackground>();
    EXPECT_FALSE(PodiumMenuBackground::Exists()) << "the hero must be there too";
}

TEST_F(PodiumMenuBackgroundTest, TheJeepSitsOnTheGroundUnderTheHero) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->GetTransform()->SetPosition({0.0f, -3.0f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({50.0f, 2.0f, 50.0f});  // top at -2
    engine::GameObject::Create("Hero")->AddComponent<zorvik::Hero>();
    engine::GameObject* jeep = engine::GameObject::Create("Jeep");
    jeep->GetTransform()->SetPosition({4.0f, 5.0f, 2.0f});
    auto* keep = jeep->AddComponent<zorvik::JeepPodium>();
    auto* mask = jeep->AddComponent<zorvik::ProxyLayerMask>();
    // Bit 0 stands for layer 0, where new objects are placed, so the ground is found. Layer 3,
    // used further down, would need the value 8.
    mask->layerMask = 1u;
    keep->groundLayers = mask;
    RunFrames(2);
    EXPECT_NEAR(jeep->GetTransform()->GetPosition().y, -2.0f, 0.01f);
    // Only the height is changed; the jeep keeps its own place sideways.
    EXPECT_FLOAT_EQ(jeep->GetTransform()->GetPosition().x, 4.0f);
    ground->SetLayer(3);
    // Lifted again because the first part had lowered it to -2; a height that stays at 5 then
    // proves that no ground was found.
    jeep->GetTransform()->SetPosition({4.0f, 5.0f, 2.0f});
    RunFrame();
    EXPECT_FLOAT_EQ(jeep->GetTransform()->GetPosition().y, 5.0f) << "no ground on its layers: it stays";
}

}  // namespace
