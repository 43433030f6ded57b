// The owed records as a game reads them from its own save file: the input is the stored value of
// both keys (the owed openings and the owed tallies read it each as their kind). Reading never
// crashes or hangs; each record kept is within what its flow pays and belongs to this device; kept
// records store and read back the same; merging settles; paying everything keeps each balance in
// its range and leaves a record only with a share the wallet refused.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/OwedRecords.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Device.h"
#include "engine/io/Json.h"
#include "engine/time/DeviceClock.h"
#include "items/InventoryItem.h"
#include "items/ItemRarity.h"
#include "items/OwedRewardCases.h"
#include "screens/OwedTallyRewards.h"

namespace {

using zorvik::OwedRewardCase;
using zorvik::OwedRewardCases;
using zorvik::OwedTallyReward;
using zorvik::OwedTallyRewards;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;

constexpr const char* kDevice = "fuzz-device";

// A program start on the data folder, on the device the seeds name.
void Start() {
    // RestartEngine resets every static table, so the clock, the device id and the currencies are
    // set after it, and again on each start. The fixed clock keeps a run repeatable for the same
    // input.
    fuzz::RestartEngine();
    engine::DeviceClock::SetUtcNowTicks(638000000000000000);
    engine::Device::SetUniqueIdentifier(kDevice);
    for (const StatID currency : {StatID::CurrencyCoins, StatID::CurrencyGems})
        VirtualCurrencyManager::RegisterVirtualCurrency(currency);
}

// The save is loaded first because both record stores read their strings from the global data that
// it fills.
void Load() {
    zorvik::LoadSaveManager::Load(false);
    OwedRewardCases::OnPostLoad();
    OwedTallyRewards::OnPostLoad();
}

std::string Stored(const char* key) { return zorvik::GlobalDataManager::GetString(key); }

// Turns records into their JSON texts, so two lists can be compared with !=, order and number of
// records included, for either record type.
template <class Record>
std::vector<std::string> Texts(const std::vector<Record>& records) {
    std::vector<std::string> out;
    for (const Record& record : records) out.push_back(engine::Json::Write(record));
    return out;
}

// Zero passes, since a record may owe only one of the two currencies.
bool Paid(const int amount) { return amount >= 0 && amount <= VirtualCurrencyManager::largestExactAmount; }

void CheckBounds() {
    for (const OwedRewardCase& r : OwedRewardCases::All()) {
        if (!zorvik::OwedRecords::Mine(r.device) || r.id < 1 || r.id > zorvik::OwedRecords::kLargestId) fuzz::Fail("a case record kept that is not this device's", engine::Json::Write(r));
        // The value guaranteed is used as an ItemRarity number, so Count itself is already out of
        // range.
        if (!Paid(r.coins) || !Paid(r.gems) || r.guaranteed < 0 || r.guaranteed >= static_cast<int>(zorvik::ItemRarity::Count))
            fuzz::Fail("a case record kept that pays past its range", engine::Json::Write(r));
        for (const zorvik::OwedParts& parts : r.parts)
            if (parts.count < 0 || parts.count > zorvik::InventoryItem::MostParts())
                fuzz::Fail("case parts kept past an item's range", engine::Json::Write(r));
    }
    for (const OwedTallyReward& r : OwedTallyRewards::All()) {
        if (!zorvik::OwedRecords::Mine(r.device) || r.id < 1 || r.id > zorvik::OwedRecords::kLargestId) fuzz::Fail("a tally record kept that is not this device's", engine::Json::Write(r));
        if (!Paid(r.coins) || !Paid(r.gems) || r.medals < 0 || r.medals > OwedTallyRewards::mostMedals || r.medalRatings > r.medals ||
            r.meterCoins < 0 || r.meterCoins > OwedTallyRewards::LargestMeterPayout() || r.points < 0)
            fuzz::Fail("a tally record kept that pays past its range", engine::Json::Write(r));
    }
}

// Checks that a merge reaches a fixed point: merging its result with itself, or once more with the
// value it came from, must give the same text. The first result is not compared with the value,
// which may be arbitrary text that the merge rewrites.
void CheckMerge(const std::string& value, const char* key) {
    const std::string once = zorvik::OwedRecords::Merge(value, value, key);
    if (zorvik::OwedRecords::Merge(once, once, key) != once) fuzz::Fail("a merged value merges into another", once);
    if (zorvik::OwedRecords::Merge(once, value, key) != once) fuzz::Fail("merging a copy again changes the merge", once);
}

void CheckBalances() {
    for (const StatID currency : {StatID::CurrencyCoins, StatID::CurrencyGems}) {
        const int total = VirtualCurrencyManager::GetTotal(currency);
        if (!Paid(total)) fuzz::Fail("a balance past its range", std::to_string(total));
    }
}

}  // namespace

// Plays two program starts on one folder. The first stores the input under both keys and saves;
// the second loads it, checks the ranges, stores and reloads the records, checks merging, and then
// pays everything out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::EngineForInput fresh;
    Start();
    const std::string value(fuzz::Text(data, size));
    zorvik::GlobalDataManager::SetString(OwedRewardCases::OWED_REWARD_CASES, value);
    zorvik::GlobalDataManager::SetString(OwedTallyRewards::OWED_TALLY_REWARDS, value);
    // The values must reach the disk here, because the next Start resets the static tables and
    // keeps only the files.
    zorvik::LoadSaveManager::SaveToDisk();

    Start();
    // A wallet that is empty, nearly full or full, so that payments are also refused.
    const int room[] = {VirtualCurrencyManager::largestExactAmount, 50, 0};
    for (const StatID currency : {StatID::CurrencyCoins, StatID::CurrencyGems})
        VirtualCurrencyManager::SourceCurrency(currency, VirtualCurrencyManager::largestExactAmount - room[size % 3],
                                               VirtualCurrencyManager::VirutalCurrencySourceType::Debug);
    Load();
    CheckBounds();

    // The texts are taken before storing, since OnPostLoad below fills the stores anew and these
    // copies are what the reloaded records are compared with.
    const std::vector<std::string> cases = Texts(OwedRewardCases::All());
    const std::vector<std::string> tallies = Texts(OwedTallyRewards::All());
    OwedRewardCases::OnSave();
    OwedTallyRewards::OnSave();
    const std::string storedCases = Stored(OwedRewardCases::OWED_REWARD_CASES);
    const std::string storedTallies = Stored(OwedTallyRewards::OWED_TALLY_REWARDS);
    OwedRewardCases::OnPostLoad();
    OwedTallyRewards::OnPostLoad();
    if (Texts(OwedRewardCases::All()) != cases) fuzz::Fail("stored case records read back different", storedCases);
    if (Texts(OwedTallyRewards::All()) != tallies) fuzz::Fail("stored tally records read back different", storedTallies);
    // Storing the reloaded records must give the same text again, otherwise each load and save
    // would alter the player's file.
    OwedRewardCases::OnSave();
    if (Stored(OwedRewardCases::OWED_REWARD_CASES) != storedCases) fuzz::Fail("a second store writes other case records", storedCases);
    CheckMerge(storedCases, OwedRewardCases::OWED_REWARD_CASES);
    // The tallies are merged from the raw input and not from the stored text, so the merge also
    // meets malformed and foreign records.
    CheckMerge(value, OwedTallyRewards::OWED_TALLY_REWARDS);

    // The ids are copied first because Finish removes a fully paid record, which would upset a
    // loop running over the same list.
    std::vector<int> ids;
    for (const OwedRewardCase& r : OwedRewardCases::All()) ids.push_back(r.id);
    for (const int id : ids) {
        // A null result skips the parts, but Finish is still called with the id. Parts are granted
        // one index at a time, before Finish settles the rest of the record.
        const OwedRewardCase* record = OwedRewardCases::Find(id);
        for (size_t i = 0; record && i < record->parts.size(); ++i) OwedRewardCases::GrantParts(id, i);
        OwedRewardCases::Finish(id);
    }
    // A record may stay only while a currency share is still ungranted, as happens when the wallet
    // has no room for it. Both flags set on a remaining record means that Finish failed to remove
    // it.
    for (const OwedRewardCase& r : OwedRewardCases::All())
        if (r.coinsGranted && r.gemsGranted) fuzz::Fail("a paid case record is left", engine::Json::Write(r));
    ids.clear();
    for (const OwedTallyReward& r : OwedTallyRewards::All()) ids.push_back(r.id);
    for (const int id : ids) OwedTallyRewards::Finish(id);
    // A tally has a third share: with coins and gems both granted it may still stay while
    // meterCoins is above zero.
    for (const OwedTallyReward& r : OwedTallyRewards::All())
        if (r.coinsGranted && r.gemsGranted && r.meterCoins == 0) fuzz::Fail("a paid tally record is left", engine::Json::Write(r));
    CheckBalances();
    return 0;
}
