#include "hero/HeroCamera.h"

#include "core/runtime/LayerManager.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using zorvik::HeroCamera;
using HeroCameraTest = testing_support::EngineTest;

TEST_F(HeroCameraTest, LineOfSightIsBlockedOnlyByShootableLayersBetweenThePointAndTheAimCamera) {
    EXPECT_FALSE(HeroCamera::TestLineOfSight({0.0f, 0.0f, 10.0f})) << "no rig, no sight";

    auto* mask = engine::GameObject::Create("Mask")->AddComponent<zorvik::ProxyLayerMask>();
    mask->layerMask = 1u << 0;
    zorvik::LayerManager::heroShootableLayerMask = mask;
    auto* rig = engine::GameObject::Create("HeroCamera")->AddComponent<HeroCamera>();
    engine::GameObject* aim = engine::GameObject::Create("AimCamera");
    rig->aimCamera = aim->AddComponent<engine::Camera>();
    EXPECT_EQ(HeroCamera::Instance(), rig);

    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
    wall->AddComponent<engine::BoxCollider>();
    engine::GameObject* behind = engine::GameObject::Create("BehindTheCamera");
    behind->GetTransform()->SetPosition({-1.5f, 0.0f, -5.0f});  // on the line from (3, 0, 10) past the camera
    behind->AddComponent<engine::BoxCollider>();

    EXPECT_FALSE(HeroCamera::TestLineOfSight({0.0f, 0.0f, 10.0f})) << "the wall stands between";
    EXPECT_TRUE(HeroCamera::TestLineOfSight({3.0f, 0.0f, 10.0f})) << "a clear path; what lies past the camera is no obstacle";
    wall->SetLayer(1);
    EXPECT_TRUE(HeroCamera::TestLineOfSight({0.0f, 0.0f, 10.0f})) << "a wall on another layer does not block";
}

}  // namespace
