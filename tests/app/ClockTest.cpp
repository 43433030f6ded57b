// The game's calendar from one run to the next: zorvik's clock starts at the machine's time (or its
// pin), so the save's and the analytics' stamps are that time, and timers started in one run are
// due in a run started that much later, not before.
#include "app/Clock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ProgramRun.h"
#include "core/save/Constants.h"
#include "core/time/UnbiasedTime.h"
#include "economy/DailyAdWatchUIHelper.h"
#include "economy/RewardedVideoRewardManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "items/CaseItemPopup.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/input/UIElement.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

int64_t MachineUtcTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(1970, 1, 1).Ticks() + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every whole number that follows `pattern` in the text.
std::vector<int64_t> NumbersAfter(const std::string& text, const std::string& pattern) {
    std::vector<int64_t> numbers;
    const std::regex found(pattern + "([0-9]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), found); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoll((*it)[1].str()));
    return numbers;
}

// What one run of the program stamped: its save's time stamp (0 when it saved nothing), the stamps
// of the analytics lines it added, and the clock offset the time service gave it.
struct Stamps {
    int64_t save = 0;
    std::vector<int64_t> events;
    int64_t serviceOffset = 0;
};

constexpr double kRunSeconds = 40.0;  // of game clock: a first run and the soak's play save within 25 s

class ClockProgramTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("zorvik-clock-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int64_t SaveStamp() const {
        const std::vector<int64_t> saved = NumbersAfter(ReadFile(folder / "tarlozorvik21.save"), R"(timeStamp\\":\{\\"value\\":)");
        return saved.empty() ? 0 : saved.front();
    }

    // A run on the test's folder (the soak when `soak`: it plays, and saves, but sends no analytics),
    // its clock given by `environment` and `clock` (none: the machine's).
    Stamps Run(bool soak, const std::vector<std::string>& environment, const std::string& clock = {}) {
        std::vector<std::string> args = {"--data-dir", folder.string(), "--seconds", std::to_string(kRunSeconds)};
        if (soak) args.push_back("--soak");
        if (!clock.empty()) args.insert(args.end(), {"--clock", clock});
        const size_t known = NumbersAfter(ReadFile(folder / "analytics.jsonl"), "\"utcTicks\":").size();
        const int64_t saved = SaveStamp();
        std::string said;
        EXPECT_EQ(app_test::RunProgram(args, said, environment), 0) << said;
        Stamps stamps;
        if (SaveStamp() != saved) stamps.save = SaveStamp();
        const std::vector<int64_t> events = NumbersAfter(ReadFile(folder / "analytics.jsonl"), "\"utcTicks\":");
        stamps.events.assign(events.begin() + static_cast<std::ptrdiff_t>(std::min(known, events.size())), events.end());
        const std::regex offset(R"re("ticksOffset":"(-?[0-9]+)")re");
        std::smatch match;
        const std::string preferences = ReadFile(folder / "preferences.json");
        if (std::regex_search(preferences, match, offset)) stamps.serviceOffset = std::stoll(match[1].str());
        return stamps;
    }

    // Every stamp lies between the run's start, somewhere from `from` to `to`, and that start plus
    // the game-clock time the run lasted.
    static void ExpectWithin(const Stamps& stamps, int64_t from, int64_t to, const std::string& run) {
        const int64_t last = to + static_cast<int64_t>(kRunSeconds * TimeSpan::TicksPerSecond);
        std::vector<int64_t> all = stamps.events;
        if (stamps.save) all.push_back(stamps.save);
        ASSERT_FALSE(all.empty()) << run << " stamped nothing";
        for (const int64_t stamp : all) {
            EXPECT_GE(stamp, from) << run << ": stamped " << DateTime(stamp).ToIsoString();
            EXPECT_LE(stamp, last) << run << ": stamped " << DateTime(stamp).ToIsoString();
        }
    }

    std::filesystem::path folder;
};

// A new game's first run saves and sends analytics; the second run sends its start; the third, a
// soak, plays and saves.
TEST_F(ClockProgramTest, RunsOnOneFolderStampTheMachinesTime) {
    struct Case {
        const char* name;
        bool soak;
        bool saves;
        bool sends;
    };
    for (const Case& run : {Case{"first run", false, true, true}, Case{"second run", false, false, true},
                            Case{"third run, a soak", true, true, false}}) {
        const int64_t before = MachineUtcTicks();
        const Stamps stamps = Run(run.soak, {"-u", "ZORVIK_CLOCK"});
        const int64_t after = MachineUtcTicks();
        EXPECT_EQ(stamps.save != 0, run.saves) << run.name;
        EXPECT_EQ(!stamps.events.empty(), run.sends) << run.name;
        ExpectWithin(stamps, before, after, run.name);
        // The local time service answers from the same clock, in whole seconds.
        EXPECT_LE(std::abs(stamps.serviceOffset), 2 * TimeSpan::TicksPerSecond) << run.name;
    }
}

TEST_F(ClockProgramTest, APinnedRunStampsItsPinAndTheOptionWinsOverTheEnvironment) {
    const int64_t march = DateTime(2026, 3, 1, 8).Ticks();
    const Stamps first = Run(false, {"ZORVIK_CLOCK=2026-03-01T10:00:00+02:00"});
    EXPECT_NE(first.save, 0);
    ExpectWithin(first, march, march, "pinned by the environment");
    const int64_t june = DateTime(2026, 6, 1).Ticks();
    const Stamps second = Run(true, {"ZORVIK_CLOCK=2026-03-01T10:00:00+02:00"}, "2026-06-01T00:00:00Z");
    EXPECT_NE(second.save, 0);
    ExpectWithin(second, june, june, "pinned by the option");
}

using Manager = zorvik::RewardCaseManager;
using Gifts = zorvik::RewardedVideoRewardManager;

// The game booted in this process from the test's folder, its clock started as zorvik starts it.
class ClockBootTest : public testing_support::EngineTest {
protected:
    // A run whose clock is pinned at `utc`, up to the main menu (through the tutorial on the first).
    bool StartRun(const DateTime& utc, bool first = false) {
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        zorvik::CommandLine::Options options;
        std::string error;
        if (!zorvik::CommandLine::ParseClock(utc.ToIsoString() + "Z", options, error)) return false;
        zorvik::StartClock(options);
        engine::SceneManager::LoadScene(0);
        return testing_support::RunUntilMenu(zorvik::Constants::Menus::MainMenu, first ? testing_support::kTutorialFrames : 1200);
    }

    static zorvik::DailyAdWatchUIHelper* GiftButton() {
        zorvik::UIMenu* menu = zorvik::UIMenuManager::GetInstance()->GetMenu(zorvik::Constants::Menus::MainMenu);
        engine::Transform* button = menu ? menu->GetTransform()->Find("DailyGiftButton") : nullptr;
        return button ? button->GetGameObject()->GetComponent<zorvik::DailyAdWatchUIHelper>() : nullptr;
    }

    // The gift as the main menu's button shows it.
    static bool GiftOffered() {
        const zorvik::DailyAdWatchUIHelper* button = GiftButton();
        return button && button->element->State() != zorvik::UIElement::UIElementState::Disabled && Gifts::PrimaryRewardAvailable();
    }
};

TEST_F(ClockBootTest, ACaseIsReadyInARunStartedItsTimeLaterAndTheDailyGiftADayLaterNotBefore) {
    ASSERT_TRUE(StartRun(DateTime(2026, 3, 1, 10), true));

    // The daily gift is taken through its video.
    ASSERT_NE(GiftButton(), nullptr);
    RunFrames(5);
    ASSERT_TRUE(GiftOffered());
    GiftButton()->StartRewardedVideoAd();
    for (int i = 0; i < 900 && Gifts::PrimaryRewardAvailable(); ++i) RunFrame();
    ASSERT_FALSE(Gifts::PrimaryRewardAvailable());
    const DateTime giftBack = zorvik::UnbiasedTime::UtcNow() + Gifts::GetTimeToNextPrimaryReward();

    // A heroic case, three hours to unlock, is started from its popup.
    zorvik::RewardCase* held = Manager::CaseEarned(Manager::GetCaseByRarity(zorvik::CaseRarity::Heroic));
    ASSERT_NE(held, nullptr);
    const int slot = held->GetCaseSlot();
    zorvik::CaseItemPopup* popup = zorvik::CaseItemPopup::ShowCase(slot);
    ASSERT_NE(popup, nullptr);
    popup->StartUnlock();
    RunFrames(5);
    ASSERT_EQ(held->State(), zorvik::RewardCaseState::Unlocking);
    EXPECT_NEAR(held->GetTimeLeft().TotalHours(), 3.0, 0.01);
    const DateTime caseReady = zorvik::UnbiasedTime::UtcNow() + held->GetTimeLeft();
    RunFrames(60);

    struct Later {
        DateTime start;
        zorvik::RewardCaseState state;
        bool giftOffered;
    };
    const Later runs[] = {
        {caseReady - TimeSpan::FromMinutes(2), zorvik::RewardCaseState::Unlocking, false},
        {caseReady, zorvik::RewardCaseState::Unlocked, false},
        {giftBack - TimeSpan::FromMinutes(2), zorvik::RewardCaseState::Unlocked, false},
        {giftBack, zorvik::RewardCaseState::Unlocked, true},
    };
    for (const Later& run : runs) {
        const std::string shown = "a run started at " + run.start.ToIsoString();
        ASSERT_TRUE(StartRun(run.start)) << shown;
        RunFrames(5);
        const zorvik::RewardCase* resumed = Manager::GetCaseBySlot(slot);
        ASSERT_NE(resumed, nullptr) << shown;
        EXPECT_EQ(resumed->caseId, "CASE_HEROIC") << shown;
        EXPECT_EQ(resumed->State(), run.state) << shown;
        if (run.state == zorvik::RewardCaseState::Unlocking) {
            EXPECT_GT(resumed->GetTimeLeft().TotalMinutes(), 1.0) << shown;
            EXPECT_LE(resumed->GetTimeLeft().TotalMinutes(), 2.0) << shown;
        }
        EXPECT_EQ(GiftOffered(), run.giftOffered) << shown;
    }
    // The ready case's popup offers to open it.
    zorvik::CaseItemPopup* ready = zorvik::CaseItemPopup::ShowCase(slot);
    ASSERT_NE(ready, nullptr);
    RunFrames(2);
    EXPECT_TRUE(ready->openButton && ready->openButton->ActiveInHierarchy());
}

}  // namespace
