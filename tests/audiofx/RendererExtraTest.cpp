// Counted visibility: hides and shows balance, handed-over renderers follow at once, followers copy
// their controller, and the main camera's render is tracked.
#include "audiofx/RendererExtra.h"

#include "audiofx/WillRenderTracker.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using zorvik::RendererExtra;

// The two models live in the fixture rather than in the test bodies, because the listeners added
// by Make hold references to them and must find them alive for as long as a test switches
// visibility.
class RendererExtraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Log::Clear();  // read only this test's entries
    }

    // Ties a component to the renderer on its own object and to the number of visibility switches
    // it has announced, so a test can compare the count, the renderer and the announcements.
    struct Model {
        RendererExtra* extra = nullptr;
        engine::MeshRenderer* renderer = nullptr;
        int changes = 0;
    };

    // The first letter of the name picks the slot: "Follower" fills follower, any other name fills
    // hero. Two calls with names of the same kind would overwrite one slot and let both listeners
    // count into it.
    Model& Make(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        Model& model = name[0] == 'F' ? follower : hero;
        // The renderer goes on before RendererExtra, so it is already present when that component
        // is added.
        model.renderer = object->AddComponent<engine::MeshRenderer>();
        model.extra = object->AddComponent<RendererExtra>();
        model.extra->onVisibilityChanged.Add(nullptr, [&model] { ++model.changes; });
        return model;
    }

    Model hero;
    Model follower;
};

TEST_F(RendererExtraTest, HidesAndShowsBalanceAndOnlyARealSwitchIsAnnounced) {
    Model& model = Make("Hero");
    EXPECT_TRUE(Logged("Hero RendererExtra has no renderer set", engine::LogLevel::Warning));
    // The counter goes 0, -1, -2 here. Only the step from 0 to -1 switches the renderer, so one
    // change is announced.
    model.extra->SetVisible(false);
    model.extra->SetVisible(false);
    EXPECT_EQ(model.changes, 1) << "a further hide below 0 switches nothing";
    // From -2 this show reaches only -1, which is still hidden. The next show reaches 0 and makes
    // the second and last switch.
    model.extra->SetVisible(true);
    EXPECT_FALSE(model.extra->IsVisible());
    EXPECT_EQ(model.extra->VisibilityCounter(), -1);
    EXPECT_FALSE(model.renderer->IsEnabled());
    model.extra->SetVisible(true);
    EXPECT_TRUE(model.renderer->IsEnabled());
    EXPECT_EQ(model.changes, 2);
}

TEST_F(RendererExtraTest, AShowWithoutAHideIsLoggedAndKeptAsExcess) {
    Model& model = Make("Hero");
    model.extra->SetVisible(true);
    EXPECT_TRUE(Logged("visibilityCounter > 0", engine::LogLevel::Error));
    EXPECT_EQ(model.extra->VisibilityCounter(), 1);
    // The excess is used up first: 1 goes to 0, which still means visible, so nothing switches and
    // no change is announced.
    model.extra->SetVisible(false);
    EXPECT_EQ(model.extra->VisibilityCounter(), 0);
    EXPECT_TRUE(model.renderer->IsEnabled());
    EXPECT_EQ(model.changes, 0);
}

TEST_F(RendererExtraTest, HandedOverRenderersTakeTheCurrentStateAndDestroyedOnesAreDropped) {
    Model& model = Make("Hero");
    // Hidden before the hand-over, so a renderer that merely kept its own enabled state would be
    // noticed.
    model.extra->SetVisible(false);
    engine::GameObject* gun = engine::GameObject::Create("Gun");
    auto* gunRenderer = gun->AddComponent<engine::MeshRenderer>();
    model.extra->ControlVisibility(gunRenderer);
    EXPECT_FALSE(gunRenderer->IsEnabled()) << "switched off at once";

    engine::GameObject* armour = engine::GameObject::Create("Armour");
    engine::GameObject* plate = engine::GameObject::Create("Plate");
    // The only renderer sits on the child, so handing over the armour must reach down the
    // hierarchy.
    plate->GetTransform()->SetParent(armour->GetTransform());
    auto* plateRenderer = plate->AddComponent<engine::MeshRenderer>();
    model.extra->ControlVisibility(armour);
    EXPECT_FALSE(plateRenderer->IsEnabled());

    // The gun is destroyed while still under control. The next switch has to pass over the dead
    // entry and remove it, which the empty list at the end shows.
    engine::Object::DestroyImmediate(gun);
    model.extra->StopControllingVisibility(armour);
    model.extra->SetVisible(true);
    EXPECT_TRUE(model.renderer->IsEnabled());
    EXPECT_FALSE(plateRenderer->IsEnabled()) << "a renderer given back keeps its state";
    EXPECT_TRUE(model.extra->extraRenderers.empty());
}

TEST_F(RendererExtraTest, AFollowerCopiesItsControllerUntilDetached) {
    Model& controller = Make("Hero");
    Model& copy = Make("Follower");
    copy.extra->SetVisible(true);  // its own excess is overwritten by the controller
    copy.extra->CopyVisibilityFrom(controller.extra);
    EXPECT_EQ(copy.extra->VisibilityCounter(), 0);
    controller.extra->SetVisible(false);
    EXPECT_FALSE(copy.renderer->IsEnabled());
    // The controller stands at -1 at this point. Detaching does not freeze that state: the
    // follower goes back to 0 and is shown again.
    copy.extra->CopyVisibilityFrom(nullptr);
    EXPECT_TRUE(copy.renderer->IsEnabled());
    EXPECT_EQ(copy.extra->VisibilityCounter(), 0);
    // Both calls are real switches, from -1 to 0 and back to -1, so a follower that was still
    // listening would end up hidden.
    controller.extra->SetVisible(true);
    controller.extra->SetVisible(false);
    EXPECT_TRUE(copy.renderer->IsEnabled()) << "a detached follower no longer listens";
}

TEST_F(RendererExtraTest, WithoutItsOwnRendererTheFirstExtraBecomesTheMainOne) {
    engine::GameObject* object = engine::GameObject::Create("Empty");
    auto* extra = object->AddComponent<RendererExtra>();
    auto* renderer = engine::GameObject::Create("Part")->AddComponent<engine::MeshRenderer>();
    // The object has no renderer of its own, so the hide that follows has to promote this one
    // before it can switch anything.
    extra->ControlVisibility(renderer);
    extra->SetVisible(false);
    EXPECT_EQ(extra->mainRenderer.Get(), renderer);
    EXPECT_FALSE(renderer->IsEnabled());
    extra->PreCacheRenderers({});
    EXPECT_TRUE(Logged("PreCacheRenderers() This is an editor only function", engine::LogLevel::Warning));
}

TEST_F(RendererExtraTest, TheTrackerRecordsFramesSeenByTheMainCameraOnly) {
    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* object = engine::GameObject::Create("Prop");
    object->AddComponent<engine::MeshRenderer>();
    auto* tracker = object->AddComponent<zorvik::WillRenderTracker>();
    // Before any frame has been rendered the value is -1, which cannot be mistaken for a frame
    // number.
    EXPECT_EQ(tracker->LastVisibleFrame, -1);
    RunFrame();
    EXPECT_EQ(tracker->LastVisibleFrame, engine::Time::FrameCount());
    const int64_t seen = tracker->LastVisibleFrame;
    // Removing the tag leaves the old camera in place but no longer the main one. The new camera
    // stands at the same spot, so the tag is the only thing that keeps its frames from counting.
    camera->GetGameObject()->SetTag("Untagged");
    engine::GameObject::Create("Other")->AddComponent<engine::Camera>()->GetTransform()->SetPosition({0, 0, -10});
    // Two more frames raise the frame count, so a tracker that counted either camera would no
    // longer hold the remembered number.
    RunFrames(2);
    EXPECT_EQ(tracker->LastVisibleFrame, seen) << "another camera does not count";
}

}  // namespace
