#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/save/StatID.h"
#include "engine/scene/Ref.h"
#include "items/RewardItem.h"

namespace zorvik {

class CrateRewardPopup;
class InventoryItem;
class RewardContainer;
struct PrivateSaveData;
namespace OwedRecords {
struct Shared;
}

// One blueprint reward of an owed opening: parts of one item, by its id.
struct OwedParts {
    std::string itemId;
    int count = 0;
    bool granted = false;
    // The item while it is known in this run; a loaded record finds it by id in the registry.
    engine::Ref<InventoryItem> item;

    template <class V>
    void Fields(V& v) {
        v("itemId", itemId);
        v("count", count);
        v("granted", granted);
    }
};

// A container the player has paid for (a slot emptied, a video watched, a prize collected) whose
// contents were rolled at that moment and are not all granted yet.
struct OwedRewardCase {
    int id = 0;
    // The device that made the record, the only one that offers it; empty in an older save.
    std::string device;
    int revision = 0;
    // The container's name, as the log reports the opening.
    std::string name;
    // The case kind whose model shows when the opening is offered again; empty for none.
    std::string caseId;
    // The container's guaranteed tier, which names the opening's objective event.
    int guaranteed = 0;
    int coins = 0;
    int gems = 0;
    bool coinsGranted = false;
    bool gemsGranted = false;
    std::vector<OwedParts> parts;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("device", device);
        v("revision", revision);
        v("name", name);
        v("caseId", caseId);
        v("guaranteed", guaranteed);
        v("coins", coins);
        v("gems", gems);
        v("coinsGranted", coinsGranted);
        v("gemsGranted", gemsGranted);
        v("parts", parts);
    }
};

// The openings paid for and not yet fully granted, kept in the save under "OWED_REWARD_CASES". The
// payment and the roll land in memory together, every reveal grants its share and marks it granted
// in the same step, and the end of the opening fires its objective events and drops the record: any
// save, whenever it is written, holds each reward once, either granted or still owed. The payment
// that makes a record owed must reach the store in the same step as well. An opening
// that did not finish (its popup gone, the game ended) is offered again once a menu is idle, on
// the device that made it only. A share the wallet cannot take stays owed, and its record is not
// offered again until the next load.
class OwedRewardCases {
public:
    static constexpr const char* OWED_REWARD_CASES = "OWED_REWARD_CASES";

    // Rolls the container and records the roll as owed; the id of the record.
    static int Owe(const RewardContainer& container, const std::string& caseId);
    static const OwedRewardCase* Find(int id);
    static const std::vector<OwedRewardCase>& All() { return owed; }
    // The record's roll as the opening reveals and the summary lists it; items that no longer exist
    // are left out.
    static RewardsCrateRewards Rewards(const OwedRewardCase& record);
    static InventoryItem* ItemOf(const OwedParts& parts);

    // Each grants its share once; false when it was granted already, the wallet cannot take it or
    // the record is gone.
    static bool GrantParts(int id, size_t index);
    static bool GrantCoins(int id);
    static bool GrantGems(int id);
    // The opening's end: its objective events, and the record goes; one with a share still owed stays.
    static void Finish(int id);

    // The popup showing the record, which holds it while it lives.
    static void SetShowing(int id, CrateRewardPopup* popup);
    static CrateRewardPopup* Showing(int id);
    // Offers the first record that no popup shows while a menu is idle; the popup or none.
    static CrateRewardPopup* OfferNext();
    // The main menu, the armoury or the survival menu on top, settled, with no popup over it.
    static bool MenuIdle();

    static void OnSave();
    static void OnPostLoad();
    static void OnCustomMerge(const PrivateSaveData& cloud, PrivateSaveData& patch);
    static void OnNewGame();
    static void Reset();

private:
    static OwedRewardCase* FindMutable(int id);
    static void Store();
    static void Changed(OwedRewardCase& record);
    static bool GrantCurrency(int id, StatID currency);

    // This device's records, and what it keeps for the others.
    static std::vector<OwedRewardCase> owed;
    static OwedRecords::Shared shared;
    // Records with a share the wallet refused, left alone until the next load.
    static std::set<int> refused;
};

}  // namespace zorvik
