/*
 * Loads quality, battery saver and physics rates from the preferences once per run, then watches
 * for a slow device. Awake applies the settings, Start hooks the check to the level start, and the
 * check runs as a task that tests the smoothed frame time a few times. A slow result is stored in
 * the preferences, reported and answered with a popup that leads to the settings. The state is
 * static, so the setters work without a manager in the scene.
 */
#include "core/runtime/QualitySettingsManager.h"

#include <string>

#include "core/save/Constants.h"
#include "core/save/PlayerPrefsKeys.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/Registration.h"
#include "engine/render/QualitySettings.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "online/AnalyticsManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/SimplePopup.h"

namespace zorvik {

bool QualitySettingsManager::initialised = false;
bool QualitySettingsManager::checking = false;
bool QualitySettingsManager::batterySaver = false;
engine::Ref<QualitySettingsManager> QualitySettingsManager::instance;

namespace {

constexpr float kSlowFrameDelta = 0.04f;      // below 25 fps
constexpr float kVerySlowFrameDelta = 0.1f;   // below 10 fps
constexpr float kCheckInterval = 5.0f;        // game seconds
constexpr int kChecks = 3;

const engine::ClassRegistration<QualitySettingsManager> registration{"QualitySettingsManager"};
const engine::Statics::Registration reset{"QualitySettingsManager", [] {
    QualitySettingsManager::initialised = false;
    QualitySettingsManager::checking = false;
    QualitySettingsManager::batterySaver = false;
    QualitySettingsManager::instance = nullptr;
}};

void ReportLowFrameRate() { AnalyticsManager::LogLowFrameRate(); }

void ShowLowFrameRatePopup() {
    GenericPopup* popup = GenericPopup::GetInstance(UIMenuManager::StackOptions::Push);
    if (!popup) {
        engine::Log::Warning("QualitySettingsManager: no popup to offer the settings after a low frame rate.");
        return;
    }
    popup->ShowPopupAndTranslate("ID_LOW_FRAMERATE_DETECTED", "", nullptr, "ID_SETTINGS",
                                 [] { QualitySettingsManager::ShowSettings(); }, true);
}

}  // namespace

void QualitySettingsManager::Initialise() {
    // The setters and BatterySaver call in here first, so a stored preference is loaded before it
    // is read or changed, whichever call comes first.
    if (initialised) return;
    initialised = true;
    // Applied before the stored level, so a player without that preference gets level 3.
    engine::QualitySettings::SetQualityLevel(kDefaultQualityLevel, false);
    if (engine::Preferences::HasKey(PlayerPrefsKeys::QUALITY_LEVEL))
        engine::QualitySettings::SetQualityLevel(engine::Preferences::GetInt(PlayerPrefsKeys::QUALITY_LEVEL), true);
    if (engine::Preferences::HasKey(PlayerPrefsKeys::LOW_FPS))
        batterySaver = engine::Preferences::GetInt(PlayerPrefsKeys::LOW_FPS) == 1;
    engine::Time::SetTargetFrameRate(batterySaver ? 30 : 60);
    // Has to come last, as it reads both the quality level and the battery saver set above.
    UpdatePhysicsFrequency();
}

void QualitySettingsManager::SetQualityLevel(int level) {
    Initialise();
    engine::QualitySettings::SetQualityLevel(level, true);
    // Stores the level read back from the engine, not the requested one, so the preference matches
    // what is in force.
    engine::Preferences::SetInt(PlayerPrefsKeys::QUALITY_LEVEL, engine::QualitySettings::GetQualityLevel());
}

bool QualitySettingsManager::BatterySaver() {
    Initialise();
    return batterySaver;
}

void QualitySettingsManager::ToggleBatterySaver() {
    Initialise();
    batterySaver = !batterySaver;
    engine::Preferences::SetInt(PlayerPrefsKeys::LOW_FPS, batterySaver ? 1 : 0);
    engine::Time::SetTargetFrameRate(batterySaver ? 30 : 60);
    UpdatePhysicsFrequency();
}

void QualitySettingsManager::UpdatePhysicsFrequency() {
    // Levels 0 and 1 count as slow even with the battery saver off. Slow means 20 physics steps
    // per second (0.05 s) instead of 40 (0.025 s). The maximum frame delta is twice the step in
    // both cases, which limits a long frame to about two steps' worth of time.
    const bool slow = batterySaver || engine::QualitySettings::GetQualityLevel() <= 1;
    engine::Time::SetFixedDeltaTime(slow ? 0.05f : 0.025f);
    engine::Time::SetMaximumDeltaTime(slow ? 0.1f : 0.05f);
    engine::Time::SetMaximumParticleDeltaTime(slow ? 0.1f : 0.05f);
}

void QualitySettingsManager::ShowSettings() {
    SimplePopup* popup = SimplePopup::GetInstance(Constants::Popups::SettingsPopupInGame, UIMenuManager::StackOptions::Push);
    if (!popup) {
        engine::Log::Warning(std::string("QualitySettingsManager: no ") + Constants::Popups::SettingsPopupInGame + " to show.");
        return;
    }
    popup->Show(true);
}

void QualitySettingsManager::Awake() {
    // A manager that is not the singleton still loads the settings, but Start never hooks it to
    // the level start.
    if (isSingleton) instance = this;
    Initialise();
}

void QualitySettingsManager::Start() {
    // The key is written only after a slow result, so a device that passes is tested again in the
    // next run.
    if (instance.Get() == this && !engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED))
        LevelController::onLevelStart.Add(&QualitySettingsManager::StartFrameRateCheck);
}

void QualitySettingsManager::StartFrameRateCheck() {
    QualitySettingsManager* manager = instance.Get();
    if (!manager) return;
    LevelController::onLevelStart.Remove(&QualitySettingsManager::StartFrameRateCheck);
    // The checking flag stays set after the task ends and is cleared only by the statics reset,
    // which keeps this to one check per run.
    if (checking || engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED)) return;
    checking = true;
    manager->StartTask(manager->CheckFrameRate());
}

engine::Task QualitySettingsManager::CheckFrameRate() {
    // This wait adds to the first one in the loop, so the tests fall about 10, 15 and 20 game
    // seconds after the start.
    co_await engine::WaitSeconds{kCheckInterval};
    for (int i = 0; i < kChecks; ++i) {
        co_await engine::WaitSeconds{kCheckInterval};
        if (TestFrameRate()) co_return;
    }
}

bool QualitySettingsManager::TestFrameRate() {
    const float smoothed = engine::Time::SmoothDeltaTime();
    // Levels 0 to 2 are never reported, and a delta of exactly 0.04 still passes. At level 3, a
    // delta of 0.05 brings the popup but keeps the level, while 0.12 also drops the level to 0 and
    // stores it.
    if (engine::QualitySettings::GetQualityLevel() <= 2 || smoothed <= kSlowFrameDelta) return false;
    if (smoothed > kVerySlowFrameDelta) SetQualityLevel(0);
    // Written before the popup is requested, so later runs skip the check even if no popup could
    // be shown.
    engine::Preferences::SetInt(PlayerPrefsKeys::FRAME_RATE_CHECKED, 1);
    ReportLowFrameRate();
    ShowLowFrameRatePopup();
    return true;
}

}  // namespace zorvik
