// Cloud saves whose answer the game never saw: the game ended after the back end took the record
// and before its reply, or the reply was lost. At the next login the cloud's copy is the device's
// own record, already in the file, and its changes are not counted again.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/save/DiskSaveData.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/OwedRecords.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/time/DeviceClock.h"
#include "online/PlayFabKeys.h"
#include "online/PlayFabManager.h"
#include "support/PlayFabFixture.h"

namespace {

using zorvik::LoadSaveManager;
using zorvik::PlayFabManager;

constexpr const char* kCoins = "Coins";

float Coins() { return zorvik::StatCounter::GetStatCounter(kCoins)->FloatValue(); }

void AddCoins(float amount) {
    zorvik::StatCounter::GetStatCounter(kCoins)->SetFloatValue(Coins() + amount);
    LoadSaveManager::MarkDirty();
}

class PlayFabManagerSaveTest : public online_test::PlayFabFixture {
protected:
    // A player logged in once, the save on disk and in the cloud: the start of every case.
    void SetUp() override {
        PlayFabFixture::SetUp();
        RegisterStats();
        LoadSaveManager::NewGame();
        Spawn();
        ASSERT_TRUE(LoginAndWait());
        RunFrames(3);
        ASSERT_FALSE(PlayFabManager::saving);
        LoadSaveManager::SaveToDisk();
    }

    // Lost replies turn into errors within a few frames.
    std::shared_ptr<engine::LocalBackendService> MakeBackend(const engine::LocalBackendSettings& settings) override {
        engine::LocalBackendSettings quick = settings;
        quick.replyTimeoutSeconds = 0.02;
        return std::make_shared<engine::LocalBackendService>(quick);
    }

    static void RegisterStats() { zorvik::SaveStatsManager::RegisterSaveStat(kCoins, zorvik::MergeMethod::AddChange); }

    // The game started again from the folder: answers still on their way are gone with the process.
    // The automatic login is sent at once and answers on a later frame, unless `login` is false.
    void RestartFrom(const std::string& folder, const bool login) {
        backendFolder = folder + "/backend";
        restarts += 1;
        Restart(folder, "device-1", [&] {
            // A restart comes later than the run before it; the reset clock starts at one fixed date.
            engine::DeviceClock::Advance(60.0 * restarts);
            RegisterStats();
            if (!login) backend->FailNext(100, engine::BackendErrorCode::ServiceUnavailable);
        });
    }

    std::optional<float> CloudCoins() {
        std::map<std::string, std::string> data;
        backend->GetUserData({}, [&](const auto& d) { data = d; }, [](const auto&) {});
        RunFrames(2);
        const auto entry = data.find(zorvik::PlayFabKeys::PrivateUserData);
        const auto record = entry == data.end() ? std::nullopt : LoadSaveManager::GetPrivateDataFromJson(entry->second);
        if (record)
            for (const auto& stat : record->statsData.savedStats)
                if (stat.StatID == kCoins) return stat.Value;
        return std::nullopt;
    }

    int restarts = 0;
};

// Each way a cloud save can end, then a restart from disk that plays on before its login answers,
// or one that never logs in: the coins of the save are held once, and the cloud comes to agree.
TEST_F(PlayFabManagerSaveTest, ASaveTheCloudTookIsHeldOnceWhateverItsAnswer) {
    struct Case {
        const char* what;
        std::function<void(engine::LocalBackendService&)> save;
        float due;
    };
    const Case cases[] = {
        {"answered",
         [](auto&) {
             LoadSaveManager::Save();
             RunFrames(3);
         },
         30},
        {"ended before the answer", [](auto&) { LoadSaveManager::Save(); }, 30},
        {"a disk save after it, then ended before the answer",
         [](auto&) {
             LoadSaveManager::Save();
             AddCoins(10);
             LoadSaveManager::SaveToDiskIfNeeded();
         },
         40},
        {"a disk save before it, then ended before the answer",
         [](auto&) {
             LoadSaveManager::SaveToDiskIfNeeded();
             AddCoins(10);
             LoadSaveManager::Save();
         },
         40},
        {"its file write refused, then ended before the answer",
         [](auto&) {
             engine::Log::Clear();
             engine::Files::InjectFault(engine::FileFault::WriteTemp);
             LoadSaveManager::Save();
             EXPECT_TRUE(engine::Log::Contains("Cloud save not sent", engine::LogLevel::Warning));
             EXPECT_FALSE(PlayFabManager::saving);
         },
         30},
        {"a disk save before it, then ended before the answer, then the save file damaged",
         [](auto&) {
             LoadSaveManager::SaveToDiskIfNeeded();
             AddCoins(10);
             LoadSaveManager::Save();
             engine::Files::WriteAllText(LoadSaveManager::GetFullFileName(), "damaged");
         },
         40},
        {"its reply lost",
         [](engine::LocalBackendService& service) {
             service.LoseNextReplies(1, "UpdateUserData");
             LoadSaveManager::Save();
             for (int i = 0; i < 60 && PlayFabManager::saving; ++i) RunFrame();
             EXPECT_FALSE(PlayFabManager::saving);
         },
         30},
        {"refused by the service",
         [](engine::LocalBackendService& service) {
             service.FailNext(1, engine::BackendErrorCode::ServiceUnavailable, "UpdateUserData");
             LoadSaveManager::Save();
             RunFrames(3);
         },
         30},
    };
    const std::string start = DataDir();
    int scenario = 0;
    for (const bool login : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (login ? ", a slow login" : ", no login"));
            const std::string folder = start + "-" + std::to_string(++scenario);
            std::filesystem::copy(start, folder, std::filesystem::copy_options::recursive);
            RestartFrom(folder, true);
            RunFrames(5);
            ASSERT_TRUE(PlayFabManager::IsLoggedIn());
            ASSERT_EQ(Coins(), 0);
            AddCoins(30);
            c.save(*backend);

            RestartFrom(folder, login);
            EXPECT_EQ(Coins(), c.due) << "the file holds the save";
            // The player plays on while the login is under way; that save stays on the device.
            AddCoins(5);
            LoadSaveManager::Save();
            RunFrames(5);
            EXPECT_EQ(PlayFabManager::IsLoggedIn(), login);
            EXPECT_EQ(Coins(), c.due + 5);
            if (login) {
                EXPECT_EQ(CloudCoins(), c.due + 5) << "what the login merged went up";
                EXPECT_TRUE(LoadSaveManager::CloudHandOffs().empty());
            }
            // Once more from disk, logged in: nothing comes back twice.
            RestartFrom(folder, true);
            RunFrames(5);
            EXPECT_EQ(Coins(), c.due + 5);
            EXPECT_EQ(CloudCoins(), c.due + 5);
            std::filesystem::remove_all(folder);
        }
    }
}

// The file of an account may be behind its cloud copy, which may show an owed record finished: while
// the account's login is under way nothing owed is offered; its answer, or its failure, ends the
// wait. A device logging in to an account for the first time does not wait.
TEST_F(PlayFabManagerSaveTest, OwedRecordsWaitForTheLoginOfTheAccount) {
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "the login answers" : "the login fails");
        RestartFrom(DataDir(), answers);
        EXPECT_TRUE(PlayFabManager::loggingIn);
        EXPECT_TRUE(zorvik::OwedRecords::OffersHeld());
        RunFrames(5);
        EXPECT_EQ(PlayFabManager::IsLoggedIn(), answers);
        EXPECT_FALSE(zorvik::OwedRecords::OffersHeld());
    }
    PlayFabManager::Logout();
    PlayFabManager::LoginWithDeviceID(nullptr, true, {});
    EXPECT_TRUE(PlayFabManager::loggingIn);
    EXPECT_FALSE(zorvik::OwedRecords::OffersHeld());
}

}  // namespace
