/*
 * Follows the session count through a first run, absences of different lengths and reloads of the
 * save. The fixture records analytics and counts session starts, and time away is made by moving
 * the device clock between a pause and its return. An absence must last more than ten minutes to
 * open a new session. The static start event outlives the manager, so the tests that care clear it
 * or destroy the manager explicitly.
 */
#include "core/time/SessionManager.h"

#include <memory>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/SaveStatsManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "support/EngineTest.h"
#include "LoopbackTimeServer.h"

namespace {

using zorvik::LoadSaveManager;
using zorvik::SessionManager;

class SessionManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        analytics = std::make_shared<testing_support::RecordingAnalytics>();
        engine::Services::SetAnalytics(analytics);
    }

    // A first run: a new game, then the manager created once the save is there.
    SessionManager* FirstRun(bool listen = true) {
        // Added before the manager exists, because the first session already starts while FirstRun
        // creates it.
        if (listen) SessionManager::onSessionStart.Add(nullptr, [this] { ++starts; });
        LoadSaveManager::NewGame();
        LoadSaveManager::LoadPrivateData(LoadSaveManager::LoadedSaveData());
        return engine::GameObject::Create("SessionManager")->AddComponent<SessionManager>();
    }

    // No frame runs in between, so the manager sees the whole absence as one jump; 10.5 minutes
    // are 6,300,000,000 ticks.
    static void Away(double minutes, bool focusToo) {
        engine::Engine::SendApplicationPause(true);
        if (focusToo) engine::Engine::SendApplicationFocus(false);
        engine::DeviceClock::SetUtcNowTicks(engine::DeviceClock::UtcNowTicks() +
                                            static_cast<int64_t>(minutes * engine::TimeSpan::TicksPerMinute));
        engine::Engine::SendApplicationPause(false);
        if (focusToo) engine::Engine::SendApplicationFocus(true);
    }

    std::shared_ptr<testing_support::RecordingAnalytics> analytics;
    int starts = 0;
};

TEST_F(SessionManagerTest, AFirstRunCountsASessionAndReturnsCountByTheTimeAway) {
    FirstRun();
    EXPECT_EQ(SessionManager::SessionCount(), 1);
    EXPECT_EQ(starts, 1);
    struct Case {
        double minutes;
        bool focusToo;
        int count;
    };
    // The limit is exclusive: 11 and 10.5 minutes each add a session, while 9 and exactly 10 leave
    // the count alone.
    for (const Case& c : {Case{9, false, 1}, Case{11, true, 2}, Case{10.5, false, 3}, Case{10, false, 3}}) {
        Away(c.minutes, c.focusToo);
        EXPECT_EQ(SessionManager::SessionCount(), c.count) << c.minutes << " minutes away";
        EXPECT_EQ(starts, c.count) << "one start per session, also when pause and focus both arrive";
    }
    ASSERT_EQ(analytics->Count("Start Session"), 3);
    EXPECT_EQ(std::get<int>(analytics->events.back().params.at("sessions")), 3);
    EXPECT_TRUE(zorvik::SaveStatsManager::GetMergeMethod(SessionManager::sessionCountKey) == zorvik::MergeMethod::AddChange);
}

TEST_F(SessionManagerTest, AGameLeftRunningKeepsItsSession) {
    FirstRun();
    // These 25 minutes are well past the limit, but they pass in one-second frames, so the stamp
    // is at most 300 s old when focus returns.
    RunSeconds(25 * 60, 1.0f);
    engine::Engine::SendApplicationFocus(true);
    EXPECT_EQ(SessionManager::SessionCount(), 1) << "the stamp is renewed every 300 s";
}

TEST_F(SessionManagerTest, TheLastActivityIsSavedAndRulesTheNextRun) {
    FirstRun();
    LoadSaveManager::Save();
    const engine::DateTime saved = zorvik::GlobalDataManager::GetDateTime(SessionManager::sessionTimeKey);
    // The two times are equal because no frame has moved the device clock since the save.
    EXPECT_EQ(saved, engine::DateTime::UtcNow());
    for (const double minutes : {5.0, 15.0}) {
        SessionManager::onSessionStart.Clear();
        starts = 0;
        // Both absences are measured from the saved stamp. The second is only 10 minutes after the
        // first, so it counts as a new session only because the 5-minute reload did not move that
        // stamp.
        engine::DeviceClock::SetUtcNowTicks(saved.Ticks() + static_cast<int64_t>(minutes * engine::TimeSpan::TicksPerMinute));
        const int before = SessionManager::SessionCount();
        LoadSaveManager::onPostLoad.Raise();
        EXPECT_EQ(SessionManager::SessionCount(), before + (minutes > 10 ? 1 : 0)) << minutes;
    }
}

TEST_F(SessionManagerTest, WithoutListenersTheCountRisesButNothingIsReported) {
    // With no listener on the start event, the session is still counted but no analytics event
    // goes out.
    FirstRun(false);
    EXPECT_EQ(SessionManager::SessionCount(), 1);
    EXPECT_EQ(analytics->Count("Start Session"), 0);
}

TEST_F(SessionManagerTest, ADestroyedManagerHearsNoMoreSaveEvents) {
    SessionManager* manager = FirstRun();
    engine::Object::DestroyImmediate(manager->GetGameObject());
    // An hour away would be enough for a new session if the manager still reacted to the new game;
    // the one start is from the first run.
    engine::DeviceClock::SetUtcNowTicks(engine::DeviceClock::UtcNowTicks() + engine::TimeSpan::TicksPerHour);
    LoadSaveManager::NewGame();
    EXPECT_EQ(starts, 1);
}

}  // namespace
