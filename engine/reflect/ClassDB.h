#pragma once

#include <functional>
#include <optional>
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

// The bounds authored data must keep in a number field (see ClassBuilder::Range and Count): a value
// outside [least, most] is refused and the field keeps what it had, except that a count above its
// most is lowered to it.
struct FieldLimits {
    double least = 0.0;
    double most = 0.0;
    bool clampsToMost = false;
};

enum class LimitVerdict { Fits = 0, Clamped = 1, Refused = 2 };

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
    // Bounds of a number field, of each element of a list of numbers and of both ends of a range.
    std::optional<FieldLimits> limits;

    // Whether `value` keeps the limits; a count above its most is lowered to it in place.
    LimitVerdict Limit(Value& value) const;
    // "0 to 1", "at most 64" ...
    std::string LimitText() const;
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
        if (waiting_) RunWaiting();
        return Entry<T>();
    }
    // The entry of T as it stands, with registrations still waiting (for the registrations themselves).
    template <class T>
    static ClassInfo& Entry() {
        static ClassInfo& info = Make(typeid(T), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
        return info;
    }

    // Registrations wait until the class database is first read: start-up does not build the
    // methods and fields of some 500 classes before it knows it needs them. `run(registration)`
    // fills the class in; the registration must outlive the wait (they are static objects).
    static void Wait(const void* registration, void (*run)(const void*));
    static void RunWaiting();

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

private:
    static inline bool waiting_ = false;
};

}  // namespace engine
