// Currency gifts from the back end: a gift balance is taken off on the service and booked as a
// pending gift once, however its replies come back.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/PlayFabFixture.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/services/Deliveries.h"
#include "online/PlayFabKeys.h"

namespace {

using zorvik::PlayFabManager;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;

struct Subtraction {
    std::string code;
    int amount;
    std::string requestId;
};

// The local back end, with the subtractions it was asked for; it can also answer one subtraction
// with a smaller change than asked, which the local one never does.
class GiftBackend : public engine::LocalBackendService {
public:
    using LocalBackendService::LocalBackendService;
    using LocalBackendService::SubtractCurrency;

    void SubtractCurrency(const std::string& code, int amount, const std::string& requestId,
                          engine::BackendCallback<engine::CurrencyResult> onSuccess,
                          engine::BackendErrorCallback onError) override {
        requests.push_back({code, amount, requestId});
        if (partialChange) {
            const int change = *partialChange;
            partialChange.reset();
            engine::Deliveries::Post([onSuccess, code, change] { onSuccess({code, 0, change}); });
            return;
        }
        LocalBackendService::SubtractCurrency(code, amount, requestId, std::move(onSuccess), std::move(onError));
    }

    std::vector<Subtraction> requests;
    std::optional<int> partialChange;
};

class PlayFabManagerGiftsTest : public online_test::PlayFabFixture {
protected:
    void SetUp() override {
        PlayFabFixture::SetUp();
        RegisterCurrencies();
    }

    static void RegisterCurrencies() {
        for (const StatID id : {StatID::CurrencyCoins, StatID::CurrencyEnergy, StatID::CurrencyGems})
            VirtualCurrencyManager::RegisterVirtualCurrency(id);
    }

    std::shared_ptr<engine::LocalBackendService> MakeBackend(const engine::LocalBackendSettings& settings) override {
        gifts = std::make_shared<GiftBackend>(settings);
        return gifts;
    }

    // The operator raises a gift balance of the logged-in player.
    void Give(const std::string& code, int amount) {
        gifts->AddCurrency(code, amount, [](const engine::CurrencyResult&) {}, [](const engine::BackendError&) {});
        RunFrames(2);
    }

    int Balance(const std::string& code) {
        int balance = -1;
        gifts->GetInventory([&](const engine::InventoryResult& r) { balance = r.currencies.contains(code) ? r.currencies.at(code) : 0; },
                            [](const engine::BackendError&) {});
        RunFrames(2);
        return balance;
    }

    static int Pending(StatID id) { return VirtualCurrencyManager::GetPendingGift(id); }

    static bool HasKeptRedemption() {
        for (const auto& [key, value] : zorvik::GlobalDataManager::DataMap())
            if (key.starts_with("PLAYFAB_GIFT_REDEMPTION_")) return true;
        return false;
    }

    std::shared_ptr<GiftBackend> gifts;
};

TEST_F(PlayFabManagerGiftsTest, EachPositiveGiftBalanceIsTakenAndOnlyAFullSubtractionBooked) {
    Spawn();
    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);
    Give("CG", 50);
    Give("CE", 5);
    gifts->requests.clear();
    const std::map<std::string, int> report{{"CG", 50}, {"CC", 0}, {"CE", 5}};
    PlayFabManager::LoadCurrency(&report);
    RunFrames(3);
    ASSERT_EQ(gifts->requests.size(), 2u) << "nothing is asked for coins at 0";
    EXPECT_EQ(gifts->requests[0].code, "CG");
    EXPECT_EQ(gifts->requests[0].amount, 50);
    EXPECT_EQ(gifts->requests[1].code, "CE");
    EXPECT_EQ(gifts->requests[1].amount, 5);
    EXPECT_EQ(Pending(StatID::CurrencyGems), 50);
    EXPECT_EQ(Pending(StatID::CurrencyEnergy), 5);
    EXPECT_EQ(Pending(StatID::CurrencyCoins), 0);
    EXPECT_EQ(Balance("CG"), 0);
    EXPECT_FALSE(HasKeptRedemption());

    // A reply that took less than asked books nothing and ends the redemption.
    gifts->partialChange = -30;
    PlayFabManager::playfabLogging = true;
    const std::map<std::string, int> again{{"CG", 50}};
    PlayFabManager::LoadCurrency(&again);
    RunFrames(3);
    EXPECT_EQ(Pending(StatID::CurrencyGems), 50);
    EXPECT_TRUE(Logged("PlayFab: Redeeming currency gems gift"));
    EXPECT_FALSE(HasKeptRedemption());

    // The bookings went to disk with the save: a restart finds them.
    Restart(DataDir(), "device-1", RegisterCurrencies);
    RunFrames(3);
    EXPECT_EQ(Pending(StatID::CurrencyGems), 50);
    EXPECT_EQ(Pending(StatID::CurrencyEnergy), 5);
}

TEST_F(PlayFabManagerGiftsTest, BadBalanceReportsAskForNothing) {
    Spawn();
    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);
    gifts->requests.clear();
    PlayFabManager::playfabLogging = true;
    const std::map<std::string, int> empty;
    const std::map<std::string, int> negative{{"CG", -50}};
    const std::map<std::string, int> unknown{{"XX", 40}};
    for (const std::map<std::string, int>* report : {static_cast<const std::map<std::string, int>*>(nullptr), &empty, &negative, &unknown}) {
        PlayFabManager::LoadCurrency(report);
        RunFrames(2);
    }
    EXPECT_TRUE(gifts->requests.empty());
    EXPECT_TRUE(Logged("PlayFab: No user currency available"));
    EXPECT_TRUE(Logged("negative balance -50 of CG", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("ignoring the back-end currency XX", engine::LogLevel::Warning));
    EXPECT_EQ(Pending(StatID::CurrencyGems), 0);

    // Without a login the inventory asks for nothing.
    PlayFabManager::Logout();
    PlayFabManager::GetUserInventory();
    EXPECT_EQ(engine::Deliveries::Pending(), 0u);
}

TEST_F(PlayFabManagerGiftsTest, AGiftRaisedByAnotherProcessIsBookedOnceWhenReportsOverlap) {
    Spawn();
    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);
    const std::string customId = PlayFabManager::GetDeviceID();
    const std::string folder = DataDir() + "/operator";
    // The operator's stand-in: another process logged in to the same account raises the gems.
    const auto raise = [&] {
        return RunChild([&] {
            StartProcess(folder, "operator-device");
            bool done = false;
            backend->LoginWithCustomId(customId, false, {}, [](const engine::LoginResult&) {}, [](const engine::BackendError&) {});
            RunFrames(2);
            backend->AddCurrency("CG", 50, [&](const engine::CurrencyResult&) { done = true; }, [](const engine::BackendError&) {});
            RunFrames(2);
            return done;
        });
    };
    ASSERT_EQ(raise(), 0);
    PlayFabManager::GetUserInventory();
    RunFrames(5);
    EXPECT_EQ(Pending(StatID::CurrencyGems), 50);

    // A new login reports the raised balance and an inventory request reports it again before
    // the first subtraction has answered: one subtraction, one booking.
    ASSERT_EQ(raise(), 0);
    gifts->requests.clear();
    PlayFabManager::LoginWithDeviceID(nullptr, true, {});
    PlayFabManager::GetUserInventory();
    RunFrames(6);
    EXPECT_EQ(gifts->requests.size(), 1u);
    EXPECT_EQ(Pending(StatID::CurrencyGems), 100);
    EXPECT_EQ(Balance("CG"), 0);
}

TEST_F(PlayFabManagerGiftsTest, ALostReplyIsAskedAgainUnderItsIdAndBookedOnce) {
    Spawn();
    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);
    Give("CG", 50);
    gifts->requests.clear();
    gifts->LoseNextReplies(1, "SubtractCurrency");
    PlayFabManager::GetUserInventory();
    RunSeconds(11.0);
    ASSERT_EQ(gifts->requests.size(), 1u);
    EXPECT_EQ(Balance("CG"), 0) << "the service took the gems";
    EXPECT_EQ(Pending(StatID::CurrencyGems), 0) << "but no answer came";
    EXPECT_TRUE(HasKeptRedemption());

    // A restart before the resend: the next login asks again and books.
    const std::string data = DataDir();
    EXPECT_EQ(RunChild([&] {
                  Restart(data, "device-1", RegisterCurrencies);
                  RunFrames(8);
                  return PlayFabManager::IsLoggedIn() && Pending(StatID::CurrencyGems) == 50 && !HasKeptRedemption();
              }),
              0);

    // Here the next report asks again under the same id; the service answers from its first answer.
    PlayFabManager::GetUserInventory();
    RunFrames(5);
    ASSERT_EQ(gifts->requests.size(), 2u);
    EXPECT_EQ(gifts->requests[1].requestId, gifts->requests[0].requestId);
    EXPECT_EQ(Pending(StatID::CurrencyGems), 50);
    EXPECT_FALSE(HasKeptRedemption());
    PlayFabManager::GetUserInventory();
    RunFrames(5);
    EXPECT_EQ(Pending(StatID::CurrencyGems), 50) << "booked once";
    EXPECT_EQ(gifts->requests.size(), 2u);

    // A service error keeps the redemption for the next report, which books it.
    Give("CE", 5);
    gifts->FailNext(1, engine::BackendErrorCode::ServiceUnavailable, "SubtractCurrency");
    PlayFabManager::GetUserInventory();
    RunFrames(5);
    EXPECT_EQ(Pending(StatID::CurrencyEnergy), 0);
    EXPECT_TRUE(HasKeptRedemption());
    PlayFabManager::GetUserInventory();
    RunFrames(5);
    EXPECT_EQ(Pending(StatID::CurrencyEnergy), 5);
}

}  // namespace
