#pragma once

#include <string>
#include <vector>

namespace zorvik {

// The key-value store in the save: parallel lists of keys and value texts. In a patch, `removedKeys`
// lists the keys removed since the older record; it lives only in memory, so the file keeps its
// two lists.
struct GlobalDataManagerSaveData {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    std::vector<std::string> removedKeys;

    bool HasData() const;
    void Save();
    void Clear();
    void Load() const;
    GlobalDataManagerSaveData GetPatch(const GlobalDataManagerSaveData& from) const;
    GlobalDataManagerSaveData& ApplyPatch(const GlobalDataManagerSaveData& patch);
    // Callers check that the key is present; an absent key gives the empty text.
    const std::string& GetValueForKey(const std::string& key) const;
    void SetValueForKey(const std::string& key, const std::string& value);

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
        v("values", values);
    }
};

}  // namespace zorvik
