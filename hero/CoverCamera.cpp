/*
 * Each frame eases the node's local position toward a sideways offset while the hero is in cover
 * and toward zero otherwise, so a missing hero also brings the view back.
 */
#include "hero/CoverCamera.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CoverCamera> registration{"CoverCamera"};

constexpr float kCoverSmoothTime = 0.1f;
constexpr float kReturnSmoothTime = 2.0f;
}  // namespace

void CoverCamera::Start() {
    hero = Hero::GetHero();
    currentVelocity = engine::Vector3::Zero();
}

void CoverCamera::Update() {
    const Hero* followed = hero.Get();
    engine::Transform* node = GetTransform();
    engine::Vector3 target = engine::Vector3::Zero();
    float smoothTime = kReturnSmoothTime;
    const bool inCover = followed && followed->InCover;
    if (inCover) {
        // Only local x survives, so normalising leaves just its sign: (-3, 1, 4) becomes (-1, 0,
        // 0) before displacement scales it.
        engine::Vector3 side = node->InverseTransformDirection(followed->GetTransform()->GetPosition() - node->GetPosition());
        side.y = 0.0f;
        side.z = 0.0f;
        target = side.Normalized() * displacement;
        smoothTime = kCoverSmoothTime;
    }
    // Velocity built up under one smooth time must not carry into the other.
    if (inCover != wasCover) currentVelocity = engine::Vector3::Zero();
    wasCover = inCover;
    node->SetLocalPosition(engine::Mathf::SmoothDamp(node->GetLocalPosition(), target, currentVelocity, smoothTime));
}

}  // namespace zorvik
