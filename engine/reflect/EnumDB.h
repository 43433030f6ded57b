/*
 * Describes enumerations at run time so that values can be turned into member names and back.
 * Constructing an EnumRegistration fills an EnumInfo from a member list and hands it to EnumDB.
 * The Name and Parse templates then reach that entry through the enum's type, so they find nothing
 * until the registration has run.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

struct EnumInfo {
    std::string fullName;
    // std::type_index has no default constructor, so void holds the place until a real type is
    // assigned.
    std::type_index type = typeid(void);
    std::vector<std::pair<std::string, int64_t>> members;

    const std::string* NameOf(int64_t value) const;
    // The name must match exactly, case included; on failure value is left untouched.
    bool Parse(std::string_view name, int64_t& value) const;
    bool IsMember(int64_t value) const { return NameOf(value) != nullptr; }
};

// Enumerations registered by full name: member names as text and members by integer.
class EnumDB {
public:
    static const EnumInfo* Find(std::string_view fullName);
    static const EnumInfo* Find(std::type_index type);
    static void Add(EnumInfo info);

    template <class E>
    static std::string Name(E value) {
        const EnumInfo* info = Find(typeid(E));
        const std::string* name = info ? info->NameOf(static_cast<int64_t>(value)) : nullptr;
        // An unregistered enum or a value without a member comes out as its number, so 7 gives
        // "7".
        return name ? *name : std::to_string(static_cast<int64_t>(value));
    }
    template <class E>
    static bool Parse(std::string_view name, E& out) {
        const EnumInfo* info = Find(typeid(E));
        int64_t v = 0;
        if (!info || !info->Parse(name, v)) return false;
        out = static_cast<E>(v);
        return true;
    }
};

template <class E>
struct EnumRegistration {
    EnumRegistration(std::string fullName, std::initializer_list<std::pair<const char*, E>> members) {
        EnumInfo info;
        info.fullName = std::move(fullName);
        info.type = typeid(E);
        for (const auto& [name, value] : members) info.members.emplace_back(name, static_cast<int64_t>(value));
        EnumDB::Add(std::move(info));
    }
};

}  // namespace engine
