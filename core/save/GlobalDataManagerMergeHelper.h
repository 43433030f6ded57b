#pragma once

#include <string>

#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerSaveData.h"

namespace zorvik {

// Settles one key-value entry between two save records during the cloud merge: the primary (the
// cloud copy) is read only, the merge record (the local patch) gets the settled value, so that
// applying the patch yields it. The result says whether the primary's value won, so that a caller
// can carry companion keys from the same record. Ties go to the primary.
class GlobalDataManagerMergeHelper {
public:
    static bool MergeLastestDate(const GlobalDataManagerSaveData& primaryData, GlobalDataManagerSaveData& mergeData,
                                 const std::string& key);
    static bool MergeEarliestDate(const GlobalDataManagerSaveData& primaryData, GlobalDataManagerSaveData& mergeData,
                                  const std::string& key);

    // `typeCheck` only picks the type.
    template <class T>
    static bool MergeMax(const GlobalDataManagerSaveData& primaryData, GlobalDataManagerSaveData& mergeData,
                         const std::string& key, const T& /*typeCheck*/) {
        return Merge(primaryData, mergeData, key, [](const std::string& primary, const std::string& merge, std::string& out) {
            const T p = GlobalDataManager::FromJson<T>(primary);
            const T m = GlobalDataManager::FromJson<T>(merge);
            const bool primaryWins = !(p < m);
            out = GlobalDataManager::ToJson(primaryWins ? p : m);
            return primaryWins;
        });
    }

    template <class T>
    static bool MergeMin(const GlobalDataManagerSaveData& primaryData, GlobalDataManagerSaveData& mergeData,
                         const std::string& key, const T& /*typeCheck*/) {
        return Merge(primaryData, mergeData, key, [](const std::string& primary, const std::string& merge, std::string& out) {
            const T p = GlobalDataManager::FromJson<T>(primary);
            const T m = GlobalDataManager::FromJson<T>(merge);
            const bool primaryWins = !(m < p);
            out = GlobalDataManager::ToJson(primaryWins ? p : m);
            return primaryWins;
        });
    }

    // Negative, zero or positive as the primary's value compares with the other's; 1 when only the
    // primary holds the key, -1 when only the other does, 0 when neither.
    template <class T>
    static int Compare(const GlobalDataManagerSaveData& primaryData, const GlobalDataManagerSaveData& comparedWith,
                       const std::string& key, const T& /*typeCheck*/) {
        const std::string* primary = Find(primaryData, key);
        const std::string* other = Find(comparedWith, key);
        if (primary && other) {
            const T p = GlobalDataManager::FromJson<T>(*primary);
            const T o = GlobalDataManager::FromJson<T>(*other);
            return p < o ? -1 : (o < p ? 1 : 0);
        }
        if (primary) return 1;
        return other ? -1 : 0;
    }

private:
    template <class Choose>
    static bool Merge(const GlobalDataManagerSaveData& primaryData, GlobalDataManagerSaveData& mergeData,
                      const std::string& key, Choose choose) {
        const std::string* primary = Find(primaryData, key);
        if (!primary) return false;
        std::string settled;
        bool primaryWins = true;
        if (const std::string* merge = Find(mergeData, key))
            primaryWins = choose(*primary, *merge, settled);
        else
            settled = *primary;
        Write(mergeData, key, settled);
        return primaryWins;
    }

    static const std::string* Find(const GlobalDataManagerSaveData& data, const std::string& key);
    // Sets the value, and takes the key off the record's removals so the patch keeps it.
    static void Write(GlobalDataManagerSaveData& data, const std::string& key, const std::string& value);
};

}  // namespace zorvik
