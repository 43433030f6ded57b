#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

namespace detail {
class RefBase;
// While a tree is being cloned, every handle copied into the clone is tracked so it can be
// pointed at the clone of its target afterwards.
struct CloneTracker {
    virtual void Track(RefBase* ref) = 0;
    virtual void Untrack(RefBase* ref) = 0;
    virtual ~CloneTracker() = default;
};
extern CloneTracker* activeCloneTracker;

class RefBase {
public:
    ObjectId id = 0;

protected:
    RefBase() = default;
    explicit RefBase(ObjectId i) : id(i) {}
    RefBase(const RefBase& o) : id(o.id) {
        if (activeCloneTracker) activeCloneTracker->Track(this);
    }
    RefBase& operator=(const RefBase& o) {
        id = o.id;
        return *this;
    }
    ~RefBase() {
        if (activeCloneTracker) activeCloneTracker->Untrack(this);
    }
};
}  // namespace detail

// A handle to an engine object that reads as none once the object is destroyed.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : RefBase(object ? static_cast<const Object*>(object)->GetInstanceId() : 0) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(detail::Lookup(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    ObjectId Id() const { return id; }
    void Reset() { id = 0; }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<uint64_t>()(r.Id()); }
};
