/*
 * Copies an object tree and turns the handles inside the copy towards the copy. Run opens a batch,
 * installs an Instantiation as the active clone tracker and lets CloneTree walk the source depth
 * first, filling the id map while copied handles are collected. Remap can only follow once the
 * whole tree exists, since a handle may name an object cloned later. Parent, pose and active state
 * are settled last, before the batch closes.
 */
#include "engine/scene/Instantiate.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/io/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneLoop.h"

namespace engine {

class Instantiation : public detail::CloneTracker {
public:
    void Track(detail::RefBase* ref) override { refs.insert(ref); }
    // A handle that dies during cloning has to leave the set, because Remap dereferences every
    // pointer still in it.
    void Untrack(detail::RefBase* ref) override { refs.erase(ref); }

    GameObject* CloneTree(const GameObject* source) {
        GameObject* clone = GameObject::Create(source->GetName());
        clone->SetTag(source->GetTag());
        clone->SetLayer(source->GetLayer());
        // Written directly rather than through SetActive, which would run callbacks while the tree
        // is still half built.
        clone->activeSelf = source->ActiveSelf();
        clone->SetHierarchyActive(true);
        remap.emplace(source->GetInstanceId(), clone->GetInstanceId());
        const Transform* from = source->GetTransform();
        Transform* to = clone->GetTransform();
        to->localPosition = from->localPosition;
        to->localRotation = from->localRotation;
        to->localScale = from->localScale;
        to->Invalidate();
        remap.emplace(from->GetInstanceId(), to->GetInstanceId());
        for (const auto& component : source->Components()) {
            const Component* c = component.get();
            // The clone already has a transform of its own, whose values were copied above, so
            // this one is not cloned again.
            if (c == from) continue;
            // The cloner is null for classes without a copy constructor; the rest of the object is
            // still cloned.
            if (!c->cloner) {
                Log::Error("Instantiate: " + c->GetClassName() + " can't be copied and is left out.", source);
                continue;
            }
            std::unique_ptr<Component> copy = c->cloner(*c);
            Component* raw = copy.get();
            clone->Attach(std::move(copy), c->classInfo, c->callbacks, c->cloner);
            remap.emplace(c->GetInstanceId(), raw->GetInstanceId());
        }
        for (const Transform* child : from->Children()) {
            GameObject* childClone = CloneTree(child->GetGameObject());
            childClone->GetTransform()->SetParent(to, false);
        }
        return clone;
    }

    void Remap() {
        for (detail::RefBase* ref : refs) {
            auto it = remap.find(ref->id);
            // An id missing from the map belongs to something outside the cloned tree and stays as
            // it is.
            if (it != remap.end()) ref->id = it->second;
        }
    }

    static GameObject* Run(const GameObject* original, const InstantiateOptions& options) {
        if (!original) {
            Log::Error("Instantiate: the object to clone is null.");
            return nullptr;
        }
        SceneLoop::BeginBatch();
        Instantiation cloning;
        // Kept and put back so that an Instantiate started by a component's copy constructor
        // leaves the outer clone's tracker in place.
        detail::CloneTracker* previous = detail::activeCloneTracker;
        detail::activeCloneTracker = &cloning;
        GameObject* root = cloning.CloneTree(original);
        detail::activeCloneTracker = previous;
        cloning.Remap();
        // Only the root is switched off; its descendants keep their own flags for when it is
        // activated.
        if (options.inactive) root->activeSelf = false;
        Transform* t = root->GetTransform();
        if (options.parent) t->SetParent(options.parent, false);
        // Applied after parenting, as the pose is in world space. An explicit pose wins over
        // worldPositionStays.
        if (options.hasPose) {
            t->SetPositionAndRotation(options.position, options.rotation);
        } else if (options.parent && options.worldPositionStays) {
            t->SetPositionAndRotation(original->GetTransform()->GetPosition(), original->GetTransform()->GetRotation());
        }
        const Transform* parent = t->GetParent();
        root->SetHierarchyActive(parent ? parent->GetGameObject()->ActiveInHierarchy() : true);
        SceneLoop::EndBatch();
        return root;
    }

    std::unordered_set<detail::RefBase*> refs;
    std::unordered_map<ObjectId, ObjectId> remap;
};

GameObject* Instantiate(const GameObject* original, const InstantiateOptions& options) {
    return Instantiation::Run(original, options);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Instantiate(original, InstantiateOptions::At(position, rotation, parent));
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    InstantiateOptions options;
    options.parent = parent;
    options.worldPositionStays = worldPositionStays;
    return Instantiate(original, options);
}

Component* InstantiateComponent(const Component* original, const InstantiateOptions& options) {
    // A component without a game object has no tree to clone, so it gives null like a null
    // pointer.
    if (!original || !original->GetGameObject()) return nullptr;
    const GameObject* source = original->GetGameObject();
    size_t index = 0;
    while (index < source->Components().size() && source->Components()[index].get() != original) ++index;
    GameObject* clone = Instantiate(source, options);
    if (!clone || index >= clone->Components().size()) return nullptr;
    return clone->Components()[index].get();
}

}  // namespace engine
