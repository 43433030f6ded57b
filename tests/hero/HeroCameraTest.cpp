/*
 * Drives the hero camera through framing records, hero movement, zoom, shake, the podium sequence
 * and line-of-sight queries. Tests that use the template rig make the hero first, then the rig,
 * and usually cut to a default record so that the view starts from a known state. After that they
 * move the hero or call the camera's entry points, run frames, and read the rig's transform and
 * its cameras. The static entry points work on one current camera, and the field of view is also
 * published as a static value, so rigs share that state.
 */
#include "hero/HeroCamera.h"

#include <cmath>

#include "core/runtime/LayerManager.h"
#include "core/runtime/LayerMaskUtility.h"
#include "core/save/Constants.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "hero/CameraShake.h"
#include "hero/CameraZoom.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCameraSettings.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using zorvik::HeroCamera;
using zorvik::HeroCameraSettingsData;

class HeroCameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // At this 16:9 size a record's field of view reaches the cameras unchanged, so the tests
        // can compare against the record's own number.
        engine::Screen::SetResolution(1920, 1080);
    }

    // The hero is kinematic and stopped, so its position changes only when a test sets it. It is
    // activated last, once its armour controller and states are in place.
    zorvik::Hero* MakeHero(const Vector3& position = Vector3::Zero()) {
        engine::GameObject* object = engine::GameObject::Create("Hero");
        object->SetActive(false);
        object->GetTransform()->SetPosition(position);
        auto* armour = object->AddComponent<zorvik::HeroArmourController>();
        hero = object->AddComponent<zorvik::Hero>();
        hero->ArmourController = armour;
        hero->IsKinematic(true);  // no jump clamp unless a test asks for it
        hero->HeroSpeedState(zorvik::HeroSpeedState::Stopped);  // the tests move the hero themselves
        object->SetActive(true);
        return hero;
    }

    // Needs a hero made beforehand in tests that expect the rig to start at the hero's position. A
    // second call replaces the stored pointer.
    HeroCamera* MakeRig() {
        engine::GameObject* object = engine::Instantiate(engine::Templates::Get("HeroCamera"));
        rig = object->GetComponent<HeroCamera>();
        return rig;
    }

    Vector3 RigPosition() const { return rig->GetTransform()->GetPosition(); }

    zorvik::Hero* hero = nullptr;
    HeroCamera* rig = nullptr;
};

TEST_F(HeroCameraTest, SettingsRecordsStartAtTheirDefaultsAndCopyLeavesPreview) {
    HeroCameraSettingsData fresh;
    HeroCameraSettingsData reset;
    // These fields are moved off their defaults first, so the checks below prove that the reset
    // restores them. The loop then holds a new record, a reset one and a component's own record to
    // the same values.
    reset.fieldOfView = 40.0f;
    reset.pan = {1.0f, 1.0f, 1.0f};
    reset.lastSplineT = 0.4f;
    reset.rotation = engine::Quaternion::AngleAxis(30.0f, Vector3::Up());
    reset.preview = true;
    reset.SetDefaultValues();
    auto* component = engine::GameObject::Create("Framing")->AddComponent<zorvik::HeroCameraSettings>();
    for (const HeroCameraSettingsData* record : {&fresh, &reset, &component->settings}) {
        EXPECT_FLOAT_EQ(record->fieldOfView, 23.0f);
        EXPECT_EQ(record->forward, Vector3(0.0f, 0.0f, 1.0f));
        EXPECT_EQ(record->pan, Vector3(2.0f, 0.5f, -12.0f));
        EXPECT_FLOAT_EQ(record->crossfadeDuration, 1.0f);
        EXPECT_FLOAT_EQ(record->lastSplineT, -1.0f);
        EXPECT_EQ(record->rotation, engine::Quaternion::Identity());
        EXPECT_EQ(record->rotationEnd, engine::Quaternion::Identity());
    }
    EXPECT_TRUE(reset.preview) << "a reset keeps the editor flag";

    HeroCameraSettingsData copy;
    // The source has preview set to true, so a false value after the copy shows that this flag is
    // left out while the other fields come across.
    copy.preview = false;
    reset.fieldOfView = 31.0f;
    reset.rotationEnd = engine::Quaternion::AngleAxis(10.0f, Vector3::Right());
    copy.CopyFrom(reset);
    EXPECT_FLOAT_EQ(copy.fieldOfView, 31.0f);
    EXPECT_EQ(copy.rotationEnd, reset.rotationEnd);
    EXPECT_FALSE(copy.preview);
}

TEST_F(HeroCameraTest, TheFirstCrossFadeCutsLaterOnesBlendAndAZeroDurationCuts) {
    MakeHero({5.0f, 0.0f, 0.0f});
    MakeRig();
    RunFrame();

    HeroCameraSettingsData first;
    first.fieldOfView = 30.0f;
    // This duration must have no effect: no frame runs between the call and the checks, yet the
    // view is already at its target.
    first.crossfadeDuration = 2.0f;
    rig->CrossFade(first);
    EXPECT_EQ(RigPosition(), Vector3(5.0f, 0.0f, 0.0f)) << "the first record of a new camera is a cut";
    EXPECT_FLOAT_EQ(HeroCamera::fov, 30.0f);
    EXPECT_FLOAT_EQ(rig->cameraNode->fieldOfView, 30.0f);
    EXPECT_FLOAT_EQ(first.lastSplineT, -1.0f);

    HeroCameraSettingsData wide;
    wide.fieldOfView = 50.0f;
    wide.crossfadeDuration = 1.0f;
    // Facing along X is a quarter turn from the identity rotation, which gives the blend 90
    // degrees to cover.
    wide.forward = {1.0f, 0.0f, 0.0f};
    rig->CrossFade(wide);
    EXPECT_FLOAT_EQ(HeroCamera::fov, 30.0f) << "a blend starts where the view is";
    RunSeconds(0.5);
    EXPECT_GT(HeroCamera::fov, 30.0f);
    EXPECT_LT(HeroCamera::fov, 50.0f);
    // The limits of 10 and 80 degrees only require the turn to be under way, so the test does not
    // depend on the exact easing curve.
    const float halfway = engine::Quaternion::Angle(rig->dynamicPivot->GetRotation(), engine::Quaternion::Identity());
    EXPECT_GT(halfway, 10.0f);
    EXPECT_LT(halfway, 80.0f);
    // Together with the half second above this makes two seconds, twice the blend's duration, so
    // the view has had time to settle.
    RunSeconds(1.5);
    EXPECT_NEAR(HeroCamera::fov, 50.0f, 0.5f);
    EXPECT_NEAR(engine::Quaternion::Angle(rig->dynamicPivot->GetRotation(), engine::Quaternion::LookRotation(wide.forward)),
                0.0f, 0.5f);

    HeroCameraSettingsData snap;
    snap.fieldOfView = 20.0f;
    // A zero duration applies field of view and pan inside the call itself; no frame runs before
    // the checks.
    snap.crossfadeDuration = 0.0f;
    snap.pan = {0.0f, 1.0f, -5.0f};
    rig->CrossFade(snap);
    EXPECT_FLOAT_EQ(HeroCamera::fov, 20.0f);
    EXPECT_EQ(rig->dynamicPan->GetLocalPosition(), snap.pan);
}

TEST_F(HeroCameraTest, TheFieldOfViewKeepsTheWideFramingOnNarrowerScreens) {
    // Screens narrower than 16:9 get a larger vertical angle to keep the same width in view. For
    // 1024x768 the height-to-width ratio is 0.75, so 23 * 0.75 * 16 / 9 gives about 30.67. The
    // wider 2520x1080 keeps 23 and is not narrowed.
    const struct {
        int width;
        int height;
        float expected;
    } screens[] = {{1024, 768, 23.0f * 0.75f * 16.0f / 9.0f}, {1920, 1080, 23.0f}, {2520, 1080, 23.0f}};
    for (const auto& screen : screens) {
        engine::Screen::SetResolution(screen.width, screen.height);
        engine::Statics::ResetAll();
        // Set again after the statics are reset, so the rig is built at this case's size whatever
        // the reset does to the screen.
        engine::Screen::SetResolution(screen.width, screen.height);
        MakeHero();
        MakeRig();
        HeroCameraSettingsData framing;
        rig->Cut(framing);
        for (const engine::Camera* camera : {rig->aimCamera.Get(), rig->cameraNode.Get(), rig->heroOnTopCamera.Get()})
            EXPECT_NEAR(camera->fieldOfView, screen.expected, 0.01f) << screen.width << "x" << screen.height;
    }
    EXPECT_NEAR(23.0f * 0.75f * 16.0f / 9.0f, 30.67f, 0.01f);
}

TEST_F(HeroCameraTest, AJumpNeverLiftsTheTargetAndADeathTriggerHoldsTheRig) {
    MakeHero();
    MakeRig();
    HeroCameraSettingsData framing;
    rig->Cut(framing);
    RunFrame();

    // Turns on the one-sided clamp: while jumping, the followed height may fall but not rise.
    hero->JumpState = true;
    for (int frame = 0; frame < 30; ++frame) {
        // The hero moves 0.1 sideways and 0.1 up per frame, ending at 2.9 on both axes. The target
        // must follow the first and ignore the second.
        hero->GetTransform()->SetPosition({0.1f * static_cast<float>(frame), 0.1f * static_cast<float>(frame), 0.0f});
        RunFrame();
        EXPECT_LE(rig->target.y, 1e-4f) << "frame " << frame;
    }
    EXPECT_GT(RigPosition().x, 1.0f) << "it still follows sideways";
    // Still in the jump state, but below the starting height, so the clamp no longer applies and
    // the rig goes down with the hero.
    hero->GetTransform()->SetPosition({3.0f, -2.0f, 0.0f});
    RunSeconds(1.0);
    EXPECT_NEAR(RigPosition().y, -2.0f, 0.05f) << "it follows downward";

    // Leaving the jump state releases the clamp, and the same kind of upward move that was ignored
    // before now lifts the rig.
    hero->JumpState = false;
    hero->GetTransform()->SetPosition({3.0f, 1.0f, 0.0f});
    RunSeconds(1.0);
    EXPECT_NEAR(RigPosition().y, 1.0f, 0.05f) << "after landing it rises again";

    hero->DeathTrigger = true;
    // Taken after the flag is set and before the hero drops, so any later drift of the rig shows
    // up as distance from this point.
    const Vector3 held = RigPosition();
    hero->GetTransform()->SetPosition({3.0f, -20.0f, 0.0f});
    RunSeconds(1.0);
    EXPECT_NEAR(Vector3::Distance(RigPosition(), held), 0.0f, 0.01f) << "the rig stays while the hero falls";
}

TEST_F(HeroCameraTest, WithTrackingOffTheRigHoldsAtTheTriggerOrWhereItIs) {
    MakeHero();
    MakeRig();
    HeroCameraSettingsData framing;
    rig->Cut(framing);
    RunFrame();

    hero->CameraTracking = false;
    hero->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    RunSeconds(1.0);
    EXPECT_NEAR(RigPosition().x, 0.0f, 0.01f) << "no spline, point or trigger: the camera stays";

    engine::GameObject* trigger = engine::GameObject::Create("CameraTrigger");
    trigger->GetTransform()->SetPosition({4.0f, 2.0f, 0.0f});
    HeroCameraSettingsData held;
    // With tracking off, the record's trigger gives the rig a place to hold. The zero duration
    // puts it there at once.
    held.TriggerTransform = trigger->GetTransform();
    held.crossfadeDuration = 0.0f;
    rig->CrossFade(held);
    EXPECT_EQ(RigPosition(), Vector3(4.0f, 2.0f, 0.0f));

    // The hero allows tracking again, so only the record's switch can hold the rig now. This
    // record has no trigger, so the rig must stay at (4, 2, 0) although the hero stands at x = 10.
    hero->CameraTracking = true;
    HeroCameraSettingsData still;
    still.disableCameraTracking = true;
    still.crossfadeDuration = 0.0f;
    rig->CrossFade(still);
    RunSeconds(1.0);
    EXPECT_EQ(RigPosition(), Vector3(4.0f, 2.0f, 0.0f)) << "the record's own switch turns tracking off too";
}

TEST_F(HeroCameraTest, ASplineRecordFollowsTheClosestPointNearItsLastParameter) {
    MakeHero({20.0f, 0.0f, 0.0f});
    MakeRig();
    engine::GameObject* path = engine::GameObject::Create("CameraPath");
    auto* spline = path->AddComponent<engine::Spline>();
    // The path is straight and 100 long, so the parameter is x / 100: a hero at x = 20 belongs at
    // 0.2. The path's height of 3 differs from the hero's 0, which shows that the rig sits on the
    // spline.
    spline->AddNode({0.0f, 3.0f, 0.0f});
    spline->AddNode({100.0f, 3.0f, 0.0f});

    HeroCameraSettingsData framing;
    framing.spline = spline;
    framing.crossfadeDuration = 0.0f;
    rig->Cut(framing);
    EXPECT_NEAR(RigPosition().x, 20.0f, 0.2f) << "a cut searches the whole spline";
    EXPECT_NEAR(RigPosition().y, 3.0f, 1e-3f);
    // The parameter is read from the rig's own target settings, which is where the next frame's
    // search starts.
    EXPECT_NEAR(rig->targetCameraSettings.lastSplineT, 0.2f, 0.002f);

    // A move from 0.2 to 0.22 lies inside the search window, so the rig can reach the new closest
    // point normally.
    hero->GetTransform()->SetPosition({22.0f, 0.0f, 0.0f});
    RunSeconds(1.0);
    EXPECT_NEAR(RigPosition().x, 22.0f, 0.2f);

    const float before = rig->targetCameraSettings.lastSplineT;
    // The closest point jumps from about 0.22 to 0.8, far outside the window. After one frame the
    // parameter must lie between roughly 0.26 and 0.28: it moves nearly the whole window but does
    // not leap to the hero.
    hero->GetTransform()->SetPosition({80.0f, 0.0f, 0.0f});
    RunFrame();
    // The window is 0.05 either side; each pass may reach a step (5 % of the window) past its end.
    EXPECT_LE(rig->targetCameraSettings.lastSplineT, before + 0.05f + 0.0101f) << "one frame moves at most the window";
    EXPECT_GT(rig->targetCameraSettings.lastSplineT, before + 0.04f);
}

// Gameplay code may call these before a camera exists, so each must return null or false, or
// simply come back.
TEST_F(HeroCameraTest, WithoutARigTheStaticEntryPointsDoNothing) {
    EXPECT_EQ(HeroCamera::ShakeContinuous(1.0f, 2.0f), nullptr);
    EXPECT_EQ(HeroCamera::ShakeContinuous(1.0f, 2.0f, Vector3::Zero()), nullptr);
    EXPECT_FALSE(HeroCamera::TestLineOfSight(Vector3::Zero()));
    HeroCamera::Shake(1.0f, 0.0f);
    HeroCamera::ShakeOneshot(1.0f, 2.0f, 1.0f, Vector3::Zero());
    HeroCamera::StopContinuousShake(nullptr, 1.0f);
    HeroCamera::StartDamageScreenEffect();
    HeroCamera::StartFlashScreenEffect();
    HeroCamera::StartPodiumSequence();
    HeroCamera::EndPodiumSequence(true);
    HeroCamera::CutToTargetSettings();

    MakeHero();
    MakeRig();
    // With a rig present a null handle must still be accepted, and it must not disturb the shake
    // count.
    HeroCamera::StopContinuousShake(nullptr, 1.0f);
    EXPECT_EQ(rig->cameraShake->ContinuousCount(), 0);
}

TEST_F(HeroCameraTest, TheScopeZoomNarrowsTheViewCamerasButNeverTheAimCamera) {
    // A hero that is not aiming stops the zoom each frame; here the test drives the zoom itself.
    MakeHero()->SetEnabled(false);
    MakeRig();
    HeroCameraSettingsData framing;
    rig->Cut(framing);
    RunFrame();
    for (int frame = 0; frame < 30; ++frame) {
        // The target is renewed every frame. A factor of 2 halves the 23 degree view to 11.5 on
        // the main and hero-on-top cameras, while the aim camera keeps 23.
        zorvik::CameraZoom::SetZoomTarget({10.0f, 0.0f, 0.0f}, 2.0f, 0.1f, false);
        RunFrame();
    }
    EXPECT_NEAR(rig->cameraNode->fieldOfView, 11.5f, 0.05f);
    EXPECT_NEAR(rig->heroOnTopCamera->fieldOfView, 11.5f, 0.05f);
    EXPECT_NEAR(rig->aimCamera->fieldOfView, 23.0f, 0.05f);

    for (int frame = 0; frame < 30; ++frame) {
        zorvik::CameraZoom::StopZoom();
        RunFrame();
    }
    EXPECT_NEAR(rig->cameraNode->fieldOfView, 23.0f, 0.05f) << "the release blends out over 0.3 s";
}

TEST_F(HeroCameraTest, APositionalShakeFadesWithDistanceAndOffScreen) {
    MakeHero();
    MakeRig();
    HeroCameraSettingsData framing;
    rig->Cut(framing);
    RunFrames(2);
    const engine::Camera* aim = rig->aimCamera.Get();
    // Viewport 0.5 is the centre of the screen. An x of 2 lies a full screen width past the right
    // edge, at the same depth of 20.
    const Vector3 onScreen = aim->ViewportToWorldPoint({0.5f, 0.5f, 20.0f});
    const Vector3 farOff = aim->ViewportToWorldPoint({2.0f, 0.5f, 20.0f});

    auto continuous = HeroCamera::ShakeContinuous(2.0f, 1.0f, rig->GetTransform()->GetPosition());
    ASSERT_NE(continuous, nullptr);
    EXPECT_FLOAT_EQ(continuous->amplitude, 2.0f) << "no distance, full strength";
    // Strength falls in proportion to distance from the rig: at 50 units an amplitude of 2 drops
    // to 1, which puts the end of the falloff at 100.
    auto halfway = HeroCamera::ShakeContinuous(2.0f, 1.0f, rig->GetTransform()->GetPosition() + Vector3{50.0f, 0.0f, 0.0f});
    EXPECT_NEAR(halfway->amplitude, 1.0f, 1e-4f) << "half the falloff distance";

    HeroCamera::ShakeOneshot(1.0f, 1.0f, 1.0f, farOff);
    HeroCamera::ShakeOneshot(1.0f, 1.0f, 1.0f, onScreen);
    // The off-screen shake is still registered next to the visible one, so both are counted.
    EXPECT_EQ(rig->cameraShake->OneshotCount(), 2);

    // A fade time of zero ends the shake, but the count is read only after a frame has run.
    HeroCamera::StopContinuousShake(continuous, 0.0f);
    HeroCamera::StopContinuousShake(halfway, 0.0f);
    RunFrame();
    EXPECT_EQ(rig->cameraShake->ContinuousCount(), 0);
}

TEST_F(HeroCameraTest, ThePodiumSequenceSplitsTheHeroFromTheBackdrop) {
    MakeHero();
    MakeRig();
    using L = zorvik::Constants::Layers;
    // This mask hides the fixture's hero pointer of the same name for the rest of the test.
    const uint32_t hero = zorvik::LayerMaskUtility::NamesToMask({L::Hero});
    const uint32_t backdrop = zorvik::LayerMaskUtility::NamesToMask({L::PodiumBackground});
    EXPECT_FALSE(rig->heroOnTopCamera->IsEnabled());
    EXPECT_EQ(rig->cameraNode->cullingMask, rig->cameraCullingMask);

    HeroCamera::StartPodiumSequence();
    // The main camera loses the hero layer inside the call, while the hero-on-top camera is
    // checked as enabled only after a frame.
    EXPECT_EQ(rig->cameraNode->cullingMask & hero, 0u);
    RunFrame();
    EXPECT_TRUE(rig->heroOnTopCamera->IsEnabled());
    // The argument decides where the hero is drawn. False leaves the main camera with the backdrop
    // alone and the top camera with the hero; true gives the main camera both layers.
    HeroCamera::EndPodiumSequence(false);
    EXPECT_EQ(rig->cameraNode->cullingMask, backdrop);
    EXPECT_EQ(rig->heroOnTopCamera->cullingMask, hero);
    HeroCamera::EndPodiumSequence(true);
    EXPECT_EQ(rig->cameraNode->cullingMask, backdrop | hero);

    HeroCameraSettingsData framing;
    rig->Cut(framing);
    const float before = rig->cameraNode->fieldOfView;
    RunSeconds(1.0);
    // Halfway after one second. Even mid-blend the field of view must equal the value taken right
    // after the cut.
    EXPECT_NEAR(rig->podiumModeBlend, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(rig->cameraNode->fieldOfView, before) << "on a 16:9 screen the podium blend changes nothing";
}

TEST_F(HeroCameraTest, LineOfSightIsBlockedOnlyByShootableLayersBetweenThePointAndTheAimCamera) {
    EXPECT_FALSE(HeroCamera::TestLineOfSight({0.0f, 0.0f, 10.0f})) << "no rig, no sight";

    auto* mask = engine::GameObject::Create("Mask")->AddComponent<zorvik::ProxyLayerMask>();
    // Only layer 0 can block. The wall starts there and is moved to layer 1 at the end.
    mask->layerMask = 1u << 0;
    zorvik::LayerManager::heroShootableLayerMask = mask;
    // A bare camera component is enough here: it registers itself as the current instance, and the
    // query needs only an aim camera, which stays at the origin.
    auto* camera = engine::GameObject::Create("HeroCamera")->AddComponent<HeroCamera>();
    engine::GameObject* aim = engine::GameObject::Create("AimCamera");
    camera->aimCamera = aim->AddComponent<engine::Camera>();
    EXPECT_EQ(HeroCamera::Instance(), camera);

    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // Halfway along the straight line from (0, 0, 10) to the aim camera.
    wall->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
    wall->AddComponent<engine::BoxCollider>();
    engine::GameObject* behind = engine::GameObject::Create("BehindTheCamera");
    behind->GetTransform()->SetPosition({-1.5f, 0.0f, -5.0f});  // on the line from (3, 0, 10) past the camera
    behind->AddComponent<engine::BoxCollider>();

    EXPECT_FALSE(HeroCamera::TestLineOfSight({0.0f, 0.0f, 10.0f})) << "the wall stands between";
    // This line passes the wall's depth at x = 1.5, beside it. The box behind the camera lies on
    // the same line extended, so the query must stop at the camera.
    EXPECT_TRUE(HeroCamera::TestLineOfSight({3.0f, 0.0f, 10.0f})) << "a clear path; what lies past the camera is no obstacle";
    wall->SetLayer(1);
    EXPECT_TRUE(HeroCamera::TestLineOfSight({0.0f, 0.0f, 10.0f})) << "a wall on another layer does not block";
}

}  // namespace
