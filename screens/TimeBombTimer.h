#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class RichText;
}  // namespace engine

namespace zorvik {

class Hero;
class UIElement;

// The HUD countdown of a time bomb: 40 s shown as seconds and hundredths, beeping in the last
// seconds. At zero the bomb goes off (one armour layer) and the count starts again; a bomb dealt
// with in time pays the seconds left, times 100, as bonus score. The count stands still while the
// hero is dead, and it exists only on HUDs that carry the component.
class TimeBombTimer : public engine::Behaviour {
public:
    static constexpr float duration = 40.0f;

    static bool IsActive() { return timerRunning; }
    static void StartTimer();
    static void TallyTimerScore();
    static void AddTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static engine::Ref<TimeBombTimer> instance;
    static bool timerRunning;
    static float timerLeft;
    static bool pendingStart;
    // The explosion clip still playing, kept apart from the time left so a tally then pays nothing.
    static float explosionLeft;

    // Scene data.
    engine::Ref<UIElement> uiElement;
    engine::Ref<engine::AudioClip> timeBombBeepClip;
    engine::Ref<engine::AudioClip> timeBombExplodeClip;
    engine::Ref<engine::AudioClip> timerTally;
    engine::Ref<engine::RichText> text;

private:
    void BeginCountdown();
    engine::Task Countdown();
    // One frame of the count: beeps at the thresholds crossed and writes the text.
    void CountDown(float delta);
    void WriteText();

    engine::TaskHandle countdown;
    engine::Ref<Hero> hero;
};

}  // namespace zorvik
