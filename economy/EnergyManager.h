#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace zorvik {

class StatCounter;
struct PrivateSaveData;

// Free energy refills one unit per recharge period up to the free cap, on the server-corrected
// clock so that moving the device clock creates nothing, and only while that clock is trusted or
// offline energy is unlocked. The stamp of the last charged unit is kept in the save. One
// component in the initialisation scene runs the regeneration task; the state is static.
class EnergyManager : public engine::Behaviour {
public:
    static constexpr const char* UNLOCK_OFFLINE_ENERGY = "UNLOCK_OFFLINE_ENERGY";
    static constexpr const char* LAST_ENERGY_TIME = "LAST_ENERGY_TIME";
    static constexpr int minutesToSeconds = 60;

    static bool HasInternetOrOfflineMode();
    static bool IsEnergyFull();
    // Zero or negative while a unit is due.
    static engine::TimeSpan GetTimeUntilNextEnergy();
    // The countdown shown: a full period at an exact multiple of it.
    static engine::TimeSpan GetTimeUntilNextEnergyWrapped();
    // The units that would be charged now with a trusted clock.
    static int EnergyPendingCollection();

    static void Load();
    static void Save();
    static void OnCustomMerge(PrivateSaveData& primary, PrivateSaveData& merge);
    static void OnTimeVerified();
    static void UnlockableChanged();
    static void RemoteSettingsUpdated();

    static int energyRechargeMinutes;
    // Seconds.
    static int energyRechargeTime;
    static int MaxFreeEnergy;
    static engine::DateTime lastEnergy;
    static std::shared_ptr<StatCounter> energy;
    static bool offlineEnergyUnlocked;

    void Awake() override;
    void OnDestroy() override;

    static void Reset();

private:
    engine::Task UpdateEnergy();
};

}  // namespace zorvik
