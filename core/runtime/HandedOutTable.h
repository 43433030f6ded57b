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
        const Place* place = Locate(id);
        return place ? place->pool : nullptr;
    }

    // Which hand-out the instance is in: a number no other hand-out shares, 0 when it is not out.
    uint64_t HandOut(engine::ObjectId id) const {
        const Place* place = Locate(id);
        return place ? place->handOut : 0;
    }

    // Enters a new hand-out, or moves a current one to another pool.
    void Set(engine::ObjectId id, ObjectPool* pool) {
        if ((count + 1) * 2 > places.size()) Rehash(places.size() * 2);
        size_t i = Home(id);
        for (; places[i].id != 0; i = (i + 1) & mask)
            if (places[i].id == id) {
                places[i].pool = pool;
                return;
            }
        places[i] = {id, pool, ++handOuts};
        ++count;
    }

    // Forgets the id and gives its pool; none when it was not there.
    ObjectPool* Take(engine::ObjectId id) {
        size_t i = Home(id);
        while (places[i].id != id) {
            if (places[i].id == 0) return nullptr;
            i = (i + 1) & mask;
        }
        ObjectPool* pool = places[i].pool;
        // Close the gap: later entries of the run move back if their home allows it.
        for (size_t j = (i + 1) & mask; places[j].id != 0; j = (j + 1) & mask) {
            const size_t home = Home(places[j].id);
            if (((j - home) & mask) >= ((j - i) & mask)) {
                places[i] = places[j];
                i = j;
            }
        }
        places[i] = {};
        --count;
        return pool;
    }

    size_t Size() const { return count; }

    // Every entry, by instance id.
    std::vector<std::pair<engine::ObjectId, ObjectPool*>> Sorted() const {
        std::vector<std::pair<engine::ObjectId, ObjectPool*>> all;
        all.reserve(count);
        for (const Place& place : places)
            if (place.id != 0) all.emplace_back(place.id, place.pool);
        std::sort(all.begin(), all.end());
        return all;
    }

private:
    struct Place {
        engine::ObjectId id = 0;
        ObjectPool* pool = nullptr;
        uint64_t handOut = 0;
    };

    const Place* Locate(engine::ObjectId id) const {
        for (size_t i = Home(id);; i = (i + 1) & mask) {
            if (places[i].id == id) return &places[i];
            if (places[i].id == 0) return nullptr;
        }
    }
    static size_t Capacity(size_t wanted) {
        size_t size = 16;
        while (size < wanted * 2) size *= 2;
        return size;
    }
    size_t Home(engine::ObjectId id) const {
        return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    // The entries keep their hand-out numbers.
    void Rehash(size_t size) {
        std::vector<Place> old = std::move(places);
        places.assign(size, Place{});
        mask = size - 1;
        for (const Place& place : old) {
            if (place.id == 0) continue;
            size_t i = Home(place.id);
            while (places[i].id != 0) i = (i + 1) & mask;
            places[i] = place;
        }
    }

    std::vector<Place> places;
    size_t mask = 0;
    size_t count = 0;
    uint64_t handOuts = 0;
};

}  // namespace zorvik
