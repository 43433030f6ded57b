/*
 * Turns integers into text, taking the small ones from a shared table and formatting the rest.
 */
#include "core/util/ToStringExtensions.h"

#include <array>

#include "engine/io/Format.h"

namespace zorvik {

namespace {
// Made once and never changed, so it needs no reset.
const std::array<std::string, ToStringExtensions::_top + 1>& Cache() {
    // Built on the first call; entry i holds the digits of i, so a value is its own index.
    static const auto cache = [] {
        std::array<std::string, ToStringExtensions::_top + 1> texts;
        for (int i = 0; i <= ToStringExtensions::_top; ++i) texts[static_cast<size_t>(i)] = std::to_string(i);
        return texts;
    }();
    return cache;
}
}  // namespace

std::string ToStringExtensions::ToStringLookup(int value, std::string_view format) {
    if (value >= 0 && value <= _top) return Cache()[static_cast<size_t>(value)];
    if (format.empty()) return std::to_string(value);
    return engine::Format::Number(value, format);
}

const std::string& ToStringExtensions::Cached(int value) {
    // Static, so the reference returned for a value outside the table stays valid after the call.
    static const std::string none;
    return value >= 0 && value <= _top ? Cache()[static_cast<size_t>(value)] : none;
}

}  // namespace zorvik
