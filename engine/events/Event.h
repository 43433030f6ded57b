#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.h"

namespace engine {

// A multicast event (the observer pattern). Handlers run in subscription order. A raise calls the
// handlers present when it began; one removed during the raise before its turn is skipped, one added
// waits for the next raise. A handler added twice runs twice; each removal takes one copy. Handlers
// whose owning object was destroyed are dropped, never called. Copies of an event start empty.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // A member function of an owner; an owner that is an engine object is held weakly.
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Entry e = Identity(owner, method);
        e.call = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        Push(std::move(e));
    }
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        RemoveMatching(Identity(owner, method));
    }

    void Add(void (*function)(Args...)) {
        Entry e;
        std::memcpy(e.key.data(), &function, sizeof(function));
        e.call = function;
        Push(std::move(e));
    }
    void Remove(void (*function)(Args...)) {
        Entry e;
        std::memcpy(e.key.data(), &function, sizeof(function));
        RemoveMatching(e);
    }

    // Any callable, dropped when `owner` is destroyed (none keeps it until removed); returns a
    // token for Remove.
    uint64_t Add(const Object* owner, std::function<void(Args...)> callable) {
        Entry e;
        e.token = ++lastToken;
        if (owner) {
            e.ownerId = owner->GetInstanceId();
            e.weak = true;
        }
        e.call = std::move(callable);
        const uint64_t token = e.token;
        Push(std::move(e));
        return token;
    }
    void Remove(uint64_t token) {
        for (Entry& e : entries)
            if (!e.removed && e.token == token) {
                Drop(e);
                return;
            }
    }

    template <class... A>
    void Raise(A&&... args) {
        const size_t count = entries.size();
        ++raising;
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries[i];
            if (e.removed) continue;
            if (e.weak && !Object::IsAlive(e.ownerId)) {
                Drop(e);
                continue;
            }
            e.call(args...);
        }
        if (--raising == 0 && dropped > 0) Compact();
    }
    template <class... A>
    void operator()(A&&... args) {
        Raise(std::forward<A>(args)...);
    }

    bool HasSubscribers() const {
        for (const Entry& e : entries)
            if (!e.removed && (!e.weak || Object::IsAlive(e.ownerId))) return true;
        return false;
    }
    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : entries) n += !e.removed && (!e.weak || Object::IsAlive(e.ownerId)) ? 1 : 0;
        return n;
    }
    void Clear() {
        if (raising > 0) {
            for (Entry& e : entries) Drop(e);
        } else {
            entries.clear();
            dropped = 0;
        }
    }

private:
    struct Entry {
        ObjectId ownerId = 0;
        const void* ownerAddress = nullptr;
        bool weak = false;
        bool removed = false;
        uint64_t token = 0;
        std::array<unsigned char, 2 * sizeof(void*)> key{};
        std::function<void(Args...)> call;
    };

    template <class T>
    static Entry Identity(T* owner, void (T::*method)(Args...)) {
        Entry e;
        e.ownerAddress = owner;
        if constexpr (std::is_base_of_v<Object, T>) {
            e.ownerId = owner->GetInstanceId();
            e.weak = true;
        }
        static_assert(sizeof(method) <= sizeof(e.key));
        std::memcpy(e.key.data(), &method, sizeof(method));
        return e;
    }

    void Push(Entry&& e) { entries.push_back(std::move(e)); }

    void RemoveMatching(const Entry& probe) {
        for (Entry& e : entries) {
            if (!e.removed && e.token == 0 && e.ownerAddress == probe.ownerAddress && e.key == probe.key) {
                Drop(e);
                return;
            }
        }
    }

    void Drop(Entry& e) {
        if (e.removed) return;
        e.removed = true;
        ++dropped;
        if (raising == 0) Compact();
    }

    void Compact() {
        std::erase_if(entries, [](const Entry& e) { return e.removed; });
        dropped = 0;
    }

    // A deque keeps handlers in place while a raise adds more.
    std::deque<Entry> entries;
    uint64_t lastToken = 0;
    int raising = 0;
    size_t dropped = 0;
};

}  // namespace engine
