#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// Integers to text for counters and prices that the UI rebuilds often: 0 to 199 come from a table
// made once (short texts, so handing one out never allocates), others are formatted.
class ToStringExtensions {
public:
    static constexpr int _top = 199;

    // A cached value ignores the format; others use it, the empty format giving plain digits.
    static std::string ToStringLookup(int value, std::string_view format = {});
    // The table entry itself, for callers that keep a reference.
    static const std::string& Cached(int value);
};

}  // namespace zorvik
