/*
 * Checks how the game clock corrects the device clock with a time server's answer, and what it
 * does when that answer is late, wrong or absent. The fixture points the clock at a loopback
 * server and starts the device clock at a fixed moment, so an accepted reply gives an offset that
 * can be compared exactly. The clock component sends its requests as frames run, which is why most
 * tests loop over frames until a condition holds. The offset is kept in the preferences and
 * outlives both the verification and the run.
 */
#include "core/time/UnbiasedTime.h"

#include <chrono>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "engine/core/Engine.h"
#include "engine/io/Device.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "LoopbackTimeServer.h"

namespace {

using zorvik::UnbiasedTime;
using Result = UnbiasedTime::ReplyResult;

// The device time at the start of each test. The usual reply, 10:04:07, is 247 s later, and at
// 10,000,000 ticks a second that makes the offset of 2,470,000,000 found throughout.
const int64_t kMarch5 = engine::DateTime(2019, 3, 5, 10, 0, 0).Ticks();

class UnbiasedTimeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server = std::make_unique<testing_support::LoopbackTimeServer>();
        // Set before any test makes a clock, since the requests are built from this address.
        UnbiasedTime::timeServiceBaseAddress() = server->BaseAddress();
        analytics = std::make_shared<testing_support::RecordingAnalytics>();
        engine::Services::SetAnalytics(analytics);
        engine::DeviceClock::SetUtcNowTicks(kMarch5);
    }
    void TearDown() override {
        // The server first: its held answers end, so no request waits out its time-out.
        server.reset();
        engine::HttpRequest::Reset();
        EngineTest::TearDown();
    }

    // A new run on the same data folder.
    void Restart() {
        // Resetting the statics stands in for a new process; the data path has to be given again
        // afterwards, and callers set the server address again if they need it.
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
    }

    static UnbiasedTime* MakeClock() {
        return engine::GameObject::Create("UnbiasedTime")->AddComponent<UnbiasedTime>();
    }

    // Frames, with the device clock held at `pinned` ticks through each (0 lets it run), until the
    // condition holds. No frame runs while a request's worker is still busy (up to two seconds of wall
    // time each), so a loaded machine cannot stretch the game-side waits being measured.
    template <class F>
    static bool RunUntil(F condition, int64_t pinned = 0, float delta = 1.0f / 64.0f) {
        // The limit of 2500 frames ends a wait that can't succeed; the condition is then evaluated
        // once more for the result.
        for (int i = 0; i < 2500 && !condition(); ++i) {
            for (int wait = 0; wait < 1000 && engine::HttpRequest::Working() > 0; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // The frame itself advances the clock by its delta, so the clock is first set back by
            // that much: 1/64 s is 156,250 ticks, and the frame lands on the pinned value.
            if (pinned) engine::DeviceClock::SetUtcNowTicks(pinned - static_cast<int64_t>(delta * 1e7));
            RunFrame(delta);
        }
        return condition();
    }

    std::unique_ptr<testing_support::LoopbackTimeServer> server;
    std::shared_ptr<testing_support::RecordingAnalytics> analytics;
};

TEST_F(UnbiasedTimeTest, AnAcceptedReplySetsTheOffsetAndVerifiesTheClock) {
    server->Answer("2019-3-5-10-4-7");
    int verified = 0;
    UnbiasedTime::onTimeVerified.Add(nullptr, [&] { ++verified; });
    MakeClock();
    EXPECT_EQ(UnbiasedTime::UtcNow().Ticks(), kMarch5) << "without a reply or a stored offset the device clock holds";
    // Pinning the clock makes the offset exact; a clock left running would shorten it by the time
    // the reply took.
    ASSERT_TRUE(RunUntil(UnbiasedTime::VerifiedOnline, kMarch5));

    EXPECT_EQ(UnbiasedTime::TicksOffset(), 2'470'000'000);
    EXPECT_EQ(verified, 1);
    EXPECT_EQ(analytics->Count("Server Time Verified"), 1);
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/appservices/time.php");
    EXPECT_TRUE(std::regex_match(requests[0].query, std::regex("p=[1-7][0-9]{6}[1-7][0-9]{6}"))) << requests[0].query;
    EXPECT_EQ(requests[0].cacheControl, "no-cache");

    // UtcNow is computed once a frame, so the new offset shows in it from the next frame on.
    RunFrame();
    EXPECT_EQ(UnbiasedTime::UtcNow().Ticks(), engine::DeviceClock::UtcNowTicks() + 2'470'000'000);
    // The offset is written to the preferences as decimal text before each save.
    zorvik::LoadSaveManager::onPreSave.Raise();
    EXPECT_EQ(engine::Preferences::GetString(UnbiasedTime::ticksOffsetKey), "2470000000");
    RunFrames(30);
    EXPECT_EQ(server->RequestCount(), 1u) << "a verified clock asks no more";
}

TEST_F(UnbiasedTimeTest, RepliesAreAcceptedDroppedOrRejectedAsTheyRead) {
    struct Case {
        const char* body;
        Result result;
        const char* reason;  // the start of what analytics hears
    };
    // Three kinds of refusal are told apart. A year of 2017, month 13 or hour 24 fails the range
    // check and is bogus. February 30 and month 0 pass that check but make no date, so they are
    // unreadable, as is text that is not a number. A reply without exactly six fields is dropped
    // and gives no reason. A trailing line break is accepted.
    const Case cases[] = {
        {"2019-3-5-10-4-7", Result::Accepted, ""},
        {"2019-3-5-10-4-7\n", Result::Accepted, ""},
        {"2017-12-31-23-59-59", Result::Bogus, "Bogus date data from server"},
        {"2019-13-5-10-4-7", Result::Bogus, "Bogus date data from server"},
        {"2019-3-5-24-0-0", Result::Bogus, "Bogus date data from server"},
        {"2019-2-30-0-0-0", Result::Unreadable, "Exception reading date data: "},
        {"2019-0-5-10-4-7", Result::Unreadable, "Exception reading date data: "},
        {"2019-3-5-10-4-7x", Result::Unreadable, "Exception reading date data: "},
        {"2019-3-5-10-4-12345678901", Result::Unreadable, "Exception reading date data: "},
        {"2019-3-5-10-4-\x01\x02", Result::Unreadable, "Exception reading date data: "},
        {"2019-3-5-10-4", Result::Dropped, ""},
        {"2019-3-5-10-4-7-1", Result::Dropped, ""},
        {"", Result::Dropped, ""},
    };
    for (const Case& c : cases) {
        // Both outputs start with marker values, to show that the offset is written only on
        // acceptance and that an old reason is cleared.
        int64_t offset = -1;
        std::string reason = "stale";
        EXPECT_EQ(UnbiasedTime::ReadServerTime(c.body, offset, reason), c.result) << c.body;
        // Tests for a prefix, which an empty expected reason always satisfies; dropped replies
        // therefore get the exact check below.
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << c.body << ": " << reason;
        EXPECT_EQ(offset, c.result == Result::Accepted ? 2'470'000'000 : -1) << c.body << ": nothing else is trusted";
        if (c.result == Result::Dropped) {
            EXPECT_EQ(reason, "") << c.body;
        }
    }
}

TEST_F(UnbiasedTimeTest, AnswersOverTheWireAreCutOrReadWhole) {
    struct Case {
        const char* what;
        testing_support::LoopbackTimeServer::Handler handler;
        Result result;
    };
    const Case cases[] = {
        {"50 MB", [](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(50u << 20, '7'), "text/plain"); },
         Result::RequestError},
        {"chunked", [](const httplib::Request&, httplib::Response& r) {
             // The server calls this with the number of bytes sent so far. The parts are 7, 5 and
             // 3 bytes long, so offsets 0, 7 and 12 choose a part and 15 ends the answer.
             r.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                 static const std::string parts[] = {"2019-3-", "5-10-", "4-7"};
                 const size_t index = offset == 0 ? 0 : (offset == 7 ? 1 : (offset == 12 ? 2 : 3));
                 if (index == 3) {
                     sink.done();
                     return true;
                 }
                 return sink.write(parts[index].data(), parts[index].size());
             });
         },
         Result::Accepted},
        {"HTTP 500", [](const httplib::Request&, httplib::Response& r) {
             // The body is a perfectly good date, so only the status can cause the refusal.
             r.status = 500;
             r.set_content("2019-3-5-10-4-7", "text/plain");
         },
         Result::RequestError},
        {"binary", [](const httplib::Request&, httplib::Response& r) { r.set_content(std::string("\0\xff-\x80-1-1-1-1", 13), "application/octet-stream"); },
         Result::Unreadable},
    };
    for (const Case& c : cases) {
        server->Handle(c.handler);
        // The request is made directly, without a clock component, so no retry interferes with the
        // case.
        const auto request = UnbiasedTime::GetServerTimeRequest();
        ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }, kMarch5)) << c.what;
        int64_t offset = 0;
        std::string reason;
        EXPECT_EQ(UnbiasedTime::ReadServerTime(*request, offset, reason), c.result) << c.what << ": " << reason;
        if (c.result == Result::RequestError) {
            EXPECT_EQ(reason.rfind("www error: ", 0), 0u) << reason;
        }
    }
}

TEST_F(UnbiasedTimeTest, FailuresRetryAfterDoublingRealTimeWaitsAndAreReportedOnce) {
    // A date from 2017 is refused each time, so the clock keeps retrying for as long as the test
    // runs.
    server->Answer("2017-12-31-23-59-59");
    engine::Time::SetTimeScale(0.0f);  // the waits run on real time
    MakeClock();
    std::vector<double> sent;
    size_t seen = 0;
    RunUntil(
        [&] {
            // A new request shows only as a higher count on the server, so each send time is noted
            // with the precision of one 0.1 s frame.
            if (server->RequestCount() > seen) {
                seen = server->RequestCount();
                sent.push_back(engine::Time::RealTime());
            }
            return sent.size() >= 7;
        },
        0, 0.1f);
    ASSERT_EQ(sent.size(), 7u);
    // The wait doubles from 5 s and is held at 60, where the next doubling would give 80; seven
    // requests have six gaps between them.
    const double waits[] = {5, 10, 20, 40, 60, 60};
    for (size_t i = 0; i < 6; ++i) {
        const double gap = sent[i + 1] - sent[i];
        EXPECT_GE(gap, waits[i] - 0.01) << "try " << i + 2;
        // The extra second leaves room for the reply itself and for the frame in which the retry
        // is noticed.
        EXPECT_LE(gap, waits[i] + 1.0) << "try " << i + 2;
    }
    EXPECT_FALSE(UnbiasedTime::VerifiedOnline());
    EXPECT_EQ(UnbiasedTime::TicksOffset(), 0);
    // All seven tries failed, yet only one failure event is sent.
    ASSERT_EQ(analytics->Count("Server Time Verification Failed"), 1);
    const auto& params = analytics->Find("Server Time Verification Failed")->params;
    EXPECT_EQ(std::get<std::string>(params.at("error")), "Bogus date data from server");
    EXPECT_TRUE(params.contains("app_build_date"));
}

TEST_F(UnbiasedTimeTest, ADroppedReplyIsRetriedAfterFiveSecondsUnreported) {
    // Only five fields, so the reply is dropped and, unlike a bogus one, not reported.
    server->Answer("2019-3-5-10-4");
    MakeClock();
    // Waits for the first request to finish as well, because the five seconds count from its end.
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount() == 1 && engine::HttpRequest::InFlight() == 0; }));
    const double first = engine::Time::RealTime();
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount() == 2; }, 0, 0.05f));
    EXPECT_NEAR(engine::Time::RealTime() - first, 5.0, 0.2);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(UnbiasedTimeTest, ASilentServerTimesOutAndTheGameGoesOn) {
    server->StaySilent();
    MakeClock();
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount() == 1; }));
    // The request gives up after its ten seconds on the engine's clock, frames running meanwhile,
    // once the machine has given the server its one second.
    const double asked = engine::Time::RealTime();
    // RunUntil would hold each frame back while the request's worker is busy, and here it stays
    // busy until the time-out, so this loop runs its own frames.
    for (int frame = 0; frame < 5000 && analytics->Count("Server Time Verification Failed") == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrame();
    }
    ASSERT_EQ(analytics->Count("Server Time Verification Failed"), 1);
    EXPECT_GE(engine::Time::RealTime() - asked, 10.0) << "not before its time-out";
    const auto& error = std::get<std::string>(analytics->Find("Server Time Verification Failed")->params.at("error"));
    EXPECT_EQ(error.rfind("www error: ", 0), 0u) << error;
    EXPECT_FALSE(UnbiasedTime::VerifiedOnline());
}

TEST_F(UnbiasedTimeTest, FocusLossAndSuspensionDropTheVerificationButKeepTheOffset) {
    // Both ways of leaving the game must have the same effect, so each gets a fresh run.
    for (const bool suspend : {false, true}) {
        SCOPED_TRACE(suspend ? "suspension" : "focus loss");
        Restart();
        UnbiasedTime::timeServiceBaseAddress() = server->BaseAddress();
        engine::DeviceClock::SetUtcNowTicks(kMarch5);
        server->Answer("2019-3-5-10-4-7");
        MakeClock();
        const size_t before = server->RequestCount();
        ASSERT_TRUE(RunUntil(UnbiasedTime::VerifiedOnline, kMarch5));
        // The next reply equals the pinned device time, so the second verification can be
        // recognised by an offset of 0.
        server->Answer("2019-3-5-10-0-0");

        if (suspend)
            engine::Engine::SendApplicationPause(true);
        else
            engine::Engine::SendApplicationFocus(false);
        EXPECT_FALSE(UnbiasedTime::VerifiedOnline());
        // Leaving the game stores the offset at once, without waiting for a save.
        EXPECT_EQ(engine::Preferences::GetString(UnbiasedTime::ticksOffsetKey), "2470000000");
        RunFrame();
        EXPECT_EQ(UnbiasedTime::UtcNow().Ticks(), engine::DeviceClock::UtcNowTicks() + 2'470'000'000)
            << "the last offset holds until a new reply";
        ASSERT_TRUE(RunUntil(UnbiasedTime::VerifiedOnline, kMarch5));
        // One request for the first verification and one after it was dropped.
        EXPECT_EQ(server->RequestCount(), before + 2) << "the next frame asks again";
        EXPECT_EQ(UnbiasedTime::TicksOffset(), 0);
    }
}

TEST_F(UnbiasedTimeTest, UtcNowIsComputedOncePerFrame) {
    RunFrame();
    const engine::DateTime first = UnbiasedTime::UtcNow();
    // The device clock jumps an hour within the frame: UtcNow keeps its value until the next
    // frame, while Now follows at once.
    engine::DeviceClock::SetUtcNowTicks(kMarch5 + engine::TimeSpan::TicksPerHour);
    EXPECT_EQ(UnbiasedTime::UtcNow(), first);
    EXPECT_EQ(UnbiasedTime::Now().Ticks(), engine::DeviceClock::LocalNowTicks()) << "Now is not cached";
    RunFrame();
    EXPECT_EQ(UnbiasedTime::UtcNow().Ticks(), engine::DeviceClock::UtcNowTicks());
}

TEST_F(UnbiasedTimeTest, TheStoredOffsetIsReadOncePerRun) {
    struct Case {
        const char* stored;
        int64_t offset;
    };
    // The first value is 3600 s in ticks, an offset of one hour back. "12x" is not a number and
    // the twenty-digit value does not fit in 64 bits, so both count as 0.
    for (const Case& c : {Case{"-36000000000", -36000000000}, Case{"12x", 0}, Case{"", 0}, Case{"99999999999999999999", 0}}) {
        Restart();
        engine::Preferences::SetString(UnbiasedTime::ticksOffsetKey, c.stored);
        RunFrame();
        EXPECT_EQ(UnbiasedTime::UtcNow().Ticks(), engine::DeviceClock::UtcNowTicks() + c.offset) << c.stored;
        // A value stored later in the run must not replace the offset already read, even when
        // Initialise is called again.
        engine::Preferences::SetString(UnbiasedTime::ticksOffsetKey, "5");
        UnbiasedTime::Initialise();
        EXPECT_EQ(UnbiasedTime::TicksOffset(), c.offset) << c.stored << ": read once";
    }
    EXPECT_TRUE(Logged("stored clock offset is not a number", engine::LogLevel::Warning));
}

TEST_F(UnbiasedTimeTest, OfflineModeFollowsItsFlagAndIsOnAfterEveryLoad) {
    // Without a connection the clock can't be verified, so the answers below depend on offline
    // mode alone.
    engine::Device::SetReachability(engine::InternetReachability::NotReachable);
    MakeClock();
    EXPECT_FALSE(UnbiasedTime::VerifiedOnlineOrOfflineModeEnabled());
    // Gives the unlockables a save to work on before the load event turns offline mode on; locking
    // it afterwards takes effect at once.
    zorvik::LoadSaveManager::NewGame();
    zorvik::LoadSaveManager::onPostLoad.Raise();
    EXPECT_TRUE(UnbiasedTime::VerifiedOnlineOrOfflineModeEnabled());
    zorvik::UnlockablesManager::Lock(UnbiasedTime::UNLOCK_OFFLINE_MODE, false);
    EXPECT_FALSE(UnbiasedTime::VerifiedOnlineOrOfflineModeEnabled());
    RunFrames(20);
    EXPECT_EQ(server->RequestCount(), 0u) << "no request without reachability";
}

TEST_F(UnbiasedTimeTest, ASecondClockRemovesItself) {
    UnbiasedTime* first = MakeClock();
    // Held by a reference because the second clock destroys itself while frames run; the single
    // request below shows that it asked for nothing.
    const engine::Ref<UnbiasedTime> second(MakeClock());
    server->Answer("2019-3-5-10-4-7");
    ASSERT_TRUE(RunUntil(UnbiasedTime::VerifiedOnline, kMarch5));
    EXPECT_FALSE(second);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(server->RequestCount(), 1u);
}

}  // namespace
