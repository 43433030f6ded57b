// The game's calendar from one run to the next: zorvik's clock starts where the last run on the
// folder left it, or at the machine's time when that is later, or at its pin. So the save's and the
// analytics' stamps never go back from one unpinned run to the next, and timers started in one run
// are due in a run started that much later, not before.
#include "app/Clock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/TimeSpan.h"
#include "items/CaseItemPopup.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "support/EngineTest.h"
#include "support/KillRuns.h"
#include "support/MenuWaits.h"
#include "ui/input/UIElement.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using engine::DateTime;
using engine::DeviceClock;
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

// The clock time a log line gives after `pattern`, as --clock reads it; 0 when there is none.
int64_t ClockIn(const std::string& log, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(log, match, std::regex(pattern + "([0-9T:.-]+Z)"))) return 0;
    zorvik::CommandLine::Options options;
    std::string error;
    return zorvik::CommandLine::ParseClock(match[1].str(), options, error) ? options.clockUtcTicks : 0;
}

// The time kept in a folder; 0 when it does not read.
int64_t KeptIn(const std::string& folder) {
    int64_t kept = 0;
    std::string problem;
    return DeviceClock::ReadKept(folder, kept, problem) == DeviceClock::Kept::Read ? kept : 0;
}

// What one run of the program stamped: its save's time stamp (0 when it saved nothing), the stamps
// of the analytics lines it added, the clock offset the time service gave it, and what its log says
// of its device clock: where it started and where it ended.
struct Stamps {
    int64_t save = 0;
    std::vector<int64_t> events;
    int64_t serviceOffset = 0;
    int64_t start = 0;
    int64_t end = 0;
    std::string log;

    std::vector<int64_t> All() const {
        std::vector<int64_t> all = events;
        if (save) all.push_back(save);
        return all;
    }
};

constexpr double kRunSeconds = 40.0;  // of game clock: a first run and the soak's play save within 25 s
constexpr int64_t kRunTicks = static_cast<int64_t>(kRunSeconds * TimeSpan::TicksPerSecond);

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
    // its clock given by `environment` and `clock` (none: the machine's or the folder's).
    Stamps Run(bool soak, const std::vector<std::string>& environment, const std::string& clock = {}) {
        std::vector<std::string> args = {"--data-dir", folder.string(), "--seconds", std::to_string(kRunSeconds)};
        if (soak) args.push_back("--soak");
        if (!clock.empty()) args.insert(args.end(), {"--clock", clock});
        const size_t known = NumbersAfter(ReadFile(folder / "analytics.jsonl"), "\"utcTicks\":").size();
        const int64_t saved = SaveStamp();
        Stamps stamps;
        EXPECT_EQ(app_test::RunProgram(args, stamps.log, environment), 0) << stamps.log;
        if (SaveStamp() != saved) stamps.save = SaveStamp();
        const std::vector<int64_t> events = NumbersAfter(ReadFile(folder / "analytics.jsonl"), "\"utcTicks\":");
        stamps.events.assign(events.begin() + static_cast<std::ptrdiff_t>(std::min(known, events.size())), events.end());
        const std::regex offset(R"re("ticksOffset":"(-?[0-9]+)")re");
        std::smatch match;
        const std::string preferences = ReadFile(folder / "preferences.json");
        if (std::regex_search(preferences, match, offset)) stamps.serviceOffset = std::stoll(match[1].str());
        stamps.start = ClockIn(stamps.log, "Device clock starts at ");
        stamps.end = ClockIn(stamps.log, "the device clock ended at ");
        return stamps;
    }

    // Every stamp lies between the run's start, somewhere from `from` to `to`, and that start plus
    // the game-clock time the run lasted.
    static void ExpectWithin(const Stamps& stamps, int64_t from, int64_t to, const std::string& run) {
        const int64_t last = to + kRunTicks;
        ASSERT_FALSE(stamps.All().empty()) << run << " stamped nothing";
        for (const int64_t stamp : stamps.All()) {
            EXPECT_GE(stamp, from) << run << ": stamped " << DateTime(stamp).ToIsoString();
            EXPECT_LE(stamp, last) << run << ": stamped " << DateTime(stamp).ToIsoString();
        }
    }

    std::filesystem::path folder;
};

// A new game's first run saves and sends analytics; the second run sends its start; the third, a
// soak, plays and saves. Each runs its clock ahead of the machine's, and the next goes on from its
// end: no stamp is earlier than one of a run before, and none logs a clock gone back.
TEST_F(ClockProgramTest, UnpinnedRunsOnOneFolderGoOnFromTheLastEndAndStampInOrder) {
    struct Case {
        const char* name;
        bool soak;
        bool saves;
        bool sends;
    };
    int64_t lastEnd = 0;
    int64_t latestStamp = 0;
    for (const Case& run : {Case{"first run", false, true, true}, Case{"second run", false, false, true},
                            Case{"third run, a soak", true, true, false}}) {
        const int64_t before = MachineUtcTicks();
        const Stamps stamps = Run(run.soak, {"-u", "ZORVIK_CLOCK"});
        const int64_t after = MachineUtcTicks();
        EXPECT_EQ(stamps.save != 0, run.saves) << run.name;
        EXPECT_EQ(!stamps.events.empty(), run.sends) << run.name;
        ASSERT_NE(stamps.start, 0) << run.name << " logged no start of its clock:\n" << stamps.log;
        ASSERT_NE(stamps.end, 0) << run.name << " logged no end of its clock:\n" << stamps.log;
        // The later of the machine's time and the last run's end.
        EXPECT_GE(stamps.start, std::max(lastEnd, before)) << run.name;
        EXPECT_LE(stamps.start, std::max(lastEnd, after)) << run.name;
        if (lastEnd == 0) {
            EXPECT_NE(stamps.log.find("the machine's time: this data folder keeps no end of an earlier run"), std::string::npos);
        } else if (lastEnd > after) {
            EXPECT_NE(stamps.log.find("where the last run on this data folder ended"), std::string::npos) << run.name;
        }
        EXPECT_NEAR(static_cast<double>(stamps.end - stamps.start), static_cast<double>(kRunTicks), TimeSpan::TicksPerMillisecond)
            << run.name;
        EXPECT_EQ(KeptIn(folder.string()), stamps.end) << run.name << ": the folder keeps the end the log gives";
        ExpectWithin(stamps, stamps.start, stamps.start, run.name);
        for (const int64_t stamp : stamps.All())
            EXPECT_GE(stamp, latestStamp) << run.name << " stamped " << DateTime(stamp).ToIsoString()
                                          << ", before a stamp of the run before";
        for (const int64_t stamp : stamps.All()) latestStamp = std::max(latestStamp, stamp);
        EXPECT_EQ(stamps.log.find("Time travel!"), std::string::npos) << run.name;
        // The local time service answers from the same clock, in whole seconds.
        EXPECT_LE(std::abs(stamps.serviceOffset), 2 * TimeSpan::TicksPerSecond) << run.name;
        lastEnd = stamps.end;
    }
}

// A pin is taken as given, before the folder's last end too, so a clock set back can still be met;
// and an unpinned run after a pinned past goes back to the machine's time.
TEST_F(ClockProgramTest, APinStartsTheClockThereEvenBeforeTheLastEndAndTheOptionWinsOverTheEnvironment) {
    const int64_t march = DateTime(2025, 3, 1, 8).Ticks();
    const Stamps first = Run(false, {"ZORVIK_CLOCK=2025-03-01T10:00:00+02:00"});
    EXPECT_NE(first.save, 0);
    ExpectWithin(first, march, march, "pinned by the environment");
    EXPECT_NE(first.log.find("Device clock starts at 2025-03-01T08:00:00.0000000Z (local offset +02:00), pinned by ZORVIK_CLOCK"),
              std::string::npos)
        << first.log;
    const int64_t june = DateTime(2025, 6, 1).Ticks();
    const Stamps second = Run(true, {"ZORVIK_CLOCK=2025-03-01T10:00:00+02:00"}, "2025-06-01T00:00:00Z");
    EXPECT_NE(second.save, 0);
    ExpectWithin(second, june, june, "pinned by the option");
    EXPECT_NE(second.log.find("pinned by --clock"), std::string::npos);
    const int64_t may = DateTime(2025, 5, 1).Ticks();
    const Stamps third = Run(true, {"-u", "ZORVIK_CLOCK"}, "2025-05-01T00:00:00Z");
    EXPECT_EQ(third.start, may) << "a pin a month before the last end";
    ExpectWithin(third, may, may, "pinned before the last end");
    EXPECT_NEAR(static_cast<double>(KeptIn(folder.string()) - may), static_cast<double>(kRunTicks), TimeSpan::TicksPerMillisecond);

    const int64_t before = MachineUtcTicks();
    const Stamps unpinned = Run(true, {"-u", "ZORVIK_CLOCK"});
    EXPECT_GE(unpinned.start, before);
    EXPECT_LE(unpinned.start, MachineUtcTicks());
    EXPECT_NE(unpinned.log.find("the machine's time, later than the last run on this data folder ended (2025-05-01T00:00:"),
              std::string::npos)
        << unpinned.log;
}

// Killed at any moment, a run leaves the folder's kept time no earlier than any stamp of its save,
// backup or analytics lines, so the next unpinned run starts past them all. The soak saves and sends
// no analytics; a run that plays the tutorial does both.
TEST_F(ClockProgramTest, AKilledRunLeavesAKeptTimeNoEarlierThanItsSaveAndItsAnalytics) {
    const auto play = [this](const bool soak) {
        return [this, soak] {
            std::vector<std::string> args = {"--data-dir", folder.string(), "--seconds", std::to_string(kRunSeconds)};
            if (soak) args.push_back("--soak");
            std::vector<char*> argv{const_cast<char*>(ZORVIK_PROGRAM)};
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            ::unsetenv("ZORVIK_CLOCK");
            ::execv(ZORVIK_PROGRAM, argv.data());
            _exit(127);
        };
    };
    const auto latestStamp = [this] {
        int64_t latest = 0;
        for (const char* name : {"tarlozorvik21.save", "tarlozorvik21.save.bak"})
            for (const int64_t stamp : NumbersAfter(ReadFile(folder / name), R"(value[\\"]*:)")) latest = std::max(latest, stamp);
        for (const int64_t stamp : NumbersAfter(ReadFile(folder / "analytics.jsonl"), "\"utcTicks\":")) latest = std::max(latest, stamp);
        return latest;
    };
    for (const bool soak : {false, true}) {
        SCOPED_TRACE(soak ? "the soak" : "a run that plays");
        std::filesystem::remove_all(folder);
        testing_support::KillMoments moments(testing_support::TimeFlow([] {}, play(soak)), 97);
        std::filesystem::remove_all(folder);
        int kills = 0;
        for (int attempt = 0; attempt < 10 && kills < 5; ++attempt) {
            const testing_support::KillRun run = testing_support::RunKilledAfter([] {}, play(soak), moments.Next());
            moments.Saw(run);
            if (!run.killed) continue;
            ++kills;
            const int64_t stamped = latestStamp();
            if (stamped == 0) continue;
            EXPECT_GE(KeptIn(folder.string()), stamped) << "kill " << kills << ": the folder holds a stamp of "
                                                          << DateTime(stamped).ToIsoString() << ", later than the kept time";
        }
        EXPECT_GE(kills, 3);
        const int64_t stamped = latestStamp();
        const Stamps next = Run(true, {"-u", "ZORVIK_CLOCK"});
        EXPECT_GE(next.start, stamped);
        EXPECT_EQ(next.log.find("Time travel!"), std::string::npos);
    }
}

// What a run makes of the folder's kept time: the later of it and the machine's time, unless it does
// not read or lies further ahead than play runs the clock; either is warned of and the machine's
// time taken. The run's end then keeps a good time over whatever was there.
class ClockStartTest : public testing_support::EngineTest {};

TEST_F(ClockStartTest, TheKeptEndIsTakenWhenItReadsAndIsLaterButNotFarAhead) {
    const int64_t hour = TimeSpan::TicksPerHour;
    const int64_t day = TimeSpan::TicksPerDay;
    struct Case {
        const char* name;
        std::string text;  // the kept file; "(none)" for no file, "(folder)" for a folder in its place
        bool taken;        // the clock starts there rather than at the machine's time
        const char* warning;
    };
    const int64_t now = MachineUtcTicks();
    const auto kept = [](int64_t ticks) { return "{\"utcTicks\":" + std::to_string(ticks) + "}"; };
    const Case cases[] = {
        {"none", "(none)", false, nullptr},
        {"an hour behind", kept(now - hour), false, nullptr},
        {"an hour ahead", kept(now + hour), true, nullptr},
        {"29 days ahead", kept(now + 29 * day), true, nullptr},
        {"31 days ahead", kept(now + 31 * day), false, "days ahead of the machine's time, further than play"},
        {"garbage", "\x93\x01zz{{", false, "does not read"},
        {"cut short", kept(now + hour).substr(0, 18), false, "does not read"},
        {"empty", "", false, "does not read"},
        {"a text", "{\"utcTicks\":\"soon\"}", false, "does not read"},
        {"no ticks", "{\"utc\":\"2026-12-29T10:00:00.000Z\"}", false, "does not read"},
        {"negative", kept(-5), false, "does not read"},
        {"past the year 9999", kept(DateTime::MaxTicks + 1), false, "does not read"},
        {"beyond 64 bits", "{\"utcTicks\":99999999999999999999}", false, "does not read"},
        {"a fraction", "{\"utcTicks\":1e300}", false, "does not read"},
        {"too large", "{\"utc\":\"" + std::string(5000, ' ') + "\"}", false, "does not read"},
        {"(folder)", "(folder)", false, "does not read"},
    };
    const std::string path = DeviceClock::KeptPath(DataDir());
    for (const Case& c : cases) {
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        std::filesystem::remove_all(path);
        if (c.text == "(folder)") std::filesystem::create_directories(path);
        else if (c.text != "(none)") std::ofstream(path, std::ios::binary) << c.text;
        int64_t written = 0;
        std::string problem;
        DeviceClock::ReadKept(DataDir(), written, problem);

        zorvik::CommandLine::Options options;
        options.dataDir = DataDir();
        const int64_t before = MachineUtcTicks();
        const zorvik::ClockStart start = zorvik::StartClock(options);
        const int64_t after = MachineUtcTicks();
        EXPECT_EQ(start, c.taken ? zorvik::ClockStart::LastRunEnd : zorvik::ClockStart::Machine) << c.name;
        if (c.taken) {
            EXPECT_EQ(DeviceClock::UtcNowTicks(), written) << c.name;
        } else {
            EXPECT_GE(DeviceClock::UtcNowTicks(), before) << c.name;
            EXPECT_LE(DeviceClock::UtcNowTicks(), after) << c.name;
        }
        EXPECT_TRUE(Logged("Device clock starts at " + zorvik::ClockText(DeviceClock::UtcNowTicks()), engine::LogLevel::Info))
            << c.name;
        if (c.warning) {
            EXPECT_TRUE(Logged(c.warning, engine::LogLevel::Warning)) << c.name;
        } else {
            EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0u) << c.name;
        }
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u) << c.name;

        // The run's end keeps its time; a folder in the way stays and is not written into.
        zorvik::KeepClock(DataDir());
        RunFrames(30);
        const int64_t ended = zorvik::EndClock(DataDir());
        EXPECT_EQ(ended, DeviceClock::UtcNowTicks()) << c.name;
        if (c.text == "(folder)") {
            EXPECT_TRUE(std::filesystem::is_directory(path)) << c.name;
            EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u) << c.name;
        } else {
            EXPECT_EQ(KeptIn(DataDir()), ended) << c.name;
        }
    }
}

using Manager = zorvik::RewardCaseManager;
using Gifts = zorvik::RewardedVideoRewardManager;

// The game booted in this process from the test's folder, its clock started as zorvik starts it.
class ClockBootTest : public testing_support::EngineTest {
protected:
    // A run up to the main menu (through the tutorial on the first), its clock pinned at `utc` or,
    // without, started and kept in the folder as the program does.
    bool StartRun(const std::optional<DateTime>& utc, bool first = false) {
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        zorvik::CommandLine::Options options;
        options.dataDir = DataDir();
        std::string error;
        if (utc && !zorvik::CommandLine::ParseClock(utc->ToIsoString() + "Z", options, error)) return false;
        started = zorvik::StartClock(options);
        if (!utc) zorvik::KeepClock(DataDir());
        engine::SceneManager::LoadScene(0);
        return testing_support::RunUntilMenu(zorvik::Constants::Menus::MainMenu, first ? testing_support::kTutorialFrames : 1200);
    }

    // The program's end of a run.
    void EndRun() const {
        zorvik::EndClock(DataDir());
        engine::Engine::Quit();
    }

    // The case in `slot` sped up once through its popup's advert; false when its speed did not rise.
    bool SpeedUp(int slot) {
        const zorvik::RewardCase* held = Manager::GetCaseBySlot(slot);
        if (!held) return false;
        const int speed = held->TimerSpeed();
        zorvik::CaseItemPopup* popup = zorvik::CaseItemPopup::ShowCase(slot);
        if (!popup) return false;
        RunFrames(2);
        popup->TryFasterUnlockAd();
        for (int i = 0; i < 900 && Manager::GetCaseBySlot(slot)->TimerSpeed() == speed; ++i) RunFrame();
        popup->Dismiss();
        RunFrames(30);
        return Manager::GetCaseBySlot(slot)->TimerSpeed() == speed + 1;
    }

    // A heroic case earned and its unlock started from its popup; the popup stays up.
    zorvik::CaseItemPopup* StartHeroicUnlock(zorvik::RewardCase*& held) {
        held = Manager::CaseEarned(Manager::GetCaseByRarity(zorvik::CaseRarity::Heroic));
        zorvik::CaseItemPopup* popup = held ? zorvik::CaseItemPopup::ShowCase(held->GetCaseSlot()) : nullptr;
        if (!popup) return nullptr;
        popup->StartUnlock();
        RunFrames(5);
        return popup;
    }

    zorvik::ClockStart started = zorvik::ClockStart::Machine;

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
    zorvik::RewardCase* held = nullptr;
    zorvik::CaseItemPopup* popup = StartHeroicUnlock(held);
    ASSERT_NE(popup, nullptr);
    const int slot = held->GetCaseSlot();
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

// A case sped up late in one run is sped up again in the next: unpinned, that run goes on from the
// last one's end, so its stamp comes after; a pin before that end is a clock set back, which the
// case meets as its rules say.
TEST_F(ClockBootTest, AnUnpinnedRunSpeedsACaseUpAfterTheLastRunsStampsAndAnEarlierPinMeetsTimeTravel) {
    ASSERT_TRUE(StartRun(std::nullopt, true));
    EXPECT_EQ(started, zorvik::ClockStart::Machine);
    zorvik::RewardCase* held = nullptr;
    zorvik::CaseItemPopup* popup = StartHeroicUnlock(held);
    ASSERT_NE(popup, nullptr);
    const int slot = held->GetCaseSlot();
    ASSERT_EQ(held->State(), zorvik::RewardCaseState::Unlocking);
    popup->Dismiss();
    // Ten minutes of play on a slow frame rate: the run's clock goes far ahead of the machine's.
    RunSeconds(600.0, 1.0f);
    ASSERT_TRUE(SpeedUp(slot));
    const std::vector<DateTime> firstRun = Manager::GetCaseBySlot(slot)->timeStamps;
    EXPECT_GE(KeptIn(DataDir()), firstRun.back().Ticks()) << "the save that holds the stamp keeps the clock too";
    EndRun();

    ASSERT_TRUE(StartRun(std::nullopt));
    EXPECT_EQ(started, zorvik::ClockStart::LastRunEnd);
    ASSERT_TRUE(SpeedUp(slot));
    const std::vector<DateTime> secondRun = Manager::GetCaseBySlot(slot)->timeStamps;
    ASSERT_EQ(secondRun.size(), 3u);
    EXPECT_GT(secondRun[2], secondRun[1]);
    EXPECT_FALSE(Logged("Time travel!"));
    EndRun();

    ASSERT_TRUE(StartRun(DateTime(MachineUtcTicks())));
    EXPECT_EQ(started, zorvik::ClockStart::Pinned);
    ASSERT_TRUE(SpeedUp(slot));
    const std::vector<DateTime> pinnedRun = Manager::GetCaseBySlot(slot)->timeStamps;
    ASSERT_EQ(pinnedRun.size(), 4u);
    EXPECT_EQ(pinnedRun[3], pinnedRun[2]) << "the last stamp is taken again";
    EXPECT_TRUE(Logged("Time travel!", engine::LogLevel::Error));
}

}  // namespace
