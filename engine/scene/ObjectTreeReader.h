#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/io/JsonNode.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class GameObject;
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
// the path of an object of the same file ("Root/Child", which may go on into the objects a template
// brought: "Boss/Reactor"), {"template": "Name"}, {"asset": "Folder/Name"} or null.
//
// Every fault (an unknown class, field or template, a value of the wrong type or outside the field's
// limits, a reference to nothing) is logged once as "<source>: <JSON path>: <what>" and the object
// holding it is left out with its children; the rest still loads. A count above the most its field
// may hold is logged and lowered to it. A file builds at most kMaxObjects objects and a list field
// takes at most kMaxListLength elements.
class ObjectTreeReader {
public:
    static constexpr size_t kMaxObjects = 1024;  // the shipped levels hold under 100
    static constexpr size_t kMaxListLength = 4096;

    explicit ObjectTreeReader(std::string source);

    // Builds every object of the array under `parent` (scene roots when null) and activates those
    // that are active; returns the top-level objects built.
    std::vector<GameObject*> Read(const JsonValue& objects, Transform* parent = nullptr);
    // The same from arrays of parsed documents, read in place and taken as one array; the documents
    // must live through the call. `roots[k]` is the JSON path of array k in its file ("$" when not
    // given), so a fault names the place in the file ("$.objects[3].template").
    std::vector<GameObject*> Read(const std::vector<JsonNode>& arrays, Transform* parent = nullptr,
                                  const std::vector<std::string>& roots = {});

    // Sets fields of the components of an object that exists already (a template's tuned values)
    // from an array of component entries. A fault is logged as by Read and what it would have set
    // keeps its value; nothing is left out or destroyed.
    void ReadInto(GameObject& object, const JsonValue& components);
    void ReadInto(GameObject& object, JsonNode components);

    const std::vector<std::string>& Faults() const { return faults; }

private:
    struct Pending {
        GameObject* object = nullptr;
        Component* component = nullptr;
        const FieldInfo* field = nullptr;
        JsonNode value;
        std::string path;
    };

    GameObject* Build(JsonNode entry, Transform* parent, const std::string& path, const std::string& objectPath);
    bool ReadComponents(GameObject& object, JsonNode components, const std::string& path);
    bool ReadComponent(GameObject& object, JsonNode entry, const std::string& path);
    bool QueueFields(GameObject& object, Component& component, JsonNode entry, const std::string& prefix,
                     const std::string& path);
    bool Apply(const Pending& pending);
    bool ApplyRecords(const Pending& pending);
    bool KeepsLimits(const FieldInfo& field, JsonNode json, const std::string& path, Value& value);
    bool ToValue(const FieldInfo& field, JsonNode json, const std::string& path, Value& out);
    bool ToReference(const FieldInfo& field, JsonNode json, const std::string& path, Value& out);
    void Fault(const std::string& path, std::string_view what);
    void Drop(GameObject* object);
    // Names the objects below a template's root by their paths, for references; authored paths win.
    void NameTemplateObjects(GameObject* root, const Transform& at, const std::string& atPath);

    std::string source;
    std::vector<std::string> faults;
    std::vector<Pending> pending;
    size_t objectsRead = 0;
    std::unordered_map<std::string, GameObject*> byPath;
    // An object a template brought, with the template's root (dropped with it).
    std::unordered_map<std::string, std::pair<GameObject*, GameObject*>> insideTemplates;
    std::unordered_set<GameObject*> dropped;
    std::vector<Ref<GameObject>> droppedOrder;
};

}  // namespace engine
