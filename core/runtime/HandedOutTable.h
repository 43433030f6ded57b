#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace zorvik {

class ObjectPool;

// The pool of each handed-out instance by instance id: an open-addressed table, so a hand-out or a
// return costs the same however many instances are out, and allocates nothing once the table has
// grown. Id 0 (no object) marks a free place.
class HandedOutTable {
public:
    explicit HandedOutTable(size_t capacity = 0) { Rehash(Capacity(capacity)); }

    ObjectPool* Find(engine::ObjectId id) const {
        for (size_t i = Home(id);; i = (i + 1) & mask) {
            if (places[i].first == id) return places[i].second;
            if (places[i].first == 0) return nullptr;
        }
    }

    void Set(engine::ObjectId id, ObjectPool* pool) {
        if ((count + 1) * 2 > places.size()) Rehash(places.size() * 2);
        size_t i = Home(id);
        for (; places[i].first != 0; i = (i + 1) & mask)
            if (places[i].first == id) {
                places[i].second = pool;
                return;
            }
        places[i] = {id, pool};
        ++count;
    }

    // Forgets the id and gives its pool; none when it was not there.
    ObjectPool* Take(engine::ObjectId id) {
        size_t i = Home(id);
        while (places[i].first != id) {
            if (places[i].first == 0) return nullptr;
            i = (i + 1) & mask;
        }
        ObjectPool* pool = places[i].second;
        // Close the gap: later entries of the run move back if their home allows it.
        for (size_t j = (i + 1) & mask; places[j].first != 0; j = (j + 1) & mask) {
            const size_t home = Home(places[j].first);
            if (((j - home) & mask) >= ((j - i) & mask)) {
                places[i] = places[j];
                i = j;
            }
        }
        places[i] = {0, nullptr};
        --count;
        return pool;
    }

    size_t Size() const { return count; }

    // Every entry, by instance id.
    std::vector<std::pair<engine::ObjectId, ObjectPool*>> Sorted() const {
        std::vector<std::pair<engine::ObjectId, ObjectPool*>> all;
        all.reserve(count);
        for (const auto& place : places)
            if (place.first != 0) all.push_back(place);
        std::sort(all.begin(), all.end());
        return all;
    }

private:
    static size_t Capacity(size_t wanted) {
        size_t size = 16;
        while (size < wanted * 2) size *= 2;
        return size;
    }
    size_t Home(engine::ObjectId id) const {
        return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    void Rehash(size_t size) {
        std::vector<std::pair<engine::ObjectId, ObjectPool*>> old = std::move(places);
        places.assign(size, {0, nullptr});
        mask = size - 1;
        count = 0;
        for (const auto& place : old)
            if (place.first != 0) Set(place.first, place.second);
    }

    std::vector<std::pair<engine::ObjectId, ObjectPool*>> places;
    size_t mask = 0;
    size_t count = 0;
};

}  // namespace zorvik
