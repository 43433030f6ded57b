/*
 * Runs strips of environment tiles frame by frame and checks where their tiles stand, which
 * templates they came from and when they are reused. The fixture supplies an object pool and a
 * tagged camera, and its helpers build tile templates, put them into sets and start a strip. A
 * test then moves the camera, sets the shared world scroll or swaps the set, runs frames and reads
 * the strip's tile list. The expected numbers follow from a strip that reaches from -250 to +250
 * around its own position.
 */
#include "levels/EvironmentTileController.h"

#include <string>
#include <vector>

#include "core/runtime/GlobalSettings.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "levels/EnvironmentTile.h"
#include "levels/EnvironmentTileCollision.h"
#include "levels/EnvironmentTileSet.h"
#include "support/EngineTest.h"

namespace {

using zorvik::EnvironmentTile;
using zorvik::EnvironmentTileSet;
using zorvik::EvironmentTileController;

class EvironmentTileControllerTest : public testing_support::EngineTest {
protected:
    // The strips are not handed a camera, so the tagged one made here has to exist before a strip
    // runs its first frame.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject* eye = engine::GameObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        // The scroll is static and outlives the scene; without this line a later test would start
        // with it still moving the tiles.
        zorvik::GlobalSettings::GlobalMovement = engine::Vector3::Zero();
        EngineTest::TearDown();
    }

    static EnvironmentTile* Tile(const std::string& name, float width) {
        engine::GameObject* root = engine::Templates::Build(
            name, [width](engine::GameObject& made) { made.AddComponent<EnvironmentTile>()->width = width; });
        return root->GetComponent<EnvironmentTile>();
    }

    static EnvironmentTileSet* Set(const std::string& name, std::vector<EnvironmentTile*> tiles,
                                   EnvironmentTile* start = nullptr, EnvironmentTile* end = nullptr) {
        auto* set = engine::GameObject::Create(name)->AddComponent<EnvironmentTileSet>();
        for (EnvironmentTile* tile : tiles) set->tiles.emplace_back(tile);
        set->startTile = start;
        set->endTile = end;
        return set;
    }

    // The object stays inactive until the set and the spacing are in, so the strip starts up with
    // them. The one frame run here lets it fill itself before the pointer is returned.
    EvironmentTileController* Strip(EnvironmentTileSet* set, float spacing = 0.0f) {
        engine::GameObject* object = engine::GameObject::Create("Strip");
        object->SetActive(false);
        auto* strip = object->AddComponent<EvironmentTileController>();
        strip->tileSet = set;
        // Equal ends leave the spacing draw one possible result, which makes the tile positions
        // predictable.
        strip->spacing = zorvik::MinMaxValue(spacing, spacing);
        object->SetActive(true);
        RunFrame();
        return strip;
    }

    static std::vector<float> Centres(const EvironmentTileController& strip) {
        std::vector<float> xs;
        for (const auto& tile : strip.tileInstances) xs.push_back(tile->GetTransform()->GetLocalPosition().x);
        return xs;
    }

    static std::vector<const EnvironmentTile*> Templates(const EvironmentTileController& strip) {
        std::vector<const EnvironmentTile*> made;
        for (const auto& tile : strip.tileInstances) made.push_back(tile->tileTemplate.Get());
        return made;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(EvironmentTileControllerTest, AResetFillsTheStripEdgeToEdgeFromItsMinusXEnd) {
    EnvironmentTile* hundred = Tile("Hundred", 100.0f);
    EvironmentTileController* strip = Strip(Set("Plain", {hundred}));
    // A tile 100 wide with its left edge at -250 is centred at -200, and the fifth ends exactly at
    // +250, so no sixth is needed. The sums are small whole numbers, so the exact float comparison
    // holds.
    EXPECT_EQ(Centres(*strip), (std::vector<float>{-200.0f, -100.0f, 0.0f, 100.0f, 200.0f}));

    // The first gap is 0; every later tile leaves the drawn spacing.
    engine::Object::DestroyImmediate(strip->GetGameObject());
    EvironmentTileController* spaced = Strip(Set("Spaced", {hundred}), 10.0f);
    const std::vector<float> xs = Centres(*spaced);
    ASSERT_GE(xs.size(), 2u);
    EXPECT_FLOAT_EQ(xs[0], -200.0f);
    // Half a tile, the gap and half a tile again: -200 + 50 + 10 + 50 = -90.
    EXPECT_FLOAT_EQ(xs[1], -90.0f);
}

TEST_F(EvironmentTileControllerTest, AStripFollowingTheCameraShiftsItsTilesAddsAheadAndRecyclesBehind) {
    EnvironmentTile* hundred = Tile("Hundred", 100.0f);
    EvironmentTileController* strip = Strip(Set("Plain", {hundred}));
    const std::vector<float> before = Centres(*strip);
    // The camera's step moves every tile back by it; the last one's right edge comes inside +250
    // and a tile is added to its right.
    camera->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
    RunFrame();
    EXPECT_FLOAT_EQ(strip->GetTransform()->GetPosition().x, 5.0f);
    const std::vector<float> after = Centres(*strip);
    ASSERT_EQ(after.size(), before.size() + 1);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_FLOAT_EQ(after[i], before[i] - 5.0f);
    // The last old tile has moved from 200 to 195 and ends at 245, inside +250, so the new one is
    // centred at 195 + 50 + 50 = 295.
    EXPECT_FLOAT_EQ(after.back(), 295.0f);

    // The first tile goes to the recycled tiles once its right edge has passed -250.
    const auto step = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            camera->GetTransform()->SetPosition(camera->GetTransform()->GetPosition() +
                                                engine::Vector3{5.0f, 0.0f, 0.0f});
            RunFrame();
        }
    };
    // 19 more steps bring the camera to 100. The first tile is then at -300 with its right edge
    // exactly at -250, which does not yet count as passed. The next step takes that edge to -255,
    // so the tile goes and its neighbour at -205 becomes the first.
    step(19);
    EXPECT_FLOAT_EQ(Centres(*strip).front(), -300.0f);
    EXPECT_TRUE(strip->recycledTiles.empty());
    step(1);
    EXPECT_FLOAT_EQ(Centres(*strip).front(), -205.0f);
    EXPECT_EQ(strip->recycledTiles.size(), 1u);
    const size_t madeBefore = engine::GameObject::FindObjectsOfType<EnvironmentTile>(true).size();
    // 40 steps are 200 units, two tile widths, so the strip needs further tiles and must get them
    // from the recycled ones.
    step(40);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<EnvironmentTile>(true).size(), madeBefore)
        << "recycled tiles are reused";
}

TEST_F(EvironmentTileControllerTest, TheWorldScrollDriftsTheTilesAndTheLastTileIsNeverRecycled) {
    EnvironmentTile* wide = Tile("Wide", 1000.0f);
    EvironmentTileController* strip = Strip(Set("Wide", {wide}));
    ASSERT_EQ(strip->tileInstances.size(), 1u);
    zorvik::GlobalSettings::GlobalMovement = {60.0f, 0.0f, 0.0f};
    // 20 seconds at 60 units a second is 1200 units, more than the tile's width of 1000, yet the
    // strip must not end up empty.
    RunSeconds(20.0);
    EXPECT_GE(strip->tileInstances.size(), 1u);
    EXPECT_GT(Centres(*strip).back(), 0.0f) << "the tiles drift with the scroll";
}

TEST_F(EvironmentTileControllerTest, ChangingSetsPlacesTheOldSetsEndTileThenTheNewSetsStartTile) {
    EnvironmentTile* a = Tile("A", 100.0f);
    EnvironmentTile* aEnd = Tile("AEnd", 100.0f);
    EnvironmentTile* b = Tile("B", 100.0f);
    EnvironmentTile* bStart = Tile("BStart", 100.0f);
    EnvironmentTileSet* setA = Set("SetA", {a}, nullptr, aEnd);
    EnvironmentTileSet* setB = Set("SetB", {b}, bStart, nullptr);
    EvironmentTileController* strip = Strip(setA);
    strip->ChangeTileSet(setB);
    // 80 steps of 5 are 400 units. A place opens at 5, 105, 205 and 305, so four tiles follow the
    // first five: aEnd, bStart, b and b.
    for (int frame = 0; frame < 80; ++frame) {
        camera->GetTransform()->SetPosition(camera->GetTransform()->GetPosition() +
                                            engine::Vector3{5.0f, 0.0f, 0.0f});
        RunFrame();
    }
    const std::vector<const EnvironmentTile*> placed = Templates(*strip);
    std::vector<const EnvironmentTile*> expected{a, aEnd, bStart, b, b};
    // With fewer than five tiles, end() - 5 would point before the start of the vector, so the
    // test has to stop here.
    ASSERT_GE(placed.size(), 5u);
    EXPECT_EQ(std::vector<const EnvironmentTile*>(placed.end() - 5, placed.end()), expected);

    strip->ChangeTileSet(nullptr);
    EXPECT_EQ(strip->tileSet.Get(), setB) << "no set changes nothing";
}

TEST_F(EvironmentTileControllerTest, TheLevelStartSetIsTakenOnTheFirstFrameOfPlayOnce) {
    EnvironmentTile* a = Tile("A", 100.0f);
    EnvironmentTile* bStart = Tile("BStart", 50.0f);
    EnvironmentTileSet* setB = Set("SetB", {a}, bStart);
    engine::GameObject* object = engine::GameObject::Create("Strip");
    object->SetActive(false);
    auto* strip = object->AddComponent<EvironmentTileController>();
    strip->tileSet = Set("SetA", {a});
    strip->levelStartTileSetChange = setB;
    object->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(strip->changedLevelStartSet);
    EXPECT_EQ(strip->tileSet.Get(), setB);
    // SetA has no end tile, so the queue holds just bStart; with the camera and the scroll at rest
    // no place opens for it.
    EXPECT_EQ(strip->tileQueue.size(), 1u) << "the new set's start tile waits for the next free place";
    strip->tileSet = Set("SetC", {a});
    RunFrame();
    EXPECT_NE(strip->tileSet.Get(), setB);
    EXPECT_EQ(strip->currentTileSet.Get(), strip->tileSet.Get()) << "a set changed from outside is taken up";
}

TEST_F(EvironmentTileControllerTest, AStripWithoutACameraPlacesNothing) {
    engine::Object::DestroyImmediate(camera->GetGameObject());
    EvironmentTileController* strip = Strip(Set("Plain", {Tile("Hundred", 100.0f)}));
    RunFrames(3);
    EXPECT_TRUE(strip->tileInstances.empty());
}

TEST_F(EvironmentTileControllerTest, ABodyRestingOnATileColliderIsDrivenTowardTheScrollVelocity) {
    engine::GameObject* deck = engine::GameObject::Create("Deck");
    deck->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 10.0f});
    deck->AddComponent<zorvik::EnvironmentTileCollision>();
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* body = crate->AddComponent<engine::Rigidbody>();
    crate->AddComponent<engine::BoxCollider>();
    RunSeconds(1.0);
    zorvik::GlobalSettings::GlobalMovement = {-10.0f, 0.0f, 0.0f};
    // The deck reaches 50 units to each side of the origin and 3 seconds at 10 units a second
    // cover about 30, so the crate is still on it when its speed is read.
    RunSeconds(3.0);
    EXPECT_LT(body->GetVelocity().x, -8.0f);
    EXPECT_GT(body->GetVelocity().x, -10.5f);
}

}  // namespace
