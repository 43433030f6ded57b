// Effects that follow a parent without being its child, and the one-off parenting on creation.
#include "audiofx/AttachedEffect.h"

#include "audiofx/AttachOnStart.h"
#include "audiofx/RendererExtra.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/RecycleObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Transform.h"
#include "levels/LevelController.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using zorvik::AttachedEffect;

// Each test gets an Enemy object to attach to and an object holding the pool manager. Effects come
// mostly from MakeEffect, and Recycled tells whether one has left.
class AttachedEffectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Log::Clear();  // read only this test's entries
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        parent = engine::GameObject::Create("Enemy");
    }

    // A loose effect at `at` that leaves only through its recycler.
    static AttachedEffect* MakeEffect(const Vector3& at, bool allowMultiple = false) {
        engine::GameObject* object = engine::GameObject::Create("Fire");
        // Stays inactive until the recycler and flags are set, so whatever runs on activation
        // finds them filled in.
        object->SetActive(false);
        object->GetTransform()->SetPosition(at);
        auto* recycle = object->AddComponent<zorvik::RecycleObject>();
        recycle->pooled = false;
        recycle->recycleWhen = zorvik::RecycleWhen::Custom;  // no countdown of its own
        auto* effect = object->AddComponent<AttachedEffect>();
        effect->recycler = recycle;
        effect->allowMultipleInstances = allowMultiple;
        object->SetActive(true);
        return effect;
    }

    // An effect counts as gone when it is null, switched off or marked for destruction. The null
    // test has to come first, since the other two go through the pointer.
    static bool Recycled(const AttachedEffect* effect) {
        return !effect || !effect->GetGameObject()->ActiveSelf() || effect->GetGameObject()->IsMarkedForDestruction();
    }

    engine::GameObject* parent = nullptr;
};

TEST_F(AttachedEffectTest, TheOffsetTurnsWithTheParent) {
    AttachedEffect* effect = MakeEffect({1, 0, 0});
    effect->Attach(parent->GetTransform());
    // At Attach the effect stood one unit to the parent's right. Half a turn about y makes that
    // offset (-1, 0, 0), and with the parent at x = 5 the effect belongs at x = 4.
    parent->GetTransform()->SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 180, 0));
    RunFrame();
    const Vector3 at = effect->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f) << "still on the parent's right, which now points along -x";
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(effect->GetTransform()->GetRotation(), parent->GetTransform()->GetRotation()), 0.0f, 1e-2f);
    EXPECT_EQ(AttachedEffect::liveEffects.size(), 1u);
}

TEST_F(AttachedEffectTest, ASecondEffectReplacesTheFirstUnlessSeveralAreAllowed) {
    AttachedEffect* first = MakeEffect({0, 1, 0});
    first->Attach(parent->GetTransform());
    AttachedEffect* second = MakeEffect({0, 2, 0});
    // Neither effect allows several, so this call recycles the first at once; no frame runs before
    // the checks.
    second->Attach(parent->GetTransform());
    EXPECT_TRUE(Recycled(first));
    EXPECT_FALSE(Recycled(second));
    EXPECT_EQ(AttachedEffect::liveEffects.size(), 1u);

    // The flag that counts is that of the effect being attached: third allows several, so second
    // stays although it was made without the flag.
    AttachedEffect* third = MakeEffect({0, 3, 0}, true);
    third->Attach(parent->GetTransform());
    EXPECT_FALSE(Recycled(second));
    parent->GetTransform()->SetPosition({10, 0, 0});
    RunFrame();
    // Both keep their own offsets from the same parent: (0, 2, 0) and (0, 3, 0), each moved by 10
    // along x.
    EXPECT_EQ(second->GetTransform()->GetPosition(), Vector3(10, 2, 0));
    EXPECT_EQ(third->GetTransform()->GetPosition(), Vector3(10, 3, 0));
}

TEST_F(AttachedEffectTest, AnEffectLeavesTheFrameAfterItsParentGoes) {
    AttachedEffect* effect = MakeEffect({0, 1, 0});
    effect->Attach(parent->GetTransform());
    // Nothing tells the effect directly here; one frame after the parent is switched off must be
    // enough for it to leave and drop out of liveEffects.
    parent->SetActive(false);
    RunFrame();
    EXPECT_TRUE(Recycled(effect));
    EXPECT_TRUE(AttachedEffect::liveEffects.empty());

    engine::GameObject* other = engine::GameObject::Create("Boat");
    AttachedEffect* smoke = MakeEffect({0, 1, 0});
    smoke->Attach(other->GetTransform());
    // Destroyed immediately, so the parent no longer exists when the frame runs. The effect must
    // treat that like a parent that is switched off.
    engine::Object::DestroyImmediate(other);
    RunFrame();
    EXPECT_TRUE(Recycled(smoke));
}

TEST_F(AttachedEffectTest, AttachWithoutAParentIsLoggedAndChangesNothing) {
    AttachedEffect* effect = MakeEffect({0, 1, 0});
    effect->Attach(nullptr);
    // SetUp cleared the log, so an entry from an earlier test cannot satisfy this check.
    EXPECT_TRUE(Logged("attachParent transform to attach to is null", engine::LogLevel::Error));
    EXPECT_FALSE(effect->attached);
    EXPECT_TRUE(AttachedEffect::liveEffects.empty());
}

TEST_F(AttachedEffectTest, AnEffectWithoutARecyclerLooksItUpOrDestroysItself) {
    engine::GameObject* object = engine::GameObject::Create("Glow");
    auto* effect = object->AddComponent<AttachedEffect>();
    // Glow carries no RecycleObject, so looking one up finds nothing and a warning with the
    // object's name is logged. Recycle then has to fall back to destroying the object.
    effect->Attach(parent->GetTransform());
    EXPECT_TRUE(Logged("Glow AttachedEffect has no recycler set", engine::LogLevel::Warning));
    effect->Recycle();
    EXPECT_TRUE(object->IsMarkedForDestruction());
}

TEST_F(AttachedEffectTest, TheParentsCountedVisibilityHidesTheEffectsRenderers) {
    parent->AddComponent<engine::MeshRenderer>();
    auto* visibility = parent->AddComponent<zorvik::RendererExtra>();
    AttachedEffect* effect = MakeEffect({0, 1, 0});
    auto* flame = effect->GetGameObject()->AddComponent<engine::MeshRenderer>();
    // The flame sits on the effect, which is no child of the parent, so the parent's visibility
    // reaches it by way of this list and the attachment.
    effect->visibilityRenderers.emplace_back(flame);
    effect->Attach(parent->GetTransform());
    visibility->SetVisible(false);
    EXPECT_FALSE(flame->IsEnabled());
    // Undoes the hiding above, so the flame is enabled again before the effect is switched off.
    // The next SetVisible(false) then shows that the parent no longer controls it.
    visibility->SetVisible(true);
    effect->GetGameObject()->SetActive(false);
    visibility->SetVisible(false);
    EXPECT_TRUE(flame->IsEnabled()) << "a disabled effect takes its renderers back";
}

TEST_F(AttachedEffectTest, TaggedAndSceneChangeEffects) {
    engine::Tags::Define("HeroBack");
    parent->SetTag("HeroBack");
    parent->GetTransform()->SetPosition({3, 0, 0});
    engine::GameObject* object = engine::GameObject::Create("Jet");
    object->SetActive(false);
    auto* effect = object->AddComponent<AttachedEffect>();
    // There is no Attach call in this test: activation alone finds the tagged object and attaches.
    // The tag and the parent's position are therefore set beforehand, and the effect ends up at
    // the parent's own place, (3, 0, 0).
    effect->attachToTaggedObject = true;
    effect->taggedAttachToObject = "HeroBack";
    effect->destroyOnSceneChange = true;
    effect->recycler = object->AddComponent<zorvik::RecycleObject>();
    effect->recycler->pooled = false;
    effect->recycler->recycleWhen = zorvik::RecycleWhen::Custom;
    object->SetActive(true);
    EXPECT_TRUE(effect->attached);
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(3, 0, 0));
    // No frame runs after this, so the effect has to leave while the event is being raised.
    zorvik::LevelController::onLevelStart.Raise();
    EXPECT_TRUE(Recycled(effect));
}

TEST_F(AttachedEffectTest, AttachOnStartParentsOnceWithAPlainPose) {
    // The parent is moved, turned and scaled so that each part of the child's pose can be told
    // apart. The child gives up (9, 9, 9) for the parent's position, keeps an unturned world
    // rotation despite the 90 degrees, and has a local scale of one, so the parent's scale of 2 is
    // not cancelled out.
    parent->GetTransform()->SetPositionAndRotation({2, 0, 0}, Quaternion::Euler(0, 90, 0));
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    engine::GameObject* object = engine::GameObject::Create("Halo");
    object->SetActive(false);
    object->GetTransform()->SetPosition({9, 9, 9});
    object->AddComponent<zorvik::AttachOnStart>()->parent = parent->GetTransform();
    // Parenting happens on activation; the checks follow without a frame in between.
    object->SetActive(true);
    EXPECT_EQ(object->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(2, 0, 0));
    EXPECT_NEAR(Quaternion::Angle(object->GetTransform()->GetRotation(), Quaternion::Identity()), 0.0f, 1e-2f);
    EXPECT_EQ(object->GetTransform()->GetLocalScale(), Vector3::One());
}

}  // namespace
