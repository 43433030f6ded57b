/*
 * Creates game objects, switches them on and off through the hierarchy, runs their components'
 * lifecycle callbacks and takes them apart again. SetActive and OnParentChanged both lead to
 * SetHierarchyActive, which settles the flags of a whole subtree before ActivateTree or
 * DeactivateTree calls anything. Callbacks may add, move or destroy objects, so the walks that run
 * them work from recorded ids and component snapshots instead of the live tree. While SceneLoop is
 * in a batch, flags and ownership are updated but activation callbacks are held back. Templates
 * belong to no scene, are never active and have their components stored without being registered.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "engine/io/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

namespace {
// Visits a parent before its children. The child count is read again on each step, but f must
// leave the object it is given alive, since its transform is read afterwards.
template <class F>
void PreOrder(GameObject* root, F f) {
    f(root);
    Transform* t = root->GetTransform();
    for (size_t i = 0; i < t->Children().size(); ++i) PreOrder(t->Children()[i]->GetGameObject(), f);
}

// A vector borrowed from a free list, so the activation and message paths allocate nothing once warm.
// Callbacks may nest these calls; each level borrows its own.
template <class T>
class Scratch {
public:
    Scratch() {
        if (Free().empty()) {
            items = std::make_unique<std::vector<T>>();
        } else {
            items = std::move(Free().back());
            Free().pop_back();
            // Clearing keeps the capacity, which is what saves the next allocation.
            items->clear();
        }
    }
    ~Scratch() { Free().push_back(std::move(items)); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T>& operator*() { return *items; }
    std::vector<T>* operator->() { return items.get(); }

private:
    // One list for each element type, shared by all users of that type.
    static std::vector<std::unique_ptr<std::vector<T>>>& Free() {
        static std::vector<std::unique_ptr<std::vector<T>>> free;
        return free;
    }
    std::unique_ptr<std::vector<T>> items;
};

// The components of an object as they are now; callbacks may add or remove some meanwhile.
void Snapshot(const GameObject* go, std::vector<Component*>& list) {
    list.clear();
    for (const auto& c : go->Components()) list.push_back(c.get());
}
}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

// The transform is wired up by hand instead of through Attach, and becomes the first entry in the
// component list.
GameObject* GameObject::Create(std::string name) {
    GameObject* go = World::Own(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    auto transform = std::make_unique<Transform>();
    transform->gameObject = go;
    transform->classInfo = &ClassDB::Info<Transform>();
    // Set in advance, so ActivateTree never calls Awake on a transform.
    transform->awoken = true;
    transform->sequence = SceneLoop::NextSequence();
    go->transform = transform.get();
    go->components.push_back(std::move(transform));
    if (World::BuildingTemplate()) {
        go->isTemplate = true;
    } else {
        go->AttachTo(SceneManager::CreationScene());
        go->activeInHierarchy = true;
        if (SceneLoop::InBatch()) SceneLoop::AddToBatch(go);
    }
    return go;
}

void GameObject::AttachTo(Scene* target) {
    if (scene == target) return;
    // Only objects without a parent stand in a scene's root list; for a child the erase finds
    // nothing.
    if (scene) std::erase(scene->roots, this);
    scene = target;
    if (scene && !transform->GetParent()) scene->roots.push_back(this);
}

// Children don't hold a scene of their own, because OnParentChanged clears it, so the answer comes
// from the root.
Scene* GameObject::GetScene() const {
    const Transform* root = transform->GetRoot();
    return root->GetGameObject()->scene;
}

void GameObject::SetLayer(int newLayer) {
    const int clamped = std::clamp(newLayer, 0, 31);
    // Compared after clamping: asking for 40 on an object in layer 31 changes nothing and leaves
    // the revision alone.
    if (clamped == layer) return;
    layer = clamped;
    ++detail::layerRevision;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    const Transform* parent = transform->GetParent();
    // An object without a parent counts as having an active one, unless it is a template.
    const bool parentActive = parent ? parent->GetGameObject()->activeInHierarchy : !isTemplate;
    SetHierarchyActive(parentActive);
}

void GameObject::SetHierarchyActive(bool parentActive) {
    // Flags first for the whole subtree, so callbacks see the tree as it now is.
    bool becameActive = false;
    bool becameInactive = false;
    PreOrder(this, [&](GameObject* go) {
        const Transform* p = go->transform->GetParent();
        // Parents are visited first, so below the starting object the parent's flag already holds
        // its new value. The starting object takes the argument instead.
        const bool pa = go == this ? parentActive : p->GetGameObject()->activeInHierarchy;
        const bool state = go->activeSelf && pa && !go->isTemplate;
        // This leaves only the current object; the walk still goes on to its children.
        if (state == go->activeInHierarchy) return;
        go->activeInHierarchy = state;
        (state ? becameActive : becameInactive) = true;
    });
    // In a batch just the flags change, and no callback runs from here.
    if (SceneLoop::InBatch()) return;
    if (becameActive) ActivateTree(this);
    if (becameInactive) DeactivateTree(this);
}

void GameObject::ActivateTree(GameObject* root) {
    Scratch<ObjectId> order;
    Scratch<Component*> components;
    Scratch<ObjectId> componentIds;
    // The ids are gathered before the first callback, so objects added to the tree by a callback
    // aren't part of this walk.
    PreOrder(root, [&](GameObject* go) { order->push_back(go->GetInstanceId()); });
    for (ObjectId id : *order) {
        auto* go = static_cast<GameObject*>(detail::Lookup(id));
        if (!go) continue;
        Snapshot(go, *components);
        componentIds->clear();
        for (const Component* c : *components) componentIds->push_back(c->GetInstanceId());
        for (size_t i = 0; i < components->size(); ++i) {
            // A creation callback may destroy its own object at once: compare by id, never through
            // a pointer that may be gone.
            Component* c = (*components)[i];
            if (detail::Lookup((*componentIds)[i]) != c || detail::Lookup(id) != go || !go->activeInHierarchy) continue;
            if (!c->awoken) {
                // Set before the call, so that an activation started from inside Awake doesn't run
                // it a second time.
                c->awoken = true;
                const Log::Scope running(c);
                c->Awake();
                // Awake may have destroyed the component.
                if (detail::Lookup((*componentIds)[i]) != c) continue;
            }
            SceneLoop::RefreshLive(c);
        }
    }
}

void GameObject::DeactivateTree(GameObject* root) {
    Scratch<ObjectId> order;
    Scratch<Component*> components;
    PreOrder(root, [&](GameObject* go) { order->push_back(go->GetInstanceId()); });
    for (ObjectId id : *order) {
        auto* go = static_cast<GameObject*>(detail::Lookup(id));
        // Skips objects that are gone, and those that a callback earlier in this walk switched on
        // again.
        if (!go || go->activeInHierarchy) continue;
        Snapshot(go, *components);
        for (Component* c : *components) {
            if (!Object::IsAlive(c->GetInstanceId())) continue;
            SceneLoop::RefreshLive(c);
            // Tasks end with deactivation, while pending delayed calls stay; RemoveComponent and
            // DestroyNow cancel those as well.
            if (auto* b = dynamic_cast<Behaviour*>(c)) Scheduler::StopAll(b);
        }
    }
}

void GameObject::OnParentChanged() {
    const Transform* parent = transform->GetParent();
    if (parent) {
        GameObject* p = parent->GetGameObject();
        if (isTemplate != p->isTemplate) isTemplate = p->isTemplate;
        // A child is reached through its parent, so it gives up its place among the scene's roots.
        if (scene) {
            std::erase(scene->roots, this);
            scene = nullptr;
        }
        SetHierarchyActive(p->activeInHierarchy);
    } else {
        // A former child has no scene of its own and needs one as soon as it becomes a root.
        if (!scene && !isTemplate) AttachTo(SceneManager::CreationScene());
        SetHierarchyActive(!isTemplate);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, const ClassInfo* info, uint32_t callbacks,
                        detail::Cloner cloner) {
    // Taken before the pointer is moved into the list, which owns the component from then on.
    Component* c = component.get();
    c->gameObject = this;
    c->classInfo = info;
    c->callbacks = callbacks;
    c->cloner = cloner;
    c->sequence = SceneLoop::NextSequence();
    components.push_back(std::move(component));
    ++componentRevision;
    callbackMask |= callbacks;
    // Template components stop here: stored with their class data, but neither registered nor
    // awoken.
    if (isTemplate) return;
    SceneLoop::Register(c);
    // On an inactive object awoken stays false, and ActivateTree calls Awake once the object
    // becomes active.
    if (SceneLoop::InBatch() || !activeInHierarchy) return;
    c->awoken = true;
    {
        const Log::Scope running(c);
        c->Awake();
    }
    if (Object::IsAlive(c->GetInstanceId())) SceneLoop::RefreshLive(c);
}

Component* GameObject::AddComponent(std::string_view className) {
    const ClassInfo* info = ClassDB::Find(className);
    // A class can be known and still have no function that adds it; both cases are logged and give
    // null.
    if (!info || !info->addTo) {
        Log::Error("AddComponent: no component class named " + std::string(className) + ".", this);
        return nullptr;
    }
    return info->addTo(*this);
}

Component* GameObject::GetComponent(std::string_view className) const {
    const ClassInfo* info = ClassDB::Find(className);
    if (!info || !info->isInstance) return nullptr;
    // Searches in the order of attachment, so with several matches the earliest one is returned.
    for (const auto& c : components)
        if (info->isInstance(c.get())) return c.get();
    return nullptr;
}

void GameObject::SendMessage(std::string_view method) const { SendMessage(method, Value()); }

void GameObject::SendMessage(std::string_view method, const Value& argument) const {
    if (!activeInHierarchy) return;
    // Kept apart from the object, because a called method may destroy it and the check in the loop
    // must not read a member then.
    const ObjectId self = GetInstanceId();
    std::span<const Value> args;
    // An empty value means a call without arguments; otherwise the span views the caller's value,
    // which must last until the loop ends.
    if (!argument.IsNone()) args = std::span<const Value>(&argument, 1);
    Scratch<Component*> components;
    Snapshot(this, *components);
    for (Component* c : *components) {
        if (!Object::IsAlive(c->GetInstanceId())) continue;
        ClassDB::Call(*c, method, args);
        if (!Object::IsAlive(self)) return;
    }
}

std::vector<GameObject*> GameObject::LoadedRoots() {
    std::vector<GameObject*> roots;
    for (Scene* scene : SceneManager::LoadedScenes())
        roots.insert(roots.end(), scene->GetRootGameObjects().begin(), scene->GetRootGameObjects().end());
    return roots;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    for (GameObject* root : LoadedRoots()) {
        if (!root->activeInHierarchy) continue;
        PreOrder(root, [&](GameObject* go) {
            // PreOrder can't be stopped early, so the test on found keeps the first match while
            // the rest of the tree is still walked.
            if (!found && go->activeInHierarchy && go->GetName() == name) found = go;
        });
        if (found) return found;
    }
    return nullptr;
}

// Gathers all matches and returns the first: loaded scenes in order, and parents before children
// within each tree.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* root : LoadedRoots()) {
        if (!root->activeInHierarchy) continue;
        PreOrder(root, [&](GameObject* go) {
            if (go->activeInHierarchy && go->tag == tag) found.push_back(go);
        });
    }
    return found;
}

// Sets marks only; no callback runs and nothing is freed here.
void GameObject::MarkSubtree() {
    PreOrder(this, [](GameObject* go) {
        go->markedForDestruction = true;
        for (const auto& c : go->components) c->markedForDestruction = true;
    });
}

void GameObject::RemoveComponent(Component* c) {
    const ObjectId id = c->GetInstanceId();
    c->markedForDestruction = true;
    const Log::Scope running(c);
    if (c->live) {
        // Cleared before the callback, so that a second removal started inside OnDisable doesn't
        // call it again.
        c->live = false;
        c->OnDisable();
    }
    // OnDisable may already have destroyed the component, which is why the id was saved at the
    // top.
    if (!Object::IsAlive(id)) return;
    // A component that never had its Awake gets no OnDestroy either.
    if (c->awoken) c->OnDestroy();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Scheduler::StopAll(b);
        Scheduler::CancelInvoke(b);
    }
    // Looked up only now, because the callbacks may have changed the list.
    auto it = std::find_if(components.begin(), components.end(), [c](const auto& p) { return p.get() == c; });
    if (it != components.end()) {
        ++componentRevision;
        components.erase(it);
        // Several components can share a bit, so it can't simply be cleared: when one of two
        // components with Update goes, the bit must remain for the other.
        callbackMask = 0;
        for (const auto& rest : components) callbackMask |= rest->callbacks;
    }
}

// Works in stages: collect and mark the subtree, run the callbacks, detach what is left, then free
// it from the leaves up. Nothing is freed by this method until its callback rounds are over, so
// callbacks can still reach the other departing objects.
void GameObject::DestroyNow() {
    // Every object that goes, in the order it was found, and the same as a set.
    std::vector<ObjectId> subtree;
    std::unordered_set<ObjectId> going;
    auto take = [&](GameObject* root) {
        PreOrder(root, [&](GameObject* go) {
            // The set refuses an id it already holds, so each object is listed once even when it
            // is reached again.
            if (!going.insert(go->GetInstanceId()).second) return;
            subtree.push_back(go->GetInstanceId());
            go->markedForDestruction = true;
            for (const auto& c : go->components) c->markedForDestruction = true;
        });
    };
    // Objects that a callback makes or moves under a departing one go too: otherwise they would
    // outlive the parent they hang from.
    auto takeNewChildren = [&] {
        // The size is read again on each pass because take appends to the list; newcomers are thus
        // searched for children too.
        for (size_t i = 0; i < subtree.size(); ++i) {
            auto* go = static_cast<GameObject*>(detail::Lookup(subtree[i]));
            if (!go) continue;
            const std::vector<Transform*>& children = go->transform->Children();
            for (size_t c = 0; c < children.size(); ++c)
                if (!going.contains(children[c]->GetGameObject()->GetInstanceId())) take(children[c]->GetGameObject());
        }
    };
    auto each = [&](size_t from, size_t to, auto f) {
        Scratch<Component*> components;
        for (size_t i = from; i < to; ++i) {
            auto* go = static_cast<GameObject*>(detail::Lookup(subtree[i]));
            if (!go) continue;
            Snapshot(go, *components);
            for (Component* c : *components)
                if (Object::IsAlive(c->GetInstanceId())) f(go, c);
        }
    };
    take(this);
    // Newcomers get their callbacks in later rounds; a tree that keeps growing past a few rounds
    // loses its last newcomers without them.
    constexpr int kCallbackRounds = 4;
    size_t from = 0;
    for (int round = 0; round < kCallbackRounds && from < subtree.size(); ++round) {
        // Fixed before the callbacks run, so both passes of a round cover the same objects.
        const size_t to = subtree.size();
        // All OnDisable calls of a round come before its first OnDestroy, so no component is told
        // of its destruction while another in the same round is still live.
        each(from, to, [](GameObject*, Component* c) {
            const Log::Scope running(c);
            if (c->live) {
                c->live = false;
                c->OnDisable();
            }
        });
        each(from, to, [](GameObject* go, Component* c) {
            const Log::Scope running(c);
            // The transform gets no OnDestroy call.
            if (c->awoken && c != go->transform) c->OnDestroy();
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                Scheduler::StopAll(b);
                Scheduler::CancelInvoke(b);
            }
        });
        // If three objects were found first and a callback hangs a fourth under one of them, round
        // one covers entries 0 to 2 and round two entry 3.
        from = to;
        takeNewChildren();
    }
    takeNewChildren();
    transform->DetachFromParent();
    if (scene) std::erase(scene->roots, this);
    scene = nullptr;
    // Children before their parents. A callback may have moved part of the tree to a scene's top
    // level or under an object that stays: it leaves that place and goes too.
    std::vector<ObjectId> order;
    order.reserve(subtree.size());
    for (ObjectId id : subtree) {
        auto* go = static_cast<GameObject*>(detail::Lookup(id));
        if (!go) continue;
        const Transform* parent = go->transform->GetParent();
        // Its parent is going too, so the walk from the topmost departing object will reach it;
        // adding it here would list it twice.
        if (parent && going.contains(parent->GetGameObject()->GetInstanceId())) continue;
        go->transform->DetachFromParent();
        PreOrder(go, [&](GameObject* part) { order.push_back(part->GetInstanceId()); });
    }
    // The list has parents first, so it is read backwards: a chain A, B, C is freed as C, B, A.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (auto* go = static_cast<GameObject*>(detail::Lookup(*it))) {
            // Taken off the root list before it is freed, so the scene keeps no pointer to a dead
            // object.
            if (go->scene) std::erase(go->scene->roots, go);
            World::Free(go);
        }
}

}  // namespace engine
