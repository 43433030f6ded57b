// The audio root's music, mixing and volume switches as the running program has them.
#include "audiofx/AmbientSoundController.h"
#include "audiofx/AudioController.h"
#include "audiofx/AudioListenerStack.h"
#include "audiofx/AudioMixerController.h"
#include "audiofx/AudioTheme.h"
#include "audiofx/AudioVolumeControl.h"
#include "audiofx/MusicController.h"
#include "core/save/Constants.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

// These tests start the program from scene 0 and let it run, then read the audio objects it built.
// A shared boot step runs frames until the tutorial HUD is the current menu, and each test goes on
// from there: the level's own music, the ambient loop when music is stored as off, or the return
// to the title. Fades and blends need game time, so the tests run some seconds before they compare
// volumes. Stored preferences have to be in place before the boot.
class MusicContentTest : public testing_support::EngineTest {
protected:
    // A first run ends in the tutorial level with its HUD.
    static bool Boot() {
        // The manager and its current menu can both be null while the game is still starting, so
        // each frame checks them before reading the name. After 1200 frames without the HUD the
        // result is false and the caller's ASSERT_TRUE ends the test.
        engine::SceneManager::LoadScene(0);
        for (int frame = 0; frame < 1200; ++frame) {
            RunFrame();
            const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
            const zorvik::UIMenu* menu = manager ? manager->GetCurrentMenu() : nullptr;
            if (menu && menu->GetGameObject()->GetName() == zorvik::Constants::Menus::HUDSimpleMenu) return true;
        }
        return false;
    }
    static float Parameter(const char* name) {
        float value = 0.0f;
        engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer")->GetFloat(name, value);
        return value;
    }
};

TEST_F(MusicContentTest, TheLevelThemeTakesOverTheMusicAndTheLevelCameraHears) {
    ASSERT_TRUE(Boot());
    const zorvik::AudioController* root = zorvik::AudioController::GetInstance();
    ASSERT_NE(root, nullptr);
    zorvik::MusicController* music = root->musicSource.Get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(root->ambientSource.Get(), nullptr);
    ASSERT_NE(root->volumeControl.Get(), nullptr);
    ASSERT_NE(zorvik::AudioMixerController::GetInstance(), nullptr);
    EXPECT_EQ(zorvik::AudioMixerController::DefaultSoundEffectGroup()->GetName(), "SFX");
    EXPECT_TRUE(music->musicSource->ignoreListenerVolume);

    // Look while the level plays.
    const zorvik::AudioTheme* theme = zorvik::AudioTheme::CurrentTheme();
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->ContainsTrack(music->defaultTrack.Get()));
    EXPECT_TRUE(theme->ContainsTrack(music->CurrentTrack()));
    EXPECT_TRUE(music->musicSource->IsPlaying());
    const auto& listeners = zorvik::AudioListenerStack::Listeners();
    // Asserted, because front() and back() below need entries. The level camera's listener is the
    // last in the list and the one enabled; the first stays in the list but is switched off.
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners.back()->GetGameObject()->GetName(), "LevelCamera");
    EXPECT_TRUE(listeners.back()->listener->IsEnabled());
    EXPECT_FALSE(listeners.front()->listener->IsEnabled());
    // Taken before the wait, so the mixer is compared with the theme that was current when the
    // level was first looked at.
    const float balance = theme->musicBalance;

    RunSeconds(2.1);  // the theme's balance blends in over 2 s
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), balance);
    // A plain start must not write these keys; a key found here would mean that a default had been
    // stored as if the player had chosen it.
    for (const char* key : {"MUTE_MUSIC", "MUTE_SFX", "VOLUME"}) EXPECT_FALSE(engine::Preferences::HasKey(key)) << key;
}

TEST_F(MusicContentTest, MusicStoredOffStartsTheAmbientLoopInstead) {
    // Set before the boot so that the audio root finds it on starting; set afterwards, it would
    // test a switch in mid-play instead.
    engine::Preferences::SetInt("MUTE_MUSIC", 1);
    ASSERT_TRUE(Boot());
    const zorvik::AudioController* root = zorvik::AudioController::GetInstance();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->musicSource->Activated());
    EXPECT_FALSE(root->musicSource->musicSource->IsPlaying());
    EXPECT_TRUE(root->ambientSource->Activated());
    // The ambient volume is expected at exactly 1, so the check waits until the loop has had time
    // to come up.
    RunSeconds(2.5);
    const engine::AudioSource* ambient = root->ambientSource->audioSource.Get();
    EXPECT_TRUE(ambient->IsPlaying());
    EXPECT_EQ(ambient->clip.Get(), zorvik::AudioTheme::CurrentTheme()->ambientSound.Get());
    EXPECT_FLOAT_EQ(ambient->volume, 1.0f);
}

TEST_F(MusicContentTest, BackOnTheTitleTheLogoBringsInTheTitleTheme) {
    ASSERT_TRUE(Boot());
    // The unplayed tutorial ends by itself and returns to the title.
    const zorvik::UIMenu* menu = nullptr;
    for (int frame = 0; frame < testing_support::kTutorialFrames && !menu; ++frame) {
        RunFrame();
        const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
        const zorvik::UIMenu* current = manager ? manager->GetCurrentMenu() : nullptr;
        if (current && current->GetGameObject()->GetName() == zorvik::Constants::Menus::MainMenu) menu = current;
    }
    ASSERT_NE(menu, nullptr);
    // The menu becomes current before its logo has landed and the theme has settled, so the checks
    // below would come too early without this wait.
    RunSeconds(3.5);
    const auto* title = menu->GetGameObject()->GetComponent<zorvik::MainMenu>();
    ASSERT_NE(title, nullptr);
    // Compares pointers: the current theme must be the very object the title menu refers to, not
    // one with equal settings.
    EXPECT_EQ(zorvik::AudioTheme::CurrentTheme(), title->audioTheme.Get());
    const zorvik::MusicController* music = zorvik::AudioController::GetInstance()->musicSource.Get();
    EXPECT_EQ(music->CurrentTrack()->GetName(), "MenuLoop");
    EXPECT_TRUE(music->musicSource->IsPlaying());
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0.0f);
    EXPECT_LT(title->nextLightningTimer, 100.0f);  // the logo has landed
}

}  // namespace
