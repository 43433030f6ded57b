/*
 * Checks materials, per-renderer property blocks, shader globals, quality settings and texture
 * loading. Values go in by property name or by numeric id and are often read back the other way,
 * so both routes must reach the same slot. Renderers begin with a shared material and get their
 * own copy on the first GetMaterial call, while a property block is copied into the renderer when
 * it is set. The fixture's RunFrame carries out pending destruction, and Logged looks for a text
 * among the logged messages.
 */
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Shader;

using MaterialTest = testing_support::EngineTest;

TEST_F(MaterialTest, PropertiesByNameAndIdMeetAndOnlySetOnesExist) {
    Material m("Unlit/Tint");
    // The id belongs to the name, not to the material: asking again gives the same number, and
    // asking does not create the property on m.
    const int tint = Shader::PropertyToID("_TintColor");
    EXPECT_EQ(tint, Shader::PropertyToID("_TintColor"));
    EXPECT_NE(tint, Shader::PropertyToID("_Color"));
    EXPECT_FALSE(m.HasProperty("_TintColor"));
    m.SetColor(tint, Color::Red());
    EXPECT_TRUE(m.HasProperty("_TintColor"));
    EXPECT_EQ(m.GetColor("_TintColor"), Color::Red());
    m.SetFloat("_DamageColorStrength", 0.75f);
    EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_DamageColorStrength")), 0.75f);
    // Reading a property that was never set gives 0 and must not add it, which the HasProperty
    // check after it confirms.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
    EXPECT_FALSE(m.HasProperty("_Missing"));

    engine::Texture2D stars("Stars", 64, 64);
    // The main texture is stored under the ordinary name _MainTex, so the named and the main
    // accessors share one texture, scale and offset. The scale is (1, 1) until it is set.
    m.SetMainTexture(&stars);
    EXPECT_EQ(m.GetTexture("_MainTex"), &stars);
    EXPECT_EQ(m.GetMainTextureScale(), engine::Vector2(1, 1));
    m.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(m.GetMainTextureOffset(), engine::Vector2(0.25f, 0.5f));
    m.SetShader("Unlit/Other");
    EXPECT_EQ(m.GetShader(), "Unlit/Other");
}

TEST_F(MaterialTest, CopiesAndRendererInstancesAreIndependent) {
    auto* shared = engine::World::CreateAsset<Material>("Lit");
    shared->SetName("Skin");
    shared->SetColor(Color::White());
    Material copy(*shared);
    copy.SetColor(Color::Blue());
    copy.renderQueue = 3001;
    EXPECT_EQ(shared->GetColor(), Color::White());
    // The copy's 3001 must not reach back: the source keeps the queue of 2000 it started with.
    EXPECT_EQ(shared->renderQueue, 2000);

    auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first GetMaterial call clones the shared material and puts the clone in the renderer's
    // slot. From then on GetSharedMaterial returns the clone as well, and a no longer follows
    // changes made to shared.
    Material* own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetMaterial(), own);  // copied once
    EXPECT_EQ(a->GetSharedMaterial(), own);
    own->SetColor(Color::Red());
    EXPECT_EQ(b->GetSharedMaterial()->GetColor(), Color::White());
    shared->SetColor(Color::Green());  // every sharer but the one with its own copy
    EXPECT_EQ(b->GetSharedMaterial()->GetColor(), Color::Green());
    EXPECT_EQ(a->GetMaterial()->GetColor(), Color::Red());
    // Destruction waits for the end of the frame. The slot then reads as null and does not fall
    // back to the material the copy was made from.
    engine::Object::Destroy(own);
    RunFrame();
    EXPECT_EQ(a->GetSharedMaterial(), nullptr);
}

// A renderer's own copy goes with the renderer; the shared material it was made from stays.
TEST_F(MaterialTest, ARenderersOwnCopyIsFreedWithItAndTheSharedOneStays) {
    auto* shared = engine::World::CreateAsset<Material>("Lit");
    engine::GameObject* object = engine::GameObject::Create("Medal");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    // Counted after the shared material exists, so the one extra asset seen below can only be the
    // renderer's copy.
    const size_t before = engine::World::AssetCount();
    // A Ref turns false once its target is destroyed, so it can be tested after the frame, when a
    // raw pointer would dangle.
    const engine::Ref<Material> own = renderer->GetMaterial();
    EXPECT_EQ(engine::World::AssetCount(), before + 1);
    renderer->SetSharedMaterial(shared);  // the copy is not in use any more, but still the renderer's
    engine::Object::Destroy(object);
    RunFrame();
    EXPECT_FALSE(own);
    EXPECT_EQ(engine::World::AssetCount(), before);
    EXPECT_TRUE(engine::Object::IsAlive(shared->GetInstanceId()));
}

TEST_F(MaterialTest, PropertyBlockOverridesPerRendererAndAnEmptyBlockClears) {
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock block;
    block.SetFloat("_EmissionStrength", 2.0f);
    block.SetColor(Shader::PropertyToID("_Color"), Color::Yellow());
    a->SetPropertyBlock(block);
    b->SetPropertyBlock(block);
    block.SetFloat("_EmissionStrength", 9.0f);  // renderers keep what they were given

    engine::MaterialPropertyBlock read;
    a->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_EmissionStrength"), 2.0f);
    EXPECT_EQ(read.GetColor("_Color"), Color::Yellow());
    EXPECT_TRUE(b->HasPropertyBlock());

    // Setting an empty block removes the override from a alone. Reading it back must also empty
    // the block passed in, which still holds the 2.0 and yellow from the earlier read.
    a->SetPropertyBlock(engine::MaterialPropertyBlock());
    EXPECT_FALSE(a->HasPropertyBlock());
    a->GetPropertyBlock(read);
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_TRUE(b->HasPropertyBlock());
}

TEST_F(MaterialTest, ShaderGlobalsAndQualityLevelsResetBetweenRuns) {
    Shader::SetGlobalVector("_RealTime", {0.05f, 1, 2, 3});
    Shader::SetGlobalFloat("_Fail_Desaturation", 0.5f);
    Shader::SetGlobalColor("_ShadowColor", Color::Black());
    EXPECT_EQ(Shader::GetGlobalVector(Shader::PropertyToID("_RealTime")), engine::Vector4(0.05f, 1, 2, 3));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Fail_Desaturation"), 0.5f);
    EXPECT_EQ(Shader::GetGlobalColor("_ShadowColor"), Color::Black());

    engine::QualitySettings::SetQualityLevel(1, false);
    // The factor is stored for the current level: with level 1 selected, level 1 becomes 0.5 and
    // level 2 keeps its 1.0.
    engine::QualitySettings::SetResolutionScalingFixedDPIFactor(0.5f);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_FALSE(engine::QualitySettings::LastChangeWasExpensive());
    EXPECT_FLOAT_EQ(engine::QualitySettings::ResolutionScalingFixedDPIFactor(1), 0.5f);
    EXPECT_FLOAT_EQ(engine::QualitySettings::ResolutionScalingFixedDPIFactor(2), 1.0f);
    // A level past the end is clamped to the last one, Count() - 1, and logged rather than
    // ignored.
    engine::QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), engine::QualitySettings::Count() - 1);
    EXPECT_TRUE(Logged("out of range"));

    // Globals and quality factors are process-wide state, so the reset must drop them or one
    // test's values would show up in the next.
    engine::Statics::ResetAll();
    EXPECT_FALSE(Shader::HasGlobal(Shader::PropertyToID("_RealTime")));
    EXPECT_FLOAT_EQ(engine::QualitySettings::ResolutionScalingFixedDPIFactor(1), 1.0f);
}

TEST_F(MaterialTest, TextureSizeComesFromDownloadedImageBytes) {
    // The bytes stop after the header's width and height and hold no pixels, so the 256 by 128
    // expected below must come from the header alone.
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0, 0, 0x01, 0x00, 0, 0, 0, 0x80};
    engine::Texture2D avatar(2, 2);
    EXPECT_TRUE(avatar.LoadImage(png));
    EXPECT_EQ(avatar.width, 256);
    EXPECT_EQ(avatar.height, 128);
    const std::vector<uint8_t> junk = {'<', 'h', 't', 'm', 'l', '>'};
    // A failed load returns false and leaves the earlier size in place instead of going back to 2
    // by 2.
    EXPECT_FALSE(avatar.LoadImage(junk));
    EXPECT_EQ(avatar.width, 256);
    EXPECT_TRUE(Logged("not a PNG or JPEG"));
}

}  // namespace
