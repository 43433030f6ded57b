/*
 * Builds game objects from JSON arrays in two passes. Build creates each object inactive, adds its
 * components and queues their fields in pending; once all arrays are built, Read applies the
 * queue, so a field may refer to an object further on. An object with a fault is put in dropped
 * rather than destroyed at once, because pending and the path maps still point at it. At the end
 * Read activates the roots that are kept, destroys the dropped objects and clears the shared
 * state. ReadInto uses the same queue for the components of an existing object, but drops nothing.
 */
#include "engine/scene/ObjectTreeReader.h"

#include <utility>

#include "engine/io/JsonDocument.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/ClassDB.h"
#include "engine/reflect/EnumDB.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Keys of an object entry that are not read as components.
bool IsObjectKey(std::string_view key) {
    return key == "name" || key == "template" || key == "position" || key == "rotation" || key == "scale" ||
           key == "tag" || key == "layer" || key == "active" || key == "components" || key == "children";
}

// The length must match exactly, so out needs room for just count floats. On failure out may be
// partly written: [1, 2, "x"] stores two numbers before it returns false.
bool ReadNumbers(JsonNode json, float* out, size_t count) {
    if (!json.IsArray() || json.Size() != count) return false;
    size_t i = 0;
    for (JsonNode number = json.First(); number.Exists(); number = number.Following(), ++i) {
        if (!number.IsNumber()) return false;
        out[i] = number.AsFloat();
    }
    return true;
}

bool ReadVector3(JsonNode json, Vector3& out) {
    float v[3];
    if (!ReadNumbers(json, v, 3)) return false;
    // Assigned only after all three numbers are read, so a failed read leaves the caller's vector
    // alone.
    out = {v[0], v[1], v[2]};
    return true;
}

// An enumeration by its registered name, any other type as the compiler names it.
std::string TypeName(std::type_index type) {
    if (const EnumInfo* info = EnumDB::Find(type)) return info->fullName;
    return ClassDB::Demangle(type.name());
}

// A value as the fault shows it: long texts (a list of thousands) are cut.
std::string Shown(JsonNode json) {
    std::string text = json.ToJson();
    // A text of 100 characters keeps its first 77 and gains three dots, 80 in all; one of exactly
    // 80 stays whole.
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

// With Index this builds the place named in a fault, such as $[0].components[2].class for the
// class of the third component of the first object.
std::string Member(const std::string& path, std::string_view key) {
    return path + "." + std::string(key);
}

std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(std::string source) : source(std::move(source)) {}

std::vector<GameObject*> ObjectTreeReader::Read(const JsonValue& objects, Transform* parent) {
    if (!objects.IsArray()) {
        Fault("$", "expected an array of objects");
        return {};
    }
    // The queued fields hold nodes of this document, so it has to outlive the inner Read, which
    // empties the queue before it returns.
    JsonDocument document;
    const std::string text = objects.ToJson();
    if (!document.Parse(text)) return {};
    return Read(std::vector<JsonNode>{document.Root()}, parent);
}

// All arrays share one queue and one set of paths, so an object in one array can refer to an
// object in another. Each roots entry is the fault prefix of the array at the same index; arrays
// beyond its end use "$".
std::vector<GameObject*> ObjectTreeReader::Read(const std::vector<JsonNode>& arrays, Transform* parent,
                                                const std::vector<std::string>& roots) {
    std::vector<GameObject*> built;
    std::vector<bool> wantsActive;
    for (size_t k = 0; k < arrays.size(); ++k) {
        const JsonNode objects = arrays[k];
        const std::string root = k < roots.size() ? roots[k] : "$";
        if (!objects.IsArray()) {
            Fault(root, "expected an array of objects");
            continue;
        }
        size_t i = 0;
        for (JsonNode entry = objects.First(); entry.Exists(); entry = entry.Following(), ++i) {
            GameObject* object = Build(entry, parent, Index(root, i), "");
            if (!object) continue;
            built.push_back(object);
            // Build has already rejected an "active" that is not a boolean, so AsBool is only
            // asked of a real one. A missing key means active. wantsActive grows in step with
            // built, and the two are read by the same index below.
            const JsonNode active = entry.FindLast("active");
            wantsActive.push_back(!active.Exists() || active.AsBool());
        }
    }
    // Fields are set once every object exists, so references may point forwards.
    for (const Pending& p : pending) {
        // The first field that fails drops its object, and the fields still queued for that object
        // are then skipped, so they add no further faults.
        if (dropped.contains(p.object)) continue;
        if (!Apply(p)) Drop(p.object);
    }
    pending.clear();

    std::vector<GameObject*> kept;
    for (size_t i = 0; i < built.size(); ++i) {
        if (dropped.contains(built[i])) continue;
        kept.push_back(built[i]);
        // Waits until the whole queue is applied, since activation wakes the components of the
        // tree and they may read any of their fields.
        if (wantsActive[i]) built[i]->SetActive(true);
    }
    // Children before parents, and none twice: a handle reads null once its object is gone.
    for (auto it = droppedOrder.rbegin(); it != droppedOrder.rend(); ++it)
        if (GameObject* object = it->Get()) Object::DestroyImmediate(object);
    // Leaves the reader ready for another Read. The faults and the object count are not reset, so
    // both add up over several reads.
    dropped.clear();
    droppedOrder.clear();
    byPath.clear();
    insideTemplates.clear();
    return kept;
}

// Returns null when the entry can't be used. Faults found before the object exists need no
// undoing; later ones go through Drop. A null child is just left out by its parent, so a fault in
// one branch doesn't cost the branches beside it.
GameObject* ObjectTreeReader::Build(JsonNode entry, Transform* parent, const std::string& path,
                                    const std::string& objectPath) {
    if (!entry.IsObject()) {
        Fault(path, "expected an object");
        return nullptr;
    }
    // Every entry that is a JSON object counts, even if it is rejected further down. With a limit
    // of N, entry N + 1 reports the fault and the ones after it are left out silently, which keeps
    // the log short.
    if (++objectsRead > kMaxObjects) {
        if (objectsRead == kMaxObjects + 1)
            Fault(path, "more than " + std::to_string(kMaxObjects) + " objects in one file; this one and the rest are left out");
        return nullptr;
    }
    // Checked before anything is created, so a misspelt key rejects the entry with its children
    // instead of being ignored.
    for (JsonNode member = entry.First(); member.Exists(); member = member.Following()) {
        if (!IsObjectKey(member.Key())) {
            Fault(Member(path, member.Key()), "unknown key");
            return nullptr;
        }
    }
    const JsonNode nameValue = entry.FindLast("name");
    if (nameValue.Exists() && !nameValue.IsString()) {
        Fault(Member(path, "name"), "expected a string");
        return nullptr;
    }

    GameObject* object = nullptr;
    if (const JsonNode templateName = entry.FindLast("template"); templateName.Exists()) {
        // Get is called only for a name known to be registered; a value that is not a string ends
        // in the same fault as an unknown name.
        const GameObject* original =
            templateName.IsString() && Templates::IsRegistered(templateName.AsString()) ? Templates::Get(templateName.AsString()) : nullptr;
        if (!original) {
            Fault(Member(path, "template"), "no template named " + templateName.ToJson());
            return nullptr;
        }
        InstantiateOptions options;
        options.parent = parent;
        // Without this the instance's components would wake inside Instantiate, before the fields
        // from the file are set.
        options.inactive = true;
        object = Instantiate(original, options);
        if (nameValue.Exists()) object->SetName(std::string(nameValue.AsString()));
    } else {
        object = GameObject::Create(nameValue.Exists() ? std::string(nameValue.AsString()) : std::string("GameObject"));
        if (parent) object->GetTransform()->SetParent(parent, false);
    }
    // Built inactive: components wake once their fields are set.
    object->SetActive(false);
    // Uses the final name, after any renaming of a template instance. A root named Car has the
    // path "Car" and its child Wheel "Car/Wheel".
    const std::string ownPath = objectPath.empty() ? object->GetName() : objectPath + "/" + object->GetName();
    // emplace keeps the first entry, so when siblings share a name the path means the earlier one.
    byPath.emplace(ownPath, object);
    // Runs before the entry's own children are built, so it finds only the objects that came with
    // the template.
    if (entry.FindLast("template").Exists()) NameTemplateObjects(object, *object->GetTransform(), ownPath);

    // The settings below are all checked even after one fails, so a single read reports every
    // fault among them. The comma expressions log the fault and then yield false.
    bool ok = true;
    Vector3 v;
    if (const JsonNode position = entry.FindLast("position"); position.Exists()) {
        if (ReadVector3(position, v)) object->GetTransform()->SetLocalPosition(v);
        else ok = (Fault(Member(path, "position"), "expected [x, y, z]"), false);
    }
    if (const JsonNode rotation = entry.FindLast("rotation"); rotation.Exists()) {
        if (ReadVector3(rotation, v)) object->GetTransform()->SetLocalEulerAngles(v);
        else ok = (Fault(Member(path, "rotation"), "expected [x, y, z] in degrees"), false);
    }
    if (const JsonNode scale = entry.FindLast("scale"); scale.Exists()) {
        if (ReadVector3(scale, v)) object->GetTransform()->SetLocalScale(v);
        else ok = (Fault(Member(path, "scale"), "expected [x, y, z]"), false);
    }
    if (const JsonNode tag = entry.FindLast("tag"); tag.Exists()) {
        if (tag.IsString()) object->SetTag(std::string(tag.AsString()));
        else ok = (Fault(Member(path, "tag"), "expected a string"), false);
    }
    if (const JsonNode layer = entry.FindLast("layer"); layer.Exists()) {
        // Layers are given by name only: a number becomes -1 and is reported like an unknown name.
        const int index = layer.IsString() ? Layers::NameToLayer(layer.AsString()) : -1;
        if (index >= 0) object->SetLayer(index);
        else ok = (Fault(Member(path, "layer"), "no layer named " + layer.ToJson()), false);
    }
    if (const JsonNode active = entry.FindLast("active"); active.Exists() && !active.IsBool())
        ok = (Fault(Member(path, "active"), "expected true or false"), false);
    if (ok) {
        if (const JsonNode components = entry.FindLast("components"); components.Exists())
            ok = ReadComponents(*object, components, Member(path, "components"));
    }
    if (!ok) {
        // The object stays in byPath, where ToReference recognises it as dropped. Read destroys it
        // once the queue has been worked through.
        Drop(object);
        return nullptr;
    }

    if (const JsonNode children = entry.FindLast("children"); children.Exists()) {
        if (!children.IsArray()) {
            Fault(Member(path, "children"), "expected an array of objects");
            Drop(object);
            return nullptr;
        }
        size_t i = 0;
        for (JsonNode childEntry = children.First(); childEntry.Exists(); childEntry = childEntry.Following(), ++i) {
            // These children are added beside those a template instance already has.
            GameObject* child = Build(childEntry, object->GetTransform(), Index(Member(path, "children"), i), ownPath);
            if (!child) continue;
            const JsonNode active = childEntry.FindLast("active");
            // The parent is still inactive here, so this only sets the child's own flag; its
            // components wake when the root is activated.
            if (!active.Exists() || active.AsBool()) child->SetActive(true);
        }
    }
    return object;
}

void ObjectTreeReader::ReadInto(GameObject& object, const JsonValue& components) {
    if (!components.IsArray()) {
        Fault("$", "expected an array of components");
        return;
    }
    JsonDocument document;
    const std::string text = components.ToJson();
    if (document.Parse(text)) ReadInto(object, document.Root());
}

// A faulty component doesn't stop the ones after it, and fields queued before its fault are still
// applied. A path to another object finds nothing here, since only Build fills the path maps and
// Read clears them; templates, assets and null can be used.
void ObjectTreeReader::ReadInto(GameObject& object, JsonNode components) {
    if (!components.IsArray()) {
        Fault("$", "expected an array of components");
        return;
    }
    size_t i = 0;
    for (JsonNode entry = components.First(); entry.Exists(); entry = entry.Following(), ++i) ReadComponent(object, entry, Index("$", i));
    for (const Pending& p : pending) Apply(p);
    pending.clear();
}

// Stops at the first fault, because Build then drops the whole object and the remaining entries
// would be wasted.
bool ObjectTreeReader::ReadComponents(GameObject& object, JsonNode components, const std::string& path) {
    if (!components.IsArray()) {
        Fault(path, "expected an array of components");
        return false;
    }
    size_t i = 0;
    for (JsonNode entry = components.First(); entry.Exists(); entry = entry.Following(), ++i)
        if (!ReadComponent(object, entry, Index(path, i))) return false;
    return true;
}

bool ObjectTreeReader::ReadComponent(GameObject& object, JsonNode entry, const std::string& entryPath) {
    const JsonNode className = entry.FindLast("class");
    if (!className.IsString()) {
        Fault(entryPath, "expected an object with a \"class\" name");
        return false;
    }
    const ClassInfo* info = ClassDB::Find(className.AsString());
    if (!info) {
        Fault(Member(entryPath, "class"), "no component class named " + className.ToJson());
        return false;
    }
    // A component that is already there is reused, so an entry can change the fields of one that
    // came with a template. The look-up accepts derived classes too. Two entries of the same class
    // in one list therefore set the same component.
    Component* component = object.GetComponent(className.AsString());
    if (!component) {
        // A class can be registered without a way to add it; such a class is usable here only if
        // the object already has the component.
        if (!info->addTo) {
            Fault(Member(entryPath, "class"), "class " + className.ToJson() + " cannot be added");
            return false;
        }
        component = info->addTo(object);
    }
    return QueueFields(object, *component, entry, "", entryPath);
}

// Only finds the fields and queues them; nothing is converted or set until Apply. For {"spring":
// {"rate": 5}} with no field called spring, it calls itself with the prefix "spring." and queues
// the field spring.rate.
bool ObjectTreeReader::QueueFields(GameObject& object, Component& component, JsonNode entry,
                                   const std::string& prefix, const std::string& path) {
    for (JsonNode value = entry.First(); value.Exists(); value = value.Following()) {
        const std::string key(value.Key());
        // Skipped at the top level only, so a record may have a field called class.
        if (prefix.empty() && key == "class") continue;
        const std::string name = prefix + key;
        const std::string fieldPath = Member(path, key);
        const FieldInfo* field = ClassDB::FindField(component, name);
        // The field is looked up before the value is taken for a record, so an object value meant
        // for a real field, such as {"asset": name}, is queued whole.
        if (!field && value.IsObject()) {
            // A record's fields are registered as "record.field".
            if (!QueueFields(object, component, value, name + ".", fieldPath)) return false;
            continue;
        }
        if (!field) {
            Fault(fieldPath, "no field " + name + " on " + ClassDB::NameOf(component));
            return false;
        }
        // The queue keeps file order, so if a key occurs twice the later value is set last and
        // stays.
        pending.push_back({&object, &component, field, value, fieldPath});
    }
    return true;
}

// A field with a resize function is a list of records and takes its own route. For the others the
// value is converted, held against the limits and then set. The first two steps report their own
// faults; a refusal by set is reported here.
bool ObjectTreeReader::Apply(const Pending& p) {
    if (p.field->resize) return ApplyRecords(p);
    Value value;
    if (!ToValue(*p.field, p.value, p.path, value)) return false;
    if (!KeepsLimits(*p.field, p.value, p.path, value)) return false;
    if (p.field->set(*p.component, value)) return true;
    Fault(p.path, "value " + p.value.ToJson() + " does not fit field " + p.field->name + " (" +
                      TypeName(p.field->type) + ")");
    return false;
}

// Clamped is reported but counts as success, so the object is kept. Refused returns false, which
// makes Read drop the object.
bool ObjectTreeReader::KeepsLimits(const FieldInfo& field, JsonNode json, const std::string& path, Value& value) {
    switch (field.Limit(value)) {
        case LimitVerdict::Fits: return true;
        case LimitVerdict::Clamped:
            Fault(path, "value " + Shown(json) + " is above the most field " + field.name + " may hold (" + field.LimitText() +
                            "); the most is used");
            return true;
        case LimitVerdict::Refused: break;
    }
    Fault(path, "value " + Shown(json) + " is outside the range of field " + field.name + " (" + field.LimitText() + ")");
    return false;
}

// The shape of the whole array is checked before the list is resized, so a wrong element leaves
// the component's list as it was. A fault in a record's member comes later and leaves the list
// partly filled.
bool ObjectTreeReader::ApplyRecords(const Pending& p) {
    JsonNode json = p.value;
    if (!json.IsArray()) {
        Fault(p.path, "expected an array of records for field " + p.field->name);
        return false;
    }
    if (json.Size() > kMaxListLength) {
        Fault(p.path, "more than " + std::to_string(kMaxListLength) + " records for field " + p.field->name);
        return false;
    }
    size_t count = 0;
    for (JsonNode record = json.First(); record.Exists(); record = record.Following(), ++count)
        if (!record.IsObject()) {
            Fault(Index(p.path, count), "expected an object of record fields");
            return false;
        }
    // An empty array gives a count of 0 and so empties the list.
    p.field->resize(*p.component, count);
    size_t i = 0;
    for (JsonNode record = json.First(); record.Exists(); record = record.Following(), ++i) {
        for (JsonNode member = record.First(); member.Exists(); member = member.Following()) {
            const std::string key(member.Key());
            const std::string path = Member(Index(p.path, i), key);
            const FieldInfo* field = nullptr;
            // Record fields are matched by their bare key, without the prefix used for single
            // records.
            for (const FieldInfo& f : p.field->recordFields)
                if (f.name == key) field = &f;
            if (!field) {
                Fault(path, "no field " + key + " in the records of " + p.field->name);
                return false;
            }
            Value value;
            if (!ToValue(*field, member, path, value)) return false;
            if (!field->setAt(*p.component, i, value)) {
                Fault(path, "value " + member.ToJson() + " does not fit field " + key + " (" + TypeName(field->type) + ")");
                return false;
            }
        }
    }
    return true;
}

// Picks the value's type from the JSON, with the field deciding only whether it is a reference or
// a list. Whether that type suits the field is left to set or setAt.
bool ObjectTreeReader::ToValue(const FieldInfo& field, JsonNode json, const std::string& path, Value& out) {
    // An array on a reference field is a list of references, so it goes on to the array case,
    // where each element is resolved by itself.
    if (field.referredPart && !json.IsArray()) return ToReference(field, json, path, out);
    switch (json.Kind()) {
    case JsonKind::Null:
        out = Value();
        return true;
    case JsonKind::Bool:
        out = Value(json.AsBool());
        return true;
    case JsonKind::Number:
        // 3 becomes a 64-bit integer and 3.5 a double.
        out = json.IsInteger() ? Value(json.AsInt64()) : Value(json.AsDouble());
        return true;
    case JsonKind::String:
        out = Value(std::string(json.AsString()));
        return true;
    case JsonKind::Object:
        break;
    case JsonKind::Array: {
        float v[4];
        // The size test comes first because v holds four floats. For a plain field [1, 2, 3]
        // becomes a Vector3; for a list field it falls through and becomes three separate numbers.
        const bool numeric = json.Size() >= 2 && json.Size() <= 4 && ReadNumbers(json, v, json.Size());
        if (numeric && !field.list) {
            if (json.Size() == 2) out = Value(Vector2{v[0], v[1]});
            else if (json.Size() == 3) out = Value(Vector3{v[0], v[1], v[2]});
            else out = Value(Vector4{v[0], v[1], v[2], v[3]});
            return true;
        }
        if (json.Size() > kMaxListLength) {
            Fault(path, "more than " + std::to_string(kMaxListLength) + " elements for field " + field.name);
            return false;
        }
        std::vector<Value> items;
        items.reserve(json.Size());
        size_t i = 0;
        for (JsonNode element = json.First(); element.Exists(); element = element.Following(), ++i) {
            Value item;
            const std::string elementPath = Index(path, i);
            bool converted = false;
            // A null element is allowed here and puts an empty value in the list, so the positions
            // of the others are kept.
            if (field.referredPart) converted = ToReference(field, element, elementPath, item);
            else if (element.IsBool()) converted = (item = Value(element.AsBool()), true);
            else if (element.IsNumber()) converted = (item = element.IsInteger() ? Value(element.AsInt64()) : Value(element.AsDouble()), true);
            else if (element.IsString()) converted = (item = Value(std::string(element.AsString())), true);
            else if (element.IsArray() && element.Size() >= 2 && element.Size() <= 4 && ReadNumbers(element, v, element.Size())) {
                // A point of a list, or a key of a curve.
                if (element.Size() == 2) item = Value(Vector2{v[0], v[1]});
                else if (element.Size() == 3) item = Value(Vector3{v[0], v[1], v[2]});
                else item = Value(Vector4{v[0], v[1], v[2], v[3]});
                converted = true;
            } else Fault(elementPath, "expected a number, a string, true/false or 2 to 4 numbers");
            // One bad element fails the whole field, since leaving it out would shift the ones
            // behind it.
            if (!converted) return false;
            items.push_back(std::move(item));
        }
        out = Value::Of(std::move(items));
        return true;
    }
    }
    Fault(path, "value " + json.ToJson() + " does not fit field " + field.name);
    return false;
}

// Accepts a path in the file, a template, an asset or null, which gives an empty value. The first
// two find a game object, from which the field then takes the part it refers to.
bool ObjectTreeReader::ToReference(const FieldInfo& field, JsonNode json, const std::string& path, Value& out) {
    if (json.IsNull()) {
        out = Value();
        return true;
    }
    GameObject* named = nullptr;
    std::string what;
    if (json.IsString()) {
        const std::string wanted(json.AsString());
        // Objects written in the file are looked up first, so they hide an object inside a
        // template instance with the same path.
        if (auto found = byPath.find(wanted); found != byPath.end()) {
            // A dropped object counts as missing. The field that names it then faults, and in Read
            // its owner is dropped as well.
            named = dropped.contains(found->second) ? nullptr : found->second;
        } else if (auto inside = insideTemplates.find(wanted); inside != insideTemplates.end()) {
            // Objects inside a template instance are not dropped by themselves, so the test is
            // made on the instance's root, stored beside them.
            named = dropped.contains(inside->second.second) ? nullptr : inside->second.first;
        }
        what = "no object at " + json.ToJson() + " in this file";
    } else if (const JsonNode templateName = json.FindLast("template"); templateName.Exists()) {
        // The reference is to the template itself; no instance is made.
        named = templateName.IsString() && Templates::IsRegistered(templateName.AsString()) ? Templates::Get(templateName.AsString()) : nullptr;
        what = "no template named " + templateName.ToJson();
    } else if (const JsonNode asset = json.FindLast("asset"); asset.Exists()) {
        Object* loaded = asset.IsString() ? Resources::Load(asset.AsString()) : nullptr;
        if (!loaded) {
            Fault(path, "no asset named " + asset.ToJson());
            return false;
        }
        // An asset is passed on as loaded, without asking referredPart; whether it fits is decided
        // when the value is set.
        out = Value(loaded);
        return true;
    } else {
        Fault(path, "expected an object path, {\"template\": name}, {\"asset\": name} or null");
        return false;
    }
    if (!named) {
        Fault(path, what);
        return false;
    }
    // Null when the object exists but has no part this field could refer to, which is a different
    // fault from a missing object.
    Object* part = field.referredPart(*named);
    if (!part) {
        Fault(path, named->GetName() + " has nothing that fits field " + field.name);
        return false;
    }
    out = Value(part);
    return true;
}

// Logs and keeps the text but stops nothing; the caller decides what is lost. With the source
// "level" a text may read: level: $[0].tag: expected a string.
void ObjectTreeReader::Fault(const std::string& path, std::string_view what) {
    std::string text = source + ": " + path + ": " + std::string(what);
    Log::Error(text);
    faults.push_back(std::move(text));
}

void ObjectTreeReader::NameTemplateObjects(GameObject* root, const Transform& at, const std::string& atPath) {
    for (int i = 0; i < at.GetChildCount(); ++i) {
        Transform* child = at.GetChild(i);
        if (!child) continue;
        const std::string childPath = atPath + "/" + child->GetGameObject()->GetName();
        // The root is stored with each object so that ToReference can tell when the whole instance
        // was dropped. As in byPath, the first of several equal paths is kept.
        insideTemplates.emplace(childPath, std::make_pair(child->GetGameObject(), root));
        NameTemplateObjects(root, *child, childPath);
    }
}

void ObjectTreeReader::Drop(GameObject* object) {
    // The set answers quickly whether an object was dropped, and the list keeps the order for the
    // destruction in Read. An object dropped twice enters the list once.
    if (dropped.insert(object).second) droppedOrder.emplace_back(object);
}

}  // namespace engine
