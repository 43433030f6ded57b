#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorvik {

// The parallel key and value lists the key-value store and the remote-settings cache save, and the
// patches between two copies of them.
class KeyValueLists {
public:
    using Texts = std::vector<std::string>;

    // False (and the map untouched) when the lists differ in length.
    static bool ToMap(const Texts& keys, const Texts& values, std::map<std::string, std::string>& map);
    // The entries that are new or changed against `from`, and the keys `from` has that these lack.
    static void Diff(const Texts& keys, const Texts& values, const Texts& fromKeys, const Texts& fromValues,
                     Texts& patchKeys, Texts& patchValues, Texts& removedKeys);
    // Sets the patch's entries (adding new keys at the end), then drops the removed keys.
    static void Apply(Texts& keys, Texts& values, const Texts& patchKeys, const Texts& patchValues,
                      const Texts& removedKeys);
};

}  // namespace zorvik
