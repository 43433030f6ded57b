#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using TransformTest = testing_support::EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A child's world values are kept between reads; every change above it must show at the next read.
TEST_F(TransformTest, AChildsWorldPoseFollowsEveryChangeAboveIt) {
    Transform* root = engine::GameObject::Create("root")->GetTransform();
    Transform* middle = engine::GameObject::Create("middle")->GetTransform();
    Transform* other = engine::GameObject::Create("other")->GetTransform();
    Transform* leaf = engine::GameObject::Create("leaf")->GetTransform();
    middle->SetParent(root, false);
    leaf->SetParent(middle, false);
    leaf->SetLocalPosition({1, 2, 3});
    leaf->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    leaf->SetLocalScale({1, 2, 1});
    other->SetPosition({-5, 0, 0});
    other->SetLocalScale({3, 3, 3});

    // The world pose worked out from the local values, up the chain.
    auto expected = [&](Vector3& position, Quaternion& rotation, Vector3& scale) {
        position = leaf->GetLocalPosition();
        rotation = leaf->GetLocalRotation();
        scale = leaf->GetLocalScale();
        for (const Transform* t = leaf->GetParent(); t; t = t->GetParent()) {
            position = t->GetLocalPosition() + t->GetLocalRotation() * Vector3::Scale(t->GetLocalScale(), position);
            rotation = t->GetLocalRotation() * rotation;
            scale = Vector3::Scale(t->GetLocalScale(), scale);
        }
    };
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"root moves", [&] { root->SetPosition({4, 0, -2}); }},
        {"root turns", [&] { root->SetRotation(Quaternion::Euler(0, 90, 0)); }},
        {"middle turns", [&] { middle->Rotate({20, 0, 10}); }},
        {"root scales", [&] { root->SetLocalScale({2, 1, 0.5f}); }},
        {"middle moves and turns", [&] { middle->SetPositionAndRotation({0, 5, 0}, Quaternion::Euler(45, 0, 0)); }},
        {"middle changes parent", [&] { middle->SetParent(other, false); }},
        {"the new parent moves", [&] { other->SetPosition({0, -3, 7}); }},
        {"middle goes to the root", [&] { middle->SetParent(nullptr, false); }},
        {"middle resets", [&] { middle->ResetLocal(); }},
    };
    for (const auto& [what, change] : changes) {
        // Read everything first, so that each value is kept from before the change.
        (void)leaf->GetPosition();
        (void)leaf->GetRotation();
        (void)leaf->GetLossyScale();
        (void)leaf->InverseTransformPoint({0, 0, 0});
        change();
        Vector3 position, scale;
        Quaternion rotation;
        expected(position, rotation, scale);
        ExpectNear(leaf->GetPosition(), position, what + ": position");
        ExpectNear(leaf->Forward(), rotation * Vector3::Forward(), what + ": rotation");
        ExpectNear(leaf->Up(), rotation * Vector3::Up(), what + ": rotation");
        ExpectNear(leaf->GetLossyScale(), scale, what + ": scale");
        const Vector3 p{0.5f, -1, 2};
        ExpectNear(leaf->InverseTransformPoint(leaf->TransformPoint(p)), p, what + ": inverse");
        ExpectNear(middle->InverseTransformPoint(leaf->GetPosition()), leaf->GetLocalPosition(), what + ": parent inverse");
    }
}

// A change above a transform walks down only to what was read since the last change: whatever reads
// a version (or takes the moved list) must see it rise at the next change above, however deep.
TEST_F(TransformTest, AVersionReadBelowRisesWithTheNextChangeAbove) {
    Transform* root = engine::GameObject::Create("root")->GetTransform();
    Transform* middle = engine::GameObject::Create("middle")->GetTransform();
    Transform* leaf = engine::GameObject::Create("leaf")->GetTransform();
    middle->SetParent(root, false);
    leaf->SetParent(middle, false);
    leaf->SetLocalPosition({1, 0, 0});
    leaf->SetWatched(true);
    std::vector<Transform*> moved;
    Transform::TakeMoved(moved);

    // Only the leaf's version is read, nothing of the middle's.
    uint64_t seen = leaf->GetVersion();
    root->SetPosition({0, 1, 0});
    EXPECT_NE(leaf->GetVersion(), seen) << "after a first move";
    seen = leaf->GetVersion();
    root->SetPosition({0, 2, 0});
    root->SetPosition({0, 3, 0});
    EXPECT_NE(leaf->GetVersion(), seen) << "after two moves with nothing read between";

    // The moved list lists the leaf again after it was taken, though nobody read its version.
    for (int round = 0; round < 3; ++round) {
        Transform::TakeMoved(moved);
        root->Rotate({0, 10, 0});
        Transform::TakeMoved(moved);
        EXPECT_EQ(moved, std::vector<Transform*>{leaf}) << "round " << round;
    }

    // Changes with no read between them all show at the end.
    middle->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    root->SetRotation(Quaternion::Identity());
    root->SetPosition({5, 0, 0});
    middle->SetLocalScale({2, 2, 2});
    ExpectNear(leaf->GetPosition(), {5, 0, -2}, "position");
    ExpectNear(leaf->Forward(), Vector3::Right(), "rotation");
}

}  // namespace
