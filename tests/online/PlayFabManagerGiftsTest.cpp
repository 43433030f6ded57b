// Currency gifts from the back end: a gift balance is taken off on the service and booked as a
// pending gift once, however its replies come back.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/KillRuns.h"
#include "support/PlayFabFixture.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Files.h"
#include "engine/services/Deliveries.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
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
        if (onSubtract) onSubtract();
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
    std::function<void()> onSubtract;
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

    static bool HasKeptRedemption() { return KeptAmount() > 0; }

    // What the kept redemptions still wait for; an ended one ("done|id|player") waits for nothing.
    static int KeptAmount() {
        int amount = 0;
        for (const auto& [key, value] : zorvik::GlobalDataManager::DataMap()) {
            if (!key.starts_with("PLAYFAB_GIFT_REDEMPTION_")) continue;
            int waiting = 0;
            const std::string text = zorvik::GlobalDataManager::GetString(key);
            std::from_chars(text.data(), text.data() + text.size(), waiting);
            amount += waiting;
        }
        return amount;
    }

    // The operator's stand-in: another process logged in to the player's account raises a gift balance.
    bool Raise(const std::string& customId, const std::string& code, int amount) {
        const std::string folder = DataDir() + "/operator";
        return RunChild([&] {
                   StartProcess(folder, "operator-device");
                   bool done = false;
                   backend->LoginWithCustomId(customId, false, {}, [](const engine::LoginResult&) {}, [](const engine::BackendError&) {});
                   RunFrames(2);
                   backend->AddCurrency(code, amount, [&](const engine::CurrencyResult&) { done = true; },
                                        [](const engine::BackendError&) {});
                   RunFrames(2);
                   return done;
               }) == 0;
    }

    // The logged-in game on disk, so that a restart logs in again.
    bool LoggedInAndSaved() {
        Spawn();
        if (!LoginAndWait()) return false;
        RunFrames(3);
        zorvik::LoadSaveManager::Save();
        RunFrames(3);
        return true;
    }

    // A run of the game on the test's folders from `start`: restarted from disk, it logs in (which
    // reports the balances).
    void StartGame(const engine::DateTime& start) {
        Restart(DataDir(), "device-1", [start] {
            RegisterCurrencies();
            engine::DeviceClock::SetUtcNowTicks(start.Ticks());
        });
    }
    // Then the armoury asks for the inventory and awards the pending gems into the wallet.
    static void PlayRedemption() {
        RunFrames(6);
        PlayFabManager::GetUserInventory();
        RunFrames(6);
        VirtualCurrencyManager::AwardPendingGift(StatID::CurrencyGems);
        zorvik::LoadSaveManager::Save();
        RunFrames(4);
    }
    bool PlayRun(const engine::DateTime& start) {
        return RunChild([&] {
                   StartGame(start);
                   PlayRedemption();
                   return true;
               }) == 0;
    }

    // Where the gems are, read from the disk and the back end without logging the game in.
    struct Gems {
        int held = 0;     // pending in the save or in the wallet
        int kept = 0;     // asked for by a kept redemption, not yet booked
        int balance = 0;  // still on the back end
    };
    Gems Count(const std::string& customId) {
        StartProcess(DataDir(), "device-1");
        RegisterCurrencies();
        zorvik::LoadSaveManager::Initialise(true);
        Gems gems;
        gems.held = Pending(StatID::CurrencyGems) + VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
        gems.kept = KeptAmount();
        backend->LoginWithCustomId(customId, false, {}, [](const engine::LoginResult&) {}, [](const engine::BackendError&) {});
        RunFrames(2);
        gems.balance = Balance("CG");
        return gems;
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
    ASSERT_TRUE(Raise(customId, "CG", 50));
    PlayFabManager::GetUserInventory();
    RunFrames(5);
    EXPECT_EQ(Pending(StatID::CurrencyGems), 50);

    // A new login reports the raised balance and an inventory request reports it again before
    // the first subtraction has answered: one subtraction, one booking.
    ASSERT_TRUE(Raise(customId, "CG", 50));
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

TEST_F(PlayFabManagerGiftsTest, RunsThatStartAtTheSameTimeBookEachGiftOnce) {
    ASSERT_TRUE(LoggedInAndSaved());
    const std::string customId = PlayFabManager::GetDeviceID();
    const int before = Count(customId).held;
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(Raise(customId, "CG", 7));
        ASSERT_TRUE(PlayRun(engine::DateTime(2026, 3, 1, 10)));
    }
    const Gems gems = Count(customId);
    EXPECT_EQ(gems.held - before, 21) << "21 gems given";
    EXPECT_EQ(gems.balance, 0);
    EXPECT_EQ(gems.kept, 0);
}

// The game ended after the cloud copy took the booking and before the file did: the next login's
// merge keeps the redemption ended, instead of asking again and booking the answer a second time.
TEST_F(PlayFabManagerGiftsTest, AFileBehindTheCloudCopyDoesNotBookAGiftAgain) {
    ASSERT_TRUE(LoggedInAndSaved());
    const std::string customId = PlayFabManager::GetDeviceID();
    ASSERT_TRUE(Raise(customId, "CG", 7));
    const std::string file = zorvik::LoadSaveManager::GetFullFileName();
    std::string waiting;  // the file as it is when the subtraction goes out
    gifts->onSubtract = [&] { engine::Files::ReadAllText(file, waiting); };
    PlayFabManager::GetUserInventory();
    RunFrames(8);
    ASSERT_EQ(Pending(StatID::CurrencyGems), 7);
    ASSERT_NE(waiting.find("PLAYFAB_GIFT_REDEMPTION_"), std::string::npos) << "the redemption was in the file first";
    ASSERT_TRUE(engine::Files::WriteAllText(file, waiting));

    Restart(DataDir(), "device-1", RegisterCurrencies);
    RunFrames(8);
    EXPECT_TRUE(PlayFabManager::IsLoggedIn());
    EXPECT_EQ(Pending(StatID::CurrencyGems), 7);
    EXPECT_FALSE(HasKeptRedemption());
    EXPECT_TRUE(gifts->requests.empty()) << "nothing asked again";
}

TEST_F(PlayFabManagerGiftsTest, ARedemptionTheFileCannotTakeIsNotAskedFor) {
    ASSERT_TRUE(LoggedInAndSaved());
    ASSERT_TRUE(Raise(PlayFabManager::GetDeviceID(), "CG", 7));
    gifts->requests.clear();
    engine::Files::InjectFault(engine::FileFault::WriteTemp);
    PlayFabManager::GetUserInventory();
    RunFrames(4);
    EXPECT_TRUE(gifts->requests.empty());
    EXPECT_TRUE(Logged("gift redemptions could not be saved", engine::LogLevel::Warning));
    EXPECT_FALSE(HasKeptRedemption());
    EXPECT_EQ(Balance("CG"), 7) << "left on the back end";

    PlayFabManager::GetUserInventory();
    RunFrames(6);
    EXPECT_EQ(gifts->requests.size(), 1u);
    EXPECT_EQ(Pending(StatID::CurrencyGems), 7);
    EXPECT_EQ(Balance("CG"), 0);
}

// The game is killed at random moments of its redemptions, a new gift raised before each run and
// the clock a minute on: no gem is booked twice or lost, and a later run books what a killed one
// left.
TEST_F(PlayFabManagerGiftsTest, AGameKilledAnywhereInARedemptionHoldsEveryGemOnce) {
    ASSERT_TRUE(LoggedInAndSaved());
    const std::string customId = PlayFabManager::GetDeviceID();
    const int before = Count(customId).held;
    engine::DateTime start(2026, 3, 1, 10);
    const auto prepare = [&] { StartGame(start); };
    const auto flow = [] { PlayRedemption(); };
    int given = 7;
    ASSERT_TRUE(Raise(customId, "CG", 7));
    const std::chrono::microseconds length = testing_support::TimeFlow(prepare, flow);
    ASSERT_GT(length.count(), 0);
    testing_support::KillMoments moments(length, 91);
    int runs = 0;
    int killed = 0;
    int taken = 0;  // killed with gems taken off the back end and not yet booked
    int kept = 0;   // killed with a redemption kept and nothing yet taken
    for (; killed < 100 && runs < 300; ++runs) {
        ASSERT_TRUE(Raise(customId, "CG", 7));
        given += 7;
        start = start.AddMinutes(1.0);
        const testing_support::KillRun run = testing_support::RunKilledAfter(prepare, flow, moments.Next());
        moments.Saw(run);
        killed += run.killed;
        const Gems gems = Count(customId);
        const int missing = given - (gems.held - before) - gems.balance;
        ASSERT_GE(missing, 0) << "run " << runs << ": gems booked twice";
        if (missing > 0) {
            ASSERT_EQ(gems.kept, missing) << "run " << runs << ": gems taken off and not kept for booking";
        }
        taken += missing > 0;
        kept += missing == 0 && gems.kept > 0;
    }
    start = start.AddMinutes(1.0);
    ASSERT_TRUE(PlayRun(start));
    const Gems gems = Count(customId);
    EXPECT_EQ(gems.held - before, given);
    EXPECT_EQ(gems.balance, 0);
    EXPECT_EQ(gems.kept, 0);
    EXPECT_GE(killed, 100);
    std::printf("%d runs, %d killed within a %lld us flow: %d left gems taken and not booked, %d a redemption kept and not taken\n",
                runs, killed, static_cast<long long>(moments.Flow().count()), taken, kept);
}

}  // namespace
