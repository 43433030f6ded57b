#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Instance ids pack a slot of the live table (low 32 bits) and that slot's generation (high 32 bits),
// so an id outlives its object safely: once the object is gone the id looks up nothing.
using ObjectId = uint64_t;

class Object;

namespace detail {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The live table; slot 0 is never used, so id 0 means none.
std::vector<Slot>& LiveTable();
// The table's storage as it is now, kept beside it so a look-up is two loads and a compare.
inline const Slot* liveSlots = nullptr;
inline uint32_t liveSlotCount = 0;

inline Object* Lookup(ObjectId id) {
    const uint32_t slot = static_cast<uint32_t>(id);
    if (slot == 0 || slot >= liveSlotCount) return nullptr;
    const Slot& s = liveSlots[slot];
    return s.generation == static_cast<uint32_t>(id >> 32) ? s.object : nullptr;
}
}  // namespace detail

// The common base of every engine object: game objects, components and assets.
class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object with its own id.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    ObjectId GetInstanceId() const { return id; }
    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // Marks the object for destruction at the end of the frame (or after a delay on the chosen
    // clock); until then it still answers. Destroying twice is harmless.
    static void Destroy(Object* object, float delaySeconds = 0.0f, bool realTime = false);
    // Destroys now: callbacks run and handles read none before the call returns.
    static void DestroyImmediate(Object* object);

    static bool IsAlive(ObjectId id) { return detail::Lookup(id) != nullptr; }
    bool IsMarkedForDestruction() const { return markedForDestruction; }

protected:
    // Carries out the destruction (callbacks, unlinking, freeing). Called once.
    virtual void DestroyNow();

private:
    friend class World;
    friend class GameObject;
    friend class Component;
    void Register();

    ObjectId id = 0;
    std::string name;
    bool markedForDestruction = false;
};

}  // namespace engine
