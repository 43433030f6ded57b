/*
 * Compares the UTC clock with sessionEndTime to tell a continued session from a new one. Loading,
 * a new game, resume and focus all lead to CheckNewSession, which also restarts the stamping task;
 * pause and focus loss stamp the time and stop that task. The save events carry the stamp to and
 * from the global data.
 */
#include "core/time/SessionManager.h"

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatHelper.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/services/RemoteSettingsService.h"
#include "engine/services/Services.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

engine::Event<> SessionManager::onSessionStart;

namespace {
const engine::Statics::Registration reset{"SessionManager", [] { SessionManager::Reset(); }};
const engine::ClassRegistration<SessionManager> registration{"SessionManager", [](auto& c) {
    c.Method("CheckNewSession", &SessionManager::CheckNewSession);
}};
}  // namespace

int SessionManager::SessionCount() { return StatCounter::GetStatCounter(sessionCountKey)->IntValue(); }

void SessionManager::CheckNewSession() {
    engine::Services::RemoteSettings().FetchNow();
    const engine::DateTime now = engine::DateTime::UtcNow();
    // With the default timeout a gap of 10.0 minutes continues the session and 10.1 starts one; a
    // clock set back gives a negative gap and starts none.
    if ((now - sessionEndTime).TotalMinutes() > static_cast<double>(sessionTimeout)) {
        StatHelper::IncrementStat(sessionCountKey);
        // Moves the stamp at once, so a focus event right after a resume does not count the
        // session twice.
        sessionEndTime = now;
        if (onSessionStart.HasSubscribers()) {
            onSessionStart.Raise();
            AnalyticsManager::LogSessionStartEvent(SessionCount());
        }
    }
    // Without this each resume or focus would add another stamping loop.
    StopAllTasks();
    StartTask(UpdateSessionData());
}

void SessionManager::Load() {
    if (GlobalDataManager::ContainsKey(sessionTimeKey))
        sessionEndTime = GlobalDataManager::GetDateTime(sessionTimeKey, sessionEndTime);
    CheckNewSession();
}

void SessionManager::Save() {
    // Saving counts as activity, so the stored time is that of the save.
    sessionEndTime = engine::DateTime::UtcNow();
    GlobalDataManager::SetDateTime(sessionTimeKey, sessionEndTime);
}

engine::Task SessionManager::UpdateSessionData() {
    while (true) {
        co_await engine::WaitRealSeconds{activityStampSeconds};
        sessionEndTime = engine::DateTime::UtcNow();
    }
}

void SessionManager::Awake() {
    SaveStatsManager::RegisterSaveStat(sessionCountKey, MergeMethod::AddChange);
    LoadSaveManager::onNewGame.Add(this, &SessionManager::CheckNewSession);
    LoadSaveManager::onPostLoad.Add(this, &SessionManager::Load);
    LoadSaveManager::onPreSave.Add(this, &SessionManager::Save);
    // A load finished before the subscription above raised its event unheard, so it is made up for
    // here.
    if (LoadSaveManager::HasLoaded()) Load();
}

void SessionManager::EndOfActivity() {
    sessionEndTime = engine::DateTime::UtcNow();
    StopAllTasks();
}

void SessionManager::OnApplicationPause(bool paused) {
    if (paused)
        EndOfActivity();
    else
        CheckNewSession();
}

void SessionManager::OnApplicationFocus(bool focused) {
    if (focused)
        CheckNewSession();
    else
        EndOfActivity();
}

void SessionManager::OnDestroy() {
    LoadSaveManager::onNewGame.Remove(this, &SessionManager::CheckNewSession);
    LoadSaveManager::onPostLoad.Remove(this, &SessionManager::Load);
    LoadSaveManager::onPreSave.Remove(this, &SessionManager::Save);
}

void SessionManager::Reset() { onSessionStart.Clear(); }

}  // namespace zorvik
