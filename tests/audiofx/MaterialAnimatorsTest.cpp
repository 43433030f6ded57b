// What the material animators draw with: flip-book frames, scrolled shared offsets and lens flares
// that go dark out of view or behind a wall.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audiofx/FlipBookAnimation.h"
#include "audiofx/FlipBookMaterialTexture.h"
#include "audiofx/LensFlareFastFade.h"
#include "audiofx/ScrollUVs.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using zorvik::FlipBookAnimation;

// The helpers give the flip-book tests a ready-made book and readable frame names. The other tests
// build their objects from the engine fixture alone.
class MaterialAnimatorsTest : public testing_support::EngineTest {
protected:
    // A book of `count` frames named Frame0, Frame1 ...
    static FlipBookAnimation* MakeBook(engine::GameObject* object, int count, FlipBookAnimation::PlaybackType type) {
        auto* book = object->AddComponent<FlipBookAnimation>();
        for (int i = 0; i < count; ++i)
            book->frameTextures.emplace_back(engine::World::CreateAsset<engine::Texture2D>("Frame" + std::to_string(i), 8, 8));
        book->playbackType = type;
        // One second for the whole book, so with the four frames used below each frame lasts 0.25
        // s.
        book->length = 1.0f;
        return book;
    }

    // A null frame becomes the text "none", so a wrong result shows up as a failed string
    // comparison and not as a null dereference.
    static std::string Name(const engine::Texture* frame) { return frame ? frame->GetName() : "none"; }
};

TEST_F(MaterialAnimatorsTest, AFlipBookPicksItsFrameByTime) {
    using P = FlipBookAnimation::PlaybackType;
    struct Case {
        P type;
        float time;
        const char* frame;
    };
    // With four frames in 1 s, looping at 1.3 wraps to 0.3, and 0.3 * 4 = 1.2 gives index 1.
    // Standard playback clamps at both ends: 7.0 holds the last frame and -2.0 the first. A
    // negative time in looping mode also gives Frame0; wrapping -0.5 round to 0.5 would have given
    // Frame2.
    const Case cases[] = {{P::Looping, 1.3f, "Frame1"},   {P::Looping, 0.99f, "Frame3"}, {P::Standard, 0.75f, "Frame3"},
                          {P::Standard, 7.0f, "Frame3"},  {P::Standard, -2.0f, "Frame0"}, {P::Looping, -0.5f, "Frame0"}};
    engine::GameObject* object = engine::GameObject::Create("Sign");
    FlipBookAnimation* book = MakeBook(object, 4, P::Looping);
    for (const Case& c : cases) {
        book->playbackType = c.type;
        EXPECT_EQ(Name(book->GetFrame(c.time)), c.frame) << static_cast<int>(c.type) << " at " << c.time;
    }
    // An empty book has no index to pick, so the caller gets null and one error in the log, and
    // must be ready for that null.
    book->frameTextures.clear();
    EXPECT_EQ(book->GetFrame(0.5f), nullptr);
    EXPECT_TRUE(Logged("No frames in animation", engine::LogLevel::Error));
}

TEST_F(MaterialAnimatorsTest, AFlipBookOnARendererRestartsAtEnableAndLeavesTheSharedMaterialAlone) {
    engine::GameObject* object = engine::GameObject::Create("Sign");
    // The object stays inactive while its components are filled in, so the first enable already
    // finds the material, the book and the clock choice set.
    object->SetActive(false);
    auto* material = engine::World::CreateAsset<engine::Material>("SignMaterial");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    auto* shown = object->AddComponent<zorvik::FlipBookMaterialTexture>();
    shown->flipBookAnimation = MakeBook(object, 4, FlipBookAnimation::PlaybackType::Looping);
    shown->realTime = true;  // set: game time
    object->SetActive(true);
    RunSeconds(10.0);
    // Switching off and on again makes the present clock reading the new zero of the playback.
    shown->SetEnabled(false);
    shown->SetEnabled(true);
    // A frame with zero delta lets the component write its texture without moving the clock on, so
    // the frame read next belongs to the very moment of enabling.
    RunFrame(0.0f);
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(Name(block.GetTexture("_MainTex")), "Frame0") << "enabled at clock 10, frame 0 at clock 10";
    // 0.3 s after the restart, 0.3 * 4 = 1.2 picks index 1.
    RunSeconds(0.3);
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(Name(block.GetTexture("_MainTex")), "Frame1");
    // The frame reaches the renderer through its property block. Writing it to the shared material
    // would change every other renderer that uses that material.
    EXPECT_EQ(material->GetMainTexture(), nullptr) << "the shared material is not changed";

    // A hole in the book changes nothing.
    shown->flipBookAnimation->frameTextures[2] = nullptr;
    // Playback is now at about 0.55 s, and 0.55 * 4 = 2.2 picks index 2, the emptied slot. The
    // block keeps the last good frame and the hole is reported as an error.
    RunSeconds(0.25);
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(Name(block.GetTexture("_MainTex")), "Frame1");
    EXPECT_TRUE(Logged("null frame in animation", engine::LogLevel::Error));
}

TEST_F(MaterialAnimatorsTest, ScrollingMovesTheSharedOffsetAndPutsItBackWhenDestroyed) {
    auto* water = engine::World::CreateAsset<engine::Material>("Water");
    // An offset other than zero, so that putting it back on destruction can be told from merely
    // clearing it.
    water->SetTextureOffset("_MainTex", {0.1f, 0.2f});
    engine::GameObject* plane = engine::GameObject::Create("WaterPlane");
    // Activation is held back until both speeds are set, because the component is meant to start
    // with them.
    plane->SetActive(false);
    plane->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(water);
    auto* scroll = plane->AddComponent<zorvik::ScrollUVs>();
    scroll->xTimeScale = 0.5f;
    scroll->yTimeScale = 0.0f;
    plane->SetActive(true);
    const double start = engine::Time::GameTime();
    RunSeconds(0.5 - (engine::Time::GameTime() - start));
    const auto x = [&] { return water->GetTextureOffset("_MainTex").x; };
    const float t = static_cast<float>(engine::Time::GameTime());
    // The offset is worked out from the game clock, not added up frame by frame: time * scale,
    // wrapped into one texture length. The material's own 0.1 is not added, so at 0.5 s the value
    // is 0.25 and not 0.35.
    EXPECT_NEAR(x(), std::fmod(t * 0.5f, 1.0f), 1e-4f);
    EXPECT_NEAR(x(), 0.25f, 0.02f) << "a quarter along at 0.5 s";
    // At 2 s the product is 2.0 * 0.5 = 1.0, which wraps to 0.
    RunSeconds(2.0 - engine::Time::GameTime());
    EXPECT_NEAR(engine::Time::GameTime(), 2.0, 0.02);
    EXPECT_NEAR(x(), 0.0f, 0.02f) << "back at the start of the strip at 2 s";

    // The shared material outlives the plane, so the component has to undo its scrolling when it
    // goes. The frame that follows lets the destruction take place before the offset is read.
    engine::GameObject::Destroy(plane);
    RunFrame();
    EXPECT_EQ(water->GetTextureOffset("_MainTex"), Vector2(0.1f, 0.2f)) << "the material's own offset is back";

    // Nothing to scroll: the component switches itself off.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // Added to an active object without a renderer, the component is already disabled when
    // AddComponent returns; no frame is needed.
    auto* idle = bare->AddComponent<zorvik::ScrollUVs>();
    EXPECT_FALSE(idle->IsEnabled());
    engine::GameObject* unnamed = engine::GameObject::Create("Unnamed");
    // Kept inactive until the property name is set, since the check against the material happens
    // on activation.
    unnamed->SetActive(false);
    unnamed->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(water);
    auto* blank = unnamed->AddComponent<zorvik::ScrollUVs>();
    blank->propertyName = "_DetailTex";
    unnamed->SetActive(true);
    EXPECT_FALSE(blank->IsEnabled()) << "a material without the property";
}

TEST_F(MaterialAnimatorsTest, ALensFlareGoesBlackOutOfViewOrBehindAWall) {
    engine::GameObject* view = engine::GameObject::Create("MainCamera");
    // Camera::Main finds the camera by this tag, which the assertion below confirms before
    // anything relies on it.
    view->SetTag("MainCamera");
    auto* camera = view->AddComponent<engine::Camera>();
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    lamp->SetActive(false);
    auto* flare = lamp->AddComponent<engine::LensFlare>();
    // The colour is set before activation because the fade component has to bring back exactly
    // this value after blacking the flare out.
    flare->color = engine::Color(1.0f, 0.8f, 0.5f, 1.0f);
    lamp->AddComponent<zorvik::LensFlareFastFade>();
    lamp->SetActive(true);
    RunFrame();
    ASSERT_EQ(engine::Camera::Main(), camera);

    struct Case {
        float viewportX;
        bool shown;
    };
    // The screen spans 0 to 1 in viewport units, yet 1.1 still counts as in view while 1.25 does
    // not. The margin keeps a flare alive when its source is just past the edge.
    for (const Case c : {Case{0.5f, true}, Case{1.1f, true}, Case{1.25f, false}, Case{-0.25f, false}}) {
        lamp->GetTransform()->SetPosition(camera->ViewportToWorldPoint({c.viewportX, 0.5f, 20.0f}));
        RunFrame();
        EXPECT_EQ(flare->color == engine::Color::Black(), !c.shown) << "at viewport x " << c.viewportX;
    }
    lamp->GetTransform()->SetPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, 20.0f}));
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The wall stands at depth 10 and the lamp at depth 20 on the same central ray, so the 4 by 4
    // collider cuts the line of sight.
    wall->GetTransform()->SetPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, 10.0f}));
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 1});
    RunFrame();
    EXPECT_EQ(flare->color, engine::Color::Black()) << "hidden behind a wall";
    engine::GameObject::Destroy(wall);
    // Two frames leave room for the wall to go and for the line of sight to be tested again.
    RunFrames(2);
    EXPECT_EQ(flare->color, engine::Color(1.0f, 0.8f, 0.5f, 1.0f)) << "back at once when seen again";

    // Without a LensFlare on the object there is nothing to fade, so the component disables itself
    // as it is added.
    engine::GameObject* bare = engine::GameObject::Create("NoFlare");
    EXPECT_FALSE(bare->AddComponent<zorvik::LensFlareFastFade>()->IsEnabled());
}

}  // namespace
