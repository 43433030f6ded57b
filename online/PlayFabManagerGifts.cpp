// Currency gifts: the operators raise a gift balance on the back end, the game takes the whole
// balance off there and books it as a pending gift once the service confirms the full subtraction.
//
// Each redemption carries a request id and is kept in the save until its answer is booked, so a
// lost reply is asked again with the same id (the service answers from its first answer) and the
// gift is booked once. The id is 128 random bits: one that an earlier run or another device used
// would be answered with that redemption's answer. Only one redemption per currency is in flight
// at a time.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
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

// One redemption waiting for its booking: the amount asked for, the request id and the account.
struct Redemption {
    int amount = 0;
    std::string requestId;
    std::string playerId;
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

std::string WriteRedemption(const Redemption& r) { return std::to_string(r.amount) + "|" + r.requestId + "|" + r.playerId; }

bool ReadRedemption(std::string_view text, Redemption& out) {
    const size_t first = text.find('|');
    const size_t second = first == std::string_view::npos ? first : text.find('|', first + 1);
    if (second == std::string_view::npos) return false;
    const std::string_view amount = text.substr(0, first);
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), out.amount);
    out.requestId = std::string(text.substr(first + 1, second - first - 1));
    out.playerId = std::string(text.substr(second + 1));
    return error == std::errc() && end == amount.data() + amount.size() && out.amount > 0 && !out.requestId.empty() &&
           !out.playerId.empty();
}

// The kept redemption of the currency; a value that does not read is logged and dropped.
std::optional<Redemption> KeptRedemption(const std::string& code) {
    const std::string key = RedemptionKey(code);
    if (!GlobalDataManager::ContainsKey(key)) return std::nullopt;
    Redemption redemption;
    if (ReadRedemption(GlobalDataManager::GetString(key), redemption)) return redemption;
    engine::Log::Warning("PlayFab: dropping an unreadable gift redemption under " + key);
    GlobalDataManager::DataMap().erase(key);
    return std::nullopt;
}

void ForgetRedemption(const std::string& code, const std::string& requestId) {
    const std::optional<Redemption> kept = KeptRedemption(code);
    if (kept && kept->requestId == requestId) GlobalDataManager::DataMap().erase(RedemptionKey(code));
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
            ForgetRedemption(code, redemption.requestId);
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
            ForgetRedemption(code, redemption.requestId);
            LoadSaveManager::Save();
        });
}

}  // namespace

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
    bool added = false;
    for (size_t i = 0; i < std::size(kGiftCurrencies); ++i) {
        const GiftCurrency& gift = kGiftCurrencies[i];
        const auto found = balances->find(gift.code);
        const int amount = found == balances->end() ? 0 : found->second;
        if (amount <= 0 || kept[i] || Gifts().inFlight.contains(gift.code)) continue;
        const Redemption redemption{amount, NewRequestId(), PlayFabId()};
        GlobalDataManager::SetString(RedemptionKey(gift.code), WriteRedemption(redemption));
        added = true;
        Send(gift, redemption);
    }
    // The redemptions are on disk before any answer can come, so a restart still books them.
    if (added) LoadSaveManager::Save();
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
