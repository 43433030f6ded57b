/*
 * Checks that energy is charged by the clock: one unit for a full period since the stamp in
 * EnergyManager::lastEnergy, and none above the free cap. The tests set a balance, move the device
 * clock relative to the stamp or rewrite the stamp itself, let frames run where charging is
 * wanted, and then read the balance, the stamp and the recorded source events. The period is 720
 * seconds and the cap 10 units unless remote settings change them. The managers keep their state
 * in statics, so a closed and reopened game is played by resetting those and building the managers
 * again.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "core/time/UnbiasedTime.h"
#include "economy/EnergyManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Json.h"
#include "engine/io/JsonWrappers.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"

namespace {

using economy_scene::CurrencyEvents;
using economy_scene::Source;
using economy_scene::SourceEvent;
using engine::DateTime;
using engine::TimeSpan;
using zorvik::EnergyManager;
using zorvik::LoadSaveManager;
using zorvik::StatID;
using zorvik::UnbiasedTime;
using zorvik::VirtualCurrencyManager;

class EnergyManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The settings are in place before the managers are made, and the fixture keeps its own
        // pointer so that a test can change the values later.
        remote = std::make_shared<testing_support::FakeRemoteSettings>();
        engine::Services::SetRemoteSettings(remote);
        MakeManagers();
    }

    // Listening starts before the energy manager exists, so its very first charge is recorded.
    // Call this again only after Restart(): with the old listeners still in place, events would be
    // recorded twice.
    void MakeManagers() {
        economy_scene::MakeCurrencyManagers();
        events.Clear();
        events.Listen();
        engine::GameObject::Create("EnergyManager")->AddComponent<EnergyManager>();
    }

    // A closed game: every static store forgotten, the files kept.
    void Restart() {
        engine::Statics::ResetAll();
        // The path is set again after the reset so that the next load finds the save written
        // before it.
        engine::Paths::SetPersistentDataPath(DataDir());
    }

    // With this unlocked, the manager charges from the device clock without waiting for the time
    // to be verified.
    static void TrustClock() { zorvik::UnlockablesManager::Unlock(EnergyManager::UNLOCK_OFFLINE_ENERGY); }

    // Moves the balance by the difference only, so a balance that already matches raises no event.
    // The debug source keeps these units out of Charged().
    static void SetEnergy(int amount) {
        const int now = VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy);
        if (amount < now) VirtualCurrencyManager::SinkCurrency(StatID::CurrencyEnergy, now - amount, "setup");
        if (amount > now) VirtualCurrencyManager::SourceCurrency(StatID::CurrencyEnergy, amount - now, Source::Debug);
    }

    static int Energy() { return zorvik::StatCounter::GetStatCounter(StatID::CurrencyEnergy)->IntValue(); }

    // The frame lets the managers see the new time before the test goes on.
    static void SetClock(const DateTime& time) {
        engine::DeviceClock::SetUtcNowTicks(time.Ticks());
        RunFrame();
    }

    // Counts events, not units; the two agree because the timer hands out one unit per event.
    int Charged() const {
        int count = 0;
        for (const SourceEvent& e : events.sources) count += e.source == Source::TimerCharged ? 1 : 0;
        return count;
    }

    std::shared_ptr<testing_support::FakeRemoteSettings> remote;
    CurrencyEvents events;
};

TEST_F(EnergyManagerTest, AUnitIsChargedOncePerPeriodUpToTheFreeCap) {
    TrustClock();
    SetEnergy(9);
    const DateTime start = EnergyManager::lastEnergy;
    // One second short of the period, and the half second of frames that follows still ends before
    // 720.
    SetClock(start.AddSeconds(719));
    RunSeconds(0.5);
    EXPECT_EQ(Energy(), 9);
    SetClock(start.AddSeconds(720));
    RunSeconds(1.1);
    EXPECT_EQ(Energy(), 10);
    EXPECT_EQ(events.sources.back(), (SourceEvent{StatID::CurrencyEnergy, 1, Source::TimerCharged}));
    EXPECT_TRUE(EnergyManager::IsEnergyFull());

    // Bought energy above the cap: the stamp follows the clock, and the first unit after spending
    // comes a full period later.
    SetEnergy(15);
    // If the stamp stood still above the cap, these 600 seconds plus the 700 after spending would
    // make 1300 and yield a unit. A balance still at 9 shows that the wait began at the spending;
    // the last 25 seconds bring it to 725 and the unit arrives.
    RunSeconds(600.0, 0.5f);
    SetEnergy(9);
    RunSeconds(700.0, 0.5f);
    EXPECT_EQ(Energy(), 9);
    RunSeconds(25.0, 0.5f);
    EXPECT_EQ(Energy(), 10);
}

TEST_F(EnergyManagerTest, EnergyOwedForAnAbsenceArrivesTenUnitsASecond) {
    // An hour holds five periods of 12 minutes, so 3 becomes 8. In 200 minutes 16 periods pass,
    // but only 7 units fit under the cap of 10.
    const struct {
        int minutesAway;
        int charged;
        int energy;
    } cases[] = {{60, 5, 8}, {200, 7, 10}};
    for (const auto& c : cases) {
        Restart();
        MakeManagers();
        TrustClock();
        SetEnergy(3);
        const DateTime closed = EnergyManager::lastEnergy;
        LoadSaveManager::Save();

        Restart();
        // The clock moves before the save is loaded and the managers are made, so the whole
        // absence is already there on their first frame.
        engine::DeviceClock::SetUtcNowTicks(closed.AddMinutes(c.minutesAway).Ticks());
        LoadSaveManager::Load(false);
        MakeManagers();
        std::vector<double> chargedAt;
        VirtualCurrencyManager::onVirtualCurrencySource.Add(nullptr, [&chargedAt](StatID, int, Source source) {
            if (source == Source::TimerCharged) chargedAt.push_back(engine::Time::RealTime());
        });
        RunSeconds(2.0);

        EXPECT_EQ(Charged(), c.charged) << c.minutesAway;
        EXPECT_EQ(Energy(), c.energy);
        for (size_t i = 1; i < chargedAt.size(); ++i) {
            // Units come a tenth of a second apart. The lower bound allows for rounding and the
            // upper one for the charge waiting for the next frame.
            EXPECT_GE(chargedAt[i] - chargedAt[i - 1], 0.099);
            EXPECT_LE(chargedAt[i] - chargedAt[i - 1], 0.12);
        }
        if (c.energy < EnergyManager::MaxFreeEnergy) {
            // The sixth unit counts down from the moment the fifth was due.
            EXPECT_EQ(EnergyManager::lastEnergy, closed.AddMinutes(c.minutesAway));
            // Two seconds of play have passed since the fifth unit was due, which leaves about
            // 11:58 of the 12 minutes.
            EXPECT_GT(EnergyManager::GetTimeUntilNextEnergy(), TimeSpan(0, 11, 57));
        } else {
            // Full again: the stamp follows the clock.
            EXPECT_LE(UnbiasedTime::UtcNow() - EnergyManager::lastEnergy, TimeSpan(0, 0, 1));
        }
    }
}

TEST_F(EnergyManagerTest, AClockThatRanAheadNeverCreatesNorHoldsBackEnergy) {
    TrustClock();
    SetEnergy(10);
    const DateTime now = UnbiasedTime::UtcNow();
    // The balance is full, so the stamp follows the clock an hour into the future.
    SetClock(now.AddHours(1));
    RunSeconds(2.0);
    // Trust is lost while the clock is wrong, and energy is spent.
    zorvik::UnlockablesManager::Lock(EnergyManager::UNLOCK_OFFLINE_ENERGY, false);
    SetEnergy(9);
    // The clock returns to the right time while the stamp stays almost an hour ahead. Left there,
    // it would delay the next unit by that hour on top of the normal period.
    SetClock(now.AddSeconds(3));
    EXPECT_GT(EnergyManager::lastEnergy, UnbiasedTime::UtcNow());
    // Verifying the time pulls the future stamp back to the present, so the next unit is due one
    // normal period from here: not after 700 seconds, but by 730.
    UnbiasedTime::onTimeVerified.Raise();
    EXPECT_EQ(EnergyManager::lastEnergy, UnbiasedTime::UtcNow());

    TrustClock();
    RunSeconds(700.0, 0.5f);
    EXPECT_EQ(Energy(), 9);
    RunSeconds(30.0, 0.5f);
    EXPECT_EQ(Energy(), 10);
    EXPECT_EQ(Charged(), 1);
}

TEST_F(EnergyManagerTest, WithoutATrustedClockOwedUnitsWaitUntilItIsTrusted) {
    SetEnergy(4);
    const DateTime stamp = EnergyManager::lastEnergy;
    // In 25 minutes two periods of 12 pass. Both units are reported as pending, but the balance
    // and the stamp stay as they were, so nothing is lost before the clock is trusted.
    SetClock(stamp.AddMinutes(25));
    RunSeconds(3.0);
    EXPECT_EQ(Energy(), 4);
    EXPECT_EQ(EnergyManager::lastEnergy, stamp);
    EXPECT_FALSE(EnergyManager::HasInternetOrOfflineMode());
    EXPECT_EQ(EnergyManager::EnergyPendingCollection(), 2);

    TrustClock();
    RunSeconds(1.0);
    EXPECT_EQ(Energy(), 6);
    EXPECT_EQ(Charged(), 2);
}

TEST_F(EnergyManagerTest, RemoteSettingsChangeThePeriodAndCapButInvalidValuesAreKept) {
    TrustClock();
    // The rows run in order on the same manager, and a rejected value leaves the one from the row
    // before. Zero and negative minutes therefore keep 1200 seconds, and a cap of -1 keeps 15,
    // while a cap of 0 is accepted.
    const struct {
        int minutes;
        int maxFree;
        int period;
        int cap;
    } cases[] = {{20, 15, 1200, 15}, {0, -1, 1200, 15}, {-3, 0, 1200, 0}, {5, 10, 300, 10}};
    for (const auto& c : cases) {
        remote->values = {{"energy_rechargeTimeMinutes", c.minutes}, {"energy_maxFree", c.maxFree}};
        zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
        EXPECT_EQ(EnergyManager::energyRechargeTime, c.period) << c.minutes;
        EXPECT_EQ(EnergyManager::MaxFreeEnergy, c.cap) << c.maxFree;
        // The countdown and the pending count stay defined.
        EXPECT_GT(EnergyManager::GetTimeUntilNextEnergyWrapped(), TimeSpan::Zero());
        // The result is not compared; the call only has to complete under each setting, a cap of
        // zero included.
        EnergyManager::EnergyPendingCollection();
    }

    remote->values = {{"energy_rechargeTimeMinutes", 20}, {"energy_maxFree", 15}};
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    SetEnergy(13);
    RunSeconds(2.0);
    const DateTime stamp = EnergyManager::lastEnergy;
    SetClock(stamp.AddSeconds(1198));
    RunSeconds(0.5);
    EXPECT_EQ(Energy(), 13);
    // Three periods have passed, but from 13 only two units fit under the cap of 15.
    SetClock(stamp.AddSeconds(3 * 1200));
    RunSeconds(2.0);
    EXPECT_EQ(Energy(), 15);
    EXPECT_EQ(Charged(), 2);
}

TEST_F(EnergyManagerTest, TheCountdownWrapsAtWholePeriodsAndThePendingCountStopsAtTheCap) {
    SetEnergy(4);
    RunFrame();
    const DateTime now = UnbiasedTime::UtcNow();
    // At a whole number of periods the countdown reads a full 720 seconds, not zero. After 725.5
    // seconds 714.5 remain, shown as 715, and a stamp 5 seconds ahead gives 725. Fifty periods
    // leave only 6 units pending, the room between 4 and the cap of 10.
    const struct {
        double elapsed;
        int64_t wrappedSeconds;
        int pending;
    } cases[] = {{0, 720, 2}, {725.5, 715, 1}, {1440, 720, 2}, {-5, 725, 2}, {720 * 50, 720, 6}};
    for (const auto& c : cases) {
        // No frame runs inside the loop, so the manager cannot move the stamp before it is read.
        EnergyManager::lastEnergy = now.AddSeconds(-c.elapsed);
        EXPECT_EQ(EnergyManager::GetTimeUntilNextEnergyWrapped(), TimeSpan(0, 0, static_cast<int>(c.wrappedSeconds)))
            << c.elapsed;
        EXPECT_EQ(EnergyManager::EnergyPendingCollection(), c.pending) << c.elapsed;
    }
}

TEST_F(EnergyManagerTest, AMergeKeepsTheEarlierStamp) {
    const DateTime ten(2026, 1, 1, 10, 0, 0);
    const DateTime halfPastNine(2026, 1, 1, 9, 30, 0);
    // Both orders are tried, so the earlier stamp has to win whichever side holds it. Keeping it
    // preserves the waiting time already served.
    const struct {
        DateTime primary;
        DateTime merge;
    } cases[] = {{ten, halfPastNine}, {halfPastNine, ten}};
    for (const auto& c : cases) {
        zorvik::PrivateSaveData primary;
        zorvik::PrivateSaveData merge;
        primary.globalData.SetValueForKey(EnergyManager::LAST_ENERGY_TIME, "{\"content\":{\"value\":" +
                                                                              std::to_string(c.primary.Ticks()) + "}}");
        merge.globalData.SetValueForKey(EnergyManager::LAST_ENERGY_TIME, "{\"content\":{\"value\":" +
                                                                            std::to_string(c.merge.Ticks()) + "}}");
        // Raising the event runs the merge handler without save files. The outcome is read from
        // the second argument.
        LoadSaveManager::onCustomMerge.Raise(primary, merge);
        EXPECT_EQ(zorvik::GlobalDataManager::GetDateTimeFromValue(
                      merge.globalData.GetValueForKey(EnergyManager::LAST_ENERGY_TIME)),
                  halfPastNine);
    }
}

TEST_F(EnergyManagerTest, AnUnreadableStampCountsAsNowAndAFutureOneIsClampedWhenTrusted) {
    TrustClock();
    SetEnergy(5);
    RunFrame();
    // One value cannot be parsed and the other is the latest possible date. Treating the first as
    // a very old date would fill the energy at once, and keeping the second would stop charging.
    const struct {
        std::string stored;
    } cases[] = {{"not a date"}, {"{\"content\":{\"value\":" + std::to_string(DateTime::MaxValue().Ticks()) + "}}"}};
    for (const auto& c : cases) {
        zorvik::GlobalDataManager::SetString(EnergyManager::LAST_ENERGY_TIME, c.stored);
        const zorvik::PrivateSaveData saved = LoadSaveManager::GetPrivateSaveData();
        // The broken value goes through a normal load, so the manager reads its stamp from it as
        // it would from a save.
        LoadSaveManager::LoadPrivateData(&saved);
        RunSeconds(1.5);
        EXPECT_EQ(Energy(), 5);
        EXPECT_LE(EnergyManager::lastEnergy, UnbiasedTime::UtcNow());
        EXPECT_GT(EnergyManager::GetTimeUntilNextEnergy(), TimeSpan(0, 11, 55));
    }
    EXPECT_EQ(Charged(), 0);
}

}  // namespace
