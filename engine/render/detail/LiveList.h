#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Object.h"

namespace engine::detail {

// The ids of every object of one kind, in creation order. Ids of destroyed objects are dropped as
// the list is walked, so the list never hands out a dead object. Only objects of the kind a list is
// read as join it (each kind's own constructors add it), so the objects are cast without a check.
class LiveList {
public:
    void Add(ObjectId id) { ids.push_back(id); }
    void Clear() { ids.clear(); }

    // Fills `out` with the objects still alive, in creation order.
    template <class T>
    void Collect(std::vector<T*>& out) {
        out.clear();
        size_t kept = 0;
        for (const ObjectId id : ids) {
            Object* object = Lookup(id);
            if (!object) continue;
            ids[kept++] = id;
            out.push_back(static_cast<T*>(object));
        }
        ids.resize(kept);
    }

    // The first live object, in creation order, that `match` accepts; none when no object does.
    template <class T, class Match>
    T* FindFirst(Match&& match) const {
        for (const ObjectId id : ids)
            if (Object* object = Lookup(id); object && match(static_cast<T*>(object))) return static_cast<T*>(object);
        return nullptr;
    }

private:
    std::vector<ObjectId> ids;
};

}  // namespace engine::detail
