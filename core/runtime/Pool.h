/*
 * Hands out the items that have waited longest and calls the generator when none is waiting. Items
 * move in and out by value, so the pool owns them only while they wait, and its counters feed a
 * usage report logged on destruction when debugUsage is set.
 */
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/io/Log.h"
#include "engine/reflect/ClassDB.h"

namespace zorvik {

// A generic first-in, first-out pool of plain objects made by a generator (the object pool pattern).
template <class T>
class Pool {
public:
    using ObjectGenerator = std::function<T()>;

    Pool(ObjectGenerator generator, int preallocationCount)
        : objectGenerator(std::move(generator)), debugName(engine::ClassDB::Demangle(typeid(T).name())) {
        // Calling an empty std::function throws, so a replacement must be in place before Allocate
        // runs. It yields a value-initialised T, which is null for a pointer type.
        if (!objectGenerator) {
            engine::Log::Error("Pool: objectGenerator must not be null.");
            objectGenerator = [] { return T{}; };
        }
        Allocate(preallocationCount);
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() {
        if (!debugUsage) return;
        if (unexpectedGrowth)
            engine::Log::Info("Pool has grown! " + debugName + " Total Allocated: " + std::to_string(totalAllocated));
        else if (maxUsedAtOne * 2 < totalAllocated)
            engine::Log::Info("Pool has over allocated! " + debugName + " Total Allocated: " +
                              std::to_string(totalAllocated) + " maxUsedAtOne: " + std::to_string(maxUsedAtOne));
    }

    void Allocate(int count) {
        totalAllocated += count;
        // Raised ahead of the loop because each PutObject lowers it by one: with pooling on,
        // Allocate(3) adds 3 and takes 3 off again.
        maxUsedAtOne += count;
        for (int i = 0; i < count; ++i) PutObject(objectGenerator());
    }

    T GetObject() {
        if (!enablePooling) return objectGenerator();
        ++maxUsedAtOne;
        if (pool.empty()) {
            ++totalAllocated;
            unexpectedGrowth = true;
            return objectGenerator();
        }
        // The item is moved out before pop_front destroys its slot; moving also admits move-only
        // types such as std::unique_ptr.
        T item = std::move(pool.front());
        pool.pop_front();
        return item;
    }

    void PutObject(T item) {
        // With pooling off the item is destroyed when this by-value parameter goes away.
        if (!enablePooling) return;
        --maxUsedAtOne;
        pool.push_back(std::move(item));
    }

    int Count() const { return static_cast<int>(pool.size()); }

    bool enablePooling = true;
    bool debugUsage = false;
    bool unexpectedGrowth = false;
    int totalAllocated = 0;
    int maxUsedAtOne = 0;

private:
    std::deque<T> pool;
    ObjectGenerator objectGenerator;
    std::string debugName;
};

}  // namespace zorvik
