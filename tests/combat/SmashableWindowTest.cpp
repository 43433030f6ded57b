// The window's hit count: bullet holes, the smash on the last hit or on any blast, what it ignores
// after the smash, and the three ways it is hit.
#include "combat/SmashableWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audiofx/AttachedEffect.h"
#include "audiofx/EffectManager.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/RecycleObject.h"
#include "core/save/Constants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Value.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"

namespace {

using zorvik::SmashableWindow;

// An empty marker: Smashes() finds copies of the smash effect by it.
class SmashMark : public engine::Behaviour {};

// Holds one current window. Hit() and the members filter, renderer and window refer to the one
// made last, so a test with two windows must keep its own pointer to the first and switch `window`
// back by hand.
class SmashableWindowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The smashed pane is moved to this layer, so it needs a value different from the Props
        // layer the window starts on.
        zorvik::LayerManager::transparentFXLayer = 1;
        intact = engine::World::CreateAsset<engine::Mesh>("Pane");
        broken = engine::World::CreateAsset<engine::Mesh>("Broken");
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        // The smash is observed from outside, through the mission event it raises, and the id is
        // compared so that other object events do not count.
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) {
            if (id == "WindowSmash") ++smashes;
        });
    }
    void TearDown() override {
        // The listener captures this fixture, and the event is static and outlives it. Without the
        // clear, a later smash would call into a destroyed object.
        zorvik::Objective::onObjectEvent.Clear();
        EngineTest::TearDown();
    }

    // Builds the window inactive, wires its parts, then activates it and runs a frame before the
    // first hit. Its health is left at the default of four hits, on which the counts in the tests
    // rest. Without a dead mesh the smash has nothing to swap in.
    SmashableWindow* MakeWindow(bool withDeadMesh = true) {
        engine::GameObject* object = engine::GameObject::Create("Window");
        object->SetActive(false);
        object->SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::Props));  // as the game's windows
        auto* pane = object->AddComponent<engine::BoxCollider>();
        pane->SetSize({2.0f, 2.0f, 0.1f});
        pane->SetIsTrigger(true);
        filter = object->AddComponent<engine::MeshFilter>();
        renderer = object->AddComponent<engine::MeshRenderer>();
        auto* shootable = object->AddComponent<zorvik::Shootable>();
        shootable->Collider = pane;
        window = object->AddComponent<SmashableWindow>();
        window->shootable = shootable;
        window->renderer = renderer;
        window->meshFilter = filter;
        window->aliveMesh = intact;
        if (withDeadMesh) window->deadMeshes = {broken};
        window->bulletHoleEffect = engine::Templates::Build("Hole", [](engine::GameObject& root) {
            auto* recycle = root.AddComponent<zorvik::RecycleObject>();
            // The holes are given back by the window's or the attachment's own call, which the
            // tests follow, so the template asks for custom recycling.
            recycle->recycleWhen = zorvik::RecycleWhen::Custom;
            auto* attached = root.AddComponent<zorvik::AttachedEffect>();
            attached->recycler = recycle;
            // Lets several holes sit on one window. An attached effect that leaves this unset,
            // like the flame in the last test, takes the holes off.
            attached->allowMultipleInstances = true;
        });
        window->smashEffect = engine::Templates::Build("Smash", [](engine::GameObject& root) { root.AddComponent<SmashMark>(); });
        object->SetActive(true);
        RunFrame();
        return window;
    }

    void Hit(zorvik::ImpactType type = zorvik::ImpactType::Bullet) {
        zorvik::ImpactInfo hit = zorvik::ImpactInfo::GetDefault();
        hit.type = type;
        hit.point = {0.3f, 0.2f, 0.0f};
        // Goes in through the Shootable, as a hit on the collider does, so the window's link to it
        // is tested too.
        window->shootable->Impact(hit);
    }

    static size_t Smashes() {
        size_t count = 0;
        // The template carries the marker as well and must be left out, or the count could be one
        // too high.
        for (SmashMark* mark : engine::GameObject::FindObjectsOfType<SmashMark>())
            if (!mark->GetGameObject()->IsTemplate()) ++count;
        return count;
    }

    engine::Mesh* intact = nullptr;
    engine::Mesh* broken = nullptr;
    engine::MeshFilter* filter = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    SmashableWindow* window = nullptr;
    int smashes = 0;
};

TEST_F(SmashableWindowTest, ThreeHitsLeaveHolesAndTheFourthSmashesItAndTakesThemBack) {
    MakeWindow();
    // Health runs 4, 3, 2, 1 here, so the next hit is the one that reaches 0.
    for (int hit = 0; hit < 3; ++hit) Hit();
    ASSERT_EQ(window->bulletHoles.size(), 3u);
    // The smash empties the window's own list, so the references are copied first to see what
    // became of the holes. In the check afterwards, a reference that reads as null counts as gone
    // too.
    const std::vector<engine::Ref<engine::GameObject>> holes = window->bulletHoles;
    for (const auto& hole : holes) EXPECT_TRUE(hole && hole->ActiveInHierarchy());
    EXPECT_EQ(smashes, 0);

    Hit();
    EXPECT_EQ(smashes, 1);
    EXPECT_TRUE(window->bulletHoles.empty());
    for (const auto& hole : holes) EXPECT_FALSE(hole && hole->ActiveInHierarchy()) << "back in the pool";
    EXPECT_EQ(Smashes(), 1u);
    EXPECT_EQ(filter->GetSharedMesh(), broken);
    EXPECT_EQ(window->GetGameObject()->GetLayer(), zorvik::LayerManager::transparentFXLayer);

    // Spent: nothing more happens.
    Hit();
    // A blast smashes whatever health is left, so it is tried apart from the bullet: a spent
    // window must refuse both.
    Hit(zorvik::ImpactType::Explosion);
    EXPECT_EQ(smashes, 1);
    EXPECT_TRUE(window->bulletHoles.empty());
}

TEST_F(SmashableWindowTest, ABlastSmashesAnIntactWindowAtOnceAndABareOneDisappears) {
    MakeWindow(false);
    // Leaves health at 3, so that the blast is seen to drop it straight to 0 and not merely to 2.
    Hit();
    Hit(zorvik::ImpactType::Explosion);
    EXPECT_EQ(smashes, 1);
    EXPECT_EQ(window->health, 0);
    EXPECT_FALSE(renderer->IsEnabled()) << "no broken mesh: the pane is hidden";
}

TEST_F(SmashableWindowTest, AnInvincibleWindowCollectsHolesAndNeverSmashes) {
    MakeWindow();
    window->invincible = true;
    // Six bullets and a blast are well past the four hits that would smash it. The blast counts as
    // a plain hit here and leaves a hole too, which makes seven.
    for (int hit = 0; hit < 6; ++hit) Hit();
    Hit(zorvik::ImpactType::Explosion);
    EXPECT_EQ(window->bulletHoles.size(), 7u);
    EXPECT_EQ(smashes, 0);
}

TEST_F(SmashableWindowTest, ShotsPassingThroughAndSolidBodiesCountButTriggersDoNot) {
    MakeWindow();
    zorvik::ImpactInfo passing = zorvik::ImpactInfo::GetDefault();
    passing.type = zorvik::ImpactType::Explosion;
    // The message is sent by name with the hit wrapped in a Value, and reaches the window without
    // the Shootable. An explosion sent this way costs one health, 4 to 3, where the same kind
    // through Impact would smash the pane.
    window->GetGameObject()->SendMessage("TriggerFXCollision", engine::Value::Of(passing));
    EXPECT_EQ(window->health, 3) << "a passing shot is a plain hit, whatever its kind";
    EXPECT_EQ(window->bulletHoles.size(), 1u);

    const auto body = [](const char* name, bool trigger) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // The bodies wait three units in front of the pane, so that moving them later is a fresh
        // entry. Being kinematic, they stay where they are put.
        object->GetTransform()->SetPosition({0.0f, 0.0f, -3.0f});
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(trigger);
        auto* rigidbody = object->AddComponent<engine::Rigidbody>();
        rigidbody->SetIsKinematic(true);
        return object;
    };
    engine::GameObject* volume = body("Volume", true);
    engine::GameObject* hero = body("Jumper", false);
    RunFrame();
    volume->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    RunFrames(3);
    EXPECT_EQ(window->health, 3);
    // The trigger volume is still inside the pane, so the drop to 2 comes from the solid body
    // alone. Three frames inside cost one hit, not three: entering counts, staying does not.
    hero->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    RunFrames(3);
    EXPECT_EQ(window->health, 2);
    EXPECT_EQ(window->bulletHoles.size(), 2u);
}

// A flame or spark attached to the window alone takes its holes off; one of them may then be stuck to
// another window. Smashing the first returns none of them a second time.
TEST_F(SmashableWindowTest, HolesThatLeftTheWindowAreNotTakenBackWhenItSmashes) {
    // MakeWindow repoints `window` when the second one is built, so the first is kept here.
    SmashableWindow* first = MakeWindow();
    Hit();
    Hit();
    ASSERT_EQ(first->bulletHoles.size(), 2u);
    engine::GameObject* flame = engine::Templates::Build("Flame", [](engine::GameObject& root) {
        auto* attached = root.AddComponent<zorvik::AttachedEffect>();
        attached->recycler = root.AddComponent<zorvik::RecycleObject>();
    });
    // Attaching the flame to the window's transform is what sends the holes back; the window
    // itself is not told.
    zorvik::EffectManager::SpawnEffect(flame, engine::Vector3(), engine::Quaternion::Identity(), first->GetTransform());
    for (const auto& hole : first->bulletHoles) ASSERT_FALSE(hole && hole->ActiveInHierarchy()) << "taken off by the flame";

    engine::GameObject* holeTemplate = first->bulletHoleEffect.Get();
    SmashableWindow* second = MakeWindow();
    // Sharing the first window's template lets the pool hand out one of the holes the flame has
    // just returned, which is the situation under test.
    second->bulletHoleEffect = holeTemplate;
    Hit();
    ASSERT_EQ(second->bulletHoles.size(), 1u);
    engine::GameObject* reused = second->bulletHoles.front().Get();

    window = first;
    // Cleared so that the check below sees only what the next two hits log.
    engine::Log::Clear();
    Hit();
    // This is the first window's fourth hit and smashes it. Returning its old holes again would
    // log the pool's complaint, or switch off the one now stuck to the second window.
    Hit();
    EXPECT_EQ(smashes, 1);
    EXPECT_FALSE(Logged("Object already pooled!"));
    EXPECT_TRUE(reused->ActiveInHierarchy()) << "the other window keeps its hole";
}

}  // namespace
