#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Object.h"

namespace engine::detail {

// The ids of every object of one kind, in creation order. Ids of destroyed objects are dropped as
// the list is walked, so the list never hands out a dead object.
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
            if (T* typed = dynamic_cast<T*>(object)) out.push_back(typed);
        }
        ids.resize(kept);
    }

private:
    std::vector<ObjectId> ids;
};

}  // namespace engine::detail
