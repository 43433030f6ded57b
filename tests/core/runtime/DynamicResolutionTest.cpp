/*
 * Feeds frames of chosen lengths to the dynamic resolution and checks which scale it settles on
 * and where the cameras draw. Frame times move a smoothed scale, and the scale in force follows it
 * in steps of a tenth: down at once, up after a wait. Below full scale the cameras draw into a
 * corner of one shared texture, which the last of them copies to the screen. The cameras, the
 * texture and the copy count are static and shared, so tests compare counts before and after a
 * frame. A pause, a running load or a quality factor of 1 stops the scaling.
 */
#include "core/runtime/DynamicResolution.h"

#include <cmath>

#include "core/runtime/QualitySettingsManager.h"
#include "core/startup/LoadingController.h"
#include "engine/input/Screen.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using zorvik::DynamicResolution;

// Sees what the camera renders into, after the dynamic resolution switched it.
class RenderProbe : public engine::Behaviour {
public:
    // The switch to the texture is undone once the camera has rendered, so the target and
    // rectangle have to be noted during rendering; read after the frame, they would show the
    // screen again.
    void OnPreRender() override {
        engine::Camera* camera = GetGameObject()->GetComponent<engine::Camera>();
        renderedToTexture = camera->targetTexture.Get() != nullptr;
        renderedRect = camera->rect;
    }
    bool renderedToTexture = false;
    engine::Rect renderedRect;
};
const engine::ClassRegistration<RenderProbe> probeRegistration{"DynamicResolutionRenderProbe"};

class DynamicResolutionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1000, 500);
        // This factor is the lowest scale allowed, so slow frames in most tests can go down to
        // 0.5.
        engine::QualitySettings::SetResolutionScalingFixedDPIFactor(0.5f);
        engine::Time::SetTargetFrameRate(60);
        // Raised so that the long frames used below reach the scaler at their full length.
        engine::Time::SetMaximumDeltaTime(1.0f);
        dynamic = MakeCamera("Main", 0.0f);
        // Gives the scale time to settle. Frames of 0.02 s still count as on target, which the
        // first test confirms.
        RunFrames(30, 0.02f);
    }

    DynamicResolution* MakeCamera(const char* name, float depth) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::Camera>()->depth = depth;
        DynamicResolution* made = object->AddComponent<DynamicResolution>();
        // The probe is added after the scaler so that it sees the camera already switched. The
        // field follows the newest camera: once a test makes a second one, it no longer watches
        // the main camera.
        probe = object->AddComponent<RenderProbe>();
        return made;
    }

    DynamicResolution* dynamic = nullptr;
    RenderProbe* probe = nullptr;
};

TEST_F(DynamicResolutionTest, OnTargetFramesKeepFullResolutionAndRenderToTheScreen) {
    EXPECT_FLOAT_EQ(dynamic->lastResolutionScale, 1.0f);
    // At full scale the camera skips the texture and its copy, although the texture is already
    // there at screen size.
    EXPECT_FALSE(probe->renderedToTexture);
    EXPECT_EQ(DynamicResolution::CopiesToScreen(), 0);
    ASSERT_NE(DynamicResolution::DynamicTexture(), nullptr);
    EXPECT_EQ(DynamicResolution::DynamicTexture()->width, 1000);
    EXPECT_EQ(DynamicResolution::DynamicTexture()->height, 500);
    EXPECT_EQ(DynamicResolution::DynamicTexture()->depth, 32);
}

TEST_F(DynamicResolutionTest, SlowFramesDropAtOnceAndRisesWaitMoreThanARealSecond) {
    // Twice the 60 fps frame time: the estimate falls to 0.5, and every step down is taken at once.
    double sinceChange = 0.0;
    float previous = dynamic->lastResolutionScale;
    for (int i = 0; i < 12; ++i) {
        RunFrame(0.04f);
        sinceChange += 0.04;
        EXPECT_LE(dynamic->lastResolutionScale, previous);
        // The scale in force is the smoothed one rounded down to a tenth: 0.57 gives floor(5.7) =
        // 5 and so 0.5.
        EXPECT_NEAR(dynamic->lastResolutionScale, std::floor(dynamic->resolutionScale * 10.0f) * 0.1f, 1e-5f);
        if (dynamic->lastResolutionScale != previous) sinceChange = 0.0;
        previous = dynamic->lastResolutionScale;
    }
    // Twelve frames of 0.04 s make 0.48 s, less than the wait for a rise, so the drop cannot have
    // waited for it.
    EXPECT_NEAR(dynamic->lastResolutionScale, 0.5f, 1e-5f);
    // The texture keeps its size and just a part is used: at 0.5 that is 500 by 250 of its 1000 by
    // 500 pixels.
    EXPECT_NEAR(dynamic->scaledRect.width, 0.5f, 1e-5f);
    EXPECT_NEAR(dynamic->scale.x, 0.5f, 1e-5f);
    EXPECT_TRUE(probe->renderedToTexture);
    EXPECT_NEAR(probe->renderedRect.height, 0.5f, 1e-5f);
    // After rendering the camera is back on the screen and the texture was copied and discarded.
    engine::Camera* camera = dynamic->GetGameObject()->GetComponent<engine::Camera>();
    EXPECT_EQ(camera->targetTexture.Get(), nullptr);
    EXPECT_FLOAT_EQ(camera->rect.width, 1.0f);
    EXPECT_GT(DynamicResolution::CopiesToScreen(), 0);
    // The texture is discarded once for each copy, so the two counts stay equal.
    EXPECT_EQ(DynamicResolution::DynamicTexture()->DiscardCount(), DynamicResolution::CopiesToScreen());

    // Faster than the target again: the smoothed scale climbs at most 1.0 per real second, and the
    // scale in force rises only after more than a second at or above it.
    const float fast = 1.0f / 60.0f;
    float smooth = dynamic->resolutionScale;
    int rises = 0;
    // The limit of 240 frames is four seconds, room for the wait and the climb; it ends the loop
    // if the scale never recovers.
    for (int i = 0; i < 240 && dynamic->lastResolutionScale < 1.0f; ++i) {
        RunFrame(fast);
        sinceChange += fast;
        // One 60 fps frame may add about 0.0167, so climbing from 0.5 to 1 takes at least 30
        // frames.
        EXPECT_LE(dynamic->resolutionScale - smooth, fast + 1e-5f);
        smooth = dynamic->resolutionScale;
        if (dynamic->lastResolutionScale != previous) {
            EXPECT_GT(dynamic->lastResolutionScale, previous);
            // The time runs on from the last change in either direction, so the first rise is also
            // measured from the last drop.
            EXPECT_GT(sinceChange, 1.0);
            ++rises;
            sinceChange = 0.0;
            previous = dynamic->lastResolutionScale;
        }
    }
    EXPECT_FLOAT_EQ(dynamic->lastResolutionScale, 1.0f);
    EXPECT_GE(rises, 1);
    EXPECT_FALSE(probe->renderedToTexture);
}

TEST_F(DynamicResolutionTest, TheScaleNeverGoesBelowTheQualityFactor) {
    engine::QualitySettings::SetResolutionScalingFixedDPIFactor(0.75f);
    RunFrames(60, 0.08f);
    // The smoothed scale is checked and not the one in force, because rounding down to a tenth
    // turns 0.75 into 0.7.
    EXPECT_GE(dynamic->resolutionScale, 0.75f);
}

TEST_F(DynamicResolutionTest, FullFactorPauseAndLoadingLeaveTheScaleAlone) {
    // With the factor at 1 there is no room below full scale, so frames this slow change nothing.
    engine::QualitySettings::SetResolutionScalingFixedDPIFactor(1.0f);
    RunFrames(20, 0.08f);
    EXPECT_FLOAT_EQ(dynamic->lastResolutionScale, 1.0f);

    // The factor goes back to 0.5 first, which leaves the stopped game time as the one thing
    // holding the scale.
    engine::QualitySettings::SetResolutionScalingFixedDPIFactor(0.5f);
    engine::Time::SetTimeScale(0.0f);
    RunFrames(20, 0.08f);
    EXPECT_FLOAT_EQ(dynamic->lastResolutionScale, 1.0f);
    // The smoothed scale has not moved either, so no hidden drop is waiting for the game to
    // resume.
    EXPECT_FLOAT_EQ(dynamic->resolutionScale, 1.0f);
}

TEST_F(DynamicResolutionTest, ALoadingRoadHoldsTheScaleEvenWithGameTimeRunning) {
    using zorvik::LoadingController;
    auto* loader = engine::GameObject::Create("Loading")->AddComponent<LoadingController>();
    loader->StartTask(LoadingController::LoadLevelAsyncSimple(""));
    engine::Time::SetTimeScale(1.0f);  // only the loading flag stands in the way now
    RunFrames(2, 0.08f);
    // Makes sure the two slow frames really fell within the load; otherwise the unchanged scale
    // would prove nothing.
    ASSERT_TRUE(LoadingController::IsLoading());
    EXPECT_FLOAT_EQ(dynamic->lastResolutionScale, 1.0f);
    RunFrames(5, 0.08f);
    ASSERT_FALSE(LoadingController::IsLoading());
    EXPECT_LT(dynamic->lastResolutionScale, 1.0f) << "slow frames drop the scale once the road is over";
}

TEST_F(DynamicResolutionTest, BatterySaverCapsTheScaleAtPointEight) {
    engine::GameObject::Create("Quality")->AddComponent<zorvik::QualitySettingsManager>();
    zorvik::QualitySettingsManager::ToggleBatterySaver();
    // Set again after the quality manager has been created and toggled, so that this limit is the
    // one in force whatever they did to it.
    engine::Time::SetMaximumDeltaTime(1.0f);
    RunFrames(60, 1.0f / 60.0f);
    EXPECT_NEAR(dynamic->lastResolutionScale, 0.8f, 1e-5f);
    // Two more seconds are longer than the wait for a rise, so staying at 0.8 shows a cap and not
    // a rise still to come.
    RunFrames(120, 1.0f / 60.0f);
    EXPECT_NEAR(dynamic->lastResolutionScale, 0.8f, 1e-5f);
}

TEST_F(DynamicResolutionTest, CamerasShareOneTextureAndOnlyTheDeepestCopiesIt) {
    DynamicResolution* overlay = MakeCamera("Overlay", 5.0f);
    RunFrame(0.02f);
    EXPECT_EQ(DynamicResolution::DynamicCameras().size(), 2u);
    EXPECT_TRUE(overlay->IsLastCamera());
    EXPECT_FALSE(dynamic->IsLastCamera());
    // Slow frames bring the scale below 1 first, since at full scale nothing is copied.
    RunFrames(12, 0.04f);
    const int copies = DynamicResolution::CopiesToScreen();
    RunFrame(0.04f);
    // Two cameras draw into the texture in this frame, yet the count goes up by one.
    EXPECT_EQ(DynamicResolution::CopiesToScreen(), copies + 1);

    // A disabled overlay camera no longer hides the main one.
    overlay->GetGameObject()->GetComponent<engine::Camera>()->SetEnabled(false);
    EXPECT_TRUE(dynamic->IsLastCamera());
    // Destruction takes effect in the frame that follows, and the camera leaves the shared list
    // with it.
    engine::Object::Destroy(overlay->GetGameObject());
    RunFrame(0.04f);
    EXPECT_EQ(DynamicResolution::DynamicCameras().size(), 1u);
}

}  // namespace
