#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

namespace zorvik {

// A date as it is saved: its tick count (100 ns since 0001-01-01), no time zone.
struct JsonDateTime {
    int64_t value = 0;

    JsonDateTime() = default;
    explicit JsonDateTime(int64_t ticks) : value(ticks) {}
    explicit JsonDateTime(const engine::DateTime& date) : value(date.Ticks()) {}

    engine::DateTime ToDateTime() const { return engine::DateTime(value); }

    auto operator<=>(const JsonDateTime&) const = default;

    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
};

}  // namespace zorvik
