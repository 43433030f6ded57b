#include "engine/scene/ObjectTreeReader.h"

#include <utility>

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

bool ReadNumbers(const JsonValue& json, float* out, size_t count) {
    if (!json.IsArray() || json.Size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!json.At(i).IsNumber()) return false;
        out[i] = json.At(i).AsFloat();
    }
    return true;
}

bool ReadVector3(const JsonValue& json, Vector3& out) {
    float v[3];
    if (!ReadNumbers(json, v, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// An enumeration by its registered name, any other type as the compiler names it.
std::string TypeName(std::type_index type) {
    if (const EnumInfo* info = EnumDB::Find(type)) return info->fullName;
    return ClassDB::Demangle(type.name());
}

std::string Member(const std::string& path, std::string_view key) {
    return path + "." + std::string(key);
}

std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(std::string source) : source(std::move(source)) {}

std::vector<GameObject*> ObjectTreeReader::Read(const JsonValue& objects, Transform* parent) {
    std::vector<GameObject*> built;
    if (!objects.IsArray()) {
        Fault("$", "expected an array of objects");
        return built;
    }
    std::vector<bool> wantsActive;
    for (size_t i = 0; i < objects.Size(); ++i) {
        const JsonValue& entry = objects.At(i);
        GameObject* object = Build(entry, parent, Index("$", i), "");
        if (!object) continue;
        built.push_back(object);
        const JsonValue* active = entry.IsObject() ? entry.Find("active") : nullptr;
        wantsActive.push_back(!active || active->AsBool());
    }
    // Fields are set once every object exists, so references may point forwards.
    for (const Pending& p : pending) {
        if (dropped.contains(p.object)) continue;
        if (!Apply(p)) Drop(p.object);
    }
    pending.clear();

    std::vector<GameObject*> kept;
    for (size_t i = 0; i < built.size(); ++i) {
        if (dropped.contains(built[i])) continue;
        kept.push_back(built[i]);
        if (wantsActive[i]) built[i]->SetActive(true);
    }
    // Children before parents, and none twice: a handle reads null once its object is gone.
    for (auto it = droppedOrder.rbegin(); it != droppedOrder.rend(); ++it)
        if (GameObject* object = it->Get()) Object::DestroyImmediate(object);
    dropped.clear();
    droppedOrder.clear();
    byPath.clear();
    return kept;
}

GameObject* ObjectTreeReader::Build(const JsonValue& entry, Transform* parent, const std::string& path,
                                    const std::string& objectPath) {
    if (!entry.IsObject()) {
        Fault(path, "expected an object");
        return nullptr;
    }
    for (size_t i = 0; i < entry.Size(); ++i) {
        if (!IsObjectKey(entry.KeyAt(i))) {
            Fault(Member(path, entry.KeyAt(i)), "unknown key");
            return nullptr;
        }
    }
    const JsonValue* nameValue = entry.Find("name");
    if (nameValue && !nameValue->IsString()) {
        Fault(Member(path, "name"), "expected a string");
        return nullptr;
    }

    GameObject* object = nullptr;
    if (const JsonValue* templateName = entry.Find("template")) {
        const GameObject* original =
            templateName->IsString() && Templates::IsRegistered(templateName->AsString()) ? Templates::Get(templateName->AsString()) : nullptr;
        if (!original) {
            Fault(Member(path, "template"), "no template named " + templateName->ToJson());
            return nullptr;
        }
        InstantiateOptions options;
        options.parent = parent;
        options.inactive = true;
        object = Instantiate(original, options);
        if (nameValue) object->SetName(nameValue->AsString());
    } else {
        object = GameObject::Create(nameValue ? nameValue->AsString() : "GameObject");
        if (parent) object->GetTransform()->SetParent(parent, false);
    }
    // Built inactive: components wake once their fields are set.
    object->SetActive(false);
    const std::string ownPath = objectPath.empty() ? object->GetName() : objectPath + "/" + object->GetName();
    byPath.emplace(ownPath, object);

    bool ok = true;
    Vector3 v;
    if (const JsonValue* position = entry.Find("position")) {
        if (ReadVector3(*position, v)) object->GetTransform()->SetLocalPosition(v);
        else ok = (Fault(Member(path, "position"), "expected [x, y, z]"), false);
    }
    if (const JsonValue* rotation = entry.Find("rotation")) {
        if (ReadVector3(*rotation, v)) object->GetTransform()->SetLocalEulerAngles(v);
        else ok = (Fault(Member(path, "rotation"), "expected [x, y, z] in degrees"), false);
    }
    if (const JsonValue* scale = entry.Find("scale")) {
        if (ReadVector3(*scale, v)) object->GetTransform()->SetLocalScale(v);
        else ok = (Fault(Member(path, "scale"), "expected [x, y, z]"), false);
    }
    if (const JsonValue* tag = entry.Find("tag")) {
        if (tag->IsString()) object->SetTag(tag->AsString());
        else ok = (Fault(Member(path, "tag"), "expected a string"), false);
    }
    if (const JsonValue* layer = entry.Find("layer")) {
        const int index = layer->IsString() ? Layers::NameToLayer(layer->AsString()) : -1;
        if (index >= 0) object->SetLayer(index);
        else ok = (Fault(Member(path, "layer"), "no layer named " + layer->ToJson()), false);
    }
    if (const JsonValue* active = entry.Find("active"); active && !active->IsBool())
        ok = (Fault(Member(path, "active"), "expected true or false"), false);
    if (ok) {
        if (const JsonValue* components = entry.Find("components"))
            ok = ReadComponents(*object, *components, Member(path, "components"));
    }
    if (!ok) {
        Drop(object);
        return nullptr;
    }

    if (const JsonValue* children = entry.Find("children")) {
        if (!children->IsArray()) {
            Fault(Member(path, "children"), "expected an array of objects");
            Drop(object);
            return nullptr;
        }
        for (size_t i = 0; i < children->Size(); ++i) {
            const JsonValue& childEntry = children->At(i);
            GameObject* child = Build(childEntry, object->GetTransform(), Index(Member(path, "children"), i), ownPath);
            if (!child) continue;
            const JsonValue* active = childEntry.Find("active");
            if (!active || active->AsBool()) child->SetActive(true);
        }
    }
    return object;
}

void ObjectTreeReader::ReadInto(GameObject& object, const JsonValue& components) {
    if (!components.IsArray()) {
        Fault("$", "expected an array of components");
        return;
    }
    for (size_t i = 0; i < components.Size(); ++i) ReadComponent(object, components.At(i), Index("$", i));
    for (const Pending& p : pending) Apply(p);
    pending.clear();
}

bool ObjectTreeReader::ReadComponents(GameObject& object, const JsonValue& components, const std::string& path) {
    if (!components.IsArray()) {
        Fault(path, "expected an array of components");
        return false;
    }
    for (size_t i = 0; i < components.Size(); ++i)
        if (!ReadComponent(object, components.At(i), Index(path, i))) return false;
    return true;
}

bool ObjectTreeReader::ReadComponent(GameObject& object, const JsonValue& entry, const std::string& entryPath) {
    const JsonValue* className = entry.IsObject() ? entry.Find("class") : nullptr;
    if (!className || !className->IsString()) {
        Fault(entryPath, "expected an object with a \"class\" name");
        return false;
    }
    const ClassInfo* info = ClassDB::Find(className->AsString());
    if (!info) {
        Fault(Member(entryPath, "class"), "no component class named " + className->ToJson());
        return false;
    }
    Component* component = object.GetComponent(className->AsString());
    if (!component) {
        if (!info->addTo) {
            Fault(Member(entryPath, "class"), "class " + className->ToJson() + " cannot be added");
            return false;
        }
        component = info->addTo(object);
    }
    return QueueFields(object, *component, entry, "", entryPath);
}

bool ObjectTreeReader::QueueFields(GameObject& object, Component& component, const JsonValue& entry,
                                   const std::string& prefix, const std::string& path) {
    for (size_t i = 0; i < entry.Size(); ++i) {
        const std::string& key = entry.KeyAt(i);
        if (prefix.empty() && key == "class") continue;
        const std::string name = prefix + key;
        const std::string fieldPath = Member(path, key);
        const JsonValue& value = entry.At(i);
        const FieldInfo* field = ClassDB::FindField(component, name);
        if (!field && value.IsObject()) {
            // A record's fields are registered as "record.field".
            if (!QueueFields(object, component, value, name + ".", fieldPath)) return false;
            continue;
        }
        if (!field) {
            Fault(fieldPath, "no field " + name + " on " + ClassDB::NameOf(component));
            return false;
        }
        pending.push_back({&object, &component, field, &value, fieldPath});
    }
    return true;
}

bool ObjectTreeReader::Apply(const Pending& p) {
    if (p.field->resize) return ApplyRecords(p);
    Value value;
    if (!ToValue(*p.field, *p.value, p.path, value)) return false;
    if (p.field->set(*p.component, value)) return true;
    Fault(p.path, "value " + p.value->ToJson() + " does not fit field " + p.field->name + " (" +
                      TypeName(p.field->type) + ")");
    return false;
}

bool ObjectTreeReader::ApplyRecords(const Pending& p) {
    const JsonValue& json = *p.value;
    if (!json.IsArray()) {
        Fault(p.path, "expected an array of records for field " + p.field->name);
        return false;
    }
    for (size_t i = 0; i < json.Size(); ++i)
        if (!json.At(i).IsObject()) {
            Fault(Index(p.path, i), "expected an object of record fields");
            return false;
        }
    p.field->resize(*p.component, json.Size());
    for (size_t i = 0; i < json.Size(); ++i) {
        const JsonValue& record = json.At(i);
        for (size_t k = 0; k < record.Size(); ++k) {
            const std::string& key = record.KeyAt(k);
            const std::string path = Member(Index(p.path, i), key);
            const FieldInfo* field = nullptr;
            for (const FieldInfo& f : p.field->recordFields)
                if (f.name == key) field = &f;
            if (!field) {
                Fault(path, "no field " + key + " in the records of " + p.field->name);
                return false;
            }
            Value value;
            if (!ToValue(*field, record.At(k), path, value)) return false;
            if (!field->setAt(*p.component, i, value)) {
                Fault(path, "value " + record.At(k).ToJson() + " does not fit field " + key + " (" + TypeName(field->type) + ")");
                return false;
            }
        }
    }
    return true;
}

bool ObjectTreeReader::ToValue(const FieldInfo& field, const JsonValue& json, const std::string& path, Value& out) {
    if (field.referredPart && !json.IsArray()) return ToReference(field, json, path, out);
    switch (json.Kind()) {
    case JsonKind::Null:
        out = Value();
        return true;
    case JsonKind::Bool:
        out = Value(json.AsBool());
        return true;
    case JsonKind::Number:
        out = json.IsInteger() ? Value(json.AsInt64()) : Value(json.AsDouble());
        return true;
    case JsonKind::String:
        out = Value(json.AsString());
        return true;
    case JsonKind::Object:
        break;
    case JsonKind::Array: {
        float v[4];
        const bool numeric = json.Size() >= 2 && json.Size() <= 4 && ReadNumbers(json, v, json.Size());
        if (numeric && !field.list) {
            if (json.Size() == 2) out = Value(Vector2{v[0], v[1]});
            else if (json.Size() == 3) out = Value(Vector3{v[0], v[1], v[2]});
            else out = Value(Vector4{v[0], v[1], v[2], v[3]});
            return true;
        }
        std::vector<Value> items;
        items.reserve(json.Size());
        for (size_t i = 0; i < json.Size(); ++i) {
            Value item;
            const JsonValue& element = json.At(i);
            const std::string elementPath = Index(path, i);
            bool converted = false;
            if (field.referredPart) converted = ToReference(field, element, elementPath, item);
            else if (element.IsBool()) converted = (item = Value(element.AsBool()), true);
            else if (element.IsNumber()) converted = (item = element.IsInteger() ? Value(element.AsInt64()) : Value(element.AsDouble()), true);
            else if (element.IsString()) converted = (item = Value(element.AsString()), true);
            else if (element.IsArray() && element.Size() >= 2 && element.Size() <= 4 && ReadNumbers(element, v, element.Size())) {
                // A point of a list, or a key of a curve.
                if (element.Size() == 2) item = Value(Vector2{v[0], v[1]});
                else if (element.Size() == 3) item = Value(Vector3{v[0], v[1], v[2]});
                else item = Value(Vector4{v[0], v[1], v[2], v[3]});
                converted = true;
            } else Fault(elementPath, "expected a number, a string, true/false or 2 to 4 numbers");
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

bool ObjectTreeReader::ToReference(const FieldInfo& field, const JsonValue& json, const std::string& path, Value& out) {
    if (json.IsNull()) {
        out = Value();
        return true;
    }
    GameObject* named = nullptr;
    std::string what;
    if (json.IsString()) {
        auto found = byPath.find(json.AsString());
        named = found == byPath.end() || dropped.contains(found->second) ? nullptr : found->second;
        what = "no object at " + json.ToJson() + " in this file";
    } else if (const JsonValue* templateName = json.IsObject() ? json.Find("template") : nullptr) {
        named = templateName->IsString() && Templates::IsRegistered(templateName->AsString()) ? Templates::Get(templateName->AsString()) : nullptr;
        what = "no template named " + templateName->ToJson();
    } else if (const JsonValue* asset = json.IsObject() ? json.Find("asset") : nullptr) {
        Object* loaded = asset->IsString() ? Resources::Load(asset->AsString()) : nullptr;
        if (!loaded) {
            Fault(path, "no asset named " + asset->ToJson());
            return false;
        }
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
    Object* part = field.referredPart(*named);
    if (!part) {
        Fault(path, named->GetName() + " has nothing that fits field " + field.name);
        return false;
    }
    out = Value(part);
    return true;
}

void ObjectTreeReader::Fault(const std::string& path, std::string_view what) {
    std::string text = source + ": " + path + ": " + std::string(what);
    Log::Error(text);
    faults.push_back(std::move(text));
}

void ObjectTreeReader::Drop(GameObject* object) {
    if (dropped.insert(object).second) droppedOrder.emplace_back(object);
}

}  // namespace engine
