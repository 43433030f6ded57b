#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class GameObject;
class JsonValue;
class Transform;
struct FieldInfo;

// Builds game objects from authored JSON, finding component classes and fields by their registered
// names, so that new content adds no code. An object reads as
//   {"name": "Gate", "template": "Henchman", "position": [x, y, z], "rotation": [x, y, z] (degrees),
//    "scale": [x, y, z], "tag": "...", "layer": "Ground", "active": true,
//    "components": [{"class": "BoxCollider", "size": [1, 2, 1]}], "children": [...]}
// A component entry whose class the object already has (from its template) sets that component's
// fields; otherwise the component is added. A field value is JSON of the field's type: numbers,
// strings (enumerations by member name), arrays of 2 to 4 numbers for vectors (rotations in degrees),
// arrays for lists, an object for a record's fields ("record.field"), an array of objects for a list of
// records, keys [time, value] or [time, value, inTangent, outTangent] for a curve, and for a reference
// the path of an object of the same file ("Root/Child"), {"template": "Name"}, {"asset": "Folder/Name"}
// or null.
//
// Every fault (an unknown class, field or template, a value of the wrong type, a reference to
// nothing) is logged once as "<source>: <JSON path>: <what>" and the object holding it is left out
// with its children; the rest still loads.
class ObjectTreeReader {
public:
    explicit ObjectTreeReader(std::string source);

    // Builds every object of the array under `parent` (scene roots when null) and activates those
    // that are active; returns the top-level objects built.
    std::vector<GameObject*> Read(const JsonValue& objects, Transform* parent = nullptr);

    // Sets fields of the components of an object that exists already (a template's tuned values)
    // from an array of component entries. A fault is logged as by Read and what it would have set
    // keeps its value; nothing is left out or destroyed.
    void ReadInto(GameObject& object, const JsonValue& components);

    const std::vector<std::string>& Faults() const { return faults; }

private:
    struct Pending {
        GameObject* object = nullptr;
        Component* component = nullptr;
        const FieldInfo* field = nullptr;
        const JsonValue* value = nullptr;
        std::string path;
    };

    GameObject* Build(const JsonValue& entry, Transform* parent, const std::string& path, const std::string& objectPath);
    bool ReadComponents(GameObject& object, const JsonValue& components, const std::string& path);
    bool ReadComponent(GameObject& object, const JsonValue& entry, const std::string& path);
    bool QueueFields(GameObject& object, Component& component, const JsonValue& entry, const std::string& prefix,
                     const std::string& path);
    bool Apply(const Pending& pending);
    bool ApplyRecords(const Pending& pending);
    bool ToValue(const FieldInfo& field, const JsonValue& json, const std::string& path, Value& out);
    bool ToReference(const FieldInfo& field, const JsonValue& json, const std::string& path, Value& out);
    void Fault(const std::string& path, std::string_view what);
    void Drop(GameObject* object);

    std::string source;
    std::vector<std::string> faults;
    std::vector<Pending> pending;
    std::unordered_map<std::string, GameObject*> byPath;
    std::unordered_set<GameObject*> dropped;
    std::vector<Ref<GameObject>> droppedOrder;
};

}  // namespace engine
