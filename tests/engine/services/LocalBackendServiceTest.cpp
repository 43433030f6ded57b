/*
 * Exercises the local back end on a database in the test's own folder: accounts, user data,
 * currencies, leaderboards, social tokens, links, injected faults, concurrent processes and
 * damaged files. Ask sends one request, runs one frame and checks that exactly one answer came;
 * Write, Read, Submit and Around are built on it. Instances from Make keep their own login but
 * share the stored accounts, because they open the same folder. Tests with delayed or lost replies
 * hold their own Reply or counter and step more frames.
 */
#include "engine/services/LocalBackendService.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "BackendTestSupport.h"
#include "engine/io/Log.h"
#include "engine/services/LocalSocialLoginService.h"
#include "engine/services/Services.h"
#include "engine/services/SocialTokenKey.h"
#include "engine/time/DeviceClock.h"

namespace {

using engine::BackendErrorCode;
using engine::LocalBackendService;
using services_test::Frame;
using services_test::Frames;
using services_test::Reply;
using StringMap = std::map<std::string, std::string>;

// The helpers take the service as a parameter because some tests use several at once, each logged
// in as a different player. They check with EXPECT, so a failure inside a helper is recorded but
// does not stop the test.
class LocalBackendServiceTest : public services_test::ServicesTest {
protected:
    std::unique_ptr<LocalBackendService> Make() const {
        engine::LocalBackendSettings settings;
        settings.folder = folder + "/backend";
        settings.titleId = "A1B2";
        return std::make_unique<LocalBackendService>(settings);
    }

    // Expects the login to succeed, so a test of a refused login goes through Ask instead. With
    // create set to false, the device must already belong to an account.
    static engine::LoginResult LoginDevice(LocalBackendService& service, const std::string& device, bool create = true) {
        Reply<engine::LoginResult> reply;
        service.LoginWithDeviceId(device, "n/a", create, {}, reply.Ok(), reply.Fail());
        Frame();
        EXPECT_EQ(reply.calls, 1);
        EXPECT_TRUE(reply.value) << (reply.error ? reply.error->Text() : "");
        return reply.value.value_or(engine::LoginResult{});
    }

    // T cannot be deduced from the callable, so callers name it. The callbacks point at the reply
    // inside this function, so an answer that comes after this one frame would write to an object
    // that may be gone. Requests with a delayed or lost reply need a Reply that the test itself
    // keeps alive.
    template <class T, class Call>
    static Reply<T> Ask(Call call) {
        Reply<T> reply;
        call(reply);
        Frame();
        EXPECT_EQ(reply.calls, 1);
        return reply;
    }

    static void Write(LocalBackendService& service, const StringMap& data) {
        const auto reply = Ask<engine::BackendNone>([&](auto& r) { service.UpdateUserData(data, r.Ok(), r.Fail()); });
        EXPECT_TRUE(reply.value) << (reply.error ? reply.error->Text() : "");
    }

    // An empty player id reads the data of the player who is logged in.
    static Reply<StringMap> Read(LocalBackendService& service, const std::string& playerId = {}) {
        return Ask<StringMap>([&](auto& r) { service.GetUserData(playerId, r.Ok(), r.Fail()); });
    }

    static void Submit(LocalBackendService& service, const std::string& name, int value, uint32_t version) {
        const auto reply = Ask<engine::BackendNone>([&](auto& r) { service.UpdateStatistics({{name, value, version}}, r.Ok(), r.Fail()); });
        EXPECT_TRUE(reply.value) << (reply.error ? reply.error->Text() : "");
    }

    // Without a version the current board is read. A failed request gives an empty result here, so
    // callers check the number of entries or use at() before they rely on a row.
    static engine::LeaderboardResult Around(LocalBackendService& service, const std::string& name, int count,
                                            std::optional<uint32_t> version = std::nullopt) {
        auto reply = Ask<engine::LeaderboardResult>(
            [&](auto& r) { service.GetLeaderboardAroundPlayer(name, count, version, r.Ok(), r.Fail()); });
        return reply.value.value_or(engine::LeaderboardResult{});
    }

    // This statistic gets a new version each UTC day, and a submission for an earlier day is
    // refused. The other statistics in these tests are submitted with version 0.
    static constexpr const char* kDaily = "SurvivalZorvikDaily";
};

TEST_F(LocalBackendServiceTest, TwoInstancesShareAnAccountThatAThirdPlayerCannotTouch) {
    const auto first = Make();
    const auto second = Make();
    const auto third = Make();
    const uint32_t today = LocalBackendService::DailyVersion(engine::DeviceClock::UtcNowTicks());

    const engine::LoginResult a = LoginDevice(*first, "device-a");
    EXPECT_TRUE(a.newlyCreated);
    EXPECT_EQ(a.playerId.size(), 16u);
    Write(*first, {{"PrivateUserData", "{\"coins\":10}"}});
    Submit(*first, kDaily, 420, today);

    // With create off, this login can succeed only if the second instance sees the account that
    // the first one made.
    const engine::LoginResult same = LoginDevice(*second, "device-a", false);
    EXPECT_EQ(same.playerId, a.playerId);
    EXPECT_FALSE(same.newlyCreated);
    EXPECT_EQ(same.info.userData.at("PrivateUserData"), "{\"coins\":10}") << "a login brings the combined info";
    ASSERT_TRUE(same.info.accountInfo);
    EXPECT_EQ(same.info.accountInfo->playerId, a.playerId);
    const engine::LeaderboardResult board = Around(*second, kDaily, 10);
    ASSERT_EQ(board.entries.size(), 1u);
    EXPECT_EQ(board.entries[0].playerId, a.playerId);
    EXPECT_EQ(board.entries[0].statValue, 420);

    const engine::LoginResult c = LoginDevice(*third, "device-c");
    EXPECT_NE(c.playerId, a.playerId);
    EXPECT_EQ(Read(*third, a.playerId).Code(), BackendErrorCode::AccessDenied);
    EXPECT_EQ(Ask<engine::AccountInfo>([&](auto& r) { third->GetAccountInfo(a.playerId, r.Ok(), r.Fail()); }).Code(),
              BackendErrorCode::AccessDenied);
    // The same key and the same board are used under another login, so a store that mixed up the
    // players would show up in the reads below.
    Write(*third, {{"PrivateUserData", "intruder"}});
    Submit(*third, kDaily, 9000, today);

    EXPECT_EQ(Read(*first).value->at("PrivateUserData"), "{\"coins\":10}");
    EXPECT_EQ(Read(*third).value->at("PrivateUserData"), "intruder");
    const engine::LeaderboardResult both = Around(*first, kDaily, 10);
    ASSERT_EQ(both.entries.size(), 2u);
    EXPECT_EQ(both.entries[0].playerId, c.playerId);
    EXPECT_EQ(both.entries[1].playerId, a.playerId);
    EXPECT_EQ(both.entries[1].statValue, 420) << "the third player's write went to its own row";
}

TEST_F(LocalBackendServiceTest, EveryRequestAnswersExactlyOnceAndNeverInsideTheCall) {
    const auto service = Make();
    int calls = 0;
    // Success and failure raise the same counter, because this test is about the number of answers
    // and not their outcome. The generic parameter lets one lambda take the different result
    // types.
    const auto ok = [&](const auto&) { ++calls; };
    const auto fail = [&](const engine::BackendError&) { ++calls; };
    const auto all = [&] {
        service->GetAccountInfo({}, ok, fail);
        service->UpdateDisplayName("Zed", ok, fail);
        service->UpdateUserData({{"k", "v"}}, ok, fail);
        service->GetUserData({}, ok, fail);
        service->AddCurrency("CG", 5, ok, fail);
        service->SubtractCurrency("CG", 1, ok, fail);
        service->GetInventory(ok, fail);
        service->GetStatisticVersions(kDaily, ok, fail);
        service->UpdateStatistics({{"Plain", 3, 0}}, ok, fail);
        service->GetLeaderboard("Plain", 0, 10, ok, fail);
        service->GetLeaderboardAroundPlayer("Plain", 10, std::nullopt, ok, fail);
        service->SubtractCurrency("CG", 1, "request-1", ok, fail);
        service->LinkDeviceId("device-2", false, ok, fail);
        service->UnlinkDeviceId("device-2", ok, fail);
        service->LinkCustomId("custom", true, ok, fail);
        service->UnlinkCustomId("custom", ok, fail);
        service->LinkSocialToken(engine::LocalSocialLoginService().TokenFor("77"), false, ok, fail);
        service->UnlinkSocial(ok, fail);
        // This is the number of requests above and must change with them, or the expected totals
        // no longer fit.
        return 18;
    };

    // Without a login every call fails, later.
    Reply<engine::BackendError> notLoggedIn;
    // Without a login only the failure can arrive, so no success callback is given.
    service->GetUserData({}, nullptr, notLoggedIn.Fail());
    EXPECT_EQ(notLoggedIn.calls, 0);
    Frame();
    EXPECT_EQ(notLoggedIn.calls, 1);
    EXPECT_EQ(notLoggedIn.error->code, BackendErrorCode::NotLoggedIn);

    int expected = all();
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, expected);

    LoginDevice(*service, "device-1");
    calls = 0;
    expected = all();
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, expected);

    // Injected faults: failures, lost replies (a time-out later) and delays still answer once.
    calls = 0;
    service->FailNext(3);
    service->LoseNextReplies(2, "UpdateUserData");
    service->SetReplyDelay(0.5);
    // Each round holds a single UpdateUserData, so losing two of its replies takes at least two
    // rounds. The total to reach is 36 answers.
    expected = all() + all();
    // Thirty frames are about half a second. A lost reply is answered only by its time-out, which
    // comes much later, so the count cannot be complete yet.
    Frames(30);
    EXPECT_LT(calls, expected) << "delayed replies wait for real time";
    // Eleven more seconds cover both the half-second delay and the time-out of the lost replies.
    Frames(60 * 11);
    EXPECT_EQ(calls, expected);
}

TEST_F(LocalBackendServiceTest, FaultsAndLoginFailuresCarryTheirCodes) {
    const auto service = Make();
    const auto missing = Ask<engine::LoginResult>(
        [&](auto& r) { service->LoginWithCustomId("nobody", false, {}, r.Ok(), r.Fail()); });
    EXPECT_EQ(missing.Code(), BackendErrorCode::AccountNotFound);
    EXPECT_EQ(missing.error->Code(), 1001);
    EXPECT_NE(missing.error->Text().find("AccountNotFound"), std::string::npos);
    EXPECT_FALSE(service->IsLoggedIn());

    LoginDevice(*service, "device-1");
    EXPECT_TRUE(service->IsLoggedIn());
    // The fault is tied to an operation name, so the read that follows does not use it up and the
    // next write still meets it.
    service->FailNext(1, BackendErrorCode::ServiceUnavailable, "UpdateUserData");
    EXPECT_EQ(Read(*service).calls, 1) << "a fault for another operation leaves this one alone";
    const auto failed = Ask<engine::BackendNone>([&](auto& r) { service->UpdateUserData({{"k", "v"}}, r.Ok(), r.Fail()); });
    EXPECT_EQ(failed.Code(), BackendErrorCode::ServiceUnavailable);
    EXPECT_TRUE(Read(*service).value->empty()) << "a failed request wrote nothing";

    // Unlike FailNext, this lets the request do its work and drops only the answer. A caller
    // therefore cannot tell from a time-out whether its write was stored.
    service->LoseNextReplies(1);
    Reply<engine::BackendNone> lost;
    service->UpdateUserData({{"k", "v"}}, lost.Ok(), lost.Fail());
    // Nine seconds bring no answer and eleven bring the time-out, so the limit lies between the
    // two.
    Frames(60 * 9);
    EXPECT_EQ(lost.calls, 0);
    Frames(60 * 2);
    EXPECT_EQ(lost.Code(), BackendErrorCode::RequestTimedOut);
    EXPECT_EQ(Read(*service).value->at("k"), "v") << "a lost reply does not undo the work";

    service->ForgetAllCredentials();
    EXPECT_EQ(Read(*service).Code(), BackendErrorCode::NotLoggedIn);
}

TEST_F(LocalBackendServiceTest, ARevokedTicketIsRefused) {
    const auto service = Make();
    LoginDevice(*service, "device-1");
    sqlite3* db = nullptr;
    // A second connection removes the stored tickets while the service still holds its own copy.
    // The refusal below shows that a request is checked against the table and not just against
    // what the instance remembers.
    ASSERT_EQ(sqlite3_open(service->DatabasePath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM tickets", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(Read(*service).Code(), BackendErrorCode::InvalidTicket);
}

TEST_F(LocalBackendServiceTest, UserDataAndCurrencies) {
    const auto service = Make();
    LoginDevice(*service, "device-1");
    Write(*service, {{"PrivateUserData", "save"}, {"Other", "x"}});
    // This write names only Other, so the comparison of the whole map also shows that a key not
    // named in a write is left alone.
    Write(*service, {{"Other", ""}});
    EXPECT_EQ(*Read(*service).value, (StringMap{{"PrivateUserData", "save"}})) << "an empty value deletes the key";

    auto added = Ask<engine::CurrencyResult>([&](auto& r) { service->AddCurrency("CG", 30, r.Ok(), r.Fail()); });
    EXPECT_EQ(added.value->balance, 30);
    auto spent = Ask<engine::CurrencyResult>([&](auto& r) { service->SubtractCurrency("CG", 12, r.Ok(), r.Fail()); });
    EXPECT_EQ(spent.value->balance, 18);
    EXPECT_EQ(spent.value->change, -12);
    // The balance is 30 - 12 = 18, which makes 19 the smallest amount that must be refused.
    auto tooMuch = Ask<engine::CurrencyResult>([&](auto& r) { service->SubtractCurrency("CG", 19, r.Ok(), r.Fail()); });
    EXPECT_EQ(tooMuch.Code(), BackendErrorCode::InsufficientFunds);
    auto negative = Ask<engine::CurrencyResult>([&](auto& r) { service->AddCurrency("CC", -5, r.Ok(), r.Fail()); });
    EXPECT_EQ(negative.Code(), BackendErrorCode::InvalidRequest);
    // The whole map is compared: the refused subtraction left 18 in place, and the refused
    // addition made no entry for CC.
    auto inventory = Ask<engine::InventoryResult>([&](auto& r) { service->GetInventory(r.Ok(), r.Fail()); });
    EXPECT_EQ(inventory.value->currencies, (std::map<std::string, int>{{"CG", 18}}));

    const engine::LoginResult again = LoginDevice(*service, "device-1");
    EXPECT_EQ(again.info.currencies.at("CG"), 18);
}

TEST_F(LocalBackendServiceTest, ASubtractionUnderARequestIdIsAnsweredOnce) {
    const auto service = Make();
    LoginDevice(*service, "device-1");
    Ask<engine::CurrencyResult>([&](auto& r) { service->AddCurrency("CG", 50, r.Ok(), r.Fail()); });
    // The id makes a repeat harmless: the same currency, amount and id give the stored answer
    // again instead of taking the amount twice.
    const auto subtract = [&](const std::string& code, int amount, const std::string& id) {
        return Ask<engine::CurrencyResult>([&](auto& r) { service->SubtractCurrency(code, amount, id, r.Ok(), r.Fail()); });
    };
    const auto first = subtract("CG", 50, "gift-1");
    ASSERT_TRUE(first.value);
    EXPECT_EQ(first.value->change, -50);
    EXPECT_EQ(first.value->balance, 0);

    // A reply lost on the way: the service took the amount; asking again gives the first answer.
    service->LoseNextReplies(1, "SubtractCurrency");
    // The first subtraction left 0, so these 20 are what the next one takes. The loss is limited
    // to SubtractCurrency, so this request still gets its reply.
    Ask<engine::CurrencyResult>([&](auto& r) { service->AddCurrency("CG", 20, r.Ok(), r.Fail()); });
    Reply<engine::CurrencyResult> lost;
    service->SubtractCurrency("CG", 20, "gift-2", lost.Ok(), lost.Fail());
    Frames(60 * 11);
    EXPECT_EQ(lost.Code(), BackendErrorCode::RequestTimedOut);
    // The balance is 0 by now. A service that carried out either subtraction again would answer
    // InsufficientFunds, so a value can come only from the stored answer.
    for (const char* id : {"gift-1", "gift-2"}) {
        const auto again = subtract("CG", std::string(id) == "gift-1" ? 50 : 20, id);
        ASSERT_TRUE(again.value) << id;
        EXPECT_EQ(again.value->balance, 0) << id;
    }
    EXPECT_EQ(subtract("CG", 20, "gift-2").value->change, -20);
    auto inventory = Ask<engine::InventoryResult>([&](auto& r) { service->GetInventory(r.Ok(), r.Fail()); });
    EXPECT_EQ(inventory.value->currencies.at("CG"), 0) << "nothing more was taken";

    EXPECT_EQ(subtract("CC", 50, "gift-1").Code(), BackendErrorCode::InvalidRequest) << "an id names one subtraction";
    EXPECT_EQ(subtract("CG", 5, "gift-3").Code(), BackendErrorCode::InsufficientFunds);
    // Adding 5 to the empty balance makes the same request under gift-3 affordable, so it must now
    // be carried out and not answered with the earlier refusal.
    Ask<engine::CurrencyResult>([&](auto& r) { service->AddCurrency("CG", 5, r.Ok(), r.Fail()); });
    EXPECT_EQ(subtract("CG", 5, "gift-3").value->change, -5) << "a refusal is not kept";

    // Another player's ids are their own.
    LoginDevice(*service, "device-2");
    Ask<engine::CurrencyResult>([&](auto& r) { service->AddCurrency("CG", 50, r.Ok(), r.Fail()); });
    EXPECT_EQ(subtract("CG", 50, "gift-1").value->balance, 0);
}

TEST_F(LocalBackendServiceTest, DailyStatisticHasOneVersionPerUtcDay) {
    const auto service = Make();
    const engine::LoginResult me = LoginDevice(*service, "device-1");
    const int64_t day = engine::DeviceClock::TicksPerSecond * 86400;
    const uint32_t today = LocalBackendService::DailyVersion(engine::DeviceClock::UtcNowTicks());
    // Seven years with the leap days of 2020 and 2024 are 2557 days, and 6 July to 1 January adds
    // 179, which gives 2736. The check relies on the device clock standing at its default.
    EXPECT_EQ(today, 2736u) << "days from 2018-07-06 to the clock's default 2026-01-01";

    Submit(*service, kDaily, 50, today);
    Submit(*service, kDaily, 40, today);
    EXPECT_EQ(Around(*service, kDaily, 5).entries.at(0).statValue, 50) << "a version keeps the best value";

    // Moving the clock by exactly one day raises the version from 2736 to 2737, whatever the time
    // of day.
    engine::DeviceClock::SetUtcNowTicks(engine::DeviceClock::UtcNowTicks() + day);
    auto stale = Ask<engine::BackendNone>([&](auto& r) { service->UpdateStatistics({{kDaily, 99, today}}, r.Ok(), r.Fail()); });
    EXPECT_EQ(stale.Code(), BackendErrorCode::StatisticVersionMismatch);
    auto versions = Ask<std::vector<engine::StatisticVersion>>([&](auto& r) { service->GetStatisticVersions(kDaily, r.Ok(), r.Fail()); });
    // Nothing was stored for the new day, yet its version is already listed, in last place and
    // active.
    ASSERT_EQ(versions.value->size(), 2u);
    EXPECT_EQ(versions.value->back().version, today + 1);
    EXPECT_TRUE(versions.value->back().isActive);

    EXPECT_TRUE(Around(*service, kDaily, 5).entries.empty()) << "a new day starts an empty board";
    // Naming the old version still reads the closed board, although new submissions to it are
    // refused.
    const engine::LeaderboardResult yesterday = Around(*service, kDaily, 5, today);
    EXPECT_EQ(yesterday.version, today);
    ASSERT_EQ(yesterday.entries.size(), 1u);
    EXPECT_EQ(yesterday.entries[0].playerId, me.playerId);
}

TEST_F(LocalBackendServiceTest, LeaderboardsPageFromTheTopAndAroundThePlayer) {
    std::vector<std::string> ids;
    const auto viewer = Make();
    // One instance logs in as nine players in turn, and each login replaces the one before. Entry
    // i of ids therefore belongs to device-i.
    for (int i = 0; i < 9; ++i) {
        ids.push_back(LoginDevice(*viewer, "device-" + std::to_string(i)).playerId);
        Submit(*viewer, "Best", (i + 1) * 10, 0);  // player i scores 10 (i + 1): player 8 leads
    }
    // The loop ends with player 8 logged in, so the name goes to the leader.
    const auto name = Ask<std::string>([&](auto& r) { viewer->UpdateDisplayName("Eight", r.Ok(), r.Fail()); });
    EXPECT_EQ(*name.value, "Eight");

    // Positions count from 0, where player 8 has 90. Starting at 2, the three rows are 70, 60 and
    // 50, and the last of them belongs to player 4.
    auto top = Ask<engine::LeaderboardResult>([&](auto& r) { viewer->GetLeaderboard("Best", 2, 3, r.Ok(), r.Fail()); });
    ASSERT_EQ(top.value->entries.size(), 3u);
    EXPECT_EQ(top.value->entries[0].position, 2);
    EXPECT_EQ(top.value->entries[0].statValue, 70);
    EXPECT_EQ(top.value->entries[2].playerId, ids[4]);

    struct Case {
        int player;
        int count;
        int firstPosition;
    };
    // Player i stands at position 8 - i. Player 4 is at position 4, so three rows cover 3 to 5. At
    // the ends the window shifts to stay full: player 8 at position 0 gets 0 to 2, and player 0 at
    // position 8 gets 6 to 8. A count of 100 gives all nine rows from position 0.
    for (const Case c : {Case{4, 3, 3}, Case{8, 3, 0}, Case{0, 3, 6}, Case{4, 100, 0}}) {
        LoginDevice(*viewer, "device-" + std::to_string(c.player), false);
        const engine::LeaderboardResult rows = Around(*viewer, "Best", c.count);
        ASSERT_FALSE(rows.entries.empty());
        EXPECT_EQ(rows.entries.front().position, c.firstPosition) << "player " << c.player;
        EXPECT_EQ(rows.entries.size(), static_cast<size_t>(std::min(c.count, 9))) << "player " << c.player;
    }
    LoginDevice(*viewer, "device-8", false);
    // A count of 1 leaves just the row of the player who is logged in.
    const engine::LeaderboardEntry leader = Around(*viewer, "Best", 1).entries.at(0);
    EXPECT_EQ(leader.displayName, "Eight");
    EXPECT_EQ(leader.profile.displayName, "Eight");
    EXPECT_EQ(leader.profile.playerId, ids[8]);
}

TEST_F(LocalBackendServiceTest, OnlyTokensSignedWithTheFoldersKeyLogIn) {
    // Known answers for the MAC itself (short key; key longer than a block).
    EXPECT_EQ(engine::SocialTokenKey::Mac("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(engine::SocialTokenKey::Mac(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");

    const auto service = Make();
    // The social service of another process on the same folder signs with the same key.
    const std::string genuine = engine::LocalSocialLoginService().TokenFor("555");
    ASSERT_FALSE(genuine.empty());
    // The token must not contain the signing key, or whoever holds one token could sign tokens for
    // other users.
    EXPECT_EQ(genuine.find(engine::SocialTokenKey::LoadOrCreate(folder + "/backend")), std::string::npos);
    const auto login = [&](const std::string& token) {
        return Ask<engine::LoginResult>([&](auto& r) { service->LoginWithSocialToken(token, true, {}, r.Ok(), r.Fail()); });
    };
    const auto first = login(genuine);
    ASSERT_TRUE(first.value);
    // A token from a separate service object reaches the same account, so the login depends on the
    // user id and the folder's key and not on the object that signed.
    EXPECT_EQ(login(engine::LocalSocialLoginService().TokenFor("555")).value.value_or(engine::LoginResult{}).playerId,
              first.value->playerId);

    std::string edited = genuine;
    // The replacement differs from the old character whatever that was, so the token is sure to
    // change.
    edited.back() = edited.back() == '0' ? '1' : '0';
    std::string otherUser = genuine;
    // Only the user id changes here, while the signature is still the one made for 555.
    otherUser.replace(otherUser.find("555"), 3, "556");
    engine::LocalSocialLoginService elsewhere;
    // The id stays 555, but the signature is made with the key of another folder.
    elsewhere.SetKeyFolder(folder + "/other-backend");
    const std::string otherKey = elsewhere.TokenFor("555");
    ASSERT_FALSE(otherKey.empty());
    // The list also holds a token without a signature, one cut short by a character, and one with
    // an empty id in front of a genuine signature.
    for (const std::string& forged : {std::string("local-social-token:555"), edited, otherUser, otherKey,
                                      genuine.substr(0, genuine.size() - 1), std::string("local-social-token:.") + genuine.substr(genuine.rfind('.') + 1)}) {
        EXPECT_EQ(login(forged).Code(), BackendErrorCode::InvalidSocialToken) << forged;
        // The link is forced, which shows that force does not get past the token check.
        EXPECT_EQ(Ask<engine::BackendNone>([&](auto& r) { service->LinkSocialToken(forged, true, r.Ok(), r.Fail()); }).Code(),
                  BackendErrorCode::InvalidSocialToken)
            << forged;
    }

    // A damaged key file refuses every token rather than accepting any.
    std::ofstream(folder + "/backend/social-token.key", std::ios::trunc) << "short\n";
    EXPECT_EQ(engine::LocalSocialLoginService().TokenFor("555"), "");
    // This social service is created after the key was damaged, and even the token that logged in
    // earlier is now refused.
    engine::Services::SetSocial(std::make_shared<engine::LocalSocialLoginService>());
    EXPECT_EQ(login(genuine).Code(), BackendErrorCode::InvalidSocialToken);
}

TEST_F(LocalBackendServiceTest, LinkingMovesLoginsBetweenAccounts) {
    auto social = std::make_shared<engine::LocalSocialLoginService>();
    // The picture address given here is expected back as the avatar in the leaderboard row below.
    social->SetIdentity({"555", "Sam Social", "Sam", "Social", "https://pictures.invalid/555", ""});
    engine::Services::SetSocial(social);
    const std::string token = social->TokenFor("555");
    const auto service = Make();
    // Reduces a link or unlink request to its error code. A Reply without an error gives None,
    // which means success here because Ask has already checked that one answer came.
    const auto link = [&](auto call) { return Ask<engine::BackendNone>(call).Code(); };

    const std::string other = LoginDevice(*service, "device-other").playerId;
    // The second login makes this the current account, so the links below attach to it while
    // device-other still belongs to the first.
    const std::string me = LoginDevice(*service, "device-me").playerId;
    EXPECT_EQ(link([&](auto& r) { service->LinkDeviceId("device-other", false, r.Ok(), r.Fail()); }),
              BackendErrorCode::LinkedToAnotherAccount);
    EXPECT_EQ(link([&](auto& r) { service->LinkCustomId("custom-me", true, r.Ok(), r.Fail()); }), BackendErrorCode::None);
    EXPECT_EQ(link([&](auto& r) { service->LinkSocialToken(token, false, r.Ok(), r.Fail()); }), BackendErrorCode::None);
    EXPECT_EQ(link([&](auto& r) { service->LinkSocialToken("forged", false, r.Ok(), r.Fail()); }),
              BackendErrorCode::InvalidSocialToken);

    // With create off, only the link made above can lead this token to an account.
    const auto bySocial = Ask<engine::LoginResult>([&](auto& r) { service->LoginWithSocialToken(token, false, {}, r.Ok(), r.Fail()); });
    ASSERT_TRUE(bySocial.value);
    EXPECT_EQ(bySocial.value->playerId, me);
    ASSERT_TRUE(bySocial.value->info.accountInfo->social);
    EXPECT_EQ(bySocial.value->info.accountInfo->social->id, "555");
    EXPECT_EQ(bySocial.value->info.accountInfo->customId, "custom-me");
    Submit(*service, "Best", 5, 0);
    EXPECT_EQ(Around(*service, "Best", 1).entries.at(0).profile.avatarUrl, "https://pictures.invalid/555");

    EXPECT_EQ(link([&](auto& r) { service->UnlinkSocial(r.Ok(), r.Fail()); }), BackendErrorCode::None);
    EXPECT_EQ(link([&](auto& r) { service->UnlinkSocial(r.Ok(), r.Fail()); }), BackendErrorCode::NotLinked);
    // The token itself is still genuine, so the answer is AccountNotFound and not
    // InvalidSocialToken: no account holds the identity any more, and create is off.
    EXPECT_EQ(Ask<engine::LoginResult>([&](auto& r) { service->LoginWithSocialToken(token, false, {}, r.Ok(), r.Fail()); }).Code(),
              BackendErrorCode::AccountNotFound);

    // A forced link takes the device id over from the other account.
    const auto byCustom = Ask<engine::LoginResult>([&](auto& r) { service->LoginWithCustomId("custom-me", false, {}, r.Ok(), r.Fail()); });
    EXPECT_EQ(byCustom.value->playerId, me);
    EXPECT_EQ(link([&](auto& r) { service->LinkDeviceId("device-other", true, r.Ok(), r.Fail()); }), BackendErrorCode::None);
    EXPECT_EQ(LoginDevice(*service, "device-other", false).playerId, me);
    EXPECT_EQ(link([&](auto& r) { service->UnlinkDeviceId("device-other", r.Ok(), r.Fail()); }), BackendErrorCode::None);
    // Unlinking frees the device id. It does not go back to the account it was taken from.
    EXPECT_EQ(Ask<engine::LoginResult>([&](auto& r) { service->LoginWithDeviceId("device-other", "", false, {}, r.Ok(), r.Fail()); }).Code(),
              BackendErrorCode::AccountNotFound);
    // The checks above prove a takeover only if the two devices started out with different
    // accounts.
    EXPECT_NE(other, me);
}

// Runs in a forked child: logs in on the shared folder, adds one coin `count` times.
int AddCoinsInProcess(const std::string& folder, int count) {
    engine::LocalBackendSettings settings;
    settings.folder = folder;
    LocalBackendService service(settings);
    bool loggedIn = false;
    // Both processes ask for the account to be created. Whichever comes first makes it, and the
    // other must join it for the coins to add up.
    service.LoginWithDeviceId("shared-device", "", true, {}, [&](const auto&) { loggedIn = true; }, nullptr);
    Frame();
    // A failed check in the child would not reach the parent's test result, so the outcome travels
    // as a number: 2 for no login, 3 for a missing add, 0 for success.
    if (!loggedIn) return 2;
    int added = 0;
    for (int i = 0; i < count; ++i) {
        // There is no failure callback: a failed add shows up as a total below count.
        service.AddCurrency("CG", 1, [&](const auto&) { ++added; }, nullptr);
        Frame();
    }
    // The process id in the key keeps the two writes apart. The answer is not looked at here,
    // because the test later searches the stored data for both keys.
    service.UpdateUserData({{"Written by " + std::to_string(getpid()), "yes"}}, nullptr, nullptr);
    Frame();
    return added == count ? 0 : 3;
}

TEST_F(LocalBackendServiceTest, TwoProcessesOnOneFolderNeverLoseEachOthersWrites) {
    const std::string shared = folder + "/backend";
    // The fork comes before this test opens the database, because an open SQLite connection must
    // not be carried into a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit ends the child without destructors or the fixture's TearDown, which would delete the
    // shared folder under the parent, and keeps it from running on into the remaining tests.
    if (child == 0) _exit(AddCoinsInProcess(shared, 60));
    // The parent adds its coins before it waits for the child, so that the two can overlap.
    // Waiting first would make them run one after the other.
    EXPECT_EQ(AddCoinsInProcess(shared, 60), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const auto service = Make();
    const engine::LoginResult login = LoginDevice(*service, "shared-device", false);
    EXPECT_EQ(login.info.currencies.at("CG"), 120) << "both processes used one account and every add counted";
    EXPECT_EQ(login.info.userData.count("Written by " + std::to_string(child)), 1u);
    EXPECT_EQ(login.info.userData.count("Written by " + std::to_string(getpid())), 1u);
}

TEST_F(LocalBackendServiceTest, AProcessKilledInsideARequestLosesOnlyThatRequest) {
    {
        // The inner scope closes this service before the fork, so the child inherits no open
        // connection.
        const auto service = Make();
        LoginDevice(*service, "device-1");
        Write(*service, {{"PrivateUserData", "committed"}});
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto service = Make();
        service->LoginWithDeviceId("device-1", "", false, {}, nullptr, nullptr);
        Frame();
        // The hook ends the process in the middle of the transaction, with no rollback and no
        // destructors. It is set after the login, so it can fire only for the write below. Exit
        // code 7 tells this apart from the plain 0 that follows if the hook never runs.
        service->SetInTransactionHook([] { _exit(7); });
        // No frame is run after this call, so the expected exit code also shows that the work is
        // done inside the call and only the answer waits for a frame.
        service->UpdateUserData({{"PrivateUserData", "half written"}, {"Extra", "half"}}, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 7) << "the child died inside the transaction";

    const auto service = Make();
    ASSERT_TRUE(service->IsAvailable());
    const engine::LoginResult login = LoginDevice(*service, "device-1", false);
    // The whole map is compared because neither the new value nor the Extra key may survive: the
    // two belong to one request.
    EXPECT_EQ(login.info.userData, (StringMap{{"PrivateUserData", "committed"}}));
    Write(*service, {{"PrivateUserData", "next"}});
    EXPECT_EQ(Read(*service).value->at("PrivateUserData"), "next") << "no lock was left behind";
}

TEST_F(LocalBackendServiceTest, ADamagedDatabaseIsReportedAndEveryRequestFails) {
    const std::string path = folder + "/backend/backend.db";
    struct Case {
        const char* what;
        bool startValid;
    };
    for (const Case c : {Case{"garbage file", false}, Case{"overwritten pages", true}}) {
        // Both cases share one log and one folder. Without this reset, the message of the first
        // case would satisfy the check in the second.
        engine::Log::Clear();
        std::filesystem::remove_all(folder + "/backend");
        std::filesystem::create_directories(folder + "/backend");
        if (c.startValid) {
            // The service is closed at the end of this block, before the file is overwritten. The
            // long value makes the database large enough to have content where the junk will go.
            const auto service = Make();
            LoginDevice(*service, "device-1");
            Write(*service, {{"PrivateUserData", std::string(20000, 'z')}});
        }
        {
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            // Opening for both reading and writing does not create a missing file, so the garbage
            // case ends up here. Output mode alone creates the file but would also empty an
            // existing one, so it is used only after the first attempt has failed.
            if (!file) file.open(path, std::ios::out | std::ios::binary);
            file.seekp(c.startValid ? 4096 : 0);  // keep the header of a valid file: damage its pages
            // The junk covers bytes 0 to 16383 of the garbage file, or 4096 to 20479 of the valid
            // one.
            const std::string junk(16384, '\x5a');
            file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }
        // SQLite could replay a leftover write-ahead log over the junk and so undo the damage.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(path + "-wal");
        std::filesystem::remove(path + "-shm");

        const auto service = Make();
        EXPECT_FALSE(service->IsAvailable()) << c.what;
        EXPECT_TRUE(engine::Log::Contains("damaged", engine::LogLevel::Error)) << c.what;
        // Create is on, yet the login fails: the service does not start a new database in place of
        // the damaged one.
        const auto login = Ask<engine::LoginResult>(
            [&](auto& r) { service->LoginWithDeviceId("device-1", "", true, {}, r.Ok(), r.Fail()); });
        EXPECT_EQ(login.Code(), BackendErrorCode::ServiceUnavailable) << c.what;
    }
}

}  // namespace
