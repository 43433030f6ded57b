#pragma once

#include <string_view>

namespace engine {

// A record declares its fields once, in file order, for both directions:
//   template <class V> void Fields(V& v) { v("json", json); v("checksome", checksome); }
// V is a JsonWriter or a JsonReader. There is no reflection; the names are the file's names.
struct JsonFieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
concept JsonRecord = requires(T& record, JsonFieldProbe& probe) { record.Fields(probe); };

}  // namespace engine
