/*
 * Brings the Bullet world up to date with the scene's transforms and with colliders and bodies
 * that changed. Sync settles attachments first, then compares transform versions with those the
 * entries last took, moves standalone collision objects at once and collects the bodies to visit.
 * A full pass rebuilds the watch lists; otherwise only transforms reported as moved are looked up
 * through their watch slots. Attachments are settled again before bodies are visited, and joints
 * are connected last.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldState.h"
#include "engine/scene/Transform.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using namespace detail::physics;

namespace {
// Colliders whose body changed join or leave; dirty shapes and bodies are rebuilt.
void ProcessAttachments() {
    State& s = S();
    if (s.attachmentsDirty) {
        s.attachmentsDirty = false;
        for (auto& c : s.colliders) {
            // A controller is never given a body, even with a Rigidbody above it.
            BodyEntry* body = c->controller ? nullptr : FindBody(c->collider->GetComponentInParent<Rigidbody>());
            // A collider counts as joined when it is a compound child or has its own collision
            // object; it is reattached only if its body or shape changed.
            const bool joined = c->child >= 0 || c->object;
            if (joined && body == c->body && !c->shapeDirty) continue;
            Detach(*c);
            c->body = body;
            Attach(*c);
        }
    }
    // Tested after the collider loop, so a body marked dirty while colliders change over is
    // rebuilt in the same call.
    if (s.bodiesDirty) {
        s.bodiesDirty = false;
        for (auto& b : s.bodies)
            if (b->dirty) Rebuild(*b);
    }
    BalanceAfterBulkInserts();
}
}  // namespace

void PhysicsWorld::Sync() {
    State& s = S();
    if (InSync(s)) return;
    if (s.colliders.empty() && s.bodies.empty()) return;
    World();
    ProcessAttachments();
    // Nothing moved since the last sync: the watch loops have nothing to find.
    if (!s.watchesDirty && Transform::LatestVersion() == s.syncedVersion) {
        ConnectJoints();
        return;
    }
    // Standalone colliders follow their transforms; a changed scale rebuilds the shape. The
    // transforms list themselves as they move, so only a new set of watches visits them all.
    auto follow = [&s](State::Watch& w) {
        const uint64_t v = w.transform->GetVersion();
        if (v == w.seen) return;
        w.seen = v;
        ColliderEntry* c = w.entry;
        if (v == c->version) return;
        // A new scale cannot be applied by moving the object, so the shape is marked for the
        // second ProcessAttachments call below.
        if (!c->controller && !(c->transform->GetLossyScale() == c->builtScale)) {
            c->shapeDirty = true;
            s.attachmentsDirty = true;
        } else if (c->object) {
            // Compound children get no update here: their version stays behind, and that
            // difference is what later sends their body to visit.
            c->version = v;
            c->object->setWorldTransform(ShapePose(*c));
            World()->updateSingleAabb(c->object.get());
        }
    };
    // A body is visited when its own transform or one of its colliders' moved.
    auto touch = [&s](BodyEntry* b) {
        if (b->touched) return;
        b->touched = true;
        s.touched.push_back(b);
    };
    Transform::TakeMoved(s.moved);
    const bool everything = s.watchesDirty;
    if (s.watchesDirty) {
        s.watchesDirty = false;
        s.watches.clear();
        s.watched.clear();
        s.bodyWatches.clear();
        auto slotOf = [&s](const Transform* t) -> State::Watched& {
            auto* transform = const_cast<Transform*>(t);
            uint32_t slot = transform->WatchSlot();
            // A transform may carry a slot number from an earlier set of watches, so the slot
            // counts only if its record names this same transform.
            if (slot >= s.watched.size() || s.watched[slot].transform != t) {
                slot = static_cast<uint32_t>(s.watched.size());
                s.watched.push_back({t, State::kEnd, State::kEnd, State::kEnd});
                transform->SetWatchSlot(slot);
                transform->SetWatched(true);
            }
            return s.watched[slot];
        };
        for (auto& c : s.colliders) {
            State::Watched& slot = slotOf(c->transform);
            const auto index = static_cast<uint32_t>(s.watches.size());
            // Seen starts at the largest value so that the first follow does not take the collider
            // as already handled.
            s.watches.push_back({c->transform, ~0ull, c.get(), State::kEnd});
            if (c->body && c->body->ownChild == c.get()) c->body->ownWatch = index;
            if (slot.lastWatch == State::kEnd)
                slot.firstWatch = index;
            else
                s.watches[slot.lastWatch].next = index;
            slot.lastWatch = index;
        }
        for (auto& b : s.bodies) {
            State::Watched& slot = slotOf(b->transform);
            // Bodies sharing a transform are chained with the newest in front, pointing to the
            // former first.
            s.bodyWatches.emplace_back(b.get(), slot.firstBody);
            slot.firstBody = static_cast<uint32_t>(s.bodyWatches.size() - 1);
        }
        for (State::Watch& w : s.watches) follow(w);
    } else {
        for (const Transform* t : s.moved) {
            const uint32_t slot = t->WatchSlot();
            if (slot >= s.watched.size() || s.watched[slot].transform != t) continue;
            const State::Watched& record = s.watched[slot];
            // A body needs a visit only for a pose it has not taken yet: its own, or a compound child's
            // (the step's write-back leaves neither behind).
            const uint64_t v = t->GetVersion();
            for (uint32_t i = record.firstWatch; i != State::kEnd; i = s.watches[i].next) {
                State::Watch& w = s.watches[i];
                if (w.seen == v) continue;
                follow(w);
                const ColliderEntry* c = w.entry;
                if (c->body && c->child >= 0 && c->version != v) touch(c->body);
            }
            for (uint32_t i = record.firstBody; i != State::kEnd; i = s.bodyWatches[i].second) {
                BodyEntry* b = s.bodyWatches[i].first;
                if (b->version != v) touch(b);
            }
        }
    }
    ProcessAttachments();
    auto visit = [](BodyEntry& b) {
        const Transform* t = b.transform;
        if (t->GetVersion() != b.version) {
            // The body's frame sits at its centre of mass, so that offset is added: an unrotated
            // object at (5,0,0) with com (0,1,0) goes to (5,1,0).
            MoveKinematicOrTeleport(b, ObjectPose(t) * btTransform(btQuaternion::getIdentity(), b.com));
            b.version = t->GetVersion();
        }
        bool childMoved = false;
        for (ColliderEntry* c : b.children) {
            const uint64_t v = c->transform->GetVersion();
            if (v == c->version) continue;
            c->version = v;
            // A collider on the body's own transform keeps its local pose, so only its version
            // needs to catch up.
            if (c->transform == t) continue;
            // Passing false puts off the compound's bounds, which are recalculated once after the
            // loop.
            b.compound->updateChildTransform(c->child, ChildLocal(b, *c), false);
            childMoved = true;
        }
        if (childMoved) {
            b.compound->recalculateLocalAabb();
            World()->updateSingleAabb(b.body.get());
        }
    };
    // In the order the bodies joined, as a visit of them all would go.
    if (everything || s.touched.size() * 8 > s.bodies.size()) {
        // The sorted path is kept for few touched bodies: out of 80, 11 give 88 and take the full
        // walk, while 10 give 80 and are sorted.
        for (auto& b : s.bodies)
            if (everything || b->touched) visit(*b);
        for (BodyEntry* b : s.touched) b->touched = false;
    } else {
        std::sort(s.touched.begin(), s.touched.end(),
                  [](const BodyEntry* a, const BodyEntry* b) { return a->joinOrder < b->joinOrder; });
        for (BodyEntry* b : s.touched) {
            b->touched = false;
            visit(*b);
        }
    }
    s.touched.clear();
    s.syncedVersion = Transform::LatestVersion();
    ConnectJoints();
}

}  // namespace engine
