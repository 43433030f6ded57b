// Currency gifts: the operators raise a gift balance on the back end, the game takes the whole
// balance off there and books it as a pending gift once the service confirms the full subtraction.
//
// Each redemption carries a request id and is kept in the save until its answer is booked, so a
// lost reply is asked again with the same id (the service answers from its first answer) and the
// gift is booked once. The id is 128 random bits: one that an earlier run or another device used
// would be answered with that redemption's answer. Only one redemption per currency is in flight
// at a time.
//
// An ended redemption stays in the save as "done" with its id until the next one of its currency
// replaces it: the cloud copy then says that the redemption is over, and the merge at the next
// login keeps it so over a file that still waits for it (the game ended between the cloud save of
// the booking and the file's write), instead of asking again and booking the gift a second time.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerSaveData.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/services/Services.h"
#include "online/PlayFabKeys.h"
#include "online/PlayFabManager.h"

namespace zorvik {

namespace {

struct GiftCurrency {
    const char* code;
    StatID currency;
    const char* redeemText;
    const char* errorText;
};

constexpr GiftCurrency kGiftCurrencies[] = {
    {PlayFabKeys::CurrencyGemsCode, StatID::CurrencyGems, "PlayFab: Redeeming currency gems gift",
     "PlayFab: Got error redeeming currency gems"},
    {PlayFabKeys::CurrencyCoinsCode, StatID::CurrencyCoins, "PlayFab: Redeeming currency coins gift",
     "PlayFab: Got error redeeming currency coins"},
    {PlayFabKeys::CurrencyEnergyCode, StatID::CurrencyEnergy, "PlayFab: Redeeming currency energy gift",
     "PlayFab: Got error redeeming currency revives"},
};

constexpr const char* kRedemptionKeyPrefix = "PLAYFAB_GIFT_REDEMPTION_";

constexpr std::string_view kEndedAmount = "done";

// One redemption: the amount asked for (waiting for its booking) or ended, the request id and the
// account.
struct Redemption {
    int amount = 0;
    std::string requestId;
    std::string playerId;
    bool ended = false;
};

struct GiftState {
    std::set<std::string> inFlight;  // codes whose subtraction has not answered yet
};

GiftState& Gifts() {
    static GiftState state;
    return state;
}

const engine::Statics::Registration reset{"PlayFabManager.Gifts", [] { Gifts() = GiftState{}; }};

void Info(const std::string& text) {
    if (PlayFabManager::playfabLogging) engine::Log::Info(text);
}

// One key per currency and device, so two devices of one account never overwrite each other's
// redemptions when their saves merge through the cloud.
std::string RedemptionKey(const std::string& code) { return kRedemptionKeyPrefix + code + "_" + PlayFabManager::GetDeviceID(); }

std::string WriteRedemption(const Redemption& r) {
    return (r.ended ? std::string(kEndedAmount) : std::to_string(r.amount)) + "|" + r.requestId + "|" + r.playerId;
}

bool ReadRedemption(std::string_view text, Redemption& out) {
    const size_t first = text.find('|');
    const size_t second = first == std::string_view::npos ? first : text.find('|', first + 1);
    if (second == std::string_view::npos) return false;
    const std::string_view amount = text.substr(0, first);
    out.ended = amount == kEndedAmount;
    out.amount = 0;
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), out.amount);
    out.requestId = std::string(text.substr(first + 1, second - first - 1));
    out.playerId = std::string(text.substr(second + 1));
    const bool amountReads = out.ended || (error == std::errc() && end == amount.data() + amount.size() && out.amount > 0);
    return amountReads && !out.requestId.empty() && !out.playerId.empty();
}

// The currency's redemption in the save, waiting or ended; a value that does not read is logged and
// dropped.
std::optional<Redemption> StoredRedemption(const std::string& code) {
    const std::string key = RedemptionKey(code);
    if (!GlobalDataManager::ContainsKey(key)) return std::nullopt;
    Redemption redemption;
    if (ReadRedemption(GlobalDataManager::GetString(key), redemption)) return redemption;
    engine::Log::Warning("PlayFab: dropping an unreadable gift redemption under " + key);
    GlobalDataManager::DataMap().erase(key);
    return std::nullopt;
}

// The redemption still waiting for its booking.
std::optional<Redemption> KeptRedemption(const std::string& code) {
    std::optional<Redemption> stored = StoredRedemption(code);
    if (stored && stored->ended) return std::nullopt;
    return stored;
}

void EndRedemption(const std::string& code, const std::string& requestId) {
    std::optional<Redemption> kept = KeptRedemption(code);
    if (!kept || kept->requestId != requestId) return;
    kept->ended = true;
    GlobalDataManager::SetString(RedemptionKey(code), WriteRedemption(*kept));
}

// Nothing of the clock or the process goes in: runs that start alike would make the same id.
std::string NewRequestId() {
    std::random_device source;  // the system's entropy, not a seeded generator
    char id[33];
    std::snprintf(id, sizeof id, "%08x%08x%08x%08x", source(), source(), source(), source());
    return id;
}

// A refusal means the service took nothing, so the redemption is over; any other error may have
// taken the amount and is asked again under the same id.
bool TookNothing(const engine::BackendError& error) {
    switch (error.code) {
        case engine::BackendErrorCode::InsufficientFunds:
        case engine::BackendErrorCode::InvalidRequest:
        case engine::BackendErrorCode::AccessDenied:
            return true;
        default:
            return false;
    }
}

void Send(const GiftCurrency& gift, const Redemption& redemption) {
    Gifts().inFlight.insert(gift.code);
    const std::string code = gift.code;
    engine::Services::Backend().SubtractCurrency(
        code, redemption.amount, redemption.requestId,
        [gift, redemption, code](const engine::CurrencyResult& result) {
            Gifts().inFlight.erase(code);
            Info(gift.redeemText);
            // The player changed account meanwhile: the answer is booked when that account is back.
            if (PlayFabManager::PlayFabId() != redemption.playerId) return;
            EndRedemption(code, redemption.requestId);
            if (result.change == -redemption.amount && result.balance >= 0)
                VirtualCurrencyManager::AddPendingGift(gift.currency, redemption.amount);
            // The booking and the end of the redemption are saved together; a partial answer
            // books nothing but ends the redemption all the same.
            LoadSaveManager::Save();
        },
        [gift, redemption, code](const engine::BackendError& error) {
            Gifts().inFlight.erase(code);
            Info(gift.errorText);
            Info(error.Text());
            if (!TookNothing(error) || PlayFabManager::PlayFabId() != redemption.playerId) return;
            EndRedemption(code, redemption.requestId);
            LoadSaveManager::Save();
        });
}

}  // namespace

void PlayFabManager::MergeGiftRedemptions(const PrivateSaveData& cloud, PrivateSaveData& local) {
    const GlobalDataManagerSaveData& fromCloud = cloud.globalData;
    GlobalDataManagerSaveData& patch = local.globalData;
    for (const GiftCurrency& gift : kGiftCurrencies) {
        const std::string key = RedemptionKey(gift.code);
        const auto inCloud = std::find(fromCloud.keys.begin(), fromCloud.keys.end(), key);
        const auto inPatch = std::find(patch.keys.begin(), patch.keys.end(), key);
        if (inCloud == fromCloud.keys.end() || inPatch == patch.keys.end()) continue;
        const std::string& cloudText = fromCloud.values[static_cast<size_t>(inCloud - fromCloud.keys.begin())];
        const std::string& localText = patch.values[static_cast<size_t>(inPatch - patch.keys.begin())];
        Redemption inCloudCopy;
        Redemption inFile;
        if (!ReadRedemption(cloudText, inCloudCopy) || !ReadRedemption(localText, inFile)) continue;
        if (inCloudCopy.ended && !inFile.ended && inCloudCopy.requestId == inFile.requestId) patch.SetValueForKey(key, cloudText);
    }
}

void PlayFabManager::LoadCurrency(const std::map<std::string, int>* balances) {
    Info("PlayFab: Got user currency:");
    if (!IsLoggedIn()) return;
    // Redemptions still waiting for their answer go first, under their own ids.
    bool kept[std::size(kGiftCurrencies)] = {};
    for (size_t i = 0; i < std::size(kGiftCurrencies); ++i) {
        const GiftCurrency& gift = kGiftCurrencies[i];
        const std::optional<Redemption> redemption = KeptRedemption(gift.code);
        if (redemption && redemption->playerId != PlayFabId()) {
            // Another account's, moved here with its save: it cannot be asked under this login.
            engine::Log::Warning("PlayFab: dropping a gift redemption of another account");
            GlobalDataManager::DataMap().erase(RedemptionKey(gift.code));
            continue;
        }
        kept[i] = redemption.has_value();
        if (redemption && !Gifts().inFlight.contains(gift.code)) Send(gift, *redemption);
    }
    if (!balances || balances->empty()) {
        Info("PlayFab: No user currency available");
        return;
    }
    for (const auto& [code, balance] : *balances) {
        const std::string& name = code;  // a lambda may not capture a structured binding in every compiler
        const bool known = std::any_of(std::begin(kGiftCurrencies), std::end(kGiftCurrencies),
                                       [&name](const GiftCurrency& g) { return name == g.code; });
        if (!known) engine::Log::Warning("PlayFab: ignoring the back-end currency " + code);
        else if (balance < 0) engine::Log::Warning("PlayFab: ignoring the negative balance " + std::to_string(balance) + " of " + code);
    }
    std::vector<std::pair<const GiftCurrency*, Redemption>> added;
    for (size_t i = 0; i < std::size(kGiftCurrencies); ++i) {
        const GiftCurrency& gift = kGiftCurrencies[i];
        const auto found = balances->find(gift.code);
        const int amount = found == balances->end() ? 0 : found->second;
        if (amount <= 0 || kept[i] || Gifts().inFlight.contains(gift.code)) continue;
        const Redemption redemption{amount, NewRequestId(), PlayFabId()};
        GlobalDataManager::SetString(RedemptionKey(gift.code), WriteRedemption(redemption));
        added.emplace_back(&gift, redemption);
    }
    if (added.empty()) return;
    // The redemptions are in the file before the service can take anything, so a restart still
    // books them. Straight to disk: a save through the cloud writes the file only once the cloud
    // has answered, and the service takes the amount as soon as it is asked.
    LoadSaveManager::SaveToDisk();
    if (LoadSaveManager::IsDirty()) {
        // Not asked for, so the balances stay on the back end for the next report.
        engine::Log::Warning("PlayFab: the gift redemptions could not be saved; nothing is redeemed now");
        for (const auto& [gift, redemption] : added) GlobalDataManager::DataMap().erase(RedemptionKey(gift->code));
        return;
    }
    for (const auto& [gift, redemption] : added) Send(*gift, redemption);
}

void PlayFabManager::GetUserInventory() {
    if (!IsLoggedIn()) return;
    engine::Services::Backend().GetInventory(
        [](const engine::InventoryResult& result) {
            Info("PlayFab: Got user currency:");
            LoadCurrency(&result.currencies);
        },
        [](const engine::BackendError& error) {
            Info("PlayFab: Got error retrieving user currency:");
            Info(error.Text());
        });
}

}  // namespace zorvik
