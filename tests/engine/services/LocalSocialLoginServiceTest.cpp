/*
 * Walks the local social login through initialisation, each login outcome, a profile request and
 * logout. Every answer arrives through a callback on a later frame, so the checks before a frame
 * expect nothing yet. The token from the successful login carries on into the profile request.
 */
#include "engine/services/LocalSocialLoginService.h"

#include "BackendTestSupport.h"

namespace {

using engine::SocialLoginOutcome;
using services_test::Frame;
using LocalSocialLoginServiceTest = services_test::ServicesTest;

TEST_F(LocalSocialLoginServiceTest, LoginCancelFailureAndLogout) {
    engine::LocalSocialLoginService social;
    social.SetIdentity({"42", "Ann Example", "Ann", "Example", "https://pictures.invalid/42", "ann@example.invalid"});
    bool initialised = false;
    social.Initialize([&] { initialised = true; });
    EXPECT_FALSE(social.IsInitialized());
    Frame();
    EXPECT_TRUE(initialised && social.IsInitialized());

    struct Case {
        SocialLoginOutcome outcome;
        bool token;
        bool cancelled;
        bool error;
    };
    // Success has to stay last: the earlier cases expect nobody to be logged in, and the code
    // after the loop needs the token.
    for (const Case c : {Case{SocialLoginOutcome::Cancelled, false, true, false}, Case{SocialLoginOutcome::Failed, false, false, true},
                         Case{SocialLoginOutcome::Success, true, false, false}}) {
        social.SetNextLoginOutcome(c.outcome, "network down");
        // A fresh empty result for each case shows whether the callback ran inside the call or
        // only in the frame.
        std::optional<engine::SocialLoginResult> result;
        social.LogIn({"public_profile"}, [&](const engine::SocialLoginResult& r) { result = r; });
        EXPECT_FALSE(result);
        Frame();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->accessToken.has_value(), c.token);
        EXPECT_EQ(result->cancelled, c.cancelled);
        // The same message is passed for all three outcomes, but only the failure may report it.
        EXPECT_EQ(!result->error.empty(), c.error);
        EXPECT_EQ(social.IsLoggedIn(), c.token);
    }
    const auto token = social.CurrentAccessToken();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->userId, "42");
    EXPECT_EQ(social.ResolveToken(token->tokenString)->pictureUrl, "https://pictures.invalid/42");
    EXPECT_FALSE(social.ResolveToken("made-up"));

    std::optional<engine::SocialProfileResult> profile;
    // The login asked for public_profile alone, so the request still succeeds and simply leaves
    // the email out.
    social.ProfileRequest("me?fields=name,first_name,email", [&](const auto& r) { profile = r; });
    Frame();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->fields.at("first_name"), "Ann");
    EXPECT_EQ(profile->fields.count("email"), 0u) << "email was not granted";

    social.LogOut();
    EXPECT_FALSE(social.IsLoggedIn());
}

}  // namespace
