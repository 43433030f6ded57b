// The test range's sound and effect props as the gameplay soak meets them in the tutorial: crates
// knock and splash as they land, the beacon hums and sparks when it comes into view, the soak's shots
// leave glints on the range glass, the range siren plays its loop, the water scrolls, the hero's
// jumps draw streaks; then the level map's start popup whooshes as it comes on.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "audiofx/EffectSpawner.h"
#include "audiofx/FlipBookMaterialTexture.h"
#include "audiofx/LensFlareFastFade.h"
#include "audiofx/SequenceAudio.h"
#include "audiofx/SoundEffect.h"
#include "audiofx/SplashEffect.h"
#include "audiofx/TrailManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "hero/Hero.h"
#include "support/EngineTest.h"
#include "screens/StartLevelPopup.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenuManager.h"

namespace {

// Plays the tutorial under the soak and, after each frame, latches what the props have done into
// flags and peak counts. Most effects last a moment and the scene is gone by the end, so the
// checks read the latched values and never the props themselves. A second part then stops the
// soak, reaches the level map and checks the sound of the start popup. Both parts share one boot,
// and the second relies on the first having left the tutorial.
class SceneEffectsContentTest : public testing_support::EngineTest {
protected:
    // Gives null both when the object is missing and when it has no sound effect, so one assertion
    // in the caller covers both.
    static zorvik::SoundEffect* SoundOn(const char* object) {
        engine::GameObject* found = engine::GameObject::Find(object);
        return found ? found->GetComponent<zorvik::SoundEffect>() : nullptr;
    }

    // Asks the object pool how many copies of the template it has made. The caller keeps the
    // highest count seen, so a later drop cannot hide an effect.
    static int Made(const char* templateName) {
        return zorvik::ObjectPoolManager::GetAllocatedCount(engine::Templates::Get(templateName));
    }
};

TEST_F(SceneEffectsContentTest, TheTutorialRangesPropsSoundAndShowAsTheSoakPlaysThrough) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Beach01");

    // These are Refs because the tutorial scene can be unloaded inside a single RunFrame, which
    // would leave raw pointers dangling. For the same reason the loop tests each of them again
    // before use.
    const engine::Ref<zorvik::SoundEffect> knock = SoundOn("KnockingCrate");
    const engine::Ref<zorvik::SoundEffect> hum = SoundOn("Beacon");
    ASSERT_TRUE(knock && hum);
    const engine::Ref<zorvik::EffectSpawner> sparks = hum->GetComponent<zorvik::EffectSpawner>();
    engine::GameObject* glare = engine::GameObject::Find("Glare");
    ASSERT_NE(glare, nullptr);
    const engine::Ref<engine::LensFlare> flare = glare->GetComponent<engine::LensFlare>();
    const engine::Ref<engine::Renderer> lamp = engine::GameObject::Find("Lamp")->GetComponent<engine::Renderer>();
    const engine::Ref<engine::Renderer> water = engine::GameObject::Find("WaterTank")->GetComponent<engine::Renderer>();
    const engine::Ref<engine::Renderer> sign = engine::GameObject::Find("WireSign")->GetComponent<engine::Renderer>();
    const engine::Ref<engine::AudioSource> siren = engine::GameObject::Find("RangeSiren")->GetComponent<engine::AudioSource>();
    const engine::Ref<zorvik::TrailManager> trails =
        zorvik::Hero::GetHero()->GetGameObject()->GetComponentInChildren<zorvik::TrailManager>();
    ASSERT_TRUE(flare && lamp && water && sign && siren && trails);

    bool knocked = false, hummed = false, flareShown = false, flareHidden = false, flipped = false;
    bool scrolled = false, wired = false, sirenLooped = false, sirenStopped = false, streaked = false, sparked = false;
    float knockVolume = 0.0f;
    int splashes = 0, glints = 0, puffs = 0;
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    for (int frame = 0; frame < testing_support::kTutorialFrames; ++frame) {
        RunFrame();
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        // Checked straight after the frame and before any prop is touched: once another scene is
        // active, the tutorial is over and its props no longer count.
        if (!scene || scene->GetName() != "Beach01" || !hum) break;
        if (knock && knock->playcount > 0 && !knocked) {
            knocked = true;
            // Keeps the volume of the first knock only; a softer bounce afterwards would otherwise
            // replace it.
            knockVolume = knock->collisionVolumeScale;
        }
        hummed = hummed || hum->playcount > 0;
        sparked = sparked || (sparks && sparks->hasSpawned);
        // The conditional picks one of two flags and sets it to true: a black flare counts as
        // hidden, any other colour as shown. Over the run both can become true, one frame at a
        // time.
        if (flare) (flare->color == engine::Color::Black() ? flareHidden : flareShown) = true;
        engine::MaterialPropertyBlock block;
        // The lamp's frames are read from the renderer's property block, not from its material. If
        // the lamp is gone, the block stays empty and the texture is null, which leaves the flag
        // as it was.
        if (lamp) lamp->GetPropertyBlock(block);
        flipped = flipped || block.GetTexture("_MainTex") != nullptr;
        if (water) scrolled = scrolled || water->GetSharedMaterial()->GetMainTextureOffset() != engine::Vector2();
        if (sign) wired = wired || sign->GetSharedMaterial()->GetFloat("_V_WIRE_Size") > 1.0f;
        if (siren) {
            // A play position above zero is asked for as well, so a source that is merely set to
            // loop does not count.
            sirenLooped = sirenLooped || (siren->loop && siren->GetTime() > 0.0f);
            // Silence counts as a stop only after the loop has been heard. Without that condition
            // the quiet before the siren starts would already pass.
            sirenStopped = sirenStopped || (sirenLooped && !siren->IsPlaying());
        }
        streaked = streaked || (trails && trails->HasTrail());
        splashes = std::max(splashes, Made("SceneEffects.Splash"));
        glints = std::max(glints, Made("SceneEffects.Glint"));
        puffs = std::max(puffs, Made("SceneEffects.Dust"));
    }
    // The loop also ends when its frames run out; in that case the scene is still Beach01 and this
    // check fails.
    EXPECT_NE(engine::SceneManager::GetActiveScene()->GetName(), "Beach01") << "the tutorial still plays to its end";

    EXPECT_TRUE(knocked) << "the dropped crate knocks as it lands";
    EXPECT_GT(knockVolume, 0.1f) << "louder for a real impact";
    EXPECT_GE(puffs, 1) << "and puffs dust where it lands";
    // An exact count, where dust and glints need only one or more, because only a single splash is
    // expected in the whole run.
    EXPECT_EQ(splashes, 1) << "the crate falling into the tank splashes once";
    EXPECT_TRUE(hummed) << "the beacon hums as it comes into the hero camera's view";
    EXPECT_TRUE(sparked) << "and sparks";
    EXPECT_TRUE(flareShown) << "the beacon's glare shows while it is in view";
    EXPECT_TRUE(flipped) << "the lamp flips through its frames";
    EXPECT_GE(glints, 1) << "the soak's shots at the targets pass the range glass";
    EXPECT_TRUE(sirenLooped) << "the siren's loop follows its start";
    EXPECT_TRUE(sirenStopped) << "and stops with its step";
    EXPECT_TRUE(scrolled);
    EXPECT_TRUE(wired);
    EXPECT_TRUE(streaked) << "the hero's jump draws a streak";
    EXPECT_TRUE(flareHidden) << "and goes dark once the hero has run past";

    // Stopped before the menus, so that the soak's own input does not interfere with the popup
    // below.
    zorvik::DebugSoakTest::StopSoak();

    // On the level map, a mission's start popup whooshes as it comes on.
    if (!testing_support::RunUntilMenu(zorvik::Constants::Menus::LevelMapMenu, 600)) {
        zorvik::UIFlowController::ShowLevelMap(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
        ASSERT_TRUE(testing_support::RunUntilMenu(zorvik::Constants::Menus::LevelMapMenu, 600));
    }
    RunFrames(600);
    zorvik::StartLevelPopup* popup = zorvik::StartLevelPopup::Show(nullptr);
    ASSERT_NE(popup, nullptr);
    // Kept short because the last check needs the whoosh to be holding its voice still; the play
    // count of exactly one shows that coming on did not trigger it twice.
    RunFrames(2);
    const zorvik::SoundEffect* whoosh = popup->GetComponent<zorvik::SoundEffect>();
    ASSERT_NE(whoosh, nullptr);
    EXPECT_EQ(whoosh->playcount, 1);
    EXPECT_NE(whoosh->HeldVoice(), nullptr);
}

}  // namespace
