// The game's audio root, mixer and sound definitions as the running program has them.
#include <string>
#include <vector>

#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "core/time/TimeController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::SoundEffectDefinition;
using zorvik::SoundEffectManager;

// Checks the audio content in two ways: as loaded resources, without starting the game, and as
// live objects once it runs. The resource tests walk the mixer and the definitions folder; the
// live ones boot first, then look at the definitions in memory and at the voices of the sound
// pool. Definitions and voices are matched by address, so the tests depend on a resource load
// giving the same object that the game plays.
class SoundContentTest : public testing_support::EngineTest {
protected:
    // Loads the first scene and runs frames until the simple HUD is the current menu. The menu
    // manager and its menu may both be null in the early frames, so each is tested before use.
    // Gives false after 1200 frames.
    static bool Boot() {
        engine::SceneManager::LoadScene(0);
        for (int frame = 0; frame < 1200; ++frame) {
            RunFrame();
            const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
            const zorvik::UIMenu* menu = manager ? manager->GetCurrentMenu() : nullptr;
            if (menu && menu->GetGameObject()->GetName() == zorvik::Constants::Menus::HUDSimpleMenu) return true;
        }
        return false;
    }
};

TEST_F(SoundContentTest, TheMixerHasTheGroupsAndParametersTheAudioCodeAddresses) {
    const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer");
    ASSERT_NE(mixer, nullptr);
    for (const char* group : {"Master", "SFX", "LevelSFX", "Music", "UI"}) EXPECT_NE(mixer->FindGroup(group), nullptr) << group;
    for (const char* parameter :
         {"LevelSFXVolume", "MusicVolume", "LowPassFrequency", "SFXVolume", "TimeScale", "HeroTimeScale"}) {
        // Only the returned bool is checked, which tells whether the parameter exists; the value
        // is just somewhere for the call to write.
        float value = -1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
    }
}

TEST_F(SoundContentTest, EveryDefinitionPlaysOnAGroupWithoutHolesAndTheModesAreCovered) {
    const std::vector<SoundEffectDefinition*> definitions =
        engine::Resources::LoadAll<SoundEffectDefinition>("SoundDefinitions");
    ASSERT_GE(definitions.size(), 10u);
    // Gathered over all the definitions: no single one has to have every feature, but each feature
    // must turn up in at least one.
    bool modes[3] = {}, looping = false, global = false, layered = false, refusing = false;
    for (SoundEffectDefinition* definition : definitions) {
        const std::string& name = definition->GetName();
        EXPECT_NE(definition->audioMixerGroup.Get(), nullptr) << name;
        for (const auto& clip : definition->clips) EXPECT_NE(clip.Get(), nullptr) << name;
        for (const auto& sub : definition->simaltaniousSounds) EXPECT_NE(sub.Get(), nullptr) << name;
        // The default settings are left out from here on, as they need no playable length. The
        // group and clip checks above still apply to them.
        if (name == "DefaultAudioSourceSettings") continue;
        EXPECT_GT(definition->GetMaxLength(0), 0.0f) << name;
        // With one clip every selection method would pick the same, so only definitions with
        // several count as covering a mode. The enum value is the index into modes and must stay
        // within 0 to 2.
        if (definition->clips.size() > 1) modes[static_cast<int>(definition->clipSelectionMethod)] = true;
        looping = looping || definition->loop;
        global = global || definition->attachType == SoundEffectDefinition::AttachType::Global;
        layered = layered || definition->simaltaniousSounds.size() == 5;
        // A limit of one together with DoNotPlay means that a second play is turned away while the
        // first still sounds.
        refusing = refusing || (definition->voiceLimit == 1 &&
                                definition->steal == SoundEffectDefinition::StealBehaviour::DoNotPlay);
    }
    EXPECT_TRUE(modes[0] && modes[1] && modes[2]);
    EXPECT_TRUE(looping && global && layered && refusing);
}

// Definitions are also made outside the folder, by the templates and scenes that play them; each
// must name its group too, or every play logs "Mixer group not set" and falls back to the default.
TEST_F(SoundContentTest, EveryDefinitionTheGameHoldsHasAMixerGroup) {
    engine::Resources::LoadAll("SoundDefinitions");
    // Fetching every template, then booting, brings the definitions they make into memory. The
    // walk below sees only objects that are alive at that moment, so this has to come first.
    for (const std::string& name : engine::Templates::Names()) ASSERT_NE(engine::Templates::Get(name), nullptr) << name;
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    std::vector<std::string> groupless;
    int held = 0;
    for (const engine::detail::Slot& slot : engine::detail::LiveTable())
        if (const auto* definition = dynamic_cast<const SoundEffectDefinition*>(slot.object)) {
            ++held;
            if (!definition->audioMixerGroup) groupless.push_back(definition->GetName());
        }
    // Shows that the walk went beyond the folder. If it had found only the folder's own
    // definitions, the check below could pass without testing the ones this test is about.
    EXPECT_GT(held, static_cast<int>(engine::Resources::LoadAll("SoundDefinitions").size()));
    // Comparing whole lists makes a failure print the names of the definitions at fault.
    EXPECT_EQ(groupless, std::vector<std::string>{});
}

TEST_F(SoundContentTest, TheRunningGameHasItsAudioRootAndTheSlowMotionSoundPlaysThroughThePool) {
    ASSERT_TRUE(Boot());
    const zorvik::AudioController* root = zorvik::AudioController::GetInstance();
    ASSERT_NE(root, nullptr);
    SoundEffectManager* pool = SoundEffectManager::GetInstance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetGameObject(), root->GetGameObject());
    ASSERT_NE(pool->audioSource2D.Get(), nullptr);
    EXPECT_EQ(pool->audioSource2D->spatialBlend, 0.0f);
    const SoundEffectDefinition* defaults = zorvik::AudioController::DefaultAudioSourceSettings();
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->spatialBlend, 0.0f);
    EXPECT_EQ(defaults->audioMixerGroup->GetName(), "SFX");
    ASSERT_EQ(SoundEffectManager::SoundInstances().size(), 40u);
    EXPECT_EQ(SoundEffectManager::SimSoundInstances().size(), 4u);
    // The voices hang under the audio root in the hierarchy, shown here by the first of them.
    EXPECT_EQ(SoundEffectManager::SoundInstances()[0]->GetTransform()->GetParent(), root->GetTransform());

    const auto* slowMotion = engine::Resources::Load<SoundEffectDefinition>("SoundDefinitions/SlowMotion");
    zorvik::TimeController::BlendToTimeScale(0.2f, 0.5f);
    // Read before another frame runs, so the sound must take its voice inside the call that starts
    // the blend. The two frames after it then show that the voice is really playing.
    EXPECT_EQ(SoundEffectManager::GetVoiceCount(slowMotion), 1);
    RunFrames(2);
    int playing = 0;
    for (const auto& voice : SoundEffectManager::SoundInstances())
        if (voice->definition.Get() == slowMotion && voice->IsPlaying()) {
            ++playing;
            EXPECT_EQ(voice->sourceObject.Get(), root->GetGameObject());
            EXPECT_EQ(voice->Output()->GetName(), "SFX");
        }
    EXPECT_EQ(playing, 1);
    EXPECT_FALSE(Logged("New Sound Instance"));
}

}  // namespace
