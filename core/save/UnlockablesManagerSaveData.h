#pragma once

#include <string>
#include <vector>

namespace zorvik {

// The unlock flags in the save. In a patch, `unlockedIds` are the flags set since the older record
// and `relocked` the flags cleared since it.
struct UnlockablesManagerSaveData {
    std::vector<std::string> unlockedIds;
    std::vector<std::string> relocked;

    bool HasData() const;
    void Save();
    void Clear();
    void Load() const;
    UnlockablesManagerSaveData GetPatch(const UnlockablesManagerSaveData& from) const;
    UnlockablesManagerSaveData& ApplyPatch(const UnlockablesManagerSaveData& patch);

    template <class V>
    void Fields(V& v) {
        v("unlockedIds", unlockedIds);
        v("relocked", relocked);
    }
};

}  // namespace zorvik
