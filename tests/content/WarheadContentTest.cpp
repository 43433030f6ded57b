// The warhead templates as weapons find them.
#include "audiofx/AttachedEffect.h"
#include "combat/CameraRayExplosionWarhead.h"
#include "combat/CameraRayWarhead.h"
#include "combat/ExplosionWarhead.h"
#include "combat/Warhead.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace {

// Looks the warhead templates up by name and checks the component type and the references on them,
// without making instances or running frames.
class WarheadContentTest : public testing_support::EngineTest {};

// Gives null both when no template has the name and when its root has no W, so one null check in
// the test covers both.
template <class W>
W* WarheadOf(const char* name) {
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<W>() : nullptr;
}

TEST_F(WarheadContentTest, EveryWarheadTemplateCarriesItsWarheadAndReferences) {
    const auto* ray = WarheadOf<zorvik::CameraRayWarhead>("Warheads.CameraRay");
    ASSERT_NE(ray, nullptr);
    EXPECT_TRUE(ray->targetAttachedEffect);
    EXPECT_NE(WarheadOf<zorvik::FXWarhead>("Warheads.FX"), nullptr);
    EXPECT_NE(WarheadOf<zorvik::CameraRayExplosionWarhead>("Warheads.CameraRayExplosion"), nullptr);
    const auto* blast = WarheadOf<zorvik::ExplosionWarhead>("Warheads.Explosion");
    ASSERT_NE(blast, nullptr);
    // Compares addresses: the death warhead must be the very component on the ChainBlast template.
    EXPECT_EQ(blast->deathWarhead.Get(), WarheadOf<zorvik::ExplosionWarhead>("Warheads.ChainBlast"));
    EXPECT_TRUE(blast->deathWarheadEffect);
}

}  // namespace
