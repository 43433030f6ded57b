#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/save/LoadSaveManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Device.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LocalBackendService.h"
#include "engine/services/LocalSocialLoginService.h"
#include "engine/services/Services.h"
#include "online/PlayFabManager.h"
#include "support/EngineTest.h"

namespace online_test {

// A game process on one back-end folder: its data folder, its device id, the local back end and the
// local social network signing with that folder's key. A second process is a forked child that
// starts over from its own folders, as a restarted or another device would.
class PlayFabFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backendFolder = DataDir() + "/backend";
        StartProcess(DataDir(), "device-1");
        zorvik::LoadSaveManager::NewGame();
    }

    // Everything static starts over, on the given data folder, as a process starting up does; the
    // save on disk is not read (call Restart for that).
    void StartProcess(const std::string& dataFolder, const std::string& deviceId) {
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(dataFolder);
        engine::LocalBackendSettings settings;
        settings.folder = backendFolder;
        backend = MakeBackend(settings);
        engine::Services::SetBackend(backend);
        social = std::make_shared<engine::LocalSocialLoginService>();
        social->SetKeyFolder(backendFolder);
        engine::Services::SetSocial(social);
        engine::Device::SetUniqueIdentifier(deviceId);
    }

    // A restart on the same folders: `beforeLoad` registers what the save holds, then the save on
    // disk is loaded and the back-end manager made.
    void Restart(const std::string& dataFolder, const std::string& deviceId,
                 const std::function<void()>& beforeLoad = {}) {
        StartProcess(dataFolder, deviceId);
        if (beforeLoad) beforeLoad();
        zorvik::LoadSaveManager::Initialise(true);
        Spawn();
    }

    virtual std::shared_ptr<engine::LocalBackendService> MakeBackend(const engine::LocalBackendSettings& settings) {
        return std::make_shared<engine::LocalBackendService>(settings);
    }

    static zorvik::PlayFabManager* Spawn() {
        return engine::GameObject::Create("PlayFabManager")->AddComponent<zorvik::PlayFabManager>();
    }

    // Logs in by device and waits for the reply; true when the account loaded.
    bool LoginAndWait() {
        std::optional<bool> answer;
        zorvik::PlayFabManager::LoginWithDeviceID([&](bool ok) { answer = ok; }, true, {});
        RunFrames(3);
        return answer.value_or(false);
    }

    // Submits the score to the statistic's current version and waits; true when it was taken.
    static bool SubmitToCurrentVersion(const std::string& statistic, int32_t score) {
        std::optional<uint32_t> version;
        zorvik::PlayFabManager::GetLeaderboardVersion(statistic, [&](bool ok, uint32_t v) { if (ok) version = v; });
        RunFrames(3);
        if (!version) return false;
        bool submitted = false;
        zorvik::PlayFabManager::SubmitLeaderboardScore(
            statistic, score, *version, [&](bool ok, const std::string&, int32_t, uint32_t) { submitted = ok; });
        RunFrames(3);
        return submitted;
    }

    // Runs `body` in a forked child and gives its exit code (-1 when it did not exit).
    static int RunChild(const std::function<bool()>& body) {
        const pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) _exit(body() ? 0 : 1);
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    std::string backendFolder;
    std::shared_ptr<engine::LocalBackendService> backend;
    std::shared_ptr<engine::LocalSocialLoginService> social;
};

}  // namespace online_test
