/*
 * Checks how the static movement state of GlobalSettings is reset, blended over game time and
 * passed on to the shaders. The tests make a component through the fixture, change the shared
 * statics, run frames with a fixed step and compare the result. Since the state is static, a blend
 * begun in one step is still there when the next component is created.
 */
#include "core/runtime/GlobalSettings.h"

#include "core/runtime/ShaderManager.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using zorvik::GlobalSettings;

class GlobalSettingsTest : public testing_support::EngineTest {
protected:
    // The object is inactive while the fields are filled in, so the component's start-up on
    // activation already reads the given movement and air resistance instead of its defaults.
    GlobalSettings* MakeSettings(Vector3 movement, float air = 0.1f) {
        engine::GameObject* object = engine::GameObject::Create("Settings");
        object->SetActive(false);
        GlobalSettings* settings = object->AddComponent<GlobalSettings>();
        settings->globalMovement = movement;
        settings->airResistance = air;
        object->SetActive(true);
        return settings;
    }
};

TEST_F(GlobalSettingsTest, ANewComponentResetsTheSharedStateFromItsOwnValues) {
    // Leaves a foreign target and a blend speed of 3 units / 3 s = 1 behind, which the new
    // component has to deal with.
    GlobalSettings::BlendGlobalMovement(Vector3(3, 0, 0), 3.0f);
    MakeSettings(Vector3(-10, 0, 0), 0.4f);
    EXPECT_EQ(GlobalSettings::GlobalMovement, Vector3(-10, 0, 0));
    EXPECT_EQ(GlobalSettings::globalMovementTarget, Vector3(-10, 0, 0));
    EXPECT_FLOAT_EQ(GlobalSettings::AirResistance, 0.4f);
    // The blend speed keeps the last blend's value.
    EXPECT_FLOAT_EQ(GlobalSettings::globalMovementBlendSpeed, 1.0f);
}

TEST_F(GlobalSettingsTest, ABlendArrivesAfterItsGameTimeAndStandsStillWhilePaused) {
    MakeSettings(Vector3(-10, 0, 0));
    GlobalSettings::BlendGlobalMovement(Vector3(-20, 0, 0), 2.0f);
    // From -10 to -20 is a distance of 10, covered in 2 s, so 5 units per second.
    EXPECT_FLOAT_EQ(GlobalSettings::globalMovementBlendSpeed, 5.0f);
    RunSeconds(1.0, 0.05f);
    EXPECT_NEAR(GlobalSettings::GlobalMovement.x, -15.0f, 1e-3f);
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(1.0, 0.05f);
    EXPECT_NEAR(GlobalSettings::GlobalMovement.x, -15.0f, 1e-3f);
    engine::Time::SetTimeScale(1.0f);
    RunSeconds(1.0, 0.05f);
    EXPECT_NEAR(GlobalSettings::GlobalMovement.x, -20.0f, 1e-4f);
    RunSeconds(1.0, 0.05f);
    EXPECT_EQ(GlobalSettings::GlobalMovement, Vector3(-20, 0, 0));
}

TEST_F(GlobalSettingsTest, ABlendOfNoTimeJumpsAndKeepsThePreviousBlendSpeed) {
    MakeSettings(Vector3(-10, 0, 0));
    GlobalSettings::BlendGlobalMovement(Vector3(-20, 0, 0), 2.0f);
    // Zero and negative times take the same path: movement and target jump at once, and no speed
    // is worked out from them.
    for (const float time : {0.0f, -1.0f}) {
        GlobalSettings::BlendGlobalMovement(Vector3(-4, 2, 0), time);
        EXPECT_EQ(GlobalSettings::GlobalMovement, Vector3(-4, 2, 0));
        EXPECT_EQ(GlobalSettings::globalMovementTarget, Vector3(-4, 2, 0));
        EXPECT_FLOAT_EQ(GlobalSettings::globalMovementBlendSpeed, 5.0f);
    }
    // Setting the movement directly leaves the target, so the blend pulls it back.
    GlobalSettings::GlobalMovement = Vector3(0, 2, 0);
    // The kept speed of 5 covers 2 units in 0.4 s, so x goes from 0 towards -4 and has reached -2.
    RunSeconds(0.4, 0.05f);
    EXPECT_NEAR(GlobalSettings::GlobalMovement.x, -2.0f, 1e-3f);
}

TEST_F(GlobalSettingsTest, TheDistanceTravelledReachesTheShaders) {
    GlobalSettings* settings = MakeSettings(Vector3(-10, 0, 0));
    RunSeconds(3.0, 0.05f);
    const engine::Vector4 offset = engine::Shader::GetGlobalVector(zorvik::ShaderManager::GlobalMovementOffsetId);
    EXPECT_NEAR(offset.x, -30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
    EXPECT_FLOAT_EQ(offset.w, 0.0f);
    EXPECT_EQ(zorvik::ShaderManager::GlobalMovementOffsetId, engine::Shader::PropertyToID("_GlobalMovementOffset"));
    EXPECT_NEAR(settings->GetAbsoluteOffset().x, -30.0f, 1e-3f);
    // A new component starts counting from zero.
    MakeSettings(Vector3(1, 0, 0));
    // With the older component removed, the vector comes from the new one: 1 unit after 1 s, not
    // -29 as a count carried on from -30 would give.
    engine::Object::Destroy(settings->GetGameObject());
    RunSeconds(1.0, 0.05f);
    EXPECT_NEAR(engine::Shader::GetGlobalVector("_GlobalMovementOffset").x, 1.0f, 1e-3f);
}

}  // namespace
