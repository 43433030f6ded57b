/*
 * Runs FacebookManager's static entry points against a local login service that the fixture
 * registers with the engine. Results reach the manager in two ways: the service produces them over
 * a few frames, or a test hands them straight to the result and reply callbacks. The manager's
 * state is static, so what a step leaves behind is still there for the next one. A counter on the
 * profile-changed event shows how often listeners were told.
 */
#include "online/FacebookManager.h"

#include <memory>
#include <optional>

#include "engine/services/LocalSocialLoginService.h"
#include "engine/services/Services.h"
#include "support/EngineTest.h"

namespace {

using zorvik::FacebookManager;

class FacebookManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        social = std::make_shared<engine::LocalSocialLoginService>();
        engine::Services::SetSocial(social);
        FacebookManager::onProfileChanged.Add(nullptr, [this] { ++changes; });
    }
    std::shared_ptr<engine::LocalSocialLoginService> social;
    int changes = 0;
};

TEST_F(FacebookManagerTest, TokenWithErrorLoadsTheProfileLogsAndAnswersTrue) {
    engine::SocialLoginResult result;
    result.accessToken = engine::SocialAccessToken{"42", "token", {"public_profile"}};
    result.error = "partial";
    std::optional<bool> answer;
    FacebookManager::HandleLoginResult(result, [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(Logged("Facebook login failed. Error: partial", engine::LogLevel::Error));
    // No frame has run yet, so both notifications came from inside the HandleLoginResult call.
    EXPECT_EQ(changes, 2);

    // With the same error but no token the answer turns false: the token decides the answer, not
    // the error.
    result.accessToken.reset();
    FacebookManager::HandleLoginResult(result, [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
}

TEST_F(FacebookManagerTest, LoginFetchesTheProfile) {
    engine::SocialIdentity who;
    who.id = "77";
    who.name = "Ada Lovelace";
    who.firstName = "Ada";
    who.lastName = "Lovelace";
    social->SetIdentity(who);
    std::optional<bool> answer;
    FacebookManager::Login([&](bool ok) { answer = ok; });
    RunFrames(4);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(FacebookManager::FullName, "Ada Lovelace");
    EXPECT_EQ(FacebookManager::FirstName, "Ada");
    EXPECT_FALSE(FacebookManager::Email.has_value());  // not granted
    FacebookManager::Logout();
    EXPECT_FALSE(FacebookManager::FullName.has_value());
    EXPECT_FALSE(FacebookManager::IsloggedIn());
}

TEST_F(FacebookManagerTest, PermissionsWithoutPublicProfileSendNothingButNotifyTwice) {
    const std::vector<std::string> permissions{"email"};
    FacebookManager::LoadProfileData(&permissions);
    EXPECT_EQ(changes, 2);
}

TEST_F(FacebookManagerTest, AgeRanges) {
    // -1 means that no range is known, so this check has to come before the first reply.
    EXPECT_EQ(FacebookManager::AgeBestGuess(), -1);
    struct Case {
        const char* min;
        const char* max;
        int guess;
    };
    // Two bounds give their mean rounded down, (21 + 24) / 2 = 22; a single bound is the guess
    // itself.
    for (const Case c : {Case{"18", nullptr, 18}, Case{"18", "20", 19}, Case{"21", "24", 22}, Case{nullptr, "17", 17}}) {
        // A reply is dropped while nobody is logged in, so each case logs in first.
        social->LogIn({"public_profile"}, [](const auto&) {});
        RunFrames(2);
        engine::SocialProfileResult reply;
        reply.fields["age_range"] = "";
        if (c.min) reply.fields["age_range.min"] = c.min;
        if (c.max) reply.fields["age_range.max"] = c.max;
        FacebookManager::ProfileDataCallback(reply);
        EXPECT_EQ(FacebookManager::AgeBestGuess(), c.guess) << (c.min ? c.min : "-") << (c.max ? c.max : "-");
    }
    FacebookManager::Logout();
    EXPECT_EQ(FacebookManager::AgeBestGuess(), 17);  // the range outlives a logout
}

TEST_F(FacebookManagerTest, ReplyAfterLogoutOrWithErrorChangesNothing) {
    engine::SocialProfileResult reply;
    reply.fields["name"] = "Late";
    FacebookManager::ProfileDataCallback(reply);
    EXPECT_TRUE(Logged("Facebook request cancelled by Player"));
    // The name is still in this reply, so the last check covers both refusals.
    reply.error = "bad";
    FacebookManager::ProfileDataCallback(reply);
    EXPECT_TRUE(Logged("Facebook Error Response:\nbad"));
    EXPECT_FALSE(FacebookManager::FullName.has_value());
}

}  // namespace
