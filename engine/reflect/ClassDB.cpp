#include "engine/reflect/ClassDB.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {

namespace {
struct Tables {
    // Entries are never moved once made: references to them are kept in components.
    std::vector<std::unique_ptr<ClassInfo>> classes;
    std::unordered_map<std::type_index, ClassInfo*> byType;
    std::map<std::string, ClassInfo*, std::less<>> byName;
    std::map<std::pair<std::type_index, std::string>, std::vector<const MethodInfo*>, std::less<>> methodCache;
};

Tables& T() {
    static Tables tables;
    return tables;
}
}  // namespace

ClassInfo& ClassDB::Make(std::type_index type, bool (*isInstance)(const Component*)) {
    Tables& t = T();
    auto found = t.byType.find(type);
    if (found != t.byType.end()) {
        if (!found->second->isInstance) found->second->isInstance = isInstance;
        return *found->second;
    }
    auto info = std::make_unique<ClassInfo>();
    info->type = type;
    info->isInstance = isInstance;
    std::string name = Demangle(type.name());
    const size_t colon = name.rfind("::");
    info->name = colon == std::string::npos ? name : name.substr(colon + 2);
    ClassInfo* raw = info.get();
    t.classes.push_back(std::move(info));
    t.byType.emplace(type, raw);
    t.methodCache.clear();
    return *raw;
}

void ClassDB::NameClass(ClassInfo& info, std::string name) {
    info.name = std::move(name);
    T().byName[info.name] = &info;
    T().methodCache.clear();
}

std::string ClassDB::Demangle(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && text ? text : mangled;
    std::free(text);
    return result;
}

const ClassInfo* ClassDB::Find(std::string_view name) {
    auto it = T().byName.find(name);
    return it == T().byName.end() ? nullptr : it->second;
}

const ClassInfo& ClassDB::Of(const Component& component) {
    if (const ClassInfo* info = component.GetClassInfo()) return *info;
    return Make(typeid(component), nullptr);
}

const std::string& ClassDB::NameOf(const Component& component) { return Of(component).name; }

const std::vector<const MethodInfo*>& ClassDB::MethodsNamed(const Component& component, std::string_view name) {
    Tables& t = T();
    const std::type_index type = typeid(component);
    auto key = std::make_pair(type, std::string(name));
    auto cached = t.methodCache.find(key);
    if (cached != t.methodCache.end()) return cached->second;
    std::vector<const MethodInfo*> found;
    auto collect = [&](const ClassInfo& info) {
        for (const MethodInfo& m : info.methods)
            if (m.name == name) found.push_back(&m);
    };
    const ClassInfo& own = Of(component);
    collect(own);
    for (const auto& info : t.classes)
        if (info.get() != &own && info->isInstance && info->isInstance(&component)) collect(*info);
    return t.methodCache.emplace(std::move(key), std::move(found)).first->second;
}

bool ClassDB::HasMethod(const Component& component, std::string_view name) {
    return !MethodsNamed(component, name).empty();
}

bool ClassDB::Call(Component& component, std::string_view method, std::span<const Value> args) {
    const std::vector<const MethodInfo*>& candidates = MethodsNamed(component, method);
    for (const MethodInfo* m : candidates)
        if (m->parameters.size() == args.size() && m->call(component, args)) return true;
    // A message with an argument also reaches a handler that takes none.
    if (!args.empty()) {
        for (const MethodInfo* m : candidates)
            if (m->parameters.empty() && m->call(component, {})) return true;
    }
    return false;
}

const FieldInfo* ClassDB::FindField(const Component& component, std::string_view name) {
    const ClassInfo& own = Of(component);
    for (const FieldInfo& f : own.fields)
        if (f.name == name) return &f;
    for (const auto& info : T().classes) {
        if (info.get() == &own || !info->isInstance || !info->isInstance(&component)) continue;
        for (const FieldInfo& f : info->fields)
            if (f.name == name) return &f;
    }
    return nullptr;
}

}  // namespace engine
