/*
 * Sets up small scenes to check that a quad carrying a CameraVignette fills the view at its depth,
 * and that the damage and flash overlays follow their curves and then switch themselves off. The
 * first test measures the quad through the camera's own viewport mapping, so it repeats no sizing
 * formula. The second wires both overlays to one HeroCamera, whose static calls start them, and
 * samples them at moments chosen around the one-second length of the curves.
 */
#include "hero/CameraVignette.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hero/DamageVignette.h"
#include "hero/HeroCamera.h"
#include "hero/ScreenFlashEffect.h"
#include "hero/ScreenFlashVignette.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using VignetteTest = testing_support::EngineTest;

TEST_F(VignetteTest, AFittedQuadCoversTheViewEdgeToEdgeAtItsDepth) {
    // The aspect ratios are about 1.33 and 2.33, so a quad whose width ignored the screen would
    // fail at one of them.
    for (const auto& size : {std::pair{1024, 768}, std::pair{2520, 1080}}) {
        engine::Screen::SetResolution(size.first, size.second);
        engine::GameObject* view = engine::GameObject::Create("View");
        view->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
        view->GetTransform()->SetRotation(engine::Quaternion::AngleAxis(30.0f, Vector3::Up()));
        auto* camera = view->AddComponent<engine::Camera>();
        camera->fieldOfView = 40.0f;
        for (const float depth : {0.5f, 2.0f, 7.0f}) {
            engine::GameObject* quad = engine::GameObject::Create("Quad");
            quad->GetTransform()->SetParent(view->GetTransform(), false);
            quad->GetTransform()->SetLocalPosition({0.0f, 0.0f, depth});
            auto* fit = quad->AddComponent<zorvik::CameraVignette>();
            fit->vignetteCamera = camera;
            RunFrame();
            // A unit quad spans -0.5..0.5: its corner must land on the view's corner.
            const Vector3 corner = quad->GetTransform()->TransformPoint({-0.5f, -0.5f, 0.0f});
            // Viewport coordinates run from 0 to 1 across the view. The quad is centred on the
            // camera's axis, so one corner at (0, 0) settles both width and height.
            const Vector3 viewport = camera->WorldToViewportPoint(corner);
            EXPECT_NEAR(viewport.x, 0.0f, 1e-3f) << size.first << " at " << depth;
            EXPECT_NEAR(viewport.y, 0.0f, 1e-3f) << size.first << " at " << depth;
        }
    }
}

TEST_F(VignetteTest, OverlaysRunTheirCurveOnGameTimeAndHideAgain) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    auto* camera = rig->AddComponent<zorvik::HeroCamera>();

    engine::GameObject* damageQuad = engine::GameObject::Create("Damage");
    // Kept inactive until the renderer and curve are assigned, because the expectations after the
    // wiring read the result of activation without running a frame.
    damageQuad->SetActive(false);
    auto* damageRenderer = damageQuad->AddComponent<engine::MeshRenderer>();
    auto* damage = damageQuad->AddComponent<zorvik::DamageVignette>();
    damage->vignetteRenderer = damageRenderer;
    // The curve drives the quad's local z: half a second in, it gives -0.5. The tolerance of 0.03
    // used later absorbs the frame steps.
    damage->animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -1.0f);
    damageQuad->SetActive(true);
    camera->damageVignette = damage;

    engine::GameObject* flashQuad = engine::GameObject::Create("Flash");
    flashQuad->SetActive(false);
    auto* flashRenderer = flashQuad->AddComponent<engine::MeshRenderer>();
    auto* tint = engine::World::CreateAsset<engine::Material>();
    // The curve replaces this alpha of 0.25 while red and green stay as given, so at half a second
    // the tint reads alpha 0.5 with green still 0.5.
    tint->SetColor("_TintColor", engine::Color{1.0f, 0.5f, 0.0f, 0.25f});
    flashRenderer->SetSharedMaterial(tint);
    auto* flash = flashQuad->AddComponent<zorvik::ScreenFlashVignette>();
    flash->vignetteRenderer = flashRenderer;
    flash->animationCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    flashQuad->SetActive(true);
    camera->screenFlashVignette = flash;

    EXPECT_FALSE(damageRenderer->IsEnabled());
    EXPECT_FALSE(flash->IsEnabled());
    EXPECT_FLOAT_EQ(flash->color.r, 1.0f) << "the tint is read from the renderer's own material";

    zorvik::HeroCamera::StartDamageScreenEffect();
    engine::GameObject::Create("FlashOnce")->AddComponent<zorvik::ScreenFlashEffect>();
    RunSeconds(0.5);
    EXPECT_TRUE(damageRenderer->IsEnabled());
    EXPECT_NEAR(damageQuad->GetTransform()->GetLocalPosition().z, -0.5f, 0.03f);
    EXPECT_NEAR(flash->material->GetColor("_TintColor").a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(flash->material->GetColor("_TintColor").g, 0.5f);

    zorvik::HeroCamera::StartFlashScreenEffect();  // a second start begins the curve again
    RunFrame();
    EXPECT_GT(flash->material->GetColor("_TintColor").a, 0.95f);

    // Damage is now about 1.1 s into its curve and has ended, while the restarted flash is at
    // about 0.6 s. The further half second takes the flash past its end too.
    RunSeconds(0.6);
    EXPECT_FALSE(damageRenderer->IsEnabled());
    EXPECT_FALSE(damage->IsEnabled());
    EXPECT_EQ(damageQuad->GetTransform()->GetLocalPosition(), Vector3::Zero());
    RunSeconds(0.5);
    EXPECT_FALSE(flashRenderer->IsEnabled());

    damage->animationCurve = engine::AnimationCurve();
    damage->StartEffect();
    RunFrame();
    EXPECT_FALSE(damageRenderer->IsEnabled()) << "a curve without keys ends on the first frame";
}

}  // namespace
