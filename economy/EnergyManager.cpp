/*
 * Refills energy over time, one unit per recharge period, up to the free cap. The loop in
 * UpdateEnergy grants the units, while the query methods work out countdowns and owed units from
 * the same stamp, counter and period. Loading, merging, time verification and remote settings
 * adjust that shared static state. Awake sets the stamp and subscribes the handlers before it
 * starts the loop, so the loop never runs on an unset stamp.
 */
#include "economy/EnergyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerSaveData.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/save/UnlockablesManager.h"
#include "core/time/UnbiasedTime.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Json.h"
#include "engine/io/JsonWrappers.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Ref.h"

namespace zorvik {

int EnergyManager::energyRechargeMinutes = 12;
int EnergyManager::energyRechargeTime = 12 * minutesToSeconds;
int EnergyManager::MaxFreeEnergy = 10;
engine::DateTime EnergyManager::lastEnergy;
std::shared_ptr<StatCounter> EnergyManager::energy;
bool EnergyManager::offlineEnergyUnlocked = false;

namespace {
engine::Ref<EnergyManager> instance;

const engine::ClassRegistration<EnergyManager> registration{"EnergyManager"};
const engine::Statics::Registration reset{"EnergyManager", [] { EnergyManager::Reset(); }};

// Fetches the counter on first use, so queries also work before Awake or after Reset has dropped
// it.
StatCounter& Energy() {
    if (!EnergyManager::energy) EnergyManager::energy = StatCounter::GetStatCounter(StatID::CurrencyEnergy);
    return *EnergyManager::energy;
}

// Used as a divisor, hence never below 1; the wide type keeps the arithmetic on long absences from
// overflowing.
int64_t Period() { return std::max(1, EnergyManager::energyRechargeTime); }

// Integer division cuts towards zero, so minus 1.5 seconds becomes minus 1.
int64_t WholeSeconds(const engine::TimeSpan& span) { return span.Ticks() / engine::TimeSpan::TicksPerSecond; }
}  // namespace

bool EnergyManager::HasInternetOrOfflineMode() {
    return UnbiasedTime::VerifiedOnlineOrOfflineModeEnabled() || offlineEnergyUnlocked;
}

// A balance above the cap counts as full too.
bool EnergyManager::IsEnergyFull() { return Energy().IntValue() >= MaxFreeEnergy; }

engine::TimeSpan EnergyManager::GetTimeUntilNextEnergy() {
    // Goes negative once a unit is overdue, and the callers depend on that: 2000 seconds after the
    // stamp with a period of 720 gives minus 1280.
    return engine::TimeSpan::FromSeconds(static_cast<double>(energyRechargeTime)) - (UnbiasedTime::UtcNow() - lastEnergy);
}

engine::TimeSpan EnergyManager::GetTimeUntilNextEnergyWrapped() {
    const int64_t elapsed = WholeSeconds(UnbiasedTime::UtcNow() - lastEnergy);
    const int64_t period = Period();
    // Shows the time within the current period, however many units are overdue: 2000 % 720 is 560,
    // which leaves 160 seconds. At an exact multiple it gives the full period, not zero.
    return engine::TimeSpan::FromSeconds(static_cast<double>(period - elapsed % period));
}

int EnergyManager::EnergyPendingCollection() {
    const int64_t seconds = WholeSeconds(GetTimeUntilNextEnergy());
    // The unit that falls due when the countdown reaches zero is the added 1. At minus 1280
    // seconds with a period of 720, 1280 / 720 is 1, plus 1 makes 2 units owed.
    const int64_t owed = (seconds < 0 ? -seconds : seconds) / Period() + 1;
    // Caps the result at the space left. With a balance above the cap the room is negative, and so
    // is the result: 10 minus 12 returns minus 2.
    const int64_t room = static_cast<int64_t>(MaxFreeEnergy) - Energy().IntValue();
    return static_cast<int>(std::clamp<int64_t>(std::min(room, owed), std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void EnergyManager::Load() {
    offlineEnergyUnlocked = UnlockablesManager::IsUnlocked(UNLOCK_OFFLINE_ENERGY);
    // An unreadable stamp counts as now: no energy owed.
    lastEnergy = GlobalDataManager::GetDateTime(LAST_ENERGY_TIME, UnbiasedTime::UtcNow());
}

void EnergyManager::Save() { GlobalDataManager::SetDateTime(LAST_ENERGY_TIME, lastEnergy); }

void EnergyManager::OnCustomMerge(PrivateSaveData& primary, PrivateSaveData& merge) {
    GlobalDataManagerSaveData& primaryStore = primary.globalData;
    GlobalDataManagerSaveData& mergeStore = merge.globalData;
    const auto holds = [](const GlobalDataManagerSaveData& store) {
        return std::find(store.keys.begin(), store.keys.end(), LAST_ENERGY_TIME) != store.keys.end();
    };
    // With the stamp in only one store there is nothing to compare.
    if (!holds(primaryStore) || !holds(mergeStore)) return;
    const engine::DateTime now = UnbiasedTime::UtcNow();
    const engine::DateTime primaryTime =
        GlobalDataManager::GetDateTimeFromValue(primaryStore.GetValueForKey(LAST_ENERGY_TIME), now);
    const engine::DateTime mergeTime =
        GlobalDataManager::GetDateTimeFromValue(mergeStore.GetValueForKey(LAST_ENERGY_TIME), now);
    // The merge store ends up with the earlier of the two stamps, and the primary store is never
    // altered. With 10:00 in primary and 10:30 in merge, merge gets 10:00, so the recharge time
    // since then still counts.
    if (primaryTime < mergeTime)
        mergeStore.SetValueForKey(LAST_ENERGY_TIME,
                                  engine::Json::Write(engine::JsonWrapper<JsonDateTime>{JsonDateTime(primaryTime)}));
}

void EnergyManager::OnTimeVerified() {
    const engine::DateTime now = UnbiasedTime::UtcNow();
    // A stamp ahead of the verified time would make the countdown longer than one period.
    if (lastEnergy > now) lastEnergy = now;
}

void EnergyManager::UnlockableChanged() { offlineEnergyUnlocked = UnlockablesManager::IsUnlocked(UNLOCK_OFFLINE_ENERGY); }

void EnergyManager::RemoteSettingsUpdated() {
    // A period under a minute, or one too long to count in seconds, would break the countdown:
    // the last valid value stays.
    const int minutes = RemoteSettingsHelper::GetInt("energy_rechargeTimeMinutes", energyRechargeMinutes);
    if (minutes >= 1 && minutes <= std::numeric_limits<int>::max() / minutesToSeconds)
        energyRechargeTime = minutes * minutesToSeconds;
    else
        engine::Log::Warning("Remote energy_rechargeTimeMinutes ignored: " + std::to_string(minutes));
    const int maxFree = RemoteSettingsHelper::GetInt("energy_maxFree", MaxFreeEnergy);
    // Zero is accepted: any balance from 0 up then counts as full, and the timer grants nothing.
    if (maxFree >= 0)
        MaxFreeEnergy = maxFree;
    else
        engine::Log::Warning("Remote energy_maxFree ignored: " + std::to_string(maxFree));
}

void EnergyManager::Awake() {
    // A duplicate leaves before subscribing to anything or starting a second loop, which would
    // compete for the same stamp.
    if (instance && instance.Get() != this) {
        engine::Log::Warning("A second EnergyManager is ignored", GetGameObject());
        return;
    }
    instance = this;
    energy = StatCounter::GetStatCounter(StatID::CurrencyEnergy);
    // A stand-by stamp until Load supplies the saved one; starting from now means no energy is
    // owed.
    lastEnergy = UnbiasedTime::UtcNow();
    LoadSaveManager::onPostLoad.Add(this, [] { Load(); });
    LoadSaveManager::onPreSave.Add(this, [] { Save(); });
    LoadSaveManager::onCustomMerge.Add(this, [](PrivateSaveData& primary, PrivateSaveData& merge) {
        OnCustomMerge(primary, merge);
    });
    UnbiasedTime::onTimeVerified.Add(this, [] { OnTimeVerified(); });
    UnlockablesManager::RegisterUnlockableEvent(UNLOCK_OFFLINE_ENERGY, &EnergyManager::UnlockableChanged);
    // A save that was loaded earlier will not raise its event again for this subscriber, so it is
    // read directly.
    if (LoadSaveManager::HasLoaded()) Load();
    RemoteSettingsHelper::Updated.Add(this, [] { RemoteSettingsUpdated(); });
    StartTask(UpdateEnergy());
}

void EnergyManager::OnDestroy() {
    // A duplicate registered nothing, so it must not remove the live instance's handler or clear
    // the reference.
    if (instance.Get() != this) return;
    UnlockablesManager::UnregisterUnlockableEvent(UNLOCK_OFFLINE_ENERGY, &EnergyManager::UnlockableChanged);
    instance.Reset();
}

engine::Task EnergyManager::UpdateEnergy() {
    while (true) {
        // While this is false the stamp is left alone, so the time that passes still counts once
        // the check succeeds.
        if (HasInternetOrOfflineMode()) {
            const engine::DateTime now = UnbiasedTime::UtcNow();
            if (IsEnergyFull()) {
                // The countdown of the next unit starts only once energy drops below the cap.
                lastEnergy = now;
            } else {
                // Pulls back a stamp from the future before it is used for the countdown.
                if (lastEnergy > now) lastEnergy = now;
                if (GetTimeUntilNextEnergy() <= engine::TimeSpan::Zero()) {
                    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyEnergy, 1,
                                                           VirtualCurrencyManager::VirutalCurrencySourceType::TimerCharged);
                    // Moves on by exactly one period, not to now, so the remainder is kept. From
                    // 2000 seconds elapsed at a period of 720, two grants leave 1280 and then 560,
                    // and the third unit is due 160 seconds later.
                    lastEnergy = lastEnergy.AddSeconds(energyRechargeTime);
                }
            }
        }
        // Energy owed for a long absence arrives at ten units a second.
        const bool owed = !IsEnergyFull() && GetTimeUntilNextEnergy() <= engine::TimeSpan::Zero();
        co_await engine::WaitRealSeconds{owed ? 0.1f : 1.0f};
    }
}

void EnergyManager::Reset() {
    instance.Reset();
    energyRechargeMinutes = 12;
    energyRechargeTime = energyRechargeMinutes * minutesToSeconds;
    MaxFreeEnergy = 10;
    lastEnergy = engine::DateTime();
    // Drops only this class's hold on the counter; Energy() fetches it again when next needed.
    energy.reset();
    offlineEnergyUnlocked = false;
}

}  // namespace zorvik
