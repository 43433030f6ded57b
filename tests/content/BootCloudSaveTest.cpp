// The booted game of a player with an online account, killed at random while a reward case opens and
// the game saves to the cloud now and then, the way a phone ends a game paused in the background:
// also between the back end taking a save and the game seeing its answer. Started again from what is
// on disk, with a login that comes at once, late or never, every reward is held once: also when a
// save could not be written to disk, and when the save was damaged and its backup restored.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/DiskSaveData.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/time/UnbiasedTime.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LocalBackendService.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "items/CrateRewardPopup.h"
#include "items/CrateRewardSummaryPopup.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/OwedRewardCases.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "online/PlayFabFacebookAccountUI.h"
#include "online/PlayFabManager.h"
#include "support/EngineTest.h"
#include "support/KillRuns.h"
#include "support/MenuWaits.h"
#include "support/RestartRuns.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/TZUIHelpers.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using testing_support::TopPopup;

using namespace zorvik;
namespace fs = std::filesystem;
using testing_support::CopyFolder;
using testing_support::InChild;

// Held and still owed, counted over coins, gems and blueprint parts.
struct Account {
    int held = 0;
    int owed = 0;
    bool paid = false;
    bool loaded = false;
    bool handOffOnDisk = false;  // the file knew of a cloud save whose answer it never saw
    bool ownInCloud = false;     // and the cloud held that very save
    bool settledBeforeLogin = false;
    bool offeredInLogin = false;  // an owed opening was offered while the login was under way
    bool restored = false;        // the save was restored from its backup
};

constexpr const char* kOffered = "An unfinished reward case opening is offered again";

int caseSlot = -1;

Account Now() {
    Account a;
    a.held = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins) + VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    for (const InventoryItem* item : LoadoutManager::items) a.held += item->TotalItemParts();
    for (const OwedRewardCase& record : OwedRewardCases::All()) {
        if (!record.coinsGranted) a.owed += record.coins;
        if (!record.gemsGranted) a.owed += record.gems;
        for (const OwedParts& parts : record.parts)
            if (!parts.granted) a.owed += parts.count;
    }
    a.paid = RewardCaseManager::GetCaseBySlot(caseSlot) == nullptr;
    a.loaded = LoadSaveManager::HasLoaded();
    return a;
}

// One frame of a player who taps through an opening and closes what pops up.
void PlayerFrame() {
    if (GenericPopup* popup = TopPopup<GenericPopup>()) popup->LeftPressed();
    if (CrateRewardPopup* opening = TopPopup<CrateRewardPopup>()) opening->OnPressed();
    if (CrateRewardSummaryPopup* summary = TopPopup<CrateRewardSummaryPopup>(); summary && !summary->Dismissed())
        summary->Dismiss();
    engine::Engine::RunFrame(1.0f / 60.0f);
}

bool Settled() {
    return OwedRewardCases::All().empty() && testing_support::TopMenuName() == Constants::Menus::MainMenu &&
           !UIMenuManager::GetInstance()->Transitioning() && !UIPopupMananger::IsShowingPopup();
}

bool PlayUntilSettled(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (Settled()) return true;
        PlayerFrame();
    }
    return Settled();
}

bool Synced() {
    return PlayFabManager::IsLoggedIn() && PlayFabManager::playFabCloudSaveRetrieved && !PlayFabManager::saving;
}

enum class Login { Quick, Slow, None };

// Replies of the back end while a case opens: a few frames, so that kills land in between.
constexpr double kReplySeconds = 0.05;
// A login that answers once the main menu has offered what the save holds.
constexpr double kSlowLoginSeconds = 4.0;

std::shared_ptr<engine::LocalBackendService> backend;

// The game started from the folder at the given hour of its first day (each start later than the
// one before), its back end on the folder too.
bool Reboot(const std::string& folder, const int hour, const Login login) {
    engine::Statics::ResetAll();
    engine::Log::Clear();
    engine::Paths::SetPersistentDataPath(folder);
    // A kill leaves what was written in the system's cache: flushing it to the device only costs time.
    engine::Files::SetFlushToDisk(false);
    engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 1, 1, hour).Ticks());
    backend = std::make_shared<engine::LocalBackendService>();
    if (login == Login::Slow) backend->SetReplyDelay(kSlowLoginSeconds);
    if (login == Login::None) backend->FailNext(1000, engine::BackendErrorCode::ServiceUnavailable, "LoginWithCustomId");
    engine::Services::SetBackend(backend);
    engine::SceneManager::LoadScene(0);
    return testing_support::RunUntilMenu(Constants::Menus::MainMenu, 1200);
}

// The save file in the folder cut short, as a failing storage leaves it.
void DamageTheSave(const std::string& folder) {
    std::ofstream(fs::path(folder) / "tarlozorvik21.save", std::ios::trunc) << "{\"json\":\"{\\\"privateD";
}

bool RunUntilSynced(int maxFrames) {
    for (int i = 0; i < maxFrames && !Synced(); ++i) PlayerFrame();
    return Synced();
}

// The flow killed at random: the case opened and played through, the game saving to the cloud every
// few frames and to disk before what would be a scene load, and a last save at the end.
void OpenTheCase() {
    RewardCaseManager::Open(caseSlot, nullptr);
    for (int frame = 1; frame < 3000 && !Settled(); ++frame) {
        PlayerFrame();
        if (frame % 10 == 0) LoadSaveManager::Save();
        if (frame % 7 == 0) LoadSaveManager::SaveToDiskIfNeeded();
    }
    LoadSaveManager::Save();
    for (int i = 0; i < 120 && PlayFabManager::saving; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
    engine::Engine::RunFrames(2, 1.0f / 60.0f);
}

// After the game ended: started again and played until nothing is owed; with a login, until it has
// merged the cloud's copy and saved, then once more from disk.
Account RestartAndSettle(const std::string& folder, const Login login) {
    return InChild<Account>([&] {
        Account read;
        if (!Reboot(folder, 2, login)) return read;
        const std::vector<CloudHandOff> handOffs = LoadSaveManager::CloudHandOffs();
        read = Now();
        read.handOffOnDisk = !handOffs.empty();
        read.restored = engine::Log::Contains("Save file restored from backup");
        // The file may be behind the cloud's copy: nothing it owes is offered before the login has
        // read that copy.
        for (int i = 0; i < 600 && PlayFabManager::loggingIn; ++i) {
            read.offeredInLogin |= engine::Log::Contains(kOffered);
            PlayerFrame();
        }
        bool settled = PlayUntilSettled(3000);
        read.settledBeforeLogin = settled && !PlayFabManager::IsLoggedIn();
        if (login != Login::None) {
            // The base the login's merge took, before its own save goes up and answers.
            for (int i = 0; i < 600 && !PlayFabManager::playFabCloudSaveRetrieved; ++i) PlayerFrame();
            const PrivateSaveData* base = LoadSaveManager::LastCloudSaveData();
            for (const CloudHandOff& h : handOffs) read.ownInCloud |= base && base->timeStamp == h.timeStamp;
            settled = RunUntilSynced(600) && PlayUntilSettled(3000) && RunUntilSynced(600);
        }
        const Account held = Now();
        read.held = held.held;
        read.loaded = read.loaded && settled && held.owed == 0;
        if (login == Login::None) return read;
        LoadSaveManager::Save();
        RunUntilSynced(600);
        if (!Reboot(folder, 3, Login::Quick) || !RunUntilSynced(600) || !PlayUntilSettled(3000)) read.loaded = false;
        if (Now().held != read.held) read.held = -1;
        return read;
    });
}

struct KillFigures {
    int runs = 0;
    int killed = 0;
    int paidOnDisk = 0;
    int handOffOnDisk = 0;
    int ownInCloud = 0;
    int settledBeforeLogin = 0;
    int offeredInLogin = 0;
    int restored = 0;
    int lost = 0;
    int doubled = 0;
    int unreadable = 0;
};

class BootCloudSaveTest : public testing_support::EngineTest {
protected:
    // A first run through the tutorial in which the player connects an account in the settings; a
    // start after it that logs in by itself and has a case in its slot ready to open, kept as
    // `prepared`; and what the case comes to, from its opening played to the end.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
        SimplePopup* settings =
            SimplePopup::GetInstance(Constants::Popups::SettingsPopup, UIMenuManager::StackOptions::Push);
        ASSERT_NE(settings, nullptr);
        settings->GetGameObject()->GetComponent<TZUIHelpers>()->DisplayAccountSettingsMenu();
        RunFrames(30);
        auto* screen = engine::GameObject::FindObjectOfType<PlayFabFacebookAccountUI>();
        ASSERT_NE(screen, nullptr);
        screen->Login();
        RunFrames(60);
        ASSERT_TRUE(PlayFabManager::IsPlayFabUser());
        LoadSaveManager::Save();
        RunFrames(10);
        LoadSaveManager::SaveToDisk();

        ASSERT_TRUE(Reboot(DataDir(), 0, Login::Quick));
        ASSERT_TRUE(RunUntilSynced(600));
        RewardCase* held = RewardCaseManager::CaseEarned(RewardCaseManager::GetCaseByRarity(CaseRarity::Heroic));
        ASSERT_NE(held, nullptr);
        held->StartUnlocking();
        held->timeStamps = {UnbiasedTime::UtcNow().AddDays(-1.0)};
        caseSlot = RewardCaseManager::GetCaseSlot(held);
        LoadSaveManager::Save();
        ASSERT_TRUE(RunUntilSynced(600));
        LoadSaveManager::SaveToDisk();
        before = Now();
        ASSERT_FALSE(before.paid);
        engine::Statics::ResetAll();  // the back end's files closed before they are copied
        backend.reset();
        prepared = DataDir() + "-prepared";
        folder = DataDir() + "-run";
        again = DataDir() + "-again";
        CopyFolder(DataDir(), prepared);

        CopyFolder(prepared, folder);
        whole = testing_support::RunKilledAfter([this] { Prepare(); }, OpenTheCase, std::chrono::seconds(60));
        ASSERT_TRUE(whole.finished);
        CopyFolder(folder, again);
        after = RestartAndSettle(again, Login::Quick);
        ASSERT_TRUE(after.paid && after.loaded);
        ASSERT_GT(after.held, before.held);
    }

    void TearDown() override {
        for (const std::string& f : {prepared, folder, again})
            if (!f.empty()) fs::remove_all(f);
        EngineTest::TearDown();
    }

    // The start from the copy of the prepared folder that the case opens in, its back end answering
    // a few frames after each request.
    void Prepare() {
        if (!Reboot(folder, 1, Login::Quick) || !RunUntilSynced(600)) _exit(4);
        backend->SetReplyDelay(kReplySeconds);
    }

    Account before;
    Account after;
    testing_support::KillRun whole;
    std::string prepared;
    std::string folder;
    std::string again;
};

// The coins of the case granted and saved to the cloud, the game ended before the answer: a start
// from disk offers nothing again and holds the case once, whether its login comes late or never.
TEST_F(BootCloudSaveTest, ACaseSavedToTheCloudJustBeforeTheGameEndedIsHeldOnce) {
    CopyFolder(prepared, folder);
    const auto run = testing_support::RunKilledAfter(
        [this] { Prepare(); },
        [] {
            RewardCaseManager::Open(caseSlot, nullptr);
            const int id = OwedRewardCases::All().empty() ? -1 : OwedRewardCases::All().back().id;
            for (int i = 0; i < 3000; ++i) {
                const OwedRewardCase* record = OwedRewardCases::Find(id);
                if (!record || record->coinsGranted) break;
                PlayerFrame();
            }
            for (int i = 0; i < 120 && PlayFabManager::saving; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
            LoadSaveManager::Save();
            // The back end has taken it; the game ends before the answer.
            _exit(PlayFabManager::saving ? 0 : 5);
        },
        std::chrono::seconds(60));
    ASSERT_TRUE(run.finished);
    for (const Login login : {Login::Slow, Login::None}) {
        SCOPED_TRACE(login == Login::Slow ? "a slow login" : "no login");
        CopyFolder(folder, again);
        const Account read = RestartAndSettle(again, login);
        EXPECT_TRUE(read.loaded && read.paid && read.handOffOnDisk);
        EXPECT_FALSE(read.offeredInLogin);
        EXPECT_EQ(read.settledBeforeLogin, login == Login::None);
        EXPECT_EQ(read.ownInCloud, login == Login::Slow);
        EXPECT_EQ(read.held, after.held);
    }
}

// The back end refuses uploads while the case is opened and played through, so the file holds it on
// an old cloud base. Then the network is back, and the next save's write to disk fails (a full
// disk): that save does not go to the cloud either, and the game ends. A start with a quick or a
// slow login holds every coin, gem and part once.
TEST_F(BootCloudSaveTest, ASaveTheDiskRefusedDoesNotGoToTheCloud) {
    CopyFolder(prepared, folder);
    const auto run = testing_support::RunKilledAfter(
        [this] { Prepare(); },
        [] {
            backend->FailNext(1000000, engine::BackendErrorCode::ServiceUnavailable, "UpdateUserData");
            RewardCaseManager::Open(caseSlot, nullptr);
            for (int i = 0; i < 3000 && !Settled(); ++i) PlayerFrame();
            for (int i = 0; i < 120 && PlayFabManager::saving; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
            if (!Settled() || !engine::Log::Contains("Cloud save failed")) _exit(5);
            // The same back end answering again, on the session the game holds.
            auto answering = std::make_shared<engine::LocalBackendService>();
            answering->PresentTicket(backend->SessionTicket(), backend->LoggedInPlayerId());
            answering->SetReplyDelay(kReplySeconds);
            engine::Services::SetBackend(answering);
            backend = answering;
            engine::Files::InjectFault(engine::FileFault::WriteTemp);
            LoadSaveManager::Save();
            _exit(engine::Log::Contains("Save failed, the game stays unsaved") ? 0 : 6);
        },
        std::chrono::seconds(60));
    ASSERT_TRUE(run.finished);
    for (const Login login : {Login::Quick, Login::Slow}) {
        SCOPED_TRACE(login == Login::Quick ? "a quick login" : "a slow login");
        CopyFolder(folder, again);
        const Account read = RestartAndSettle(again, login);
        EXPECT_TRUE(read.loaded && read.paid);
        EXPECT_EQ(read.held, after.held);
    }
}

// The save that finishes an opening goes to the cloud and the game ends before its answer; then the
// save file is damaged and its backup restored, which was written part-way through the opening. A start with a quick or a slow login pays the
// opening once and owes nothing.
TEST_F(BootCloudSaveTest, AnOpeningFinishedInTheCloudIsPaidOnceFromARestoredBackup) {
    CopyFolder(prepared, folder);
    const auto run = testing_support::RunKilledAfter(
        [this] { Prepare(); },
        [] {
            RewardCaseManager::Open(caseSlot, nullptr);
            const int id = OwedRewardCases::All().empty() ? -1 : OwedRewardCases::All().back().id;
            // Written to disk now and then, as before a scene load, so the file before the last is
            // part-way through the opening.
            for (int frame = 1; frame < 3000 && OwedRewardCases::Find(id); ++frame) {
                PlayerFrame();
                if (frame % 7 == 0) LoadSaveManager::SaveToDiskIfNeeded();
            }
            // The opening's last save is on its way to the cloud.
            _exit(!OwedRewardCases::Find(id) && PlayFabManager::saving ? 0 : 5);
        },
        std::chrono::seconds(60));
    ASSERT_TRUE(run.finished);
    DamageTheSave(folder);
    for (const Login login : {Login::Quick, Login::Slow}) {
        SCOPED_TRACE(login == Login::Quick ? "a quick login" : "a slow login");
        CopyFolder(folder, again);
        const Account read = RestartAndSettle(again, login);
        EXPECT_TRUE(read.restored);
        EXPECT_TRUE(read.loaded && read.paid) << "nothing owed";
        EXPECT_FALSE(read.offeredInLogin);
        EXPECT_EQ(read.held, after.held);
    }
}

// Also with the save file damaged after the kill, so that its backup is restored: the backup holds
// every save the cloud may have taken, and nothing is counted twice.
TEST_F(BootCloudSaveTest, ACaseOpeningKilledAtRandomAroundCloudSavesIsHeldOnce) {
    KillFigures figures;
    testing_support::KillMoments moments(whole.flowTime, 98);
    for (int run = 0; figures.killed < 60 && run < 180; ++run) {
        CopyFolder(prepared, folder);
        const auto result = testing_support::RunKilledAfter([this] { Prepare(); }, OpenTheCase, moments.Next());
        moments.Saw(result);
        ++figures.runs;
        figures.killed += result.killed;
        // Every run starts again with a slow login; every other one also without a login, the rest
        // also with the save file damaged.
        struct Restart {
            Login login;
            bool damaged;
        };
        const Restart restarts[] = {{Login::Slow, false}, run % 2 == 0 ? Restart{Login::None, false} : Restart{Login::Slow, true}};
        for (const Restart& restart : restarts) {
            CopyFolder(folder, again);
            if (restart.damaged) DamageTheSave(again);
            const Account read = RestartAndSettle(again, restart.login);
            if (!read.loaded || read.restored != restart.damaged) {
                ++figures.unreadable;
                continue;
            }
            const Account& due = read.paid ? after : before;
            figures.paidOnDisk += read.paid;
            figures.handOffOnDisk += read.handOffOnDisk;
            figures.ownInCloud += read.ownInCloud;
            figures.settledBeforeLogin += read.settledBeforeLogin;
            figures.offeredInLogin += read.offeredInLogin;
            figures.restored += read.restored;
            if (read.held != due.held) (read.held < due.held ? figures.lost : figures.doubled) += 1;
        }
    }
    std::printf("%d runs, %d killed part-way; of the restarts: %d from a restored backup, %d paid on disk, %d with an "
                "unanswered cloud save on disk (%d of them held by the cloud), %d settled before their login; %d lost, "
                "%d doubled, %d unreadable\n",
                figures.runs, figures.killed, figures.restored, figures.paidOnDisk, figures.handOffOnDisk,
                figures.ownInCloud, figures.settledBeforeLogin, figures.lost, figures.doubled, figures.unreadable);
    EXPECT_GE(figures.killed, 60);
    EXPECT_GT(figures.ownInCloud, 0) << "some kills land between the back end taking a save and its answer";
    EXPECT_EQ(figures.offeredInLogin, 0);
    EXPECT_EQ(figures.lost, 0);
    EXPECT_EQ(figures.doubled, 0);
    EXPECT_EQ(figures.unreadable, 0);
}

}  // namespace
