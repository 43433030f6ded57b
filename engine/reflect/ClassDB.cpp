/*
 * Keeps the table of component classes and answers lookups of classes, methods and fields by name.
 * Registrations queue up in Wait and run on the first read, when Info, Find or Of sees `waiting_`;
 * Make creates the entries they fill in and NameClass makes them findable by name. Lookups on a
 * component start from the entry Of gives, then go through the other classes whose `isInstance`
 * accepts it, which is how inherited members are found. FieldInfo's limit checks for authored
 * values are here too. Nothing here takes a lock.
 */
#include "engine/reflect/ClassDB.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {

namespace {
// Cached method lists by class entry and name; looked up with a view of the name, so a call by name
// compares pointers and the name alone.
struct MethodKeyLess {
    using is_transparent = void;
    // A template, so that a key holding a string_view compares with the stored string keys without
    // building a string.
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        if (a.first != b.first) return std::less<>()(a.first, b.first);
        return std::string_view(a.second) < std::string_view(b.second);
    }
};

struct Tables {
    // Entries are never moved once made: references to them are kept in components.
    std::vector<std::unique_ptr<ClassInfo>> classes;
    std::unordered_map<std::type_index, ClassInfo*> byType;
    // Filled by NameClass alone: a class that Make created but nobody named is not found here.
    std::map<std::string, ClassInfo*, std::less<>> byName;
    std::map<std::pair<const ClassInfo*, std::string>, std::vector<const MethodInfo*>, MethodKeyLess> methodCache;
};

// Never destroyed: freeing every class's fields at exit is work the process need not do.
Tables& T() {
    static auto* tables = new Tables();
    return *tables;
}

struct Waiting {
    const void* registration;
    void (*run)(const void*);
};
// Local to the function, so that a registration made during another source file's static
// initialisation finds the list already constructed.
std::vector<Waiting>& WaitingList() {
    static std::vector<Waiting> list;
    return list;
}

// The last name of a plain class name ("4Hero", "N6zorvik4HeroE"), read straight from its mangled
// form, since every class is named at start-up; empty for any other form (templates, local classes,
// substitutions), which the demangler reads.
std::string_view PlainLastName(std::string_view mangled) {
    const bool nested = !mangled.empty() && mangled[0] == 'N';
    size_t i = nested ? 1 : 0;
    std::string_view last;
    while (i < mangled.size() && mangled[i] != 'E') {
        size_t length = 0;
        // Each part must start with its length. A substitution or template argument starts with a
        // letter, so the name goes to the demangler.
        if (mangled[i] < '1' || mangled[i] > '9') return {};
        while (i < mangled.size() && mangled[i] >= '0' && mangled[i] <= '9') length = length * 10 + static_cast<size_t>(mangled[i++] - '0');
        if (length > mangled.size() - i) return {};
        last = mangled.substr(i, length);
        i += length;
        if (!nested) break;
    }
    // The whole text must be used up. "4Hero" ends at index 5, its size, and gives "Hero";
    // "4HeroIiE" stops at 5 with text left over and gives an empty view.
    const bool whole = nested ? i + 1 == mangled.size() && mangled[i] == 'E' : i == mangled.size();
    return whole ? last : std::string_view();
}
}  // namespace

namespace {
std::string NumberText(double value) {
    std::string text = std::to_string(value);
    // Zeros are stripped only after a decimal point: "10.000000" becomes "10." and then "10",
    // while text without a point, such as "inf", stays whole.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

LimitVerdict LimitNumber(const FieldLimits& limits, double& number) {
    // Written as a negated comparison so that NaN is refused as well. A number below `least` is
    // refused even when the field clamps.
    if (!(number >= limits.least)) return LimitVerdict::Refused;
    if (number <= limits.most) return LimitVerdict::Fits;
    if (!limits.clampsToMost) return LimitVerdict::Refused;
    number = limits.most;
    return LimitVerdict::Clamped;
}

// Relies on the numeric order of LimitVerdict: Fits, Clamped, Refused.
LimitVerdict Worse(LimitVerdict a, LimitVerdict b) { return static_cast<int>(a) > static_cast<int>(b) ? a : b; }
}  // namespace

LimitVerdict FieldInfo::Limit(Value& value) const {
    if (!limits) return LimitVerdict::Fits;
    switch (value.GetKind()) {
        case Value::Kind::Int:
        case Value::Kind::Float: {
            double number = value.AsDouble();
            const LimitVerdict verdict = LimitNumber(*limits, number);
            if (verdict == LimitVerdict::Clamped)
                value = value.GetKind() == Value::Kind::Int ? Value(static_cast<int64_t>(number)) : Value(number);
            return verdict;
        }
        case Value::Kind::Vector2: {
            // A range of two numbers: both ends keep the bounds.
            Vector2 range = *value.As<Vector2>();
            // With bounds 0 to 10 and clamping, (4, 25) becomes (4, 10) and is Clamped. (-1, 25)
            // is Refused, and `value` stays as it was because the lowered end lives in a local.
            double a = range.x, b = range.y;
            const LimitVerdict verdict = Worse(LimitNumber(*limits, a), LimitNumber(*limits, b));
            if (verdict == LimitVerdict::Clamped) value = Value(Vector2{static_cast<float>(a), static_cast<float>(b)});
            return verdict;
        }
        case Value::Kind::Other: {
            const std::vector<Value>* items = value.As<std::vector<Value>>();
            if (!items) return LimitVerdict::Fits;
            // Works on a copy, so that one refused element leaves the whole list unchanged.
            // Elements that are not numbers are passed over.
            std::vector<Value> limited = *items;
            LimitVerdict verdict = LimitVerdict::Fits;
            for (Value& item : limited) {
                if (item.GetKind() != Value::Kind::Int && item.GetKind() != Value::Kind::Float) continue;
                double number = item.AsDouble();
                verdict = Worse(verdict, LimitNumber(*limits, number));
                // An Int element stays an Int, so clamping does not change the kind that the
                // field's setter sees.
                if (verdict != LimitVerdict::Refused) item = item.GetKind() == Value::Kind::Int ? Value(static_cast<int64_t>(number)) : Value(number);
            }
            if (verdict == LimitVerdict::Clamped) value = Value::Of(std::move(limited));
            return verdict;
        }
        default: return LimitVerdict::Fits;
    }
}

std::string FieldInfo::LimitText() const {
    if (!limits) return "any value";
    return NumberText(limits->least) + " to " + NumberText(limits->most);
}

void ClassDB::Wait(const void* registration, void (*run)(const void*)) {
    WaitingList().push_back({registration, run});
    waiting_ = true;
}

void ClassDB::RunWaiting() {
    // In registration order: a registration that reads the database sees the classes registered
    // before it, as when every registration ran at static initialisation.
    waiting_ = false;
    // `waiting_` is already false, so a registration that reads the database does not start this
    // again. The swap leaves an empty list for any Wait made meanwhile, which the recursive call
    // then runs.
    std::vector<Waiting> list;
    list.swap(WaitingList());
    for (const Waiting& w : list) w.run(w.registration);
    if (waiting_) RunWaiting();
}

ClassInfo& ClassDB::Make(std::type_index type, bool (*isInstance)(const Component*)) {
    Tables& t = T();
    auto found = t.byType.find(type);
    if (found != t.byType.end()) {
        // Of may have made the entry first, without a test. Until one is supplied, the class is
        // left out when members are gathered for components of other classes.
        if (!found->second->isInstance) found->second->isInstance = isInstance;
        return *found->second;
    }
    auto info = std::make_unique<ClassInfo>();
    info->type = type;
    info->isInstance = isInstance;
    if (const std::string_view plain = PlainLastName(type.name()); !plain.empty()) {
        info->name = plain;
    } else {
        std::string name = Demangle(type.name());
        const size_t colon = name.rfind("::");
        info->name = colon == std::string::npos ? name : name.substr(colon + 2);
    }
    ClassInfo* raw = info.get();
    t.classes.push_back(std::move(info));
    t.byType.emplace(type, raw);
    // A cached list may lack what the new class contributes. Clearing also ends the life of the
    // lists MethodsNamed returned by reference.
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
    // The demangler allocates its result with malloc; when it fails, `text` is null, which free
    // accepts, and the mangled name is returned.
    std::free(text);
    return result;
}

const ClassInfo* ClassDB::Find(std::string_view name) {
    if (waiting_) RunWaiting();
    auto it = T().byName.find(name);
    return it == T().byName.end() ? nullptr : it->second;
}

const ClassInfo& ClassDB::Of(const Component& component) {
    if (waiting_) RunWaiting();
    if (const ClassInfo* info = component.GetClassInfo()) return *info;
    // The component carries no entry, so its dynamic type is looked up, and an entry is made if
    // there is none.
    return Make(typeid(component), nullptr);
}

const std::string& ClassDB::NameOf(const Component& component) { return Of(component).name; }

const std::vector<const MethodInfo*>& ClassDB::MethodsNamed(const Component& component, std::string_view name) {
    Tables& t = T();
    // Must come before the cache lookup: Of can run waiting registrations or make an entry, and
    // both can clear the cache.
    const ClassInfo& own = Of(component);
    auto cached = t.methodCache.find(std::pair<const ClassInfo*, std::string_view>(&own, name));
    if (cached != t.methodCache.end()) return cached->second;
    std::vector<const MethodInfo*> found;
    auto collect = [&](const ClassInfo& info) {
        for (const MethodInfo& m : info.methods)
            if (m.name == name) found.push_back(&m);
    };
    collect(own);
    for (const auto& info : t.classes)
        if (info.get() != &own && info->isInstance && info->isInstance(&component)) collect(*info);
    // An empty result is cached too, so asking again for a missing method is cheap. The pointers
    // lead into the classes' `methods` vectors and hold only while those do not reallocate.
    return t.methodCache.emplace(std::make_pair(&own, std::string(name)), std::move(found)).first->second;
}

bool ClassDB::HasMethod(const Component& component, std::string_view name) {
    return !MethodsNamed(component, name).empty();
}

bool ClassDB::Call(Component& component, std::string_view method, std::span<const Value> args) {
    const std::vector<const MethodInfo*>& candidates = MethodsNamed(component, method);
    // A matching count is not enough: `call` returns false when the arguments do not convert, and
    // the next overload gets its turn.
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
    // The component's own class goes first, so its field hides one of the same name in a base
    // class. The pointer returned leads into the entry's `fields` vector.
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
