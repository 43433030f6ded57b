/*
 * Static front over PhysicsWorld: settings, pair rules and stepping pass straight through, while
 * the queries turn the world's hit lists into the form the caller asked for. RaycastAll,
 * SphereCast, SphereCastAll and OverlapSphereNonAlloc work through function-local static lists, so
 * two such calls must not run at the same time on different threads.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Scratch lists reused by the buffer queries so that they do not allocate once warm.
std::vector<RaycastHit>& ScratchHits() {
    // Shared by the ray and sphere casts. The capacity survives between calls, and nothing here
    // clears old hits, so the world's Cast has to start the list anew.
    static std::vector<RaycastHit> hits;
    return hits;
}
std::vector<Collider*>& ScratchColliders() {
    static std::vector<Collider*> found;
    return found;
}

int CopyInto(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results) {
    // The result counts hits written, not hits found: 5 hits and a span of 3 give 3, and the last
    // 2 are dropped. A result equal to the span's size may therefore mean there were more.
    const size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}
}  // namespace

Vector3 Physics::GetGravity() { return PhysicsWorld::Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::SetGravity(gravity); }
bool Physics::QueriesHitTriggers() { return PhysicsWorld::QueriesHitTriggers(); }
// The world returns a reference to its setting, so assigning to the call's result changes it.
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::QueriesHitTriggers() = hit; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
    return PhysicsWorld::NearestRay(origin, direction, maxDistance, layerMask, hit);
}

int Physics::RaycastAll(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                        float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit>& hits = ScratchHits();
    // A ray passes radius 0. The false before the list asks for all hits; SphereCast passes true,
    // as it reads just the front one.
    PhysicsWorld::Cast(PhysicsWorld::Query::Ray, origin, 0.0f, direction, maxDistance, layerMask, false, hits);
    return CopyInto(hits, results);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit>& hits = ScratchHits();
    PhysicsWorld::Cast(PhysicsWorld::Query::Sphere, origin, radius, direction, maxDistance, layerMask, true, hits);
    // On a miss the caller's hit stays as it was.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

int Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                           std::span<RaycastHit> results, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit>& hits = ScratchHits();
    PhysicsWorld::Cast(PhysicsWorld::Query::Sphere, origin, radius, direction, maxDistance, layerMask, false, hits);
    return CopyInto(hits, results);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask) {
    // The caller owns this list, unlike the scratch list below.
    std::vector<Collider*> found;
    PhysicsWorld::Overlap(center, radius, layerMask, found);
    return found;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   uint32_t layerMask) {
    std::vector<Collider*>& found = ScratchColliders();
    PhysicsWorld::Overlap(center, radius, layerMask, found);
    // Cut to the buffer in the same way as CopyInto.
    const size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) { PhysicsWorld::IgnorePair(a, b, ignore); }
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) { return PhysicsWorld::IsPairIgnored(a, b); }
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { PhysicsWorld::IgnoreLayers(layer1, layer2, ignore); }
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return PhysicsWorld::LayersIgnored(layer1, layer2); }
void Physics::SyncTransforms() { PhysicsWorld::Sync(); }
void Physics::Simulate(float seconds) { PhysicsWorld::Step(seconds); }

}  // namespace engine
