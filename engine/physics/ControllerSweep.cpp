#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/io/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/detail/PhysicsWorldState.h"
#include "engine/physics/detail/QueryCollectors.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

namespace engine {

using detail::ColliderEntry;
using namespace detail::physics;

// ---- character controller

namespace {
constexpr btScalar kTriggerReach = 0.005f;
// Deeper than this into a body counts as inside it.
constexpr btScalar kInsideDepth = 0.001f;

// The triggers a move from `from` to `to` enters, with the game time of entry along the move (which
// covers the last DeltaTime), for the enter calls of the next step.
void RecordTriggerEntries(const ColliderEntry& self, const btCapsuleShape& capsule, QueryFilter filter, const btVector3& from,
                          const btVector3& to) {
    const btVector3 travel = to - from;
    if (travel.length2() < 1e-12f || !World()) return;
    filter.hitTriggers = true;
    std::vector<Hit> hits;
    const std::vector<ColliderEntry*> none;
    const btScalar length = travel.length();
    const btVector3 dir = travel / length;
    // A little past the end, so that a move ending just on a trigger's face enters it at its end.
    const btScalar reach = length + kTriggerReach;
    SweepCollector sweep(filter, hits, none, dir, false);
    World()->convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), from),
                             btTransform(btQuaternion::getIdentity(), from + dir * reach), sweep);
    const double end = Time::GameTime();
    const double span = Time::DeltaTime();
    auto& entries = S().triggerEntries;
    const auto& touching = S().pairs;
    for (const Hit& hit : hits) {
        if (!hit.entry->trigger) continue;
        const auto key = PairKey(self.order, hit.entry->order);
        // Inside since the last step, or entered by an earlier move: the first entry stands.
        const bool inside = std::binary_search(touching.begin(), touching.end(), std::make_pair(key, PairState{}),
                                               [](const auto& x, const auto& y) { return x.first < y.first; });
        if (inside || std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; }))
            continue;
        const double along = std::min(1.0, static_cast<double>(hit.fraction) * reach / length);
        entries.emplace_back(key, end - span * (1.0 - along));
    }
}
}  // namespace

CollisionFlags PhysicsWorld::MoveController(CharacterController* controller, const Vector3& displacement) {
    ColliderEntry* e = controller->entry;
    if (!e) {
        Log::Warning("CharacterController.Move called on an inactive controller.", controller);
        return CollisionFlags::None;
    }
    Sync();
    if (!e->object) return CollisionFlags::None;
    auto* capsule = static_cast<btCapsuleShape*>(e->shape.get());
    const float halfSegment = capsule->getHalfHeight();
    const float skin = std::max(0.001f, controller->skinWidth);
    const float slopeCos = std::cos(std::clamp(controller->slopeLimit, 0.0f, 90.0f) * 0.0174532925f);
    Transform* t = controller->GetTransform();
    const btVector3 start = ShapePose(*e).getOrigin();
    btVector3 pos = start;

    QueryFilter filter;
    filter.mask = S().layerMasks[LayerOf(e)];
    filter.hitTriggers = false;
    filter.exclude = e;
    filter.controller = controller;

    // Start clear of the fixed colliders it was placed inside.
    QueryFilter fixed = filter;
    fixed.bodies = false;
    for (int i = 0; i < 4; ++i) {
        btCollisionObject probe;
        probe.setCollisionShape(capsule);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
        ContactCollector collect(fixed, &probe, 0.0f);
        World()->contactTest(&probe, collect);
        if (collect.deepest >= 0.0f) break;
        pos += collect.push + collect.push.normalized() * 0.001f;
    }
    // Bodies do not push it: one that moved into it (a shell, a crate, a henchman) is passed through
    // until they part, neither shoving it aside nor stopping it. One it merely touches still stops it.
    std::vector<ColliderEntry*> inside;
    {
        btCollisionObject probe;
        probe.setCollisionShape(capsule);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
        ContactCollector collect(filter, &probe, -kInsideDepth, inside);
        World()->contactTest(&probe, collect);
        std::erase_if(inside, [](const ColliderEntry* other) { return !other->body; });
    }
    // A separation is no travel: what moved into the controller shifts it but gives it no speed.
    const btVector3 cleared = pos;

    struct Touched {
        ColliderEntry* entry;
        btVector3 point, normal;
        float travelled;
    };
    std::vector<Touched> touched;
    uint32_t flags = 0;
    const btVector3 wanted = ToBt(displacement);
    btVector3 remaining = wanted;
    float travelled = 0.0f;
    for (int iteration = 0; iteration < 5 && remaining.length2() > 1e-12f; ++iteration) {
        const btScalar length = remaining.length();
        const btVector3 dir = remaining / length;
        std::vector<Hit> hits;
        SweepCollector sweep(filter, hits, inside, dir, true);
        World()->convexSweepTest(capsule, btTransform(btQuaternion::getIdentity(), pos),
                                 btTransform(btQuaternion::getIdentity(), pos + remaining), sweep);
        const Hit* hit = nullptr;
        for (const Hit& h : hits)
            if (!hit || h.fraction < hit->fraction) hit = &h;
        if (!hit) {
            pos += remaining;
            travelled += length;
            break;
        }
        const float advance = std::max(0.0f, hit->fraction * length - skin);
        pos += dir * advance;
        travelled += advance;
        const btVector3 n = hit->normal;
        if (hit->point.y() <= pos.y() - halfSegment + 1e-3f && n.y() > 1e-3f) flags |= static_cast<uint32_t>(CollisionFlags::Below);
        else if (hit->point.y() >= pos.y() + halfSegment - 1e-3f && n.y() < -1e-3f) flags |= static_cast<uint32_t>(CollisionFlags::Above);
        else flags |= static_cast<uint32_t>(CollisionFlags::Sides);
        if (std::none_of(touched.begin(), touched.end(), [&](const Touched& x) { return x.entry == hit->entry; }))
            touched.push_back({hit->entry, hit->point, n, travelled});
        btVector3 rest = dir * (length - advance);
        // Ground it can stand on ends a fall: the controller does not slide down a walkable slope
        // or off the edge it stands on.
        if (n.y() >= slopeCos && rest.y() < 0.0f) rest.setY(0.0f);
        btVector3 plane = n;
        if (n.y() < slopeCos && n.y() > -1e-3f) {  // too steep to climb: a wall
            plane = btVector3(n.x(), 0, n.z());
            if (plane.length2() > 1e-8f) plane.normalize();
            else plane = n;
        }
        rest -= plane * rest.dot(plane);
        // What a wall leaves of a downward move still runs into a steep surface: it slides down
        // along it rather than pressing into it on every iteration.
        if (const btScalar into = rest.dot(n); into < 0.0f) rest -= n * into;
        if (rest.dot(wanted) <= 0.0f) break;
        remaining = rest;
    }
    RecordTriggerEntries(*e, *capsule, filter, start, pos);
    const Vector3 moved = FromBt(pos - start);
    t->SetPosition(t->GetPosition() + moved);
    e->object->setWorldTransform(ShapePose(*e));
    World()->updateSingleAabb(e->object.get());
    e->version = t->GetVersion();

    const float dt = Time::DeltaTime();
    controller->velocity = dt > 0.0f ? FromBt(pos - cleared) / dt : Vector3::Zero();
    controller->flags = static_cast<CollisionFlags>(flags);
    controller->grounded = HasFlag(controller->flags, CollisionFlags::Below);

    const Vector3 moveDirection = displacement.Normalized();
    std::vector<std::pair<Ref<Collider>, ControllerColliderHit>> calls;
    for (const Touched& x : touched) {
        ControllerColliderHit hit;
        hit.controller = controller;
        hit.collider = x.entry->collider;
        hit.point = FromBt(x.point);
        hit.normal = FromBt(x.normal);
        hit.moveDirection = moveDirection;
        hit.moveLength = x.travelled;
        calls.emplace_back(x.entry->collider, hit);
    }
    const ObjectId self = controller->GetInstanceId();
    for (auto& call : calls) {
        // Named, not bound: a lambda may not capture a structured binding in C++20.
        const auto& other = call.first;
        auto& hit = call.second;
        if (!Object::IsAlive(self) || !other) continue;
        hit.collider = other.Get();
        Deliver(controller->GetGameObject(), [&](Component* c) { c->OnControllerColliderHit(hit); });
    }
    return static_cast<CollisionFlags>(flags);
}

}  // namespace engine
