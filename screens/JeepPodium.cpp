/*
 * Sets the jeep's height each frame from a sphere cast down at the hero found in Start.
 */
#include "screens/JeepPodium.h"

#include "core/util/ProxyLayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<JeepPodium> registration{"JeepPodium"};

constexpr float kCastRadius = 0.2f;
constexpr float kCastHeight = 10.0f;
constexpr float kCastLength = 100.0f;
}  // namespace

void JeepPodium::Start() { hero = Hero::GetHero(); }

void JeepPodium::Update() {
    const Hero* standing = hero.Get();
    const ProxyLayerMask* ground = groundLayers.Get();
    if (!standing || !ground) return;
    // Starting above the hero also catches ground higher than its feet: at y 2 the cast runs from
    // y 12 towards y -88.
    const engine::Vector3 from = standing->GetTransform()->GetPosition() + engine::Vector3{0.0f, kCastHeight, 0.0f};
    engine::RaycastHit hit;
    // With nothing hit, the jeep keeps its last height.
    if (!engine::Physics::SphereCast(from, kCastRadius, engine::Vector3::Down(), hit, kCastLength, ground->layerMask)) return;
    engine::Transform* jeep = GetTransform();
    engine::Vector3 position = jeep->GetPosition();
    position.y = hit.point.y;
    jeep->SetPosition(position);
}

}  // namespace zorvik
