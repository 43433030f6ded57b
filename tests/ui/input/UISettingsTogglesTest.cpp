/*
 * Checks that settings widgets show the setting they change. The tests build game objects by hand,
 * fill in the widget's public references and run a frame so that the first display is in place. No
 * frame runs between a later action and its check, so the display has to change within the call
 * itself: the widget writes the setting and then shows the new value. The music toggle is also
 * tested against a change made elsewhere, and the quality label against a language change.
 */
#include <string>
#include <vector>

#include "audiofx/AudioVolumeControl.h"
#include "core/runtime/QualitySettingsManager.h"
#include "engine/io/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"
#include "ui/input/UIBatterySaverToggle.h"
#include "ui/input/UIGraphicsQualityToggle.h"
#include "ui/input/UIMusicMuteToggle.h"
#include "ui/input/UISoundMuteToggle.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using zorvik::AudioVolumeControl;

class UISettingsTogglesTest : public testing_support::EngineTest {};

TEST_F(UISettingsTogglesTest, MuteTogglesShowAndFlipTheSettingAndFollowOtherChanges) {
    auto* control = engine::GameObject::Create("Audio")->AddComponent<AudioVolumeControl>();
    auto* music = engine::GameObject::Create("MusicToggle")->AddComponent<zorvik::UIMusicMuteToggle>();
    music->muteState = engine::GameObject::Create("MusicMuted");
    music->unmuteState = engine::GameObject::Create("MusicOn");
    auto* sound = engine::GameObject::Create("SoundToggle")->AddComponent<zorvik::UISoundMuteToggle>();
    sound->muteState = engine::GameObject::Create("SoundMuted");
    sound->unmuteState = engine::GameObject::Create("SoundOn");
    // The references are assigned after AddComponent, so the first display is expected once a
    // frame has run and not before.
    RunFrame();
    EXPECT_FALSE(music->muteState->ActiveSelf());
    EXPECT_TRUE(music->unmuteState->ActiveSelf());

    music->ToggleMusicMute();
    EXPECT_TRUE(control->GetMuteMusic());
    EXPECT_TRUE(music->muteState->ActiveSelf());
    EXPECT_FALSE(music->unmuteState->ActiveSelf());
    EXPECT_EQ(engine::Preferences::GetInt("MUTE_MUSIC"), 1);
    EXPECT_FALSE(sound->muteState->ActiveSelf()) << "the other setting is untouched";

    sound->ToggleSoundMute();
    EXPECT_TRUE(control->GetMuteAllSound());
    EXPECT_TRUE(sound->muteState->ActiveSelf());
    EXPECT_EQ(engine::Preferences::GetInt("MUTE_SFX"), 1);

    // The value is set on the control and not through the toggle, so the change event is what has
    // to move the display.
    control->MuteMusic(false);
    EXPECT_TRUE(music->unmuteState->ActiveSelf()) << "an enabled toggle follows the event";
    // While disabled, the toggle misses the change to true and goes on showing unmuted. Enabling
    // it must read the current value, because no new event arrives.
    music->SetEnabled(false);
    control->MuteMusic(true);
    EXPECT_TRUE(music->unmuteState->ActiveSelf()) << "a disabled one does not";
    music->SetEnabled(true);
    EXPECT_TRUE(music->muteState->ActiveSelf()) << "and refreshes when enabled again";
}

// With no AudioVolumeControl in the scene, neither the first frame nor the toggle call hides the
// muted object, which stays active as created.
TEST_F(UISettingsTogglesTest, WithoutAnAudioControlTheMuteTogglesDoNothing) {
    auto* music = engine::GameObject::Create("MusicToggle")->AddComponent<zorvik::UIMusicMuteToggle>();
    music->muteState = engine::GameObject::Create("MusicMuted");
    RunFrame();
    music->ToggleMusicMute();
    EXPECT_TRUE(music->muteState->ActiveSelf());
}

TEST_F(UISettingsTogglesTest, QualityArrowsStopAtTheEndsAndBatterySaverFlips) {
    engine::QualitySettings::SetLevels({"Low", "Medium", "High"});
    // The middle of three levels shows both arrows and leaves one step to each end.
    engine::QualitySettings::SetQualityLevel(1);
    auto* quality = engine::GameObject::Create("Quality")->AddComponent<zorvik::UIGraphicsQualityToggle>();
    quality->leftArrow = engine::GameObject::Create("Left");
    quality->rightArrow = engine::GameObject::Create("Right");
    quality->qualityName = engine::GameObject::Create("Name")->AddComponent<engine::RichText>();
    RunFrame();
    EXPECT_EQ(quality->qualityLevel, 1);
    EXPECT_TRUE(quality->leftArrow->ActiveSelf());
    EXPECT_TRUE(quality->rightArrow->ActiveSelf());
    quality->LowerQuality();
    EXPECT_EQ(quality->qualityLevel, 0);
    EXPECT_FALSE(quality->leftArrow->ActiveSelf());
    // Two raises go from 0 through 1 to 2, the last index of three levels, where the right arrow
    // hides.
    quality->RaiseQuality();
    quality->RaiseQuality();
    EXPECT_EQ(quality->qualityLevel, 2);
    EXPECT_FALSE(quality->rightArrow->ActiveSelf());
    EXPECT_TRUE(quality->leftArrow->ActiveSelf());
    // The placeholder shows that the event rewrites the label. A key without a text is returned as
    // it is, here ending in the level index 2.
    quality->qualityName->SetText("stale");
    zorvik::LocalisationManager::onLanguageChanged.Raise(std::string("en"));
    EXPECT_EQ(quality->qualityName->GetText(), "ID_QUALITY_LEVEL_2") << "re-read (no strings are loaded here)";

    auto* saver = engine::GameObject::Create("Saver")->AddComponent<zorvik::UIBatterySaverToggle>();
    saver->saverOn = engine::GameObject::Create("On");
    saver->saverOff = engine::GameObject::Create("Off");
    RunFrame();
    const bool was = zorvik::QualitySettingsManager::BatterySaver();
    EXPECT_EQ(saver->saverOn->ActiveSelf(), was);
    saver->ToggleBatterySaver();
    EXPECT_EQ(saver->saverOn->ActiveSelf(), !was);
    EXPECT_EQ(saver->saverOff->ActiveSelf(), was);
}

}  // namespace
