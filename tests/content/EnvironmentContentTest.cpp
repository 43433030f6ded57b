// The shipped scenery and presentation: the Ocean rig stretch (background tiles changing to the
// rig's, the gate, the crates into the sea, the interior light, the warning sign, the sky) and the
// briefing's companion with her speech bubbles, each played by the soak's own taps.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/runtime/GlobalSettings.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/BriefingCompanion.h"
#include "levels/Companion.h"
#include "levels/EnvironmentTile.h"
#include "levels/EnvironmentTileSet.h"
#include "levels/EvironmentTileController.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelSequence.h"
#include "levels/LightingController.h"
#include "levels/NavWarningTextSwapper.h"
#include "levels/SequencedSpeechBubble.h"
#include "levels/SkyDome.h"
#include "levels/TargetPositionBlender.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

// Boots the game, enters a named level and lets the soak test play it to its end while the tests
// observe the scenery or the dialogue. The fixture supplies the shared path: EnterLevel waits
// until the level is playable, and Play adds a completion listener, starts the soak and runs
// frames until the level ends or time runs out. Tests take their starting values and add their own
// listeners between those two calls. State that changes back before the end is sampled through the
// callback Play runs after each frame. TearDown stops the soak and clears the static completion
// event.
class EnvironmentContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A threshold one above Error keeps errors from being echoed; the tests read the error
        // total at their end instead.
        engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
        zorvik::DebugTarloZorvik::SetForceDebug(true);
    }
    void TearDown() override {
        zorvik::DebugSoakTest::StopSoak();
        // The listener added by Play captures one of its locals by reference, so it must be gone
        // before another level can complete.
        zorvik::LevelController::onLevelComplete.Clear();
        EngineTest::TearDown();
    }

    static bool EnterLevel(const std::string& name) {
        zorvik::LevelController::SetSelectedLevelByName(name);
        zorvik::GameModeController::TransitionToCurrentLevel("");
        for (int frame = 0; frame < 1200; ++frame) {
            RunFrame();
            const engine::Scene* scene = engine::SceneManager::GetActiveScene();
            // The scene's name alone is not enough: the hero must exist and a HUD menu must be on
            // top before the soak has something to play.
            if (scene && scene->GetName() == name && zorvik::Hero::GetHero() &&
                testing_support::TopMenuName().starts_with("HUD"))
                return true;
        }
        // 1200 frames are 20 seconds at the 60 frames per second that Play counts with.
        return false;
    }

    static zorvik::LevelSequence* Step(const std::string& name) {
        for (zorvik::LevelSequence* node : engine::GameObject::FindObjectsOfType<zorvik::LevelSequence>(true))
            if (node->GetGameObject()->GetName() == name) return node;
        return nullptr;
    }

    template <class T>
    static T* Only() {
        // Takes the first match without checking that it is the only one, and gives null when
        // there is none.
        const std::vector<T*> found = engine::GameObject::FindObjectsOfType<T>(true);
        return found.empty() ? nullptr : found.front();
    }

    // Plays the loaded level under the soak with an invincible hero; the game's debug entry ends
    // the named fights as they start (fights that end themselves are left to do so). `watch` runs after every
    // frame. True when the level completes.
    template <class F>
    static bool Play(const std::vector<std::string>& skipped, double seconds, F watch) {
        bool ended = false;
        zorvik::LevelController::onLevelComplete.Add(nullptr, [&ended] { ended = true; });
        zorvik::Hero::GetHero()->ArmourController->Invincible(true);
        std::vector<engine::Ref<zorvik::LevelSequence>> fights;
        // A name without a step gives an empty ref, which the loop below passes over, so nothing
        // is cut short for it.
        for (const std::string& name : skipped) fights.emplace_back(Step(name));
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        // The limit is game time at 60 frames per second: 600 seconds allow at most 36000 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !ended; ++frame) {
            RunFrame();
            for (engine::Ref<zorvik::LevelSequence>& fight : fights)
                if (fight && fight->Running()) {
                    fight->ForceEndSequence();
                    // Dropping the ref makes sure each fight is ended once, even if its step were
                    // to run again.
                    fight.Reset();
                }
            // This also runs on the frame that completes the level, so the callback sees the last
            // state too.
            watch();
        }
        return ended;
    }
};

TEST_F(EnvironmentContentTest, TheOceanRigStretchChangesTheSceneryOpensTheGateAndLightsTheInterior) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(EnterLevel("Ocean06"));
    auto* strip = Only<zorvik::EvironmentTileController>();
    auto* gate = Only<zorvik::TargetPositionBlender>();
    auto* sky = Only<zorvik::SkyDome>();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(sky, nullptr);
    ASSERT_FALSE(sky->meshes.empty());
    // The sky, the gate and the ambient light are read before play starts, because the checks
    // afterwards compare against these values.
    const engine::Quaternion skyBefore = sky->meshes.front()->GetTransform()->GetLocalRotation();
    const float gateBefore = gate->GetTransform()->GetLocalPosition().y;
    std::vector<engine::Ref<engine::Rigidbody>> crates;
    for (engine::Rigidbody* body : engine::GameObject::FindObjectsOfType<engine::Rigidbody>(true))
        if (body->GetGameObject()->GetName().starts_with("Crate")) crates.emplace_back(body);
    // Fixing the count keeps the crate loop at the end from passing on an empty list.
    ASSERT_EQ(crates.size(), 3u);
    const engine::Color daylight = zorvik::LightingController::AmbientLight();
    auto* swapper = Only<zorvik::NavWarningTextSwapper>();
    ASSERT_NE(swapper, nullptr);
    // Held as a ref because the sign is looked at during and after play, and its existence is
    // tested before each use.
    const engine::Ref<engine::GameObject> sign = swapper->GetGameObject();
    ASSERT_TRUE(sign);

    std::set<std::string> tileNames;
    bool interiorLit = false;
    bool warningShown = false;
    const bool ended =
        Play({"CoverWave1", "CoverWave2", "DangerWave", "RandomWave", "LastStand"}, 600.0, [&] {
            // Tiles are replaced along the way, so names are collected every frame; the final
            // strip would not show the rig.
            for (const auto& tile : strip->tileInstances)
                if (tile && tile->tileTemplate)
                    tileNames.insert(tile->tileTemplate->GetGameObject()->GetName());
            // The flag stays set once the blue channel has dropped by more than 0.2. With a
            // daylight blue of 0.8, for example, it would have to fall below 0.6.
            interiorLit = interiorLit || zorvik::LightingController::AmbientLight().b < daylight.b - 0.2f;
            warningShown = warningShown || (sign && sign->ActiveSelf());
        });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(tileNames.contains("Tiles.RigPlatform") || tileNames.contains("Tiles.RigCrane"))
        << "the rig's scenery came";
    EXPECT_TRUE(tileNames.contains("Tiles.RigStart"));
    // Measured as a difference, so the gate's starting height does not matter, only that it rose
    // by 5 units.
    EXPECT_NEAR(gate->GetTransform()->GetLocalPosition().y - gateBefore, 5.0f, 0.01f);
    for (const auto& crate : crates) {
        ASSERT_TRUE(crate);
        // A kinematic body ignores forces, so the crates must have been released before they could
        // be blown away.
        EXPECT_FALSE(crate->IsKinematic());
        EXPECT_LT(crate->GetTransform()->GetPosition().y, 0.0f) << "blown into the sea";
    }
    EXPECT_TRUE(interiorLit);
    EXPECT_TRUE(warningShown);
    ASSERT_TRUE(sign);
    EXPECT_FALSE(sign->ActiveSelf()) << "hidden again after the rig";
    EXPECT_EQ(strip->currentTileSet->GetGameObject()->GetName(), "OceanTiles") << "back to the sea";
    EXPECT_NE(sky->meshes.front()->GetTransform()->GetLocalRotation(), skyBefore)
        << "the sky turned with the run";
    EXPECT_EQ(engine::Log::Total(engine::LogLevel::Error), 0u);
}

TEST_F(EnvironmentContentTest, TheOceanBriefingsCompanionStandsTalksAndLetsTheBriefingEnd) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(EnterLevel("OceanBriefing01"));
    std::vector<std::string> texts;
    // The listeners go on after the level has loaded and before Play starts, so the first bubble
    // is not missed.
    for (zorvik::SequencedSpeechBubble* step :
         engine::GameObject::FindObjectsOfType<zorvik::SequencedSpeechBubble>(true))
        step->onSequenceStart.Add(nullptr, [&texts, step](zorvik::LevelSequence*) {
            if (step->bubble) texts.push_back(zorvik::Companion::ProcessString(step->textId));
        });
    // There are no fights to end and nothing to sample per frame; the listeners above gather the
    // texts.
    const bool ended = Play({}, 300.0, [] {});
    EXPECT_TRUE(ended);
    auto* standing = Only<zorvik::BriefingCompanion>();
    ASSERT_NE(standing, nullptr);
    ASSERT_NE(standing->companionAnimator.Get(), nullptr) << "her model stands at the spot";
    ASSERT_NE(zorvik::Companion::GetCurrentCompanion(), nullptr);
    // Comparing whole vectors fixes order and count, so a skipped, repeated or swapped bubble
    // fails.
    EXPECT_EQ(texts, (std::vector<std::string>{"ID_BRIEFING_OCEAN_01", "ID_GIRLFRIEND_INTRO_04",
                                               "ID_BRIEFING_OCEAN_03", "ID_BRIEFING_OCEAN_06"}));
    EXPECT_EQ(engine::Log::Total(engine::LogLevel::Error), 0u);
}

}  // namespace
