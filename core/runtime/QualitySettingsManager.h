#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace zorvik {

// Applies the stored graphics quality and the battery saver (30 instead of 60 frames per second,
// with slower physics), and on the first level of a run watches the frame rate once and offers the
// settings when the device is too slow. Its state is static and shared with the settings toggles.
class QualitySettingsManager : public engine::Behaviour {
public:
    static constexpr int kDefaultQualityLevel = 3;

    // Scene data: the manager that becomes the instance.
    bool isSingleton = true;

    // Once per run: quality, frame rate and physics rates from the preferences.
    static void Initialise();
    // Applies and stores the level; the physics rates follow at the next start or battery change.
    static void SetQualityLevel(int level);
    static bool BatterySaver();
    static void ToggleBatterySaver();
    static void ShowSettings();
    // Level-start listener: starts the once-per-run frame-rate check.
    static void StartFrameRateCheck();
    static void UpdatePhysicsFrequency();

    static QualitySettingsManager* GetInstance() { return instance.Get(); }

    void Awake() override;
    void Start() override;

    static bool initialised;
    static bool checking;
    static bool batterySaver;
    static engine::Ref<QualitySettingsManager> instance;

private:
    engine::Task CheckFrameRate();
    // Returns true when a low frame rate was found and handled.
    static bool TestFrameRate();
};

}  // namespace zorvik
