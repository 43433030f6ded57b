/*
 * Calls the title menu's transition and logo methods directly and observes the effects on the
 * music, the UI sound source and the lightning. OnTransitionOn starts fading the music out,
 * LogoImpact makes the title's AudioTheme current and sets off the repeated strikes, and
 * OnTransitionOff plays its sound on the menu manager's source. The audio objects must exist
 * before the title does, so SetUp builds them first. Time then has to run for the new track to
 * start and for strikes to fall.
 */
#include "ui/menus/MainMenu.h"

#include "audiofx/AudioController.h"
#include "audiofx/AudioMixerController.h"
#include "audiofx/AudioTheme.h"
#include "audiofx/MusicController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/QFLineRenderer.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/LightningBolt.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::MainMenu;
using zorvik::MusicController;

// The title's audio: the music player and the voice pool on an audio root, the menu manager's UI
// source, and the title with its theme and sounds.
class MainMenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames(2);
        engine::GameObject* root = engine::GameObject::Create("AudioRoot");
        // The three objects are put together while inactive, so their components first become
        // active with the sources, tracks and sounds already assigned.
        root->SetActive(false);
        auto* controller = root->AddComponent<zorvik::AudioController>();
        controller->defaultAudioSourceSettings = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Defaults");
        root->AddComponent<zorvik::SoundEffectManager>();
        musicSource = root->AddComponent<engine::AudioSource>();
        music = root->AddComponent<MusicController>();
        // A track other than the title's, so that the theme test can see it replaced by menuLoop.
        music->defaultTrack = engine::AudioClip::Create("LevelLoop", 60.0f);
        controller->musicSource = music;
        root->SetActive(true);

        engine::GameObject* menus = engine::GameObject::Create("Menus");
        menus->SetActive(false);
        uiSource = menus->AddComponent<engine::AudioSource>();
        auto* manager = menus->AddComponent<zorvik::UIMenuManager>();
        manager->mainUIMenuManager = true;
        // The title's transition sound is expected on this source, which is where the test counts
        // one-shots.
        manager->AudioSource = uiSource;
        menus->SetActive(true);

        engine::GameObject* titleObject = engine::GameObject::Create("MainMenu");
        titleObject->SetActive(false);
        theme = titleObject->AddComponent<zorvik::AudioTheme>();
        menuLoop = engine::AudioClip::Create("MenuLoop", 90.0f);
        theme->musicThemes.emplace_back(menuLoop);
        theme->musicBalance = -5.0f;
        title = titleObject->AddComponent<MainMenu>();
        title->audioTheme = theme;
        title->transitionOffEffect = Definition("Whoosh", 0.4f);
        // At 2 s the thunder outlasts the 1.05 s that the strike test runs, so its voice is still
        // there to be counted.
        title->lightningStrikeSoundEffect = Definition("Thunder", 2.0f);
        // Equal minimum and maximum leave the interval no spread: strikes come 1 s apart, and a
        // run of 1.05 s is sure to include one.
        title->lightningInterval = zorvik::MinMaxValue(1.0f, 1.0f);
        titleObject->SetActive(true);
        RunFrame();
    }

    static zorvik::SoundEffectDefinition* Definition(const char* name, float length) {
        auto* definition = engine::World::CreateAsset<zorvik::SoundEffectDefinition>(name);
        definition->clips.emplace_back(engine::AudioClip::Create(std::string(name) + "Clip", length));
        return definition;
    }

    MusicController* music = nullptr;
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* uiSource = nullptr;
    zorvik::AudioTheme* theme = nullptr;
    engine::AudioClip* menuLoop = nullptr;
    MainMenu* title = nullptr;
};

TEST_F(MainMenuTest, ComingOnFadesTheMusicAndTheLogoBringsInTheTitleTheme) {
    title->OnTransitionOn(zorvik::UIMenuManager::TransitionType::Forward);
    EXPECT_EQ(music->GetFadeState(), MusicController::FadeState::FadeOut);
    // The logo lands while the music may still be fading, as it can when the menu comes on.
    RunSeconds(0.5);
    title->LogoImpact();
    EXPECT_EQ(zorvik::AudioTheme::CurrentTheme(), theme);
    // The default track changes at once, but the track being played is checked only after 2.5 s
    // more, when the fade is over.
    EXPECT_EQ(music->defaultTrack.Get(), menuLoop);
    RunSeconds(2.5);
    EXPECT_EQ(music->CurrentTrack(), menuLoop);
    EXPECT_TRUE(musicSource->IsPlaying());
}

TEST_F(MainMenuTest, GoingOffPlaysItsSoundAndEachStrikeItsThunder) {
    title->OnTransitionOff(zorvik::UIMenuManager::TransitionType::Forward);
    EXPECT_EQ(uiSource->ActiveOneShotCount(), 1);
    // The thunder belongs to the strikes, and these wait for LogoImpact: going off alone must not
    // start a voice.
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(title->lightningStrikeSoundEffect.Get()), 0);
    title->LogoImpact();
    RunSeconds(1.05);
    EXPECT_GE(zorvik::SoundEffectManager::GetVoiceCount(title->lightningStrikeSoundEffect.Get()), 1);
}

TEST_F(MainMenuTest, EachStrikeStartsPooledBoltsUpFromTheMenuWithinTheArc) {
    // The bolts are taken from a pool, so this test adds the pool manager before the first strike.
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* bolt = engine::Templates::Build("TitleBolt", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshFilter>();
        root.AddComponent<zorvik::LightningBolt>()->lineRenderer = root.AddComponent<zorvik::QFLineRenderer>();
    });
    title->lightningEffect = bolt->GetComponent<zorvik::LightningBolt>();
    title->lightningArc = zorvik::MinMaxValue(-30.0f, 30.0f);
    title->LogoImpact();
    RunSeconds(1.05);
    int live = 0;
    for (const zorvik::LightningBolt* shown : engine::GameObject::FindObjectsOfType<zorvik::LightningBolt>(false)) {
        // The template carries a LightningBolt too and may turn up in the search; it is skipped so
        // that only bolts started by a strike are measured.
        if (shown == title->lightningEffect.Get() || shown->IsDestroyed()) continue;
        ++live;
        EXPECT_NEAR(shown->target.Magnitude(), 8.0f, 1e-4f);
        // Angle has no sign, so one upper limit covers both ends of the arc from -30 to 30 degrees
        // around straight up.
        EXPECT_LE(engine::Vector3::Angle(shown->target, {0, 1, 0}), 30.0f + 1e-3f);
        EXPECT_EQ(shown->startPosition, title->GetTransform()->GetPosition());
        EXPECT_EQ(shown->lineRenderer->Points().size(), 10u) << "drawn from its first frame";
    }
    EXPECT_GE(live, 1);
    // One or two are accepted, which leaves room for a strike on impact besides the one after 1 s,
    // but not for bolts piling up.
    EXPECT_LE(live, 2);
}

}  // namespace
