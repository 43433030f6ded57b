/*
 * Checks that destruction is deferred: after Destroy the Ref still tests true, and it turns false,
 * so Get() has nothing left to give, once FlushDestroyed has run.
 */
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

class Asset : public engine::Object {};

using ObjectTest = testing_support::EngineTest;

TEST_F(ObjectTest, HandleReadsNullOnceTheAssetIsDestroyed) {
    Asset* asset = engine::World::CreateAsset<Asset>();
    engine::Ref<Asset> ref(asset);
    EXPECT_EQ(ref.Get(), asset);
    engine::Object::Destroy(asset);
    EXPECT_TRUE(ref) << "a destroyed object answers until the end of the frame";
    engine::World::FlushDestroyed();
    EXPECT_FALSE(ref);
}

}  // namespace
