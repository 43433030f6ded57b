/*
 * Keeps the registered enumerations in one list and answers lookups by scanning it in registration
 * order, so the first match wins. Pointers handed out by Find point into that list and hold only
 * until the next Add, which may move the entries.
 */
#include "engine/reflect/EnumDB.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so static objects in other source files can register without depending on
// initialisation order.
std::vector<EnumInfo>& Enums() {
    static std::vector<EnumInfo> enums;
    return enums;
}
}  // namespace

const std::string* EnumInfo::NameOf(int64_t value) const {
    for (const auto& [name, v] : members)
        if (v == value) return &name;
    return nullptr;
}

bool EnumInfo::Parse(std::string_view name, int64_t& value) const {
    for (const auto& [n, v] : members) {
        if (n == name) {
            value = v;
            return true;
        }
    }
    return false;
}

const EnumInfo* EnumDB::Find(std::string_view fullName) {
    for (const EnumInfo& e : Enums()) {
        if (e.fullName == fullName) return &e;
        // A short name finds the enum too ("TransitionType" for "zorvik.TransitionType").
        const size_t dot = e.fullName.find_last_of(".:");
        if (dot != std::string::npos && std::string_view(e.fullName).substr(dot + 1) == fullName) return &e;
    }
    return nullptr;
}

const EnumInfo* EnumDB::Find(std::type_index type) {
    for (const EnumInfo& e : Enums())
        if (e.type == type) return &e;
    return nullptr;
}

void EnumDB::Add(EnumInfo info) { Enums().push_back(std::move(info)); }

}  // namespace engine
