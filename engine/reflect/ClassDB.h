#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine {

class Component;
class GameObject;

// A method callable by name; `call` returns false when the arguments do not convert.
struct MethodInfo {
    std::string name;
    std::vector<std::type_index> parameters;
    std::function<bool(Component&, std::span<const Value>)> call;
};

// A field that clips may drive and authored data may set by name. `set` is false when the value does
// not convert to the field's type; a reference field also says what a named object stands for in it.
struct FieldInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<bool(Component&, const Value&)> set;
    std::function<Value(const Component&)> get;
    Object* (*referredPart)(GameObject&) = nullptr;
    // A list field: authored as a JSON array whatever its element type.
    bool list = false;
    // A list of records: `resize` gives it a length, then each of `recordFields` sets element i
    // through its `setAt`.
    std::function<void(Component&, size_t)> resize;
    std::vector<FieldInfo> recordFields;
    std::function<bool(Component&, size_t, const Value&)> setAt;
};

// What the engine knows of one component class: its name, execution order and the methods and
// fields it registered (the class database).
struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    int executionOrder = 0;
    bool (*isInstance)(const Component*) = nullptr;
    Component* (*addTo)(GameObject&) = nullptr;
    std::vector<MethodInfo> methods;
    std::vector<FieldInfo> fields;
};

class ClassDB {
public:
    // The entry of T, made on first use; its registration (if any) fills it in.
    template <class T>
    static ClassInfo& Info() {
        static ClassInfo& info = Make(typeid(T), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
        return info;
    }

    // A class by its registered name.
    static const ClassInfo* Find(std::string_view name);
    // The entry for the dynamic class of a component (registered or not).
    static const ClassInfo& Of(const Component& component);
    static const std::string& NameOf(const Component& component);
    // Every method of that name the component answers to, its own class first.
    static const std::vector<const MethodInfo*>& MethodsNamed(const Component& component, std::string_view name);
    static bool HasMethod(const Component& component, std::string_view name);
    // Calls the overload whose parameters the arguments convert to; false when there is none.
    static bool Call(Component& component, std::string_view method, std::span<const Value> args);
    static const FieldInfo* FindField(const Component& component, std::string_view name);

    static ClassInfo& Make(std::type_index type, bool (*isInstance)(const Component*));
    static void NameClass(ClassInfo& info, std::string name);
    static std::string Demangle(const char* mangled);
};

}  // namespace engine
