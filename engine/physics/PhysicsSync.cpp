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
            BodyEntry* body = c->controller ? nullptr : FindBody(c->collider->GetComponentInParent<Rigidbody>());
            const bool joined = c->child >= 0 || c->object;
            if (joined && body == c->body && !c->shapeDirty) continue;
            Detach(*c);
            c->body = body;
            Attach(*c);
        }
    }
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
    // The common case before a query: nothing changed since the last sync.
    if (s.world && !s.attachmentsDirty && !s.bodiesDirty && !s.watchesDirty && !s.jointsPending &&
        Transform::LatestVersion() == s.syncedVersion)
        return;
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
        if (!c->controller && !(c->transform->GetLossyScale() == c->builtScale)) {
            c->shapeDirty = true;
            s.attachmentsDirty = true;
        } else if (c->object) {
            c->version = v;
            c->object->setWorldTransform(ShapePose(*c));
            World()->updateSingleAabb(c->object.get());
        }
    };
    Transform::TakeMoved(s.moved);
    if (s.watchesDirty) {
        s.watchesDirty = false;
        s.watches.clear();
        s.watchesByTransform.clear();
        for (auto& c : s.colliders) {
            const_cast<Transform*>(c->transform)->SetWatched(true);
            s.watchesByTransform.emplace_back(c->transform, static_cast<uint32_t>(s.watches.size()));
            s.watches.push_back({c->transform, ~0ull, c.get()});
        }
        std::sort(s.watchesByTransform.begin(), s.watchesByTransform.end());
        for (State::Watch& w : s.watches) follow(w);
    } else {
        for (const Transform* t : s.moved) {
            auto at = std::lower_bound(s.watchesByTransform.begin(), s.watchesByTransform.end(),
                                       std::pair<const Transform*, uint32_t>(t, 0u));
            for (; at != s.watchesByTransform.end() && at->first == t; ++at) follow(s.watches[at->second]);
        }
    }
    ProcessAttachments();
    for (auto& b : s.bodies) {
        const Transform* t = b->transform;
        if (t->GetVersion() != b->version) {
            MoveKinematicOrTeleport(*b, ObjectPose(t) * btTransform(btQuaternion::getIdentity(), b->com));
            b->version = t->GetVersion();
        }
        bool childMoved = false;
        for (ColliderEntry* c : b->children) {
            const uint64_t v = c->transform->GetVersion();
            if (v == c->version) continue;
            c->version = v;
            if (c->transform == t) continue;
            b->compound->updateChildTransform(c->child, ChildLocal(*b, *c), false);
            childMoved = true;
        }
        if (childMoved) {
            b->compound->recalculateLocalAabb();
            World()->updateSingleAabb(b->body.get());
        }
    }
    s.syncedVersion = Transform::LatestVersion();
    ConnectJoints();
}

}  // namespace engine
