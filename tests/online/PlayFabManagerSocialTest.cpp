// The social login and the account links on the local back end and social network, with two
// devices as two processes on one back-end folder.
#include <cstdint>
#include <optional>
#include <string>

#include "SocialFixture.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "engine/services/Services.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "online/PlayFabManager.h"
#include "ui/menus/GenericPopup.h"

namespace {

using PlayFabManagerSocialTest = online_test::SocialFixture;
using zorvik::GenericPopup;
using zorvik::LoadSaveManager;
using zorvik::PlayFabManager;
using zorvik::UnlockablesManager;

// Device A, a guest, connects a social account new to the service; device B, a guest with other
// progress, connects the same account and merges into it; A, resumed, gets B's progress; after a
// restart each device logs in to the account by its own id.
TEST_F(PlayFabManagerSocialTest, TwoGuestDevicesJoinOneSocialAccountAndMergeTheirProgress) {
    const std::string token = social->TokenFor("social-7");
    UnlockablesManager::Unlock("FROM_A");
    ASSERT_TRUE(LoadSaveManager::IsDefaultUser());
    EXPECT_EQ(SocialLogin(token, true), true);
    const std::string account = PlayFabManager::PlayFabId();
    ASSERT_FALSE(account.empty());
    EXPECT_EQ(LoadSaveManager::ActiveUserID(), account) << "the guest save became the account's";
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("FROM_A"));
    EXPECT_EQ(PopupText(), "") << "nothing to choose";
    RunFrames(4);
    EXPECT_EQ(DeviceLogsInTo("device-1", account), 0) << "A was linked by its device id";
    PlayFabManager::instance->OnApplicationPause(true);

    const std::string bData = DataDir() + "/b";
    const int64_t now = engine::DeviceClock::UtcNowTicks();
    EXPECT_EQ(RunChild([&] {
                  StartProcess(bData, "device-2");
                  // B plays a little later than A's last upload (a fresh process starts its clock over).
                  engine::DeviceClock::SetUtcNowTicks(now + engine::DeviceClock::TicksPerSecond * 10);
                  LoadSaveManager::NewGame();
                  SpawnProcess();
                  UnlockablesManager::Unlock("FROM_B");
                  if (SocialLogin(token, true).has_value()) return false;  // waits for the choice
                  if (PopupText() != Text("ID_PLAYFAB_SWITCH_TO_FACEBOOK_ACCOUNT")) return false;
                  // The popup holds the login's callback: pressing merge answers it.
                  TopPopup()->RightPressed();
                  RunFrames(8);
                  const bool merged = answer == true && PlayFabManager::PlayFabId() == account && LoadSaveManager::ActiveUserID() == account &&
                                      UnlockablesManager::IsUnlocked("FROM_A") && UnlockablesManager::IsUnlocked("FROM_B");
                  LoadSaveManager::Save();
                  RunFrames(5);
                  // A restart logs in by B's own device id.
                  Restart(bData, "device-2", [now] { engine::DeviceClock::SetUtcNowTicks(now + engine::DeviceClock::TicksPerSecond * 20); });
                  RunFrames(6);
                  return merged && PlayFabManager::PlayFabId() == account && UnlockablesManager::IsUnlocked("FROM_A");
              }),
              0);
    EXPECT_FALSE(UnlockablesManager::IsUnlocked("FROM_B"));

    engine::DeviceClock::Advance(30.5);
    engine::Time::BeginFrame(1.0f / 60.0f);
    PlayFabManager::instance->OnApplicationPause(false);
    RunFrames(6);
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("FROM_B")) << "A resumed after 30 s gets B's progress";
    EXPECT_EQ(DeviceLogsInTo("device-2", account), 0);
}

TEST_F(PlayFabManagerSocialTest, CancellingTheSwitchLogsTheDeviceAccountBackIn) {
    // Another player's account, reached by their social identity.
    const std::string theirs = social->TokenFor("social-9");
    std::string other;
    ASSERT_EQ(RunChild([&] {
                  StartProcess(DataDir() + "/other", "device-9");
                  LoadSaveManager::NewGame();
                  SpawnProcess();
                  return SocialLogin(theirs, true) == true;
              }),
              0);

    ASSERT_TRUE(LoginAndWait());
    const std::string mine = PlayFabManager::PlayFabId();
    UnlockablesManager::Unlock("MINE");
    EXPECT_FALSE(SocialLogin(theirs, false).has_value());
    ASSERT_EQ(PopupText(), Text("ID_PLAYFAB_SWITCH_TO_FACEBOOK_ACCOUNT"));
    TopPopup()->LeftPressed();
    EXPECT_EQ(PopupText(), Text("ID_PLAYFAB_PLEASE_WAIT")) << "until the device login answers";
    RunFrames(6);
    EXPECT_EQ(PopupText(), Text("ID_FACEBOOK_LOGIN_CANCELED"));
    EXPECT_EQ(PlayFabManager::PlayFabId(), mine);
    EXPECT_EQ(engine::Services::Backend().LoggedInPlayerId(), mine) << "the device account's ticket is back";
    EXPECT_EQ(LoadSaveManager::ActiveUserID(), mine);
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("MINE")) << "no save moved";
    EXPECT_FALSE(answer.has_value()) << "a cancelled login does not answer";

    // A guest who cancels is a guest again.
    PlayFabManager::Logout();
    RunFrames(2);
    EXPECT_FALSE(SocialLogin(theirs, false).has_value());
    TopPopup()->LeftPressed();
    RunFrames(4);
    EXPECT_EQ(PopupText(), Text("ID_FACEBOOK_LOGIN_CANCELED"));
    EXPECT_FALSE(PlayFabManager::IsLoggedIn());
    EXPECT_TRUE(LoadSaveManager::IsDefaultUser());
}

TEST_F(PlayFabManagerSocialTest, AnUnknownIdentityJoinsTheLoadedAccountAndCanBeUnlinked) {
    const std::string token = social->TokenFor("social-3");
    // Before any account information was loaded, an unknown identity is a failure.
    EXPECT_EQ(SocialLogin(token, false), false);

    ASSERT_TRUE(LoginAndWait());
    const std::string mine = PlayFabManager::PlayFabId();
    EXPECT_EQ(SocialLogin(token, false), true) << "the link's outcome";
    RunFrames(3);
    EXPECT_EQ(PlayFabManager::PlayFabId(), mine);
    EXPECT_TRUE(PlayFabManager::facebookConnected);
    EXPECT_EQ(PlayFabManager::facebookId, "social-3");

    std::optional<bool> unlinked;
    PlayFabManager::UnlinkFacebookAccount([&unlinked](bool ok) { unlinked = ok; });
    RunFrames(6);
    EXPECT_EQ(unlinked, true);
    EXPECT_FALSE(PlayFabManager::facebookConnected);
    EXPECT_EQ(PlayFabManager::facebookId, "");
    std::string name;
    engine::Services::Backend().GetAccountInfo({}, [&name](const engine::AccountInfo& info) { name = info.titleDisplayName; },
                                               [](const engine::BackendError&) {});
    RunFrames(2);
    EXPECT_EQ(name, "Anonymous");

    // The device's own link goes too.
    std::optional<bool> device;
    PlayFabManager::UnlinkDeviceFromAccount([&device](bool ok) { device = ok; });
    RunFrames(3);
    EXPECT_EQ(device, true);
    EXPECT_NE(DeviceLogsInTo("device-1", mine), 0);
}

TEST_F(PlayFabManagerSocialTest, WithoutALoginEveryLinkAnswersFalseAtOnce) {
    const std::string token = social->TokenFor("social-4");
    std::string answers;
    const auto note = [&answers](bool ok) { answers += ok ? "T" : "F"; };
    PlayFabManager::UnlinkDeviceFromAccount(note);
    PlayFabManager::LinkFacebookAccount(token, note);
    PlayFabManager::UnlinkFacebookAccount(note);
    PlayFabManager::LinkDeviceToAccount();
    EXPECT_EQ(answers, "FFF") << "each in its own call, none later";
    RunFrames(3);
    EXPECT_EQ(answers, "FFF");
}

TEST_F(PlayFabManagerSocialTest, BadLoginsMoveNoSave) {
    UnlockablesManager::Unlock("GUEST");
    // A token the network did not sign, then a reply without the account's information.
    EXPECT_EQ(SocialLogin("forged-token", true), false);
    EXPECT_TRUE(LoadSaveManager::IsDefaultUser());
    faked->stripAccountInfo = true;
    EXPECT_EQ(SocialLogin(social->TokenFor("social-5"), true), false);
    EXPECT_TRUE(Logged("carries no account information", engine::LogLevel::Error));
    EXPECT_TRUE(LoadSaveManager::IsDefaultUser()) << "the guest save stays the guest's";
    EXPECT_FALSE(PlayFabManager::IsLoggedIn());
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("GUEST"));
}

}  // namespace
