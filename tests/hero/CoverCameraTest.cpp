/*
 * Places a hero to the side of a camera node, switches cover on and off through CoverStateFrame,
 * and reads the node's local x to see the view shift and drift back. The last part repeats the
 * cover with the hero straight ahead.
 */
#include "hero/CoverCamera.h"

#include <cstdint>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using CoverCameraTest = testing_support::EngineTest;

TEST_F(CoverCameraTest, CoverShiftsTheViewTowardTheHeroAndLeavingDriftsBack) {
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    heroObject->GetTransform()->SetPosition({5.0f, 0.0f, 12.0f});
    auto* hero = heroObject->AddComponent<zorvik::Hero>();
    hero->HeroSpeedState(zorvik::HeroSpeedState::Stopped);  // the test moves the hero itself
    // Keeps gravity and collisions from moving the hero off the position that the shift is
    // measured against.
    hero->IsKinematic(true);
    hero->ArmourController = heroObject->AddComponent<zorvik::HeroArmourController>();
    engine::GameObject* pan = engine::GameObject::Create("Pan");
    engine::GameObject* node = engine::GameObject::Create("Cover");
    node->GetTransform()->SetParent(pan->GetTransform(), false);
    node->AddComponent<zorvik::CoverCamera>();
    RunFrame();

    hero->CoverStateFrame = std::numeric_limits<int64_t>::max();  // a cover state runs every frame
    RunSeconds(0.5);
    EXPECT_NEAR(node->GetTransform()->GetLocalPosition().x, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(node->GetTransform()->GetLocalPosition().z, 0.0f);

    // A frame number behind the current one means that the cover state no longer runs, so the node
    // starts its way back.
    hero->CoverStateFrame = -10;
    RunSeconds(0.5);
    const float early = node->GetTransform()->GetLocalPosition().x;
    EXPECT_GT(early, 0.7f) << "the return starts from rest and is slow";
    RunSeconds(10.0);
    EXPECT_NEAR(node->GetTransform()->GetLocalPosition().x, 0.0f, 0.01f);

    // Clears what is left of the first shift, so the last reading comes from the new hero position
    // alone.
    node->GetTransform()->SetLocalPosition(Vector3::Zero());
    heroObject->GetTransform()->SetPosition({0.0f, 3.0f, 12.0f});
    hero->CoverStateFrame = std::numeric_limits<int64_t>::max();  // a cover state runs every frame
    RunSeconds(0.5);
    EXPECT_NEAR(node->GetTransform()->GetLocalPosition().x, 0.0f, 0.01f) << "a hero in line gives no shift";
}

}  // namespace
