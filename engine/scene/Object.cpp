/*
 * Gives each object an id from a table of reusable slots and takes the id back on destruction. The
 * constructors reach Acquire through Register and the destructor calls Release, so a slot stays
 * filled until its object is destructed. Destroy leaves the timing to World, while
 * DestroyImmediate runs the virtual DestroyNow at once.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

namespace detail {
// The tables live for the whole program: objects owned by other statics may still be released
// while static destruction runs.
std::vector<Slot>& LiveTable() {
    static auto* table = new std::vector<Slot>(1);
    return *table;
}

CloneTracker* activeCloneTracker = nullptr;

namespace {
std::vector<uint32_t>& FreeSlots() {
    static auto* slots = new std::vector<uint32_t>();
    return *slots;
}
}  // namespace

ObjectId Acquire(Object* object) {
    std::vector<Slot>& table = LiveTable();
    uint32_t slot;
    if (!FreeSlots().empty()) {
        slot = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        slot = static_cast<uint32_t>(table.size());
        table.push_back({});
        // push_back may move the storage, so the pointer and count that Lookup reads are refreshed
        // before the new id is handed out.
        liveSlots = table.data();
        liveSlotCount = static_cast<uint32_t>(table.size());
    }
    table[slot].object = object;
    return (static_cast<ObjectId>(table[slot].generation) << 32) | slot;
}

void Release(ObjectId id) {
    const uint32_t slot = static_cast<uint32_t>(id);
    std::vector<Slot>& table = LiveTable();
    if (slot == 0 || slot >= table.size() || table[slot].generation != static_cast<uint32_t>(id >> 32)) return;
    table[slot].object = nullptr;
    // Makes old ids stale before the slot is reused: slot 1 at generation 1 gives id 4294967297,
    // its next object 8589934593.
    ++table[slot].generation;
    FreeSlots().push_back(slot);
}
}  // namespace detail

Object::Object() { Register(); }
Object::Object(std::string n) : name(std::move(n)) { Register(); }
Object::Object(const Object& other) : name(other.name) { Register(); }

Object& Object::operator=(const Object& other) {
    // The id stays, so handles to this object remain valid.
    name = other.name;
    return *this;
}

Object::~Object() { detail::Release(id); }

void Object::Register() { id = detail::Acquire(this); }

void Object::Destroy(Object* object, float delaySeconds, bool realTime) {
    if (!object || object->markedForDestruction) return;
    World::ScheduleDestroy(object, delaySeconds, realTime);
}

void Object::DestroyImmediate(Object* object) {
    // Unlike Destroy, this accepts an object already marked, which ends it early.
    if (!object || !Object::IsAlive(object->id)) return;
    object->markedForDestruction = true;
    object->DestroyNow();
}

void Object::DestroyNow() { World::ReleaseAsset(this); }

}  // namespace engine
