#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using namespace detail::physics;

namespace {

constexpr float kContactSlop = 0.01f;

// One contact point of a touching pair, gathered from the manifolds of a step.
struct TouchPoint {
    std::pair<uint64_t, uint64_t> key;
    ColliderEntry* a;  // the lower creation order
    ColliderEntry* b;
    bool trigger;
    uint32_t index;  // gathering order, so equal distances keep it
    btVector3 point;
    btVector3 normalTowardsA;
    float distance;
};

enum class Phase { Enter, Stay, Exit };

struct Event {
    Phase phase;
    Ref<Collider> a, b;
    bool trigger;
    bool heard;          // some component of either side overrides the calls, as of the gathering
    size_t first, last;  // its points in the step's point list
};

// The step's lists, kept between steps so that a steady state allocates nothing. A callback that
// steps the world again finds them taken and uses fresh ones.
struct Scratch {
    std::vector<TouchPoint> points;
    std::vector<Event> events;
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, PairState>> next;
    std::vector<ContactPoint> contacts;
};

Scratch& Spare() {
    static Scratch scratch;
    return scratch;
}

// ---- callbacks

GameObject* ReceiverOf(Collider* c) {
    Rigidbody* rb = c->AttachedRigidbody();
    return rb ? rb->GetGameObject() : c->GetGameObject();
}

Vector3 VelocityOf(Collider* c, bool preStep) {
    Rigidbody* rb = c->AttachedRigidbody();
    BodyEntry* b = FindBody(rb);
    if (!b || !b->body) return Vector3::Zero();
    return FromBt(preStep ? b->preStepVelocity : b->body->getLinearVelocity());
}

// Whether some component of the object would do anything with the calls.
bool Listens(const GameObject* go, uint32_t calls) { return go && go->AnyOverrides(calls); }

// What DeliverPair asks of a side before it calls anything, read from the world's entries (current
// while the step's calls have not begun).
bool Heard(const ColliderEntry* e, bool trigger) {
    const GameObject* receiver = e->body ? e->body->gameObject : e->gameObject;
    if (trigger) return Listens(e->gameObject, detail::kTriggerCalls) || Listens(receiver, detail::kTriggerCalls);
    return Listens(receiver, detail::kCollisionCalls);
}
bool Heard(const ColliderEntry* a, const ColliderEntry* b, bool trigger) { return Heard(a, trigger) || Heard(b, trigger); }

// How late an enter call comes after the controller move that entered the trigger (see
// RecordTriggerEntries); 0 when no move did.
double EntryLateness(const Collider* a, const Collider* b) {
    auto& entries = S().triggerEntries;
    const auto key = PairKey(a->GetCreationOrder(), b->GetCreationOrder());
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
    if (it == entries.end()) return 0.0;
    const double late = Time::FrameTime() - it->second;
    entries.erase(it);
    return late;
}

void DeliverPair(Phase phase, Collider* a, Collider* b, bool trigger, std::span<const TouchPoint> points,
                 std::vector<ContactPoint>& contacts) {
    if (trigger) {
        const double late = phase == Phase::Enter ? EntryLateness(a, b) : 0.0;
        const Scheduler::LateScope scope(late, late);
        auto send = [&](Collider* self, Collider* other) {
            auto call = [&](Component* comp) {
                if (!Object::IsAlive(other->GetInstanceId())) return;
                if (phase == Phase::Enter) comp->OnTriggerEnter(other);
                else if (phase == Phase::Stay) comp->OnTriggerStay(other);
                else comp->OnTriggerExit(other);
            };
            if (Listens(self->GetGameObject(), detail::kTriggerCalls)) Deliver(self->GetGameObject(), call);
            GameObject* bodyObject = ReceiverOf(self);
            if (bodyObject != self->GetGameObject() && Listens(bodyObject, detail::kTriggerCalls)) Deliver(bodyObject, call);
        };
        const ObjectId aId = a->GetInstanceId(), bId = b->GetInstanceId();
        send(a, b);
        if (Object::IsAlive(aId) && Object::IsAlive(bId)) send(b, a);
        return;
    }
    auto send = [&](Collider* self, Collider* other, float sign) {
        if (!Listens(ReceiverOf(self), detail::kCollisionCalls)) return;
        Collision collision;
        collision.collider = other;
        collision.rigidbody = other->AttachedRigidbody();
        collision.relativeVelocity = VelocityOf(other, phase == Phase::Enter) - VelocityOf(self, phase == Phase::Enter);
        contacts.clear();
        for (const TouchPoint& p : points) contacts.push_back({FromBt(p.point), FromBt(p.normalTowardsA) * sign, other});
        collision.contacts.swap(contacts);  // lend the kept storage for the calls
        Deliver(ReceiverOf(self), [&](Component* comp) {
            if (!Object::IsAlive(other->GetInstanceId())) return;
            if (phase == Phase::Enter) comp->OnCollisionEnter(collision);
            else if (phase == Phase::Stay) comp->OnCollisionStay(collision);
            else comp->OnCollisionExit(collision);
        });
        collision.contacts.swap(contacts);
    };
    const ObjectId aId = a->GetInstanceId(), bId = b->GetInstanceId();
    send(a, b, 1.0f);
    if (Object::IsAlive(aId) && Object::IsAlive(bId)) send(b, a, -1.0f);
}

}  // namespace

namespace detail::physics {

void GatherAndDeliver() {
    State& s = S();
    Scratch scratch = std::move(Spare());
    std::vector<TouchPoint>& points = scratch.points;
    std::vector<Event>& events = scratch.events;
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, PairState>>& next = scratch.next;
    points.clear();
    events.clear();
    next.clear();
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
            const bool trigger = c0->trigger || c1->trigger;
            if (pt.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
            const bool swap = c1->order < c0->order;
            const btVector3 mid = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            points.push_back({PairKey(c0->order, c1->order), swap ? c1 : c0, swap ? c0 : c1, trigger,
                              static_cast<uint32_t>(points.size()), mid, swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB,
                              pt.getDistance()});
        }
    }
    // By pair, then deepest first; a pair is a trigger pair when its last point says so.
    std::sort(points.begin(), points.end(), [](const TouchPoint& x, const TouchPoint& y) {
        if (x.key != y.key) return x.key < y.key;
        return x.distance != y.distance ? x.distance < y.distance : x.index < y.index;
    });
    size_t t = 0;
    auto p = s.pairs.begin();
    while (t < points.size() || p != s.pairs.end()) {
        size_t last = t;
        bool trigger = false;
        if (t < points.size()) {
            uint32_t latest = 0;
            for (; last < points.size() && points[last].key == points[t].key; ++last)
                if (points[last].index >= latest) {
                    latest = points[last].index;
                    trigger = points[last].trigger;
                }
        }
        const TouchPoint* touch = t < points.size() ? &points[t] : nullptr;
        if (p == s.pairs.end() || (touch && touch->key < p->first)) {
            events.push_back({Phase::Enter, touch->a->collider, touch->b->collider, trigger,
                              Heard(touch->a, touch->b, trigger), t, last});
            next.push_back({touch->key, {touch->a->collider, touch->b->collider, trigger}});
            t = last;
        } else if (!touch || p->first < touch->key) {
            if (p->second.a && p->second.b)
                events.push_back({Phase::Exit, p->second.a, p->second.b, p->second.trigger, true, 0, 0});
            ++p;
        } else {
            events.push_back({Phase::Stay, touch->a->collider, touch->b->collider, trigger,
                              Heard(touch->a, touch->b, trigger), t, last});
            next.push_back(*p);
            t = last;
            ++p;
        }
    }
    s.pairs.swap(next);
    // Until the first call runs, nothing can have changed who listens: a pair nobody hears is passed
    // over without looking its colliders up. After it, every pair is asked afresh.
    bool called = false;
    for (const Event& e : events) {
        if (!called && !e.heard) continue;
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (a && b) {
            DeliverPair(e.phase, a, b, e.trigger, std::span<const TouchPoint>(points.data() + e.first, e.last - e.first),
                        scratch.contacts);
            called = true;
        }
    }
    // An entry the step did not turn into an enter call was a graze.
    s.triggerEntries.clear();
    Spare() = std::move(scratch);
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
    }
    s.world->stepSimulation(seconds, 0, seconds);
    if (s.balanceSteps > 0) {
        --s.balanceSteps;
        s.broadphase->optimize();
    }
    for (auto& b : s.bodies) {
        if (!b->body) continue;
        const bool moved = b->hasMovePosition || b->hasMoveRotation;
        b->hasMovePosition = b->hasMoveRotation = false;
        if (b->kinematic ? !moved : !b->body->isActive()) continue;
        const btTransform& world = b->body->getWorldTransform();
        const bool centred = b->com.isZero();
        const btTransform pose = centred ? world : world * btTransform(btQuaternion::getIdentity(), -b->com);
        Transform* t = b->transform;
        t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        const uint64_t v = t->GetVersion();
        b->version = v;
        // A direct body's one collider shares its transform: its watch is marked current, which spares
        // the sync the look at its entry. The child's own version may lag; nothing reads it until the
        // transform moves again.
        if (b->ownChild && b->ownWatch < s.watches.size() && s.watches[b->ownWatch].entry == b->ownChild)
            s.watches[b->ownWatch].seen = v;
        else
            for (ColliderEntry* c : b->children) c->version = c->transform->GetVersion();
    }
    Sync();
    GatherAndDeliver();
}

}  // namespace engine
