/*
 * Checks when the local back end refuses a session ticket, that one account stays reachable
 * through several custom ids, and that oversized requests are refused. The tests log in through
 * LoginCustom and probe the current ticket with ReadCode, which reads user data and returns just
 * the error code. Both helpers run a frame themselves, so their callers see a finished answer.
 */
#include <memory>
#include <string>

#include "BackendTestSupport.h"
#include "engine/services/LocalBackendService.h"
#include "engine/time/DeviceClock.h"

namespace {

using engine::BackendErrorCode;
using engine::LocalBackendService;
using services_test::Frame;
using services_test::Reply;

class BackendTicketTest : public services_test::ServicesTest {
protected:
    std::unique_ptr<LocalBackendService> Make(double lifetime = 3600.0) const {
        engine::LocalBackendSettings settings;
        settings.folder = folder + "/backend";
        settings.ticketLifetimeSeconds = lifetime;
        return std::make_unique<LocalBackendService>(settings);
    }
    // The frame must run before the function returns, because the callbacks write into the local
    // reply. A failed login is recorded and gives an empty result instead of throwing.
    static engine::LoginResult LoginCustom(LocalBackendService& service, const std::string& id) {
        Reply<engine::LoginResult> reply;
        service.LoginWithCustomId(id, true, {}, reply.Ok(), reply.Fail());
        Frame();
        EXPECT_TRUE(reply.value);
        return reply.value.value_or(engine::LoginResult{});
    }
    static BackendErrorCode ReadCode(LocalBackendService& service) {
        Reply<std::map<std::string, std::string>> reply;
        service.GetUserData({}, reply.Ok(), reply.Fail());
        Frame();
        return reply.Code();
    }
};

TEST_F(BackendTicketTest, ForgedStaleAndRevokedTicketsAreInvalid) {
    auto service = Make(60.0);
    const auto login = LoginCustom(*service, "DesktopA");
    EXPECT_EQ(ReadCode(*service), BackendErrorCode::None);

    // The player id is genuine and only the ticket text is made up, so an unknown player cannot be
    // the reason for the refusal.
    service->PresentTicket(login.playerId + "-0000000000000000", login.playerId);
    EXPECT_EQ(ReadCode(*service), BackendErrorCode::InvalidTicket);
    EXPECT_FALSE(service->IsLoggedIn());  // the client forgets it

    // A copy of a ticket is useless once its owner logged out.
    const auto second = LoginCustom(*service, "DesktopA");
    service->ForgetAllCredentials();
    service->PresentTicket(second.sessionTicket, second.playerId);
    EXPECT_EQ(ReadCode(*service), BackendErrorCode::InvalidTicket);

    const auto third = LoginCustom(*service, "DesktopA");
    // Make(60.0) gave the ticket 60 seconds, so 61 seconds put it one second past its end.
    engine::DeviceClock::Advance(61.0);
    EXPECT_EQ(ReadCode(*service), BackendErrorCode::InvalidTicket);
    EXPECT_EQ(third.playerId, login.playerId);
}

TEST_F(BackendTicketTest, AnAccountKeepsEveryLinkedCustomId) {
    auto service = Make();
    const auto first = LoginCustom(*service, "DesktopA");
    Reply<engine::BackendNone> link;
    service->LinkCustomId("DesktopB", false, link.Ok(), link.Fail());
    Frame();
    ASSERT_TRUE(link.value);
    service->ForgetAllCredentials();
    EXPECT_EQ(LoginCustom(*service, "DesktopA").playerId, first.playerId);
    service->ForgetAllCredentials();
    EXPECT_EQ(LoginCustom(*service, "DesktopB").playerId, first.playerId);
}

}  // namespace

namespace {

TEST_F(BackendTicketTest, OversizedNamesAndRequestsAreRefused) {
    auto service = Make();
    LoginCustom(*service, "DesktopA");
    const std::string big(900 * 1024, 'x');
    struct Case {
        std::map<std::string, std::string> data;
        BackendErrorCode code;
    };
    // A key of 129 characters is refused. Three values of 900 KiB, 2700 KiB together, are refused
    // as well, although one such value passes in the last case.
    const Case cases[] = {
        {{{std::string(129, 'k'), "v"}}, BackendErrorCode::InvalidRequest},
        {{{"a", big}, {"b", big}, {"c", big}}, BackendErrorCode::InvalidRequest},
        {{{"a", big}}, BackendErrorCode::None},
    };
    for (const Case& c : cases) {
        Reply<engine::BackendNone> reply;
        service->UpdateUserData(c.data, reply.Ok(), reply.Fail());
        Frame();
        EXPECT_EQ(reply.Code(), c.code) << c.data.size();
    }
    Reply<engine::CurrencyResult> currency;
    service->AddCurrency(std::string(200, 'C'), 1, currency.Ok(), currency.Fail());
    Frame();
    EXPECT_EQ(currency.Code(), BackendErrorCode::InvalidRequest);
}

}  // namespace
