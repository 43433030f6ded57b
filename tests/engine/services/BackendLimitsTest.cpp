// What one player can do to the local back end and to the others on it: a total of stored data per
// player, logins that stay their owner's, tickets that a copy of the store or a clock set back does
// not bring back, names that are text, and social tokens that expire and can be revoked.
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "BackendTestSupport.h"
#include "engine/services/LocalBackendService.h"
#include "engine/services/LocalSocialLoginService.h"
#include "engine/services/Services.h"
#include "engine/time/DeviceClock.h"

namespace {

using engine::BackendErrorCode;
using engine::LocalBackendService;
using services_test::Frame;
using services_test::Reply;
using StringMap = std::map<std::string, std::string>;

// Services made by one test share the folder and so the database, while each keeps its own login;
// that is how two players meet on one back end. Requests are answered through callbacks, which the
// helpers here turn into plain return values.
class BackendLimitsTest : public services_test::ServicesTest {
protected:
    // The lifetime is in seconds; tests of expiry pass a short one and move DeviceClock past it
    // instead of waiting.
    std::unique_ptr<LocalBackendService> Make(double lifetime = 3600.0) const {
        engine::LocalBackendSettings settings;
        settings.folder = folder + "/backend";
        settings.ticketLifetimeSeconds = lifetime;
        return std::make_unique<LocalBackendService>(settings);
    }

    // Starts a request, runs one frame and returns what came back. T has to be named by the
    // caller, while Call is deduced from the lambda.
    template <class T, class Call>
    static Reply<T> Ask(Call call) {
        Reply<T> reply;
        call(reply);
        Frame();
        // Catches a request that was not answered within the frame as well as one answered twice,
        // for instance through both callbacks.
        EXPECT_EQ(reply.calls, 1);
        return reply;
    }

    // A failed login is recorded as a test failure with the service's error text, and an empty
    // LoginResult is returned so that the test can go on.
    static engine::LoginResult LoginCustom(LocalBackendService& service, const std::string& id) {
        auto reply = Ask<engine::LoginResult>([&](auto& r) { service.LoginWithCustomId(id, true, {}, r.Ok(), r.Fail()); });
        EXPECT_TRUE(reply.value) << (reply.error ? reply.error->Text() : "");
        return reply.value.value_or(engine::LoginResult{});
    }

    static BackendErrorCode Write(LocalBackendService& service, const StringMap& data) {
        return Ask<engine::BackendNone>([&](auto& r) { service.UpdateUserData(data, r.Ok(), r.Fail()); }).Code();
    }

    // Serves as the probe for whether the service's current ticket is still accepted: None if it
    // is, InvalidTicket if not.
    static BackendErrorCode ReadCode(LocalBackendService& service) {
        return Ask<StringMap>([&](auto& r) { service.GetUserData({}, r.Ok(), r.Fail()); }).Code();
    }

    std::string DatabaseBytes() const {
        std::ifstream in(folder + "/backend/backend.db", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(BackendLimitsTest, TheGreedyPlayerIsRefusedPastItsTotalWhileTheOtherPlaysOn) {
    const auto greedy = Make();
    const auto modest = Make();
    LoginCustom(*greedy, "Greedy");
    LoginCustom(*modest, "Modest");
    // One value is 900 KiB. Two make 1800 KiB and are accepted; a third would bring the player to
    // 2700 KiB and is refused.
    const std::string big(900 * 1024, 'x');
    EXPECT_EQ(Write(*greedy, {{"a", big}}), BackendErrorCode::None);
    EXPECT_EQ(Write(*greedy, {{"b", big}}), BackendErrorCode::None);
    const auto refused = Ask<engine::BackendNone>([&](auto& r) { greedy->UpdateUserData({{"c", big}}, r.Ok(), r.Fail()); });
    ASSERT_EQ(refused.Code(), BackendErrorCode::InvalidRequest);
    // InvalidRequest has other causes too, so the message is checked to show that the player's
    // total was the reason.
    EXPECT_NE(refused.error->message.find("total"), std::string::npos) << refused.error->message;
    // Emptying "a" frees its 900 KiB within the same request, so "b" and "c" together come to 1800
    // KiB again. Counting the new value before the freed one would refuse this write.
    EXPECT_EQ(Write(*greedy, {{"a", ""}, {"c", big}}), BackendErrorCode::None) << "room made first counts";

    // Every reply stays within what one request may carry.
    const auto all = Ask<StringMap>([&](auto& r) { greedy->GetUserData({}, r.Ok(), r.Fail()); });
    ASSERT_TRUE(all.value);
    size_t bytes = 0;
    for (const auto& [key, value] : *all.value) bytes += key.size() + value.size();
    // Keys count as well as values; the bound is 2048 KiB, and the two big values left take up
    // 1800 KiB of it.
    EXPECT_LE(bytes, 2u * 1024 * 1024);
    EXPECT_EQ(all.value->count("c"), 1u);

    EXPECT_EQ(Write(*modest, {{"save", "small"}}), BackendErrorCode::None);
    const auto mine = Ask<StringMap>([&](auto& r) { modest->GetUserData({}, r.Ok(), r.Fail()); });
    ASSERT_TRUE(mine.value);
    // The other player's limit was reached in the same database, yet this write goes through, and
    // the read returns this player's data alone.
    EXPECT_EQ(*mine.value, (StringMap{{"save", "small"}}));
}

TEST_F(BackendLimitsTest, ATicketReadFromTheDatabaseFileCannotBeUsedAndTheFileIsTheOwners) {
    const auto service = Make();
    const auto login = LoginCustom(*service, "DesktopA");
    ASSERT_FALSE(login.sessionTicket.empty());
    // The ticket handed to the player must not appear as such anywhere in the file's bytes.
    EXPECT_EQ(DatabaseBytes().find(login.sessionTicket), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat((folder + "/backend/backend.db").c_str(), &info), 0);
    // The mask drops the file type bits, leaving the permissions: 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((folder + "/backend/backend.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ticket FROM tickets", -1, &row, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    // Copied into a string here because SQLite's text pointer is no longer valid once the
    // statement is finalized.
    const std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    sqlite3_finalize(row);
    sqlite3_close(db);

    // Shows that the real ticket works up to this point, so the refusal below is due to the stored
    // text and not to an expired or broken session.
    EXPECT_EQ(ReadCode(*service), BackendErrorCode::None);
    service->PresentTicket(stored, login.playerId);
    EXPECT_EQ(ReadCode(*service), BackendErrorCode::InvalidTicket);
}

TEST_F(BackendLimitsTest, AClockSetBackDoesNotReviveAnExpiredTicketAndExpiredOnesAreDeleted) {
    const auto service = Make(60.0);
    const int64_t start = engine::DeviceClock::UtcNowTicks();
    const auto first = LoginCustom(*service, "DesktopA");
    // One second past the 60 second lifetime.
    engine::DeviceClock::Advance(61.0);
    EXPECT_EQ(ReadCode(*service), BackendErrorCode::InvalidTicket);
    engine::DeviceClock::SetUtcNowTicks(start);
    // Presents the old ticket again under the restored clock. By that clock alone it would have
    // its full 60 seconds left, so a refusal shows that the service kept the later time.
    service->PresentTicket(first.sessionTicket, first.playerId);
    EXPECT_EQ(ReadCode(*service), BackendErrorCode::InvalidTicket) << "the service's own time does not go back";

    // A fresh login lives its full time from the service's time, and the expired ticket is gone.
    LoginCustom(*service, "DesktopA");
    EXPECT_EQ(ReadCode(*service), BackendErrorCode::None);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((folder + "/backend/backend.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM tickets", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // Two logins were made, so a count of 1 means that the expired ticket's row was deleted, not
    // just ignored.
    EXPECT_EQ(sqlite3_column_int(count, 0), 1);
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST_F(BackendLimitsTest, AForcedLinkNeverTakesAnotherAccountsCustomId) {
    const auto service = Make();
    const std::string a = LoginCustom(*service, "DesktopA").playerId;
    // Drops the first player's login, so that the next one starts without it.
    service->ForgetAllCredentials();
    const std::string b = LoginCustom(*service, "DesktopB").playerId;
    ASSERT_NE(a, b);
    // Asked for as DesktopB's player with the force argument set to true; the id belongs to the
    // first player, so even then the link is refused.
    const auto link = Ask<engine::BackendNone>([&](auto& r) { service->LinkCustomId("DesktopA", true, r.Ok(), r.Fail()); });
    EXPECT_EQ(link.Code(), BackendErrorCode::LinkedToAnotherAccount);
    service->ForgetAllCredentials();
    // Both ids must still lead to their own players, which shows that the refused link changed
    // neither of them.
    EXPECT_EQ(LoginCustom(*service, "DesktopA").playerId, a);
    service->ForgetAllCredentials();
    EXPECT_EQ(LoginCustom(*service, "DesktopB").playerId, b);
}

TEST_F(BackendLimitsTest, DisplayNamesArePrintableText) {
    const auto service = Make();
    LoginCustom(*service, "DesktopA");
    // The refused names cover an embedded NUL, a tab, a byte that never occurs in UTF-8, a
    // two-byte sequence cut short, the control character U+0085 in valid UTF-8, and a length of
    // 101. The NUL case passes its length of 3, as the string would otherwise end after "a".
    const struct {
        std::string name;
        BackendErrorCode code;
    } cases[] = {
        {"Sam", BackendErrorCode::None},
        {"Zo\xC3\xAB \xF0\x9F\x98\x80", BackendErrorCode::None},
        {std::string("a\0b", 3), BackendErrorCode::InvalidRequest},
        {"tab\there", BackendErrorCode::InvalidRequest},
        {"bad \xFF byte", BackendErrorCode::InvalidRequest},
        {"cut \xC3", BackendErrorCode::InvalidRequest},
        {"next \xC2\x85 line", BackendErrorCode::InvalidRequest},
        {std::string(101, 'n'), BackendErrorCode::InvalidRequest},
    };
    for (const auto& c : cases) {
        const auto reply = Ask<std::string>([&](auto& r) { service->UpdateDisplayName(c.name, r.Ok(), r.Fail()); });
        EXPECT_EQ(reply.Code(), c.code) << c.name;
    }
    const auto account = Ask<engine::AccountInfo>([&](auto& r) { service->GetAccountInfo({}, r.Ok(), r.Fail()); });
    ASSERT_TRUE(account.value);
    // The second case was the last one accepted, so finding its name here shows that the six
    // refusals after it changed nothing.
    EXPECT_EQ(account.value->titleDisplayName, "Zo\xC3\xAB \xF0\x9F\x98\x80");
}

TEST_F(BackendLimitsTest, SocialTokensExpireAndCanBeRevoked) {
    // Shared with Services and also kept here, so the test can issue and revoke the tokens that
    // the back end is asked to accept.
    auto social = std::make_shared<engine::LocalSocialLoginService>();
    engine::Services::SetSocial(social);
    const auto service = Make();
    const auto login = [&](const std::string& token) {
        return Ask<engine::LoginResult>([&](auto& r) { service->LoginWithSocialToken(token, true, {}, r.Ok(), r.Fail()); }).Code();
    };
    // Two tokens for the same user, so that revoking one can be shown to leave the other working.
    const std::string kept = social->TokenFor("555");
    const std::string revoked = social->TokenFor("555");
    ASSERT_NE(kept, revoked) << "each token is one of its own";
    EXPECT_EQ(login(revoked), BackendErrorCode::None);
    EXPECT_TRUE(social->RevokeToken(revoked));
    EXPECT_EQ(login(revoked), BackendErrorCode::InvalidSocialToken);
    EXPECT_EQ(login(kept), BackendErrorCode::None);
    // Revoking reports false for a token that was never issued, even though its text begins with a
    // known user's id.
    EXPECT_FALSE(social->RevokeToken("local-social-token:555.1.2.forged"));

    // Logging out of the network gives its token up.
    std::optional<engine::SocialLoginResult> result;
    social->LogIn({"public_profile"}, [&](const engine::SocialLoginResult& r) { result = r; });
    Frame();
    ASSERT_TRUE(result && result->accessToken);
    // Copied before LogOut, so that the old token can still be tried afterwards.
    const std::string current = result->accessToken->tokenString;
    EXPECT_EQ(login(current), BackendErrorCode::None);
    social->LogOut();
    EXPECT_EQ(login(current), BackendErrorCode::InvalidSocialToken);

    // The new lifetime counts for tokens issued from here on: after 61 seconds "brief" has
    // expired, while "kept", issued earlier, is still accepted.
    social->SetTokenLifetime(60.0);
    const std::string brief = social->TokenFor("555");
    EXPECT_EQ(login(brief), BackendErrorCode::None);
    engine::DeviceClock::Advance(61.0);
    EXPECT_EQ(login(brief), BackendErrorCode::InvalidSocialToken);
    EXPECT_EQ(login(kept), BackendErrorCode::None) << "a token of the default lifetime still holds";
}

}  // namespace
