#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/ClassDB.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

namespace detail {
template <class T>
constexpr uint32_t CallbacksOf() {
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kFixedUpdate;
    using CollisionCall = void (Component::*)(const Collision&);
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionCall> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay), CollisionCall> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), CollisionCall>)
        mask |= kCollisionCalls;
    using TriggerCall = void (Component::*)(Collider*);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCall> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), TriggerCall> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), TriggerCall>)
        mask |= kTriggerCalls;
    if constexpr (!std::is_same_v<decltype(&T::OnWillRenderObject), void (Component::*)(Camera*)>) mask |= kWillRender;
    return mask;
}

template <class T>
std::unique_ptr<Component> CloneAs(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
}

// Whether a component of one class is a T, and where its T part lies, depends on its class alone; the
// answer is kept per T for the classes last asked about, so a look-up by type casts once per class.
struct CastSlot {
    const ClassInfo* from = nullptr;
    std::ptrdiff_t offset = 0;
};
inline constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
// See GameObject::LayerRevision.
inline uint64_t layerRevision = 0;
inline constexpr size_t kCastSlots = 32;
template <class T>
inline CastSlot castSlots[kCastSlots];

template <class T>
T* CastTo(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        const ClassInfo* info = c->GetClassInfo();
        if (!info) return dynamic_cast<T*>(c);
        const auto bits = reinterpret_cast<uintptr_t>(info);
        CastSlot& slot = castSlots<T>[((bits >> 4) ^ (bits >> 10)) % kCastSlots];
        if (slot.from != info) {
            T* t = dynamic_cast<T*>(c);
            slot.from = info;
            slot.offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
            return t;
        }
        return slot.offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
    }
}
}  // namespace detail

// A named object in a scene with a transform, a tag, a layer, an active flag and its components.
// Game objects are owned by the engine: make them with Create or Instantiate, end them with Destroy.
class GameObject final : public Object {
public:
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject() override;

    Transform* GetTransform() const { return transform; }
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Enable and disable callbacks of every component whose state changes run inside the call.
    void SetActive(bool active);
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool CompareTag(std::string_view other) const { return tag == other; }
    int GetLayer() const { return layer; }
    void SetLayer(int newLayer);
    // Rises whenever some object's layer changes, so that caches by layer know when to refresh.
    static uint64_t LayerRevision() { return detail::layerRevision; }
    Scene* GetScene() const;
    // Part of a template: kept outside the scenes, never created, never stepped.
    bool IsTemplate() const { return isTemplate; }

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>();
        T* raw = component.get();
        detail::Cloner cloner = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) cloner = &detail::CloneAs<T>;
        Attach(std::move(component), &ClassDB::Info<T>(), detail::CallbacksOf<T>(), cloner);
        return raw;
    }
    // By registered class name; nullptr (logged) when unknown.
    Component* AddComponent(std::string_view className);

    // First component of T or of a class derived from T.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = detail::CastTo<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = detail::CastTo<T>(c.get())) found.push_back(t);
        return found;
    }
    // By class name, derived classes included.
    Component* GetComponent(std::string_view className) const;
    // Depth first, this object first; active objects only unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy && !isTemplate) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : transform->Children()) {
            const GameObject* go = child->GetGameObject();
            if (!includeInactive && !go->activeSelf) continue;
            if (T* found = go->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform; t; t = t->GetParent()) {
            const GameObject* go = t->GetGameObject();
            if (!includeInactive && !go->activeInHierarchy && !go->isTemplate) continue;
            if (T* found = go->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Rises whenever a component joins or leaves this object, so that a component may keep what it
    // found among its siblings until then.
    uint32_t ComponentRevision() const { return componentRevision; }
    // Whether some component overrides one of the callbacks in `mask` (detail::Callback bits).
    bool AnyOverrides(uint32_t mask) const { return (callbackMask & mask) != 0; }

    // Calls the method of that name on every component that has one, enabled or not; an inactive
    // object receives nothing and no receiver is required.
    void SendMessage(std::string_view method) const;
    void SendMessage(std::string_view method, const Value& argument) const;

    // Active objects in the loaded scenes.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* root : LoadedRoots())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (GameObject* root : LoadedRoots()) root->CollectInChildren(found, includeInactive);
        return found;
    }
    static std::vector<GameObject*> LoadedRoots();

    // Engine side.
    explicit GameObject(std::string name);
    void AttachTo(Scene* scene);
    void MarkSubtree();
    static void ActivateTree(GameObject* root);

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Component;
    friend class Instantiation;
    friend class SceneManager;
    friend class World;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy && !isTemplate) return;
        for (const auto& c : components)
            if (auto* t = detail::CastTo<T>(c.get())) found.push_back(t);
        for (const Transform* child : transform->Children()) {
            const GameObject* go = child->GetGameObject();
            if (!includeInactive && !go->activeSelf) continue;
            go->CollectInChildren(found, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component, const ClassInfo* info, uint32_t callbacks,
                detail::Cloner cloner);
    void RemoveComponent(Component* component);
    void SetHierarchyActive(bool parentActive);
    void OnParentChanged();
    static void DeactivateTree(GameObject* root);

    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    Scene* scene = nullptr;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isTemplate = false;
    uint32_t componentRevision = 0;
    uint32_t callbackMask = 0;  // the callbacks of all its components together
    size_t ownerIndex = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject ? gameObject->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject ? gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject ? gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
