#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using namespace detail::physics;

namespace {

constexpr float kContactSlop = 0.01f;

struct Touch {
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
    bool trigger = false;
    struct Point {
        btVector3 point;
        btVector3 normalTowardsA;
        float distance;
    };
    std::vector<Point> points;
};

// ---- callbacks

GameObject* ReceiverOf(Collider* c) {
    Rigidbody* rb = c->AttachedRigidbody();
    return rb ? rb->GetGameObject() : c->GetGameObject();
}

enum class Phase { Enter, Stay, Exit };

Vector3 VelocityOf(Collider* c, bool preStep) {
    Rigidbody* rb = c->AttachedRigidbody();
    BodyEntry* b = FindBody(rb);
    if (!b || !b->body) return Vector3::Zero();
    return FromBt(preStep ? b->preStepVelocity : b->body->getLinearVelocity());
}

void DeliverPair(Phase phase, Collider* a, Collider* b, bool trigger, const std::vector<Touch::Point>* points) {
    if (trigger) {
        auto send = [&](Collider* self, Collider* other) {
            auto call = [&](Component* comp) {
                if (!Object::IsAlive(other->GetInstanceId())) return;
                if (phase == Phase::Enter) comp->OnTriggerEnter(other);
                else if (phase == Phase::Stay) comp->OnTriggerStay(other);
                else comp->OnTriggerExit(other);
            };
            Deliver(self->GetGameObject(), call);
            GameObject* bodyObject = ReceiverOf(self);
            if (bodyObject != self->GetGameObject()) Deliver(bodyObject, call);
        };
        const ObjectId aId = a->GetInstanceId(), bId = b->GetInstanceId();
        send(a, b);
        if (Object::IsAlive(aId) && Object::IsAlive(bId)) send(b, a);
        return;
    }
    auto send = [&](Collider* self, Collider* other, float sign) {
        Collision collision;
        collision.collider = other;
        collision.rigidbody = other->AttachedRigidbody();
        collision.relativeVelocity = VelocityOf(other, phase == Phase::Enter) - VelocityOf(self, phase == Phase::Enter);
        if (points)
            for (const Touch::Point& p : *points)
                collision.contacts.push_back({FromBt(p.point), FromBt(p.normalTowardsA) * sign, other});
        Deliver(ReceiverOf(self), [&](Component* comp) {
            if (!Object::IsAlive(other->GetInstanceId())) return;
            if (phase == Phase::Enter) comp->OnCollisionEnter(collision);
            else if (phase == Phase::Stay) comp->OnCollisionStay(collision);
            else comp->OnCollisionExit(collision);
        });
    };
    const ObjectId aId = a->GetInstanceId(), bId = b->GetInstanceId();
    send(a, b, 1.0f);
    if (Object::IsAlive(aId) && Object::IsAlive(bId)) send(b, a, -1.0f);
}

}  // namespace

namespace detail::physics {

void GatherAndDeliver() {
    State& s = S();
    std::map<std::pair<uint64_t, uint64_t>, Touch> touches;
    btDispatcher* dispatcher = s.world->getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (m->getNumContacts() == 0 || !ObjectsMayTouch(o0, o1)) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            ColliderEntry* c0 = ColliderAt(o0, pt.m_index0);
            ColliderEntry* c1 = ColliderAt(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || !PairAllowed(c0, c1)) continue;
            const bool trigger = c0->collider->IsTrigger() || c1->collider->IsTrigger();
            if (pt.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
            const bool swap = c1->order < c0->order;
            Touch& t = touches[PairKey(c0->order, c1->order)];
            t.a = swap ? c1 : c0;
            t.b = swap ? c0 : c1;
            t.trigger = trigger;
            const btVector3 mid = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            t.points.push_back({mid, swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB, pt.getDistance()});
        }
    }
    struct Event {
        Phase phase;
        Ref<Collider> a, b;
        bool trigger;
        std::vector<Touch::Point> points;
    };
    std::vector<Event> events;
    std::map<std::pair<uint64_t, uint64_t>, PairState> next;
    auto t = touches.begin();
    auto p = s.pairs.begin();
    while (t != touches.end() || p != s.pairs.end()) {
        if (p == s.pairs.end() || (t != touches.end() && t->first < p->first)) {
            std::stable_sort(t->second.points.begin(), t->second.points.end(),
                             [](const Touch::Point& x, const Touch::Point& y) { return x.distance < y.distance; });
            events.push_back({Phase::Enter, t->second.a->collider, t->second.b->collider, t->second.trigger, t->second.points});
            next[t->first] = {t->second.a->collider, t->second.b->collider, t->second.trigger};
            ++t;
        } else if (t == touches.end() || p->first < t->first) {
            if (p->second.a && p->second.b) events.push_back({Phase::Exit, p->second.a, p->second.b, p->second.trigger, {}});
            ++p;
        } else {
            std::stable_sort(t->second.points.begin(), t->second.points.end(),
                             [](const Touch::Point& x, const Touch::Point& y) { return x.distance < y.distance; });
            events.push_back({Phase::Stay, t->second.a->collider, t->second.b->collider, t->second.trigger, t->second.points});
            next[t->first] = p->second;
            ++t;
            ++p;
        }
    }
    s.pairs = std::move(next);
    for (const Event& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (a && b) DeliverPair(e.phase, a, b, e.trigger, e.phase == Phase::Exit ? nullptr : &e.points);
    }
}

void ForgetPairsOf(const Collider* c) {
    State& s = S();
    const uint64_t order = c->GetCreationOrder();
    std::erase_if(s.pairs, [&](const auto& kv) { return kv.first.first == order || kv.first.second == order; });
}

}  // namespace detail::physics

// ---- step

void PhysicsWorld::Step(float seconds) {
    State& s = S();
    Sync();
    if (!s.world || seconds <= 0.0f) return;
    for (auto& b : s.bodies) {
        if (!b->body) continue;
        if (b->hasMovePosition || b->hasMoveRotation) {
            const btTransform current = b->body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -b->com);
            const btVector3 position = b->hasMovePosition ? ToBt(b->movePosition) : current.getOrigin();
            const btQuaternion rotation = b->hasMoveRotation ? ToBt(b->moveRotation) : current.getRotation();
            MoveKinematicOrTeleport(*b, btTransform(rotation, position) * btTransform(btQuaternion::getIdentity(), b->com));
        }
        b->preStepVelocity = b->body->getLinearVelocity();
        b->previousPose = b->body->getWorldTransform();
    }
    s.world->stepSimulation(seconds, 0, seconds);
    for (auto& b : s.bodies) {
        if (!b->body) continue;
        const bool moved = b->hasMovePosition || b->hasMoveRotation;
        b->hasMovePosition = b->hasMoveRotation = false;
        if (b->rigidbody->IsKinematic() ? !moved : !b->body->isActive()) continue;
        const btTransform pose = b->body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -b->com);
        Transform* t = b->rigidbody->GetTransform();
        t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        b->version = t->GetVersion();
        for (ColliderEntry* c : b->children) c->version = c->collider->GetTransform()->GetVersion();
    }
    Sync();
    GatherAndDeliver();
}

}  // namespace engine
