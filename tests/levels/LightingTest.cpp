// A level's lighting: the fog that keeps ahead of the hero, the values pushed to the renderer and
// the shaders, the ambient blends and interior flashes, the lighting triggers, and the shipped rig.
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "levels/HeroLightingTrigger.h"
#include "levels/LevelLoader.h"
#include "levels/LightingController.h"
#include "levels/LightingEffectSettings.h"
#include "levels/LightingSettings.h"
#include "levels/StepRig.h"

namespace {

using engine::Color;
using engine::RenderSettings;
using zorvik::LightingController;
using zorvik::LightingSettings;

// Checks red, green and blue to within 0.01. Alpha is left out, so a test that depends on it, as
// the fog's does, has to check it in another way.
void ExpectColour(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 0.01f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.01f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.01f) << what;
}

class LightingTest : public levels_test::StepTest {
protected:
    // Returns the settings on an inactive object, so the test can fill in fields before activating
    // it. The small textures only need to exist; without them the settings log an error for each.
    LightingSettings* Settings(const std::string& name, bool withTextures = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        auto* settings = object->AddComponent<LightingSettings>();
        if (withTextures) {
            settings->rimLight = engine::World::CreateAsset<engine::Texture2D>("Rim", 4, 4);
            settings->heroRimLight = engine::World::CreateAsset<engine::Texture2D>("HeroRim", 4, 4);
        }
        return settings;
    }

    // The object is active from the start, so a test sets defaultAmbientLight before calling this.
    LightingController* Controller() {
        return engine::GameObject::Create("Controller")->AddComponent<LightingController>();
    }
};

// The fog runs from 85 to 485 while the hero is behind the origin, and both distances grow by
// however far the hero is ahead of it: at 40 they are 125 and 525, at -30 they stay at 85 and 485.
TEST_F(LightingTest, TheFogKeepsAheadOfTheHeroButNeverPullsInBehindTheOrigin) {
    engine::GameObject* origin = engine::GameObject::Create("FogOrigin");
    origin->SetTag("Respawn");
    LightingSettings* settings = Settings("Lighting");
    settings->fogOriginObjectTag = "Respawn";
    settings->fogColour = Color(1.0f, 1.0f, 1.0f, 0.8f);
    settings->GetGameObject()->SetActive(true);
    struct Case {
        float heroZ;
        float start;
        float end;
    };
    for (const Case c : {Case{40.0f, 125.0f, 525.0f}, Case{-30.0f, 85.0f, 485.0f}}) {
        heroObject->GetTransform()->SetPosition({0.0f, 0.0f, c.heroZ});
        RunFrames(2);
        EXPECT_FLOAT_EQ(RenderSettings::GetFogStartDistance(), c.start) << "hero at " << c.heroZ;
        EXPECT_FLOAT_EQ(RenderSettings::GetFogEndDistance(), c.end) << "hero at " << c.heroZ;
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_FogStartDistance"), c.start);
        // The shader value is the fog colour's alpha divided by the fog's length: 0.8 / (525 -
        // 125) = 0.002. The length is 400 in both cases.
        EXPECT_NEAR(engine::Shader::GetGlobalFloat("_FogInverseDistance"), 0.8f / 400.0f, 1e-6f);
    }

    // With an alpha of 0 the shader value is 0 whatever the distances are, and a change made in
    // play is picked up by the next frame.
    settings->fogColour.a = 0.0f;
    heroObject->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});
    RunFrame();
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_FogInverseDistance"), 0.0f);
}

// The two missing textures are reported separately and do not stop the other values from being
// pushed. The ambient colour goes to two places: the renderer and the controller's static default.
TEST_F(LightingTest, TheSettingsPushTheirValuesAndAMissingRimLightIsReported) {
    LightingSettings* settings = Settings("Lighting", false);
    settings->ambientLight = Color(0.2f, 0.3f, 0.4f);
    settings->shadowStrength = 0.6f;
    settings->heroLightStrength = 1.5f;
    settings->fogMode = engine::FogMode::Exponential;
    settings->GetGameObject()->SetActive(true);
    RunFrame();
    EXPECT_TRUE(Logged("No rim light texture set for level.", engine::LogLevel::Error));
    EXPECT_TRUE(Logged("No hero rim light texture set for level.", engine::LogLevel::Error));
    ExpectColour(RenderSettings::GetAmbientLight(), {0.2f, 0.3f, 0.4f}, "ambient");
    EXPECT_EQ(RenderSettings::GetAmbientMode(), engine::AmbientMode::Flat);
    EXPECT_EQ(RenderSettings::GetFogMode(), engine::FogMode::Exponential);
    EXPECT_TRUE(RenderSettings::GetFog());
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_ShadowStrength"), 0.6f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_HeroLightStrength"), 1.5f);
    ExpectColour(LightingController::defaultAmbientLight, {0.2f, 0.3f, 0.4f}, "the controller's default");

    // A second settings coming alive in play removes the first's object.
    LightingSettings* next = Settings("NextLighting");
    next->GetGameObject()->SetActive(true);
    RunFrame();
    EXPECT_EQ(LightingSettings::Current(), next);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<LightingSettings>().size() == 1);
}

// The curve maps seconds to progress, 0 at 0 s and 1 at 2 s. After 1 s red to blue is half done,
// (0.5, 0, 0.5), and the green request blends from there over its own 2 s. Starting from the old
// target or the level's colour would make the light jump.
TEST_F(LightingTest, AnAmbientBlendFollowsItsCurveAndANewRequestTakesOverFromWhereItIs) {
    LightingController::defaultAmbientLight = Color::Red();
    Controller();
    RunFrame();
    ExpectColour(RenderSettings::GetAmbientLight(), Color::Red(), "starts at the level's colour");
    LightingController::BlendAmbientLight(Color::Blue(),
                                          engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    RunSeconds(1.0);
    const Color halfway = LightingController::AmbientLight();
    ExpectColour(halfway, {0.5f, 0.0f, 0.5f}, "halfway");
    LightingController::BlendAmbientLight(Color::Green(),
                                          engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    RunFrame();
    ExpectColour(LightingController::startBlendColour, halfway, "from where it was");
    RunSeconds(2.1);
    ExpectColour(RenderSettings::GetAmbientLight(), Color::Green(), "arrived and stays");

    LightingController::BlendAmbientLight(Color::Blue(),
                                          engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    RunSeconds(0.5);
    // Interrupts the blend to blue after 0.5 s. This curve starts and ends at 0 with the value 1,
    // so a single frame brings the target colour.
    LightingController::BlendAmbientLight(Color::White(), engine::AnimationCurve::Constant(0.0f, 0.0f, 1.0f));
    RunFrame();
    ExpectColour(RenderSettings::GetAmbientLight(), Color::White(),
                 "a curve with no length changes it at once");
}

TEST_F(LightingTest, InteriorFlashesLightWithTheBrightestPerChannelAndOnlyWhileAccepted) {
    LightingController::defaultAmbientLight = Color(0.1f, 0.1f, 0.1f);
    Controller();
    RunFrame();
    // Value 1 from 0 to 1 s: full strength without a fade, so the sums below are exact, and over
    // before the 1.1 s run ends.
    const engine::AnimationCurve steady = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    LightingController::StartInteriorLightingEffect(Color::Red(), steady);
    EXPECT_TRUE(LightingController::interiorLightingEffects.empty()) << "not accepted yet";

    auto* settings = engine::GameObject::Create("Interior")->AddComponent<zorvik::LightingEffectSettings>();
    // The same colour as the default ambient, so the trigger leaves the ambient at 0.1 and only
    // the flashes change the result.
    settings->lightColour = Color(0.1f, 0.1f, 0.1f);
    engine::GameObject* volume = engine::GameObject::Create("InteriorTrigger");
    auto* trigger = volume->AddComponent<zorvik::HeroLightingTrigger>();
    trigger->ambientLighting = settings;
    trigger->enableInteriorLightingEffects = true;
    trigger->OnTrigger(hero);
    EXPECT_TRUE(LightingController::InteriorLightingEffectsEnabled());

    // The larger value wins in each channel: max(1, 1), max(0, 0.5) and 0. The ambient 0.1 is then
    // added without a cap at 1, which gives (1.1, 0.6, 0.1).
    LightingController::StartInteriorLightingEffect(Color::Red(), steady);
    LightingController::StartInteriorLightingEffect(Color(1.0f, 0.5f, 0.0f), steady);
    RunFrame();
    ExpectColour(LightingController::additionalLight, {1.0f, 0.5f, 0.0f}, "not (2, 0.5, 0)");
    ExpectColour(RenderSettings::GetAmbientLight(), {1.1f, 0.6f, 0.1f}, "on top of the ambient");
    RunSeconds(1.1);
    EXPECT_TRUE(LightingController::interiorLightingEffects.empty()) << "gone once their curves end";

    // The cleared flag would switch the effects off if it were applied; with no settings it is
    // not.
    trigger->ambientLighting.Reset();
    trigger->enableInteriorLightingEffects = false;
    trigger->OnTrigger(hero);
    EXPECT_TRUE(LightingController::InteriorLightingEffectsEnabled())
        << "a trigger without settings does nothing";
}

// The default is static and outlives a level, so red stands for what an earlier one left behind.
// If the controller took its colour before the settings pushed theirs, the ambient would be red
// here.
TEST_F(LightingTest, TheShippedRigPushesItsLightingBeforeTheControllerStarts) {
    LightingController::defaultAmbientLight = Color::Red();  // the level before
    EXPECT_TRUE(zorvik::LevelLoader::LoadFile(zorvik::LevelLoader::RigFile).empty());
    RunFrames(2);
    ASSERT_NE(LightingSettings::Current(), nullptr);
    EXPECT_FALSE(Logged("rim light", engine::LogLevel::Error));
    ExpectColour(LightingController::AmbientLight(), LightingSettings::Current()->ambientLight,
                 "the rig's own colour");
    EXPECT_NE(engine::Shader::GetGlobalTexture("_RimLight"), nullptr);
}

}  // namespace
