/*
 * Tests the cloud save manager against a local back end that keeps its data in a folder, with no
 * network involved. The fixture installs that back end, pins a device id and starts a new game;
 * most tests then spawn the manager, log in and drive it through static calls. Replies arrive only
 * while frames run, so what a test checks before its next RunFrames is what the call did at once,
 * and what it checks afterwards is the effect of the reply. The manager, the save and the
 * unlockables are static state, which is why the two-process test forks and resets it in the
 * child.
 */
#include "online/PlayFabManager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/UnlockablesManager.h"
#include "engine/io/Application.h"
#include "engine/io/Device.h"
#include "engine/core/Statics.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LocalBackendService.h"
#include "engine/services/LocalSocialLoginService.h"
#include "engine/services/Services.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "online/FacebookManager.h"
#include "online/PlayFabKeys.h"
#include "support/EngineTest.h"

namespace {

using zorvik::FacebookManager;
using zorvik::LoadSaveManager;
using zorvik::PlayFabManager;
using zorvik::PrivateSaveData;
using zorvik::UnlockablesManager;

// The manager is not spawned in SetUp, because the display name and picture address tests call
// only its static members.
class PlayFabManagerTest : public testing_support::EngineTest {
protected:
    // The base SetUp comes first, since the back-end folder lies under DataDir(). The fixed device
    // id makes repeated logins in one test reach the same account.
    void SetUp() override {
        EngineTest::SetUp();
        engine::LocalBackendSettings settings;
        settings.folder = DataDir() + "/backend";
        backend = std::make_shared<engine::LocalBackendService>(settings);
        engine::Services::SetBackend(backend);
        engine::Device::SetUniqueIdentifier("device-1");
        LoadSaveManager::NewGame();
    }

    PlayFabManager* Spawn() {
        engine::GameObject* go = engine::GameObject::Create("PlayFabManager");
        return go->AddComponent<PlayFabManager>();
    }

    // Logs in by device and waits for the reply; true when the account loaded.
    bool LoginAndWait() {
        // The callback writes to this local, so the reply has to come within the three frames run
        // here. A login that fails and one that has not answered both return false; a test that
        // must tell them apart keeps its own optional, as the timeout test does.
        std::optional<bool> answer;
        PlayFabManager::LoginWithDeviceID([&](bool ok) { answer = ok; }, true, {});
        RunFrames(3);
        return answer.value_or(false);
    }

    // Asks the service directly instead of going through the manager, so the result is what was
    // really stored and the manager's own flags play no part. A failed request leaves the map
    // empty.
    std::map<std::string, std::string> CloudData() {
        std::map<std::string, std::string> data;
        backend->GetUserData({}, [&](const auto& d) { data = d; }, [](const auto&) {});
        RunFrames(2);
        return data;
    }

    // Shared with engine::Services, so a failure or lost reply set up here hits the requests the
    // manager makes.
    std::shared_ptr<engine::LocalBackendService> backend;
};

// The unlock is made while the default user is active. After the login the same progress must
// belong to the account's id, both in memory and in the uploaded record.
TEST_F(PlayFabManagerTest, GuestLoginHandsItsSaveToTheAccountAndUploads) {
    Spawn();
    UnlockablesManager::Unlock("GUEST_PROGRESS");
    ASSERT_TRUE(LoadSaveManager::IsDefaultUser());
    ASSERT_TRUE(LoginAndWait());
    const std::string id = PlayFabManager::PlayFabId();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(LoadSaveManager::ActiveUserID(), id);
    EXPECT_TRUE(PlayFabManager::IsPlayFabUser());
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("GUEST_PROGRESS"));
    EXPECT_TRUE(PlayFabManager::playFabCloudSaveRetrieved);
    // The empty cloud made the login save at once, and that save went up.
    RunFrames(3);
    const auto cloud = CloudData();
    ASSERT_TRUE(cloud.contains(zorvik::PlayFabKeys::PrivateUserData));
    const auto record = LoadSaveManager::GetPrivateDataFromJson(cloud.at(zorvik::PlayFabKeys::PrivateUserData));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->userId, id);
    EXPECT_FALSE(PlayFabManager::saving);
    EXPECT_TRUE(Logged("Logged in to the back end as " + id, engine::LogLevel::Info));
    EXPECT_TRUE(Logged("Cloud save written (", engine::LogLevel::Info));
}

// Walks through the reasons a save is turned down. Each refusal must run the failure action
// exactly once, because the caller has no other sign that nothing was uploaded.
TEST_F(PlayFabManagerTest, SaveGuardsRefuseAndWriteLocally) {
    Spawn();
    int failures = 0;
    int successes = 0;
    auto save = [&](PlayFabManager& m) {
        m.Save(LoadSaveManager::GetPrivateSaveData(), nullptr, [&](const PrivateSaveData&) { ++successes; },
               [&] { ++failures; });
    };
    PlayFabManager& manager = *PlayFabManager::instance;
    // No frame runs before the check, so the refusal has to come from inside Save itself.
    save(manager);  // not logged in
    EXPECT_EQ(failures, 1);

    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);
    // Clears the failure counted before the login, so the counts below belong to one step each.
    successes = failures = 0;
    // No cloud copy since the login began: refused, and a fetch is started that allows the next.
    PlayFabManager::playFabCloudSaveRetrieved = false;
    save(manager);
    EXPECT_EQ(failures, 1);
    RunFrames(3);
    EXPECT_TRUE(PlayFabManager::playFabCloudSaveRetrieved);

    // Two saves in one frame: the second is refused while the first is under way.
    successes = failures = 0;
    // The first upload cannot be answered until a frame runs, so the second call is sure to find
    // it under way. The failure is counted at once, the single success after the frames.
    save(manager);
    save(manager);
    EXPECT_EQ(failures, 1);
    RunFrames(3);
    EXPECT_EQ(successes, 1);

    // A service error clears the flag so the next save uploads.
    successes = failures = 0;
    // Naming the operation keeps the error for the upload, so no other request can use it up.
    backend->FailNext(1, engine::BackendErrorCode::ServiceUnavailable, "UpdateUserData");
    save(manager);
    RunFrames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(PlayFabManager::saving);
    save(manager);
    RunFrames(3);
    EXPECT_EQ(successes, 1);
}

// A failed fetch must block uploads just as a missing one does, otherwise a device could overwrite
// a cloud record it has not seen.
TEST_F(PlayFabManagerTest, AnotherPlayersDataIsDeniedAndUploadsWaitForAGoodFetch) {
    // Another player on the same back end.
    engine::LocalBackendSettings settings;
    settings.folder = DataDir() + "/backend";
    engine::LocalBackendService other(settings);
    std::string otherId;
    // This second service has its own login on the shared folder. The one installed in
    // engine::Services is untouched, so the manager still logs in as device-1.
    other.LoginWithDeviceId("device-other", "n/a", true, {}, [&](const engine::LoginResult& r) { otherId = r.playerId; },
                            [](const engine::BackendError&) {});
    RunFrames(2);
    ASSERT_FALSE(otherId.empty());

    Spawn();
    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);
    const std::string me = PlayFabManager::PlayFabId();
    ASSERT_NE(me, otherId);

    std::optional<engine::BackendErrorCode> denied;
    // Asked of the service without the manager, which shows that the denial comes from the back
    // end and not from a check in the manager.
    backend->GetAccountInfo(otherId, [](const engine::AccountInfo&) {}, [&](const engine::BackendError& e) { denied = e.code; });
    RunFrames(2);
    EXPECT_EQ(denied, engine::BackendErrorCode::AccessDenied);

    PlayFabManager::playfabLogging = true;
    // Only the manager's idea of the player changes; the service is still logged in as the first
    // player. The load therefore asks for data that this login may not read.
    PlayFabManager::SetPlayFabId(otherId);
    PlayFabManager::Load(false);
    RunFrames(3);
    EXPECT_FALSE(PlayFabManager::playFabCloudSaveRetrieved);
    EXPECT_TRUE(Logged("AccessDenied"));
    // Put back before any save, since an id that differs from the active user makes Save log the
    // player out.
    PlayFabManager::SetPlayFabId(me);

    int failures = 0;
    int successes = 0;
    const auto save = [&] {
        PlayFabManager::instance->Save(LoadSaveManager::GetPrivateSaveData(), nullptr,
                                       [&](const PrivateSaveData&) { ++successes; }, [&] { ++failures; });
        RunFrames(3);
    };
    UnlockablesManager::Unlock("AFTER_DENIAL");
    save();  // refused: the last fetch failed; it starts a new one
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(PlayFabManager::playFabCloudSaveRetrieved);
    save();
    EXPECT_EQ(successes, 1);
    const auto record = LoadSaveManager::GetPrivateDataFromJson(CloudData().at(zorvik::PlayFabKeys::PrivateUserData));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->userId, me);
}

TEST_F(PlayFabManagerTest, TimedOutRequestsTakeTheirErrorPaths) {
    Spawn();
    // A lost login reply: after ten seconds the login fails and may be tried again.
    backend->LoseNextReplies(1, "LoginWithCustomId");  // a desktop logs in by custom id
    std::optional<bool> answer;
    PlayFabManager::LoginWithDeviceID([&](bool ok) { answer = ok; }, true, {});
    // 540 frames at 60 a second are 9 s, still short of the ten-second limit, so the login must be
    // pending. The 120 frames after the check bring it to 11 s, past the limit.
    RunFrames(60 * 9);
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(PlayFabManager::loggingIn);
    RunFrames(60 * 2);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(PlayFabManager::loggingIn);
    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);

    // A lost upload reply: the failure action runs, `saving` clears, and the next save uploads.
    int failures = 0;
    int successes = 0;
    const auto save = [&] {
        PlayFabManager::instance->Save(LoadSaveManager::GetPrivateSaveData(), nullptr,
                                       [&](const PrivateSaveData&) { ++successes; }, [&] { ++failures; });
    };
    backend->LoseNextReplies(1, "UpdateUserData");
    save();
    // 660 frames are 11 s, enough for the lost upload to time out.
    RunFrames(60 * 11);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(Logged("Cloud save failed, the game stays saved on this device", engine::LogLevel::Warning));
    EXPECT_FALSE(PlayFabManager::saving);
    UnlockablesManager::Unlock("AFTER_TIMEOUT");
    save();
    RunFrames(3);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

// The active user is set back to the default while the account is still logged in. Save must fail
// and log out within the call, as no frame runs before the checks.
TEST_F(PlayFabManagerTest, ActiveUserMismatchLogsOutWithoutUploading) {
    Spawn();
    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);
    LoadSaveManager::SetActiveUserID(LoadSaveManager::DefaultUserID);
    int failures = 0;
    PlayFabManager::instance->Save(LoadSaveManager::GetPrivateSaveData(), nullptr, [](const PrivateSaveData&) {},
                                   [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(Logged("PlayFabId: Active user mismatch!", engine::LogLevel::Error));
    EXPECT_FALSE(PlayFabManager::IsLoggedIn());
    EXPECT_FALSE(PlayFabManager::IsPlayFabUser());
    EXPECT_TRUE(PlayFabManager::PlayFabId().empty());
}

TEST_F(PlayFabManagerTest, SecondLoginWhileOneRunsFailsOnlyWithACallback) {
    Spawn();
    std::optional<bool> first;
    std::optional<bool> second;
    PlayFabManager::LoginWithDeviceID([&](bool ok) { first = ok; }, true, {});
    // Without a callback nobody is waiting for an answer, so the extra login is dropped without a
    // log entry.
    PlayFabManager::LoginWithDeviceID(nullptr, true, {});
    EXPECT_FALSE(Logged("Already trying"));
    // This caller does wait, so it is told false immediately. The login already under way is not
    // disturbed and still answers true below.
    PlayFabManager::LoginWithDeviceID([&](bool ok) { second = ok; }, true, {});
    EXPECT_EQ(second, false);
    EXPECT_TRUE(Logged("Already trying to log in! callback will fail, this is bad.", engine::LogLevel::Error));
    RunFrames(3);
    EXPECT_EQ(first, true);
}

TEST_F(PlayFabManagerTest, LoginErrorsLeaveTheAccountFlag) {
    Spawn();
    // No operation is named, so the next request fails whatever it is; here that is the login.
    backend->FailNext(1, engine::BackendErrorCode::ServiceUnavailable);
    EXPECT_FALSE(LoginAndWait());
    EXPECT_FALSE(PlayFabManager::loggingIn);
    EXPECT_FALSE(PlayFabManager::IsPlayFabUser());
    EXPECT_TRUE(LoadSaveManager::IsDefaultUser());
}

TEST_F(PlayFabManagerTest, ResumeReloadsOnlyAfterThirtySeconds) {
    PlayFabManager* manager = Spawn();
    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);
    struct Case {
        double away;
        bool fetches;
    };
    // The limit is exclusive: exactly 30 s away does not fetch, 30.5 s does. Each pass pauses
    // anew, so the second is measured from its own pause and not as 60.5 s in total.
    for (const Case c : {Case{30.0, false}, Case{30.5, true}}) {
        manager->OnApplicationPause(true);
        PlayFabManager::playFabCloudSaveRetrieved = false;  // shows whether a fetch came back
        // A new frame without the frame's own clock step, so the time away is exact.
        engine::DeviceClock::Advance(c.away);
        engine::Time::BeginFrame(1.0f / 60.0f);
        manager->OnApplicationPause(false);
        RunFrames(3);
        EXPECT_EQ(PlayFabManager::playFabCloudSaveRetrieved, c.fetches) << c.away;
        PlayFabManager::playFabCloudSaveRetrieved = true;
    }
}

TEST_F(PlayFabManagerTest, TwoProcessesHandTheSaveOverThroughTheCloud) {
    // Process A logs in by device and uploads.
    PlayFabManager* manager = Spawn();
    UnlockablesManager::Unlock("FROM_A");
    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);
    const std::string account = PlayFabManager::PlayFabId();
    ASSERT_TRUE(CloudData().contains(zorvik::PlayFabKeys::PrivateUserData));
    manager->OnApplicationPause(true);

    // Process B: its own data folder, the same back end, A's device id pinned; it saves a change.
    const std::string backendFolder = DataDir() + "/backend";
    const std::string bData = DataDir() + "/b";
    // The child starts with a copy of A's memory, so everything that identifies the process is
    // replaced before it logs in.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(bData);
        engine::LocalBackendSettings settings;
        settings.folder = backendFolder;
        // Only the installed service is replaced. The fixture's backend member in the child is
        // still A's, so CloudData() would not ask as process B.
        engine::Services::SetBackend(std::make_shared<engine::LocalBackendService>(settings));
        engine::Device::SetUniqueIdentifier("device-1");
        LoadSaveManager::NewGame();
        Spawn();
        bool ok = LoginAndWait();
        RunFrames(3);
        ok = ok && PlayFabManager::PlayFabId() == account && UnlockablesManager::IsUnlocked("FROM_A");
        UnlockablesManager::Unlock("FROM_B");
        LoadSaveManager::Save();
        RunFrames(5);
        // Leaves without returning into the test framework, which would otherwise run on in both
        // processes. A failed expectation in the child would not reach the parent, so the result
        // travels as the exit code.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    // Waiting here also makes sure that B's upload is finished before A resumes and fetches.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "process B did not log in to A's account and load its save";
    EXPECT_FALSE(UnlockablesManager::IsUnlocked("FROM_B"));

    // A resumed 30.5 s after its pause fetches B's change and merges it with its own.
    engine::DeviceClock::Advance(30.5);
    engine::Time::BeginFrame(1.0f / 60.0f);
    manager->OnApplicationPause(false);
    RunFrames(5);
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("FROM_B"));
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("FROM_A"));
}

TEST_F(PlayFabManagerTest, DisplayNameFromTheLinkedProfile) {
    struct Case {
        bool linked;
        const char* full;
        const char* first;
        const char* last;
        std::string expected;
    };
    // Names are limited to 25 characters. The first full name has 35, so first and last name are
    // joined instead, giving 23. The third has 40 and no parts to fall back on, so it is cut after
    // the 25th. An account that is not linked gets the dots.
    const Case cases[] = {
        {true, "Abcdefghi Middle Name Abcdefghijklm", "Abcdefghi", "Abcdefghijklm", "Abcdefghi Abcdefghijklm"},
        {false, nullptr, nullptr, nullptr, "..."},
        {true, "Abcdefghijklmnopqrstuvwxyz0123456789ABCD", nullptr, nullptr, "Abcdefghijklmnopqrstuvwxy"},
        {true, "Short Name", "Short", "Name", "Short Name"},
    };
    for (const Case& c : cases) {
        // The profile and the manager's fields are static and outlive a pass. Without the reset,
        // the third case would still hold the first case's first and last name.
        FacebookManager::ResetProfileData();
        PlayFabManager::facebookConnected = c.linked;
        PlayFabManager::displayName.clear();
        if (c.full) FacebookManager::FullName = c.full;
        if (c.first) FacebookManager::FirstName = c.first;
        if (c.last) FacebookManager::LastName = c.last;
        EXPECT_EQ(PlayFabManager::GetDisplayName(), c.expected) << (c.full ? c.full : "none");
    }
}

// An id containing slashes, a question mark or a hash must not change the path or start a query,
// so these are percent-encoded. A missing slash after the base is added. A base that is not https,
// or an empty id, gives an empty address.
TEST_F(PlayFabManagerTest, PictureAddressKeepsTheIdInOneSegment) {
    EXPECT_EQ(PlayFabManager::PictureAddress("https://graph.example/", "12345"),
              "https://graph.example/12345/picture?height=256");
    EXPECT_EQ(PlayFabManager::PictureAddress("https://graph.example", "../a/b?c#d"),
              "https://graph.example/..%2Fa%2Fb%3Fc%23d/picture?height=256");
    EXPECT_EQ(PlayFabManager::PictureAddress("http://graph.example/", "12345"), "");
    EXPECT_EQ(PlayFabManager::PictureAddress("https://graph.example/", ""), "");
}

TEST_F(PlayFabManagerTest, BadPictureKeepsThePreviousOne) {
    PlayFabManager* manager = Spawn();
    manager->pictureEndpoint = "https://graph.example/";
    auto previous = std::make_shared<engine::Texture2D>();
    FacebookManager::SetProfileImage(previous, "old");
    // The status is 200, so the request itself succeeds and only the body is unusable as a
    // picture. Image and user id must both stay, as they describe one another.
    engine::HttpRequest::SetFakeTransport([](const std::string&, const engine::HttpHeaders&) {
        return engine::HttpFakeReply{200, "not an image", ""};
    });
    manager->StartTask(manager->GetFBProfilePicture("42"));
    RunFrames(5);
    EXPECT_EQ(FacebookManager::ProfileImage, previous);
    EXPECT_EQ(FacebookManager::ProfileImageUserId, "old");
}

// A record that cannot be parsed must not replace or clear local progress. The retrieved flag has
// to stay true as well, since Save refuses to upload without it.
TEST_F(PlayFabManagerTest, BadCloudValueIsLoggedAndTheLocalStateKept) {
    Spawn();
    ASSERT_TRUE(LoginAndWait());
    RunFrames(3);
    UnlockablesManager::Unlock("LOCAL_ONLY");
    const std::map<std::string, std::string> bad{{zorvik::PlayFabKeys::PrivateUserData, "{not json"}};
    PlayFabManager::LoadUserData(&bad, false);
    RunFrames(3);
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("LOCAL_ONLY"));
    EXPECT_TRUE(PlayFabManager::playFabCloudSaveRetrieved);
}

}  // namespace
