#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/ClassDB.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Camera;
struct Collision;
struct ControllerColliderHit;

class Component;

namespace detail {
using Cloner = std::unique_ptr<Component> (*)(const Component&);

enum Callback : uint32_t {
    kUpdate = 1u << 0,
    kLateUpdate = 1u << 1,
    kFixedUpdate = 1u << 2,
    kCollisionCalls = 1u << 3,  // overrides one of OnCollisionEnter/Stay/Exit
    kTriggerCalls = 1u << 4,    // overrides one of OnTriggerEnter/Stay/Exit
    kWillRender = 1u << 5,      // overrides OnWillRenderObject
};
struct UpdateList;
inline constexpr uint32_t kNoSlot = 0xFFFFFFFFu;
inline constexpr uint32_t kPendingSlot = 0xFFFFFFFEu;
}  // namespace detail

// Something attached to a game object. The engine calls its lifecycle virtuals: Awake once, OnEnable,
// Start once before the first frame step, Update, LateUpdate, FixedUpdate, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component() = default;
    // A copy (as made by Instantiate) belongs to no object and has not been created yet.
    Component(const Component& other) : Object(other) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject; }
    Transform* GetTransform() const;
    const std::string& GetTag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const ClassInfo* GetClassInfo() const { return classInfo; }
    const std::string& GetClassName() const { return ClassDB::NameOf(*this); }
    bool IsAwake() const { return awoken; }
    bool HasStarted() const { return started; }
    // True while the component is live: created, its object active in the hierarchy, enabled.
    bool IsLive() const { return live; }

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics, delivered to the components of the object that carries the body.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

    // Rendering.
    virtual void OnWillRenderObject(Camera* /*camera*/) {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

    // Application.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Behaviours answer their enabled flag; other components are always enabled.
    virtual bool IsEnabledSelf() const { return true; }

    // Whether the class overrides any of the callbacks in `mask` (detail::Callback bits), so that the
    // engine may skip calls that would do nothing.
    bool Overrides(uint32_t mask) const { return (callbacks & mask) != 0; }

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class SceneLoop;
    friend class Instantiation;
    friend class ClassDB;
    friend struct detail::UpdateList;

    // The flags first: the update lists read them beside the object's first bytes.
    bool awoken = false;
    bool started = false;
    bool live = false;
    bool pendingStart = false;
    GameObject* gameObject = nullptr;
    const ClassInfo* classInfo = nullptr;
    detail::Cloner cloner = nullptr;
    uint32_t callbacks = 0;
    uint64_t sequence = 0;
    // Where this component sits in each update list, so that its death clears the entry at once.
    uint32_t loopSlots[3] = {detail::kNoSlot, detail::kNoSlot, detail::kNoSlot};
};

}  // namespace engine
