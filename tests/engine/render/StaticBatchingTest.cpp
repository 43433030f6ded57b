// Static batching: the mesh renderers below a root, one batch per shared material; renderers
// without a mesh, switched off or already in a batch are left as they are.
#include "core/startup/StaticBatch.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

// Supplies one mesh for all props, so the renderers in a test differ just in material, in having a
// mesh and in being enabled.
class StaticBatchingTest : public testing_support::EngineTest {
protected:
    // Made after the engine's reset, which would take it with every other asset.
    void SetUp() override {
        EngineTest::SetUp();
        // The mesh has no vertices. Batching as tested here asks whether a renderer has a mesh,
        // not what is in it.
        mesh = engine::World::CreateAsset<engine::Mesh>("Rock");
    }

    // Adds a prop directly below parent. With withMesh false the MeshFilter is left out
    // altogether, which gives a renderer that has a material but nothing to draw.
    engine::MeshRenderer* Prop(engine::GameObject& parent, engine::Material* material, bool withMesh = true) {
        engine::GameObject* go = engine::GameObject::Create("Prop");
        go->GetTransform()->SetParent(parent.GetTransform(), false);
        if (withMesh) go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    engine::Mesh* mesh = nullptr;
};

TEST_F(StaticBatchingTest, RenderersSharingAMaterialGoIntoOneBatch) {
    engine::Material* stone = engine::World::CreateAsset<engine::Material>("Stone");
    engine::Material* wood = engine::World::CreateAsset<engine::Material>("Wood");
    engine::GameObject* root = engine::GameObject::Create("Scenery");
    engine::MeshRenderer* a = Prop(*root, stone);
    engine::MeshRenderer* b = Prop(*root, stone);
    engine::MeshRenderer* c = Prop(*root, wood);
    // Both bare and off use the stone material, so a wrongly accepted one would land in the batch
    // of a and b rather than be skipped for its material.
    engine::MeshRenderer* bare = Prop(*root, stone, false);
    engine::MeshRenderer* off = Prop(*root, stone);
    off->SetEnabled(false);

    // The result counts new batches, not renderers: a and b share one, and c gets its own although
    // it is the sole user of wood, so three renderers make 2.
    EXPECT_EQ(engine::StaticBatching::Combine(root), 2);
    EXPECT_TRUE(a->IsPartOfStaticBatch());
    EXPECT_EQ(a->StaticBatchIndex(), b->StaticBatchIndex());
    EXPECT_TRUE(c->IsPartOfStaticBatch());
    EXPECT_NE(c->StaticBatchIndex(), a->StaticBatchIndex());
    EXPECT_FALSE(bare->IsPartOfStaticBatch()) << "nothing to combine without a mesh";
    EXPECT_FALSE(off->IsPartOfStaticBatch());

    const int batch = a->StaticBatchIndex();
    // A second call finds no renderer left to batch and returns 0 without renumbering the first
    // batches. A null root also gives 0.
    EXPECT_EQ(engine::StaticBatching::Combine(root), 0) << "the batched keep their batch";
    EXPECT_EQ(a->StaticBatchIndex(), batch);
    EXPECT_EQ(engine::StaticBatching::Combine(nullptr), 0);
}

TEST_F(StaticBatchingTest, TheComponentCombinesTheMeshesBelowItWhenCreated) {
    engine::Material* stone = engine::World::CreateAsset<engine::Material>("Stone");
    engine::GameObject* root = engine::GameObject::Create("Scenery");
    // The component combines as it is created, and on an inactive object creation waits for
    // activation. The prop is therefore in place but unbatched until SetActive(true).
    root->SetActive(false);
    engine::MeshRenderer* prop = Prop(*root, stone);
    root->AddComponent<zorvik::StaticBatch>();
    EXPECT_FALSE(prop->IsPartOfStaticBatch());
    root->SetActive(true);
    EXPECT_TRUE(prop->IsPartOfStaticBatch());
}

}  // namespace
