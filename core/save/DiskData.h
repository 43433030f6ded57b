#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik {

// The whole content of a save file: the disk record's JSON text and its hash, so that a file
// edited or cut short is noticed before anything is read from it.
struct DiskData {
    std::string json;
    int32_t checksome = 0;

    // h = h * 31 + c over the text's UTF-16 code units, wrapping in 32 bits; "abc" gives 96354.
    static int32_t Hash(std::string_view text);

    bool IsValid() const { return checksome == Hash(json); }

    template <class V>
    void Fields(V& v) {
        v("json", json);
        v("checksome", checksome);
    }
};

}  // namespace zorvik
