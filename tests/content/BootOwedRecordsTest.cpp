// Owed records as the booted game meets them from outside: damaged ones in its save file, and one
// that the cloud carries from the device that made it to the account's other device.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/OwedRecords.h"
#include "core/save/PrivateSaveData.h"
#include "core/time/UnbiasedTime.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Engine.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/io/Json.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "items/CrateRewardPopup.h"
#include "items/CrateRewardSummaryPopup.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/OwedRewardCases.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "online/PlayFabKeys.h"
#include "online/PlayFabManager.h"
#include "screens/OwedTallyRewards.h"
#include "support/MenuWaits.h"
#include "support/PlayFabFixture.h"
#include "support/RestartRuns.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using namespace zorvik;
using Source = VirtualCurrencyManager::VirutalCurrencySourceType;
using testing_support::InChild;

template <class T>
T* TopPopup() {
    const UIMenuManager* layer = UIPopupMananger::GetInstance();
    const UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
    return top ? top->GetGameObject()->GetComponent<T>() : nullptr;
}

// One frame of a player who taps through an opening and closes its summary.
void PlayerFrame() {
    if (CrateRewardPopup* opening = TopPopup<CrateRewardPopup>()) opening->OnPressed();
    if (CrateRewardSummaryPopup* summary = TopPopup<CrateRewardSummaryPopup>(); summary && !summary->Dismissed())
        summary->Dismiss();
    engine::Engine::RunFrame(1.0f / 60.0f);
}

bool MainMenuClear() {
    return testing_support::TopMenuName() == Constants::Menus::MainMenu && !UIMenuManager::GetInstance()->Transitioning() &&
           !UIPopupMananger::IsShowingPopup();
}

// Plays until this device owes nothing and its main menu is clear; the frames it took, -1 when
// that did not come within `maxFrames`.
int PlayUntilNothingOwed(const int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        PlayerFrame();
        if (OwedRewardCases::All().empty() && OwedTallyRewards::All().empty() && MainMenuClear()) return frame;
    }
    return -1;
}

struct Wallet {
    int coins = 0;
    int gems = 0;
    int parts = 0;
};

Wallet Held() {
    Wallet w;
    w.coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    w.gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    for (const InventoryItem* item : LoadoutManager::items) w.parts += item->TotalItemParts();
    return w;
}

class BootOwedRecordsTest : public testing_support::EngineTest {};

// A save whose owed records are damaged in every way the records have been seen damaged: the game
// starts at once, drops each bad record with a warning and pays the good ones beside them, and no
// balance passes its range.
TEST_F(BootOwedRecordsTest, DamagedRecordsInTheSaveCostOnlyThemselves) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    ASSERT_GE(PlayUntilNothingOwed(600), 0);
    const InventoryItem* item = nullptr;
    for (const InventoryItem* candidate : LoadoutManager::items)
        if (!item && candidate->GetUpgradePartsAvailable() >= 1) item = candidate;
    ASSERT_NE(item, nullptr);
    const std::string itemId = item->ItemId;

    const std::string me = OwedRecords::ThisDevice();
    const auto mine = [&me](const std::string& fields) { return R"({"device":")" + me + "\"," + fields + "}"; };
    const std::string parts = R"({"itemId":")" + itemId + R"(","count":)";
    const std::vector<std::string> cases = {
        mine(R"("id":1,"name":"Found","coins":40,"gems":1,"parts":[)" + parts + "1}]"),
        mine(R"("id":2,"coins":"x")"),
        mine(R"("id":3,"coins":1.5)"),
        mine(R"("id":4,"coins":2147483648)"),
        mine(R"("id":5,"parts":[)" + parts + "100000000}]"),
        mine(R"("id":6,"parts":[)" + parts + "2147483647}]"),
        mine(R"("id":0,"coins":9)"),
        mine(R"("id":-1,"coins":9)"),
        mine(R"("id":2147483647,"coins":9)"),
    };
    const std::vector<std::string> tallies = {
        mine(R"("id":1,"coins":25,"gems":2)"),
        mine(R"("id":2,"level":"Ocean01","score":10,"medals":2000000000)"),
        mine(R"("id":3,"meterCoins":2147483647)"),
        mine(R"("id":4,"coins":"x")"),
        mine(R"("id":5,"level":"Ocean01","medals":4)"),
    };
    const auto list = [](const std::vector<std::string>& records) {
        std::string text = R"({"list":[)";
        for (size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i];
        return text + "]}";
    };
    GlobalDataManager::SetString(OwedRewardCases::OWED_REWARD_CASES, list(cases));
    GlobalDataManager::SetString(OwedTallyRewards::OWED_TALLY_REWARDS, list(tallies));
    LoadSaveManager::SaveToDisk();
    const Wallet before = Held();

    ASSERT_TRUE(testing_support::RebootFrom(DataDir()));
    ASSERT_EQ(OwedRewardCases::All().size(), 1u);
    ASSERT_EQ(OwedTallyRewards::All().size(), 1u);
    for (const int id : {2, 3, 4, 5, 6})
        EXPECT_TRUE(Logged("Owed reward case " + std::to_string(id) + " does not read; it is dropped", engine::LogLevel::Warning))
            << id;
    for (const int id : {2, 3, 4, 5})
        EXPECT_TRUE(Logged("Owed tally rewards " + std::to_string(id) + " do not read; they are dropped",
                           engine::LogLevel::Warning))
            << id;
    EXPECT_TRUE(Logged("An owed record under OWED_REWARD_CASES names no device and id", engine::LogLevel::Warning));

    const int frames = PlayUntilNothingOwed(3000);
    EXPECT_GE(frames, 0) << "the good records are paid";
    const Wallet after = Held();
    EXPECT_EQ(after.coins - before.coins, 40 + 25);
    EXPECT_EQ(after.gems - before.gems, 1 + 2);
    EXPECT_EQ(after.parts - before.parts, 1);
    EXPECT_LE(after.coins, VirtualCurrencyManager::largestExactAmount);
    ASSERT_TRUE(LoadoutManager::inventoryItemMap.contains(itemId));
    EXPECT_LE(LoadoutManager::inventoryItemMap.at(itemId)->TotalItemParts(), InventoryItem::MostParts());

    // Nothing of them comes back after another start.
    LoadSaveManager::Save();
    ASSERT_TRUE(testing_support::RebootFrom(DataDir()));
    EXPECT_TRUE(OwedRewardCases::All().empty());
    EXPECT_TRUE(OwedTallyRewards::All().empty());
    EXPECT_FALSE(Logged("does not read", engine::LogLevel::Warning));
}

// What one device run of the account saw and did.
struct DeviceRun {
    int id = 0;            // the owed opening's record
    int paid = 0;          // reward shares paid into the wallet during the run
    int coins = 0;         // the wallet at the run's end
    bool offered = false;  // an owed opening was offered
    bool carried = false;  // the record is in the store at the run's end, made by the other device
    bool untouched = false;  // and as the back end's copy holds it
    bool inCloud = false;  // the back end's copy holds the record at the run's end
};

// Two devices of one account on a shared back end, each a forked game on its own data folder from
// the same played tutorial: a case opening owed on the first and saved to the cloud before it
// finished.
class BootOwedRecordsCloudTest : public online_test::PlayFabFixture {
protected:
    static constexpr const char* kFirst = "device-1";
    static constexpr const char* kSecond = "device-2";

    // The game started on a device from what its folder holds, up to the main menu, counting the
    // reward shares paid meanwhile. Each run starts `hour` hours after the tutorial, as runs on
    // real devices follow each other.
    bool StartOn(const std::string& folder, const std::string& device, const int hour, DeviceRun& run) {
        StartProcess(folder, device);
        engine::DeviceClock::SetUtcNowTicks(start.AddHours(hour).Ticks());
        VirtualCurrencyManager::onVirtualCurrencySource.Add(nullptr, [&run](StatID, int value, Source source) {
            run.paid += source == Source::Reward && value > 0;
        });
        engine::SceneManager::LoadScene(0);
        return testing_support::RunUntilMenu(Constants::Menus::MainMenu, 1200);
    }

    // The game's own login reply and cloud merge, and the first saves after them.
    static void WaitForTheCloud() {
        for (int frame = 0; frame < 600 && !(PlayFabManager::IsLoggedIn() && PlayFabManager::playFabCloudSaveRetrieved); ++frame)
            PlayerFrame();
        for (int frame = 0; frame < 30; ++frame) PlayerFrame();
    }

    // The record of the first device with that id: in the live store, or in the back end's copy.
    static std::string Record(const std::string& stored, const int id) {
        const std::string line = std::string(kFirst) + "/";
        for (const OwedRecords::Element& e : OwedRecords::Read(stored, OwedRewardCases::OWED_REWARD_CASES).records)
            if (e.device.rfind(line, 0) == 0 && e.id == id) return e.text;
        return {};
    }
    static std::string LiveRecord(const int id) {
        const auto& map = GlobalDataManager::DataMap();
        const auto found = map.find(OwedRewardCases::OWED_REWARD_CASES);
        return found != map.end() ? Record(found->second, id) : std::string();
    }
    std::string CloudRecord(const int id) {
        std::string stored;
        backend->GetUserData(
            PlayFabManager::PlayFabId(),
            [&stored](const std::map<std::string, std::string>& data) {
                const auto found = data.find(PlayFabKeys::PrivateUserData);
                PrivateSaveData cloud;
                if (found != data.end() && engine::Json::Read(found->second, cloud))
                    stored = cloud.globalData.GetValueForKey(OwedRewardCases::OWED_REWARD_CASES);
            },
            nullptr);
        RunFrames(3);
        return Record(stored, id);
    }
    static bool Offered() { return Logged("An unfinished reward case opening is offered again"); }

    engine::DateTime start;

    void Finish(DeviceRun& run, const int id) {
        LoadSaveManager::Save();
        RunFrames(5);
        run.coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
        run.offered = Offered();
        const std::string live = LiveRecord(id);
        const std::string cloud = CloudRecord(id);
        run.carried = !live.empty() && OwedRewardCases::Find(id) == nullptr;
        run.untouched = run.carried && live == cloud;
        run.inCloud = !cloud.empty();
    }
};

// The record is offered and paid once, by the device that made it; the other device carries it
// through its merges as it read it and pays none of it, and once finished it stays finished on
// both devices and in the cloud.
TEST_F(BootOwedRecordsCloudTest, AnOpeningOwedOnOneDeviceIsPaidOnceByItsMaker) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    LoadSaveManager::Save();
    LoadSaveManager::SaveToDisk();
    start = UnbiasedTime::UtcNow();
    const std::string first = DataDir() + "-first";
    const std::string second = DataDir() + "-second";
    testing_support::CopyFolder(DataDir(), first);
    testing_support::CopyFolder(DataDir(), second);
    const std::string token = social->TokenFor("player");

    // The first device logs in, links the player's social identity, and a case opens; the game
    // saves to the cloud, and it ends before the opening does.
    const DeviceRun made = InChild<DeviceRun>([&] {
        DeviceRun run;
        EXPECT_TRUE(StartOn(first, kFirst, 1, run));
        EXPECT_TRUE(LoginAndWait());
        std::optional<bool> linked;
        PlayFabManager::LinkFacebookAccount(token, [&linked](bool ok) { linked = ok; });
        RunFrames(6);
        EXPECT_EQ(linked, true);
        RewardCase* held = RewardCaseManager::CaseEarned(RewardCaseManager::GetCaseByRarity(CaseRarity::Heroic));
        EXPECT_NE(held, nullptr);
        if (!held) return run;
        held->StartUnlocking();
        held->timeStamps = {UnbiasedTime::UtcNow().AddDays(-1.0)};
        RewardCaseManager::Open(RewardCaseManager::GetCaseSlot(held), nullptr);
        EXPECT_EQ(OwedRewardCases::All().size(), 1u);
        if (OwedRewardCases::All().empty()) return run;
        run.id = OwedRewardCases::All().front().id;
        LoadSaveManager::Save();
        RunFrames(5);
        run.inCloud = !CloudRecord(run.id).empty();
        return run;
    });
    ASSERT_NE(made.id, 0);
    ASSERT_TRUE(made.inCloud) << "synced before it finished";
    EXPECT_EQ(made.paid, 0);

    // The second device signs in with the same identity and takes the account's save: the record
    // arrives, is not offered, and goes back to the cloud as it came.
    const DeviceRun elsewhere = InChild<DeviceRun>([&] {
        DeviceRun run;
        EXPECT_TRUE(StartOn(second, kSecond, 2, run));
        PlayFabManager::LoginWithFacebookId(token, false, nullptr);
        for (int frame = 0; frame < 60 && !TopPopup<GenericPopup>(); ++frame) RunFrame();
        GenericPopup* ask = TopPopup<GenericPopup>();
        EXPECT_NE(ask, nullptr) << "switch to the account's save";
        if (ask) ask->RightPressed();
        WaitForTheCloud();
        for (int frame = 0; frame < 600; ++frame) PlayerFrame();
        Finish(run, made.id);
        return run;
    });
    EXPECT_FALSE(elsewhere.offered);
    EXPECT_EQ(elsewhere.paid, 0) << "nothing paid on the other device";
    EXPECT_TRUE(elsewhere.carried);
    EXPECT_TRUE(elsewhere.untouched) << "carried as read";
    EXPECT_TRUE(elsewhere.inCloud);

    // The first device starts again: it logs in, merges the other device's save, offers the
    // opening again and pays it.
    const DeviceRun paid = InChild<DeviceRun>([&] {
        DeviceRun run;
        EXPECT_TRUE(StartOn(first, kFirst, 3, run));
        WaitForTheCloud();
        EXPECT_GE(PlayUntilNothingOwed(3000), 0);
        for (int frame = 0; frame < 120; ++frame) PlayerFrame();
        Finish(run, made.id);
        return run;
    });
    EXPECT_TRUE(paid.offered);
    EXPECT_GT(paid.paid, 0);
    EXPECT_FALSE(paid.carried);
    EXPECT_FALSE(paid.inCloud) << "finished in the cloud too";

    // The second device comes back with its stale copy: the finished record does not come back,
    // and it holds the account's wallet with the opening in it once.
    const DeviceRun after = InChild<DeviceRun>([&] {
        DeviceRun run;
        EXPECT_TRUE(StartOn(second, kSecond, 4, run));
        WaitForTheCloud();
        for (int frame = 0; frame < 300; ++frame) PlayerFrame();
        Finish(run, made.id);
        return run;
    });
    EXPECT_FALSE(after.offered);
    EXPECT_EQ(after.paid, 0);
    EXPECT_FALSE(after.carried) << "finished stays finished";
    EXPECT_FALSE(after.inCloud);
    EXPECT_EQ(after.coins, paid.coins);
    std::filesystem::remove_all(first);
    std::filesystem::remove_all(second);
}

}  // namespace
