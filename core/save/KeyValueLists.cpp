/*
 * Turns the difference between two copies of a key-value list pair into a patch and applies such a
 * patch to another copy. With an older a=1, b=2 and a newer a=1, c=3, Diff yields c=3 and the
 * removed key b; Apply on a=9, b=2 then gives a=9, c=3. Both look keys up through IndexOf, so the
 * cost grows with the list lengths and not with their product.
 */
#include "core/save/KeyValueLists.h"

#include <unordered_map>
#include <unordered_set>

namespace zorvik {

namespace {
std::unordered_map<std::string, size_t> IndexOf(const KeyValueLists::Texts& keys) {
    std::unordered_map<std::string, size_t> index;
    index.reserve(keys.size());
    // emplace leaves an existing entry alone, so a repeated key keeps its first position.
    for (size_t i = 0; i < keys.size(); ++i) index.emplace(keys[i], i);
    return index;
}
}  // namespace

bool KeyValueLists::ToMap(const Texts& keys, const Texts& values, std::map<std::string, std::string>& map) {
    if (keys.size() != values.size()) return false;
    map.clear();
    for (size_t i = 0; i < keys.size(); ++i) map[keys[i]] = values[i];
    return true;
}

void KeyValueLists::Diff(const Texts& keys, const Texts& values, const Texts& fromKeys, const Texts& fromValues,
                         Texts& patchKeys, Texts& patchValues, Texts& removedKeys) {
    const auto older = IndexOf(fromKeys);
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const auto it = older.find(keys[i]);
        // An older key without a value at its index counts as changed, so its value is sent again.
        if (it == older.end() || it->second >= fromValues.size() || fromValues[it->second] != values[i]) {
            patchKeys.push_back(keys[i]);
            patchValues.push_back(values[i]);
        }
    }
    // Removals travel too, or an entry dropped here would come back from the other copy.
    const std::unordered_set<std::string> mine(keys.begin(), keys.end());
    for (const std::string& key : fromKeys)
        if (!mine.contains(key)) removedKeys.push_back(key);
}

void KeyValueLists::Apply(Texts& keys, Texts& values, const Texts& patchKeys, const Texts& patchValues,
                          const Texts& removedKeys) {
    auto index = IndexOf(keys);
    for (size_t i = 0; i < patchKeys.size() && i < patchValues.size(); ++i) {
        const auto it = index.find(patchKeys[i]);
        if (it != index.end() && it->second < values.size()) {
            values[it->second] = patchValues[i];
        } else {
            // The new position is recorded before the push, while keys.size() is still the index
            // the key will get; a key repeated in the patch then overwrites its value instead of
            // being added twice.
            index.emplace(patchKeys[i], keys.size());
            keys.push_back(patchKeys[i]);
            values.push_back(patchValues[i]);
        }
    }
    if (removedKeys.empty() || keys.size() != values.size()) return;
    const std::unordered_set<std::string> removed(removedKeys.begin(), removedKeys.end());
    size_t kept = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (removed.contains(keys[i])) continue;
        // A string moved onto itself is left empty, so entries still in place stay untouched.
        if (kept != i) {
            keys[kept] = std::move(keys[i]);
            values[kept] = std::move(values[i]);
        }
        ++kept;
    }
    keys.resize(kept);
    values.resize(kept);
}

}  // namespace zorvik
