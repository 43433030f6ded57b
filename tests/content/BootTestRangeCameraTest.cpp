// The booted first level's camera rig: it is the main camera, it was cut to the level's framing, and
// the range's explosion shakes and flashes it.
#include "audiofx/EffectDefinition.h"
#include "audiofx/EffectManager.h"
#include "core/save/Constants.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/CameraShake.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"
#include "hero/ScreenFlashVignette.h"
#include "support/EngineTest.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using BootTestRangeCameraTest = testing_support::EngineTest;

// Loads scene 0, steps frames until the level HUD is the settled current menu, and then works
// through the one rig instance. The framing is checked before the explosion is spawned, because
// the shake moves a node of the same rig and would disturb a check of where the hero is seen. The
// shake and the flash are read last, after a few frames have applied them.
TEST_F(BootTestRangeCameraTest, TheRigFramesTheRangeAndTheExplosionShakesAndFlashesIt) {
    engine::SceneManager::LoadScene(0);
    bool inLevel = false;
    // The cap of 1200 frames turns a boot that never reaches the HUD into a failed assertion
    // instead of an endless loop.
    for (int frame = 0; frame < 1200 && !inLevel; ++frame) {
        RunFrame();
        const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
        const zorvik::UIMenu* menu = manager ? manager->GetCurrentMenu() : nullptr;
        inLevel = menu && menu->GetGameObject()->GetName() == zorvik::Constants::Menus::HUDSimpleMenu &&
                  !manager->Transitioning();
    }
    ASSERT_TRUE(inLevel);
    zorvik::HeroCamera* rig = zorvik::HeroCamera::Instance();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<zorvik::HeroCamera>(true).size(), 1u) << "the level's rig only";
    EXPECT_EQ(engine::Camera::Main(), rig->cameraNode.Get());
    EXPECT_FLOAT_EQ(rig->dynamicPan->GetLocalPosition().z, -26.0f) << "cut to the level's framing";
    const engine::Vector3 hero = zorvik::Hero::GetHero()->GetTransform()->GetPosition();
    const engine::Vector3 seen = rig->cameraNode->WorldToViewportPoint(hero);
    // Viewport x and y run from 0 to 1 across the picture. The z test is needed too, since a point
    // behind the camera can also project into that range.
    EXPECT_TRUE(seen.x > 0.0f && seen.x < 1.0f && seen.y > 0.0f && seen.y < 1.0f && seen.z > 0.0f);

    engine::GameObject* explosion = engine::Templates::Get("ExplosionEffect");
    ASSERT_NE(explosion, nullptr);
    zorvik::EffectManager::SpawnEffect(explosion->GetComponent<zorvik::EffectDefinition>(), {8.0f, 1.0f, 0.0f},
                                       engine::Quaternion::Identity(), nullptr);
    // No frame has run since the spawn, so the shake has to be registered by the spawn call
    // itself.
    EXPECT_EQ(rig->cameraShake->OneshotCount(), 1);
    RunFrames(3);
    EXPECT_TRUE(rig->screenFlashVignette->IsEnabled());
    EXPECT_NE(rig->cameraShake->GetTransform()->GetLocalPosition(), engine::Vector3::Zero());
}

}  // namespace
