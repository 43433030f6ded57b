/*
 * Checks widgets that fit the UI to the screen: scales and fields of view that follow the camera's
 * aspect, anchors, notch phone detection and renderer sorting order. The tests build small scenes,
 * set public fields and compare the results with values worked out by hand. Where a widget reads
 * its fields on waking, they are set on an inactive object that is then activated. Some widgets
 * act on activation or on a direct call, while others need a frame.
 */
#include <memory>

#include "core/save/RemoteSettingsHelper.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/Services.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "ui/widgets/AdjustCameraFovForScreenShape.h"
#include "ui/widgets/AnchorToObject.h"
#include "ui/widgets/ScreenShapeScale.h"
#include "ui/widgets/CameraScreenShapeScaleController.h"
#include "ui/widgets/CameraSpaceAnchor.h"
#include "ui/widgets/OrthographicScale.h"
#include "ui/widgets/SortingOrder.h"
#include "ui/widgets/iPhoneXHelper.h"

namespace {

class ScreenFitTest : public testing_support::EngineTest {
protected:
    // The widgets are not handed this camera, so the tag links the two. The anchor test shows that
    // a tag no object carries leaves a widget without a camera.
    engine::Camera* TaggedCamera(float aspect) {
        engine::GameObject* go = engine::GameObject::Create("UICamera");
        go->SetTag("UICamera");
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetAspect(aspect);
        return camera;
    }

    template <class T>
    static T* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(ScreenFitTest, AspectScaleFollowsTheLineThroughTheTwoScreenShapes) {
    engine::Camera* camera = TaggedCamera(16.0f / 9.0f);
    auto* flat = Make<zorvik::CameraAspectScaleController>("Flat");
    engine::GameObject* go = engine::GameObject::Create("Tuned");
    go->SetActive(false);
    auto* tuned = go->AddComponent<zorvik::CameraAspectScaleController>();
    tuned->scale_4_3 = 2.0f;
    tuned->scale_16_9 = 1.0f;
    go->SetActive(true);
    int changes = 0;
    tuned->onAspectScaleChanged.Add(nullptr, [&changes] { ++changes; });
    // The tuned scale is linear in the aspect: it falls by 1 between 4:3 and 16:9, a distance of
    // 4/9, so the slope is -2.25. Aspect 2.0 lies 2/9 further on and gives 1 - 2.25 * 2/9 = 0.5,
    // which shows that the line runs on past 16:9 without a clamp.
    const struct {
        float aspect;
        float tunedScale;
    } cases[] = {{4.0f / 3.0f, 2.0f}, {16.0f / 9.0f, 1.0f}, {2.0f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        camera->SetAspect(c.aspect);
        RunFrames(2);
        EXPECT_NEAR(flat->GetTransform()->GetLocalScale().x, 1.0f, 1e-5f);
        EXPECT_NEAR(tuned->GetTransform()->GetLocalScale().x, c.tunedScale, 1e-4f);
    }
    // Six frames run for three aspects, so the second frame of a pair must raise no event.
    EXPECT_EQ(changes, 3) << "applied once per new aspect";
}

TEST_F(ScreenFitTest, FieldOfViewWidensOnlyBelowSixteenByNine) {
    // At 4:3 the angle grows by the factor (16/9) / (4/3) = 4/3, from 23 to 30.6667. A percent of
    // 0.5 goes half of that way: 23 + 0.5 * 7.6667 = 26.8333.
    const struct {
        float aspect;
        float percent;
        float fov;
    } cases[] = {{16.0f / 9.0f, 1.0f, 23.0f}, {21.0f / 9.0f, 1.0f, 23.0f}, {4.0f / 3.0f, 1.0f, 30.6667f},
                 {4.0f / 3.0f, 0.5f, 26.8333f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        engine::GameObject* go = engine::GameObject::Create("SceneCamera");
        go->SetActive(false);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetAspect(c.aspect);
        auto* adjust = go->AddComponent<zorvik::AdjustCameraFovForAspect>();
        adjust->adjustmentPercent = c.percent;
        // Activation applies the adjustment, since the angle is read with no frame in between.
        // Aspect and percent must therefore be set by now.
        go->SetActive(true);
        EXPECT_NEAR(camera->fieldOfView, c.fov, 1e-3f);
    }
    EXPECT_TRUE(Logged("SceneCamera AdjustCameraFovForAspect", engine::LogLevel::Warning)) << "the camera was looked up";
}

TEST_F(ScreenFitTest, AspectAndOrthographicScales) {
    engine::Camera* camera = TaggedCamera(2.0f);
    camera->orthographicSize = 3.0f;
    // An axis weight blends between 1 and the aspect: a weight of 0.5 at aspect 2 gives 1 + 0.5 *
    // (2 - 1) = 1.5, and a weight of 0 keeps the axis at 1.
    const struct {
        engine::Vector3 axes;
        float x;
    } cases[] = {{{1.0f, 0.0f, 0.0f}, 2.0f}, {{0.5f, 0.0f, 0.0f}, 1.5f}};
    for (const auto& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Stretched");
        go->SetActive(false);
        go->AddComponent<zorvik::AspectScale>()->scaleAxies = c.axes;
        go->SetActive(true);
        EXPECT_EQ(go->GetTransform()->GetLocalScale(), engine::Vector3(c.x, 1.0f, 1.0f));
    }
    auto* ortho = Make<zorvik::OrthographicScale>("Ortho");
    RunFrame();
    EXPECT_EQ(ortho->GetTransform()->GetLocalScale(), engine::Vector3(3.0f, 3.0f, 3.0f));
}

TEST_F(ScreenFitTest, AnchorToObjectPutsOneEdgeOnAnotherAxisByAxis) {
    engine::GameObject* other = engine::GameObject::Create("Panel");
    other->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 1.0f});
    other->GetTransform()->SetPosition({1.0f, 1.0f, 0.0f});
    // An anchor of 0 is the low edge of a collider, 0.5 its middle and 1 its high edge. The panel
    // spans x 0 to 2, so the badge, 1 wide, has to sit at 2 + 0.5 = 2.5. In y the middles meet at
    // 1, unless the flag is off and the badge keeps its 7.
    for (const bool moveY : {true, false}) {
        engine::GameObject* go = engine::GameObject::Create("Badge");
        go->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        go->GetTransform()->SetPosition({-5.0f, 7.0f, 0.0f});
        auto* anchor = go->AddComponent<zorvik::AnchorToObject>();
        anchor->anchorToObject = other->GetTransform();
        anchor->objectAnchor = {1.0f, 0.5f, 0.0f};
        anchor->myAnchor = {0.0f, 0.5f, 0.0f};
        anchor->y = moveY;
        anchor->UpdatePosition();
        EXPECT_NEAR(go->GetTransform()->GetPosition().x, 2.5f, 1e-4f) << "left edge on the panel's right edge";
        EXPECT_NEAR(go->GetTransform()->GetPosition().y, moveY ? 1.0f : 7.0f, 1e-4f);
    }
}

TEST_F(ScreenFitTest, CameraSpaceAnchorsFollowTheirViewportPointAndIdleWithoutACamera) {
    engine::Camera* camera = TaggedCamera(16.0f / 9.0f);
    camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    engine::GameObject* go = engine::GameObject::Create("Corner");
    go->SetActive(false);
    auto* anchor = go->AddComponent<zorvik::CameraSpaceAnchor>();
    anchor->anchorPoint = {1.0f, 1.0f, 5.0f};
    go->SetActive(true);
    RunFrame();
    // The anchor's z is a world depth and not a distance from the camera: z 5 seen from a camera
    // at z -10 is 15 units away. The object has no parent, so its local position is also its world
    // position.
    const engine::Vector3 expected = camera->ViewportToWorldPoint({1.0f, 1.0f, 15.0f});
    EXPECT_NEAR((go->GetTransform()->GetLocalPosition() - expected).Magnitude(), 0.0f, 1e-4f);
    anchor->anchorPoint = {0.0f, 0.0f, 5.0f};
    RunFrame();
    EXPECT_NEAR((go->GetTransform()->GetLocalPosition() - camera->ViewportToWorldPoint({0.0f, 0.0f, 15.0f})).Magnitude(),
                0.0f, 1e-4f);

    engine::GameObject* lost = engine::GameObject::Create("Lost");
    lost->SetActive(false);
    auto* idle = lost->AddComponent<zorvik::CameraSpaceAnchor>();
    idle->cameraTag = "NoSuchCamera";
    lost->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(idle->cam.Get(), nullptr);
    EXPECT_EQ(lost->GetTransform()->GetLocalPosition(), engine::Vector3::Zero());
}

TEST_F(ScreenFitTest, ANotchPhoneListedRemotelyCountsOnceTheSettingArrives) {
    // The test keeps its own pointer so that it can change the values behind the service, and
    // announces a change by hand.
    auto settings = std::make_shared<testing_support::FakeRemoteSettings>();
    engine::Services::SetRemoteSettings(settings);
    engine::Device::SetModel("Phone7,1");
    EXPECT_FALSE(zorvik::iPhoneXHelper::iPhoneXModeEnabled());
    settings->values["NotchPhones"] = std::string("Phone6,1|Phone7,1");
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    EXPECT_TRUE(zorvik::iPhoneXHelper::iPhoneXModeEnabled(2.0f));
    settings->values["NotchPhones"] = std::string("Phone6,1");
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    EXPECT_TRUE(zorvik::iPhoneXHelper::iPhoneXModeEnabled()) << "never cleared in a run";
}

TEST_F(ScreenFitTest, ABuiltInNotchPhoneIsKnownWithoutRemoteSettings) {
    engine::Device::SetModel("iPhone11,2");
    EXPECT_TRUE(zorvik::iPhoneXHelper::iPhoneXModeEnabled());
}

TEST_F(ScreenFitTest, ASortingOrderWithoutARendererWarnsAndSetsTheOrderOnTheNextCall) {
    engine::GameObject* go = engine::GameObject::Create("Model");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* order = go->AddComponent<zorvik::SortingOrder>();
    order->sortingOrder = 7;
    // The renderer exists but is not assigned to the widget, so this frame warns and leaves the
    // order at 0. The direct call below then applies the 7.
    RunFrame();
    EXPECT_TRUE(Logged("Model SortingOrder", engine::LogLevel::Warning));
    EXPECT_EQ(renderer->sortingOrder, 0);
    order->SetRenderOrder();
    EXPECT_EQ(renderer->sortingOrder, 7);

    auto* bare = Make<zorvik::SortingOrder>("Bare");
    RunFrame();
    bare->SetRenderOrder();  // nothing to order; no crash
}

}  // namespace
