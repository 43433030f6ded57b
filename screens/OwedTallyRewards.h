#pragma once

#include <set>
#include <string>
#include <vector>

namespace zorvik {

struct PrivateSaveData;
namespace OwedRecords {
struct Shared;
}

// What a run's tally pays, owed from the moment the tally starts until it is all paid.
struct OwedTallyReward {
    int id = 0;
    // The device that made the record, the only one that pays it; empty in an older save.
    std::string device;
    int revision = 0;
    // The story level whose medals and high score the run's score counts toward; empty in survival.
    std::string level;
    int score = 0;
    int coins = 0;
    // The run's gems, a gem for each first-time medal included.
    int gems = 0;
    // The medals the score met for the first time, and how many of their experience awards are given.
    int medals = 0;
    int medalRatings = 0;
    // The doubler's video was watched: the coins and gems are paid twice and the points were doubled.
    bool doubled = false;
    bool coinsGranted = false;
    bool gemsGranted = false;
    // Points not yet placed on the Zorvik meter or the coins meter.
    int points = 0;
    // The coins meter's payout, owed from the moment the points that earned it are placed.
    int meterCoins = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("device", device);
        v("revision", revision);
        v("level", level);
        v("score", score);
        v("coins", coins);
        v("gems", gems);
        v("medals", medals);
        v("medalRatings", medalRatings);
        v("doubled", doubled);
        v("coinsGranted", coinsGranted);
        v("gemsGranted", gemsGranted);
        v("points", points);
        v("meterCoins", meterCoins);
    }
};

// The runs whose tally has started and not paid everything, kept in the save under
// "OWED_TALLY_REWARDS". The record is made in the same step as the run's end (the level completed,
// the survival attempt stamped), the doubler's video marks it doubled in its reward callback, and
// each payment of the tally (medal experience, coins, gems, points onto either meter, the coins
// meter's payout) is granted and marked in one step with the store written at once: a save written
// at any moment holds each reward once, either granted or still owed. A tally cut short pays what is
// left at once; a record no running tally holds (the game ended during its tally) is paid the next
// time a menu is idle. Only the device that made a record pays it. A share the wallet cannot take
// stays owed with its record, which is not paid again until the next load.
class OwedTallyRewards {
public:
    static constexpr const char* OWED_TALLY_REWARDS = "OWED_TALLY_REWARDS";

    // Records the selected run's score, coins, gems and first-time medals as owed; the id.
    static int Owe();
    static const OwedTallyReward* Find(int id);
    static const std::vector<OwedTallyReward>& All() { return owed; }

    // A running tally holds its record while it lives; only records no tally holds are paid by
    // PayUnheld.
    class Hold {
    public:
        explicit Hold(int id);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        const int id;
    };
    // The record of the latest tally still running; 0 for none.
    static int Held();

    // Each grants its share once; false when there is nothing left of it, the wallet cannot take it
    // or the record is gone.
    static bool GrantMedalRating(int id);
    static bool GrantCoins(int id);
    static bool GrantGems(int id);
    // The doubler's video was watched; nothing changes once the coins or gems are paid.
    static void Double(int id);
    // Moves `points` of the record's points onto the Zorvik meter (0 when the meter is full).
    static bool PlaceOnMeter(int id, int points);
    // The record's points are on the coins meter, which now reads `meterValue`; `payout` is owed.
    static bool PlaceOnCoinsMeter(int id, int meterValue, int payout);
    static bool GrantMeterCoins(int id);
    // Pays at once what the record still owes, and the record goes; one with a share still owed stays.
    static void Finish(int id);
    // Finish for a tally that stopped before it paid everything; logged.
    static void PayUnfinished(int id);
    // Pays the records no running tally holds, once a menu is idle.
    static void PayUnheld();

    static void OnSave();
    static void OnPostLoad();
    static void OnCustomMerge(const PrivateSaveData& cloud, PrivateSaveData& patch);
    static void OnNewGame();
    static void Reset();

    // The most medals a level has, and the most the coins meter pays from one tally.
    static constexpr int mostMedals = 3;
    static int LargestMeterPayout();

private:
    static OwedTallyReward* FindMutable(int id);
    static void Store();
    static void Changed(OwedTallyReward& record);
    static bool GrantCurrency(int id, bool coins);
    static void PlacePoints(OwedTallyReward& record);

    // This device's records, and what it keeps for the others.
    static std::vector<OwedTallyReward> owed;
    static OwedRecords::Shared shared;
    // Records with a share the wallet refused, left alone until the next load.
    static std::set<int> refused;
    static std::vector<int> held;
};

}  // namespace zorvik
