/*
 * Runs a repeating countdown as a task on the component that was enabled last, with the state in
 * statics so that callers need no reference to it. StartTimer begins the task, which counts
 * timerLeft down, waits out explosionLeft, damages the hero's armour and refills the time. The
 * loop has no exit of its own: TallyTimerScore or OnDisable stops it and clears the flags.
 */
#include "screens/TimeBombTimer.h"

#include <cmath>
#include <cstdio>

#include "audiofx/SoundEffectManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "missions/ScoreCounter.h"
#include "ui/input/UIElement.h"

namespace zorvik {

engine::Ref<TimeBombTimer> TimeBombTimer::instance;
bool TimeBombTimer::timerRunning = false;
float TimeBombTimer::timerLeft = 0.0f;
bool TimeBombTimer::pendingStart = false;
float TimeBombTimer::explosionLeft = 0.0f;

namespace {
const engine::ClassRegistration<TimeBombTimer> registration{"TimeBombTimer"};
const engine::Statics::Registration reset{"TimeBombTimer", [] {
    TimeBombTimer::instance.Reset();
    TimeBombTimer::timerRunning = false;
    TimeBombTimer::timerLeft = 0.0f;
    TimeBombTimer::pendingStart = false;
    TimeBombTimer::explosionLeft = 0.0f;
}};

constexpr float kBeepSeconds[] = {10.0f, 3.0f, 2.0f, 1.0f};
constexpr float kPointsPerSecond = 100.0f;
constexpr float kInstantShare = 0.7f;
}  // namespace

// With no instance the request is dropped. A bomb already running is paid out first. OnDisable
// leaves instance set, so a start on an inactive component can wait in pendingStart for OnEnable.
void TimeBombTimer::StartTimer() {
    TimeBombTimer* timer = instance.Get();
    if (!timer) return;
    if (timerRunning) TallyTimerScore();
    if (timer->IsActiveAndEnabled())
        timer->BeginCountdown();
    else
        pendingStart = true;
}

void TimeBombTimer::TallyTimerScore() {
    TimeBombTimer* timer = instance.Get();
    if (!timer || !timerRunning) return;
    // Nothing is left to pay once the bomb has gone off.
    const float bonus = explosionLeft > 0.0f ? 0.0f : std::max(timerLeft, 0.0f) * kPointsPerSecond;
    // With 12.5 s left the bonus is 1250. Clearing timerRunning below makes a second call return
    // early, so one bomb pays once.
    if (bonus > 0.0f) ScoreCounter::AddBonusScore(bonus, kInstantShare);
    SoundEffectManager::PlayUISound(timer->timerTally.Get());
    if (UIElement* panel = timer->uiElement.Get()) panel->Disable();
    timer->StopTask(timer->countdown);
    pendingStart = false;
    timerRunning = false;
    explosionLeft = 0.0f;
}

// The added time counts for the current round only, as Countdown sets timerLeft back to duration
// at a start and after each explosion.
void TimeBombTimer::AddTime(float seconds) { timerLeft += seconds; }

void TimeBombTimer::OnEnable() {
    instance = this;
    if (pendingStart) BeginCountdown();
}

void TimeBombTimer::OnDisable() {
    if (UIElement* panel = uiElement.Get()) panel->Disable(true);
    StopTask(countdown);
    pendingStart = false;
    timerRunning = false;
    explosionLeft = 0.0f;
}

void TimeBombTimer::OnDestroy() {
    // A component enabled later may have taken over instance and must keep it.
    if (instance == this) instance.Reset();
}

void TimeBombTimer::BeginCountdown() {
    // Two loops at once would both take time off the shared timerLeft.
    StopTask(countdown);
    countdown = StartTask(Countdown());
}

engine::Task TimeBombTimer::Countdown() {
    hero = Hero::GetHero();
    if (UIElement* panel = uiElement.Get()) panel->Enable();
    SoundEffectManager::PlayUISound(timeBombBeepClip.Get());
    timerRunning = true;
    timerLeft = duration;
    explosionLeft = 0.0f;
    pendingStart = false;
    WriteText();
    while (true) {
        // Waiting at the top means that each continue below still yields a frame.
        co_await engine::NextFrame{};
        const Hero* player = hero.Get();
        // A missing hero counts as alive, so the bomb keeps running without one.
        const bool alive = !player || player->IsAlive();
        const float delta = engine::Time::DeltaTime();
        if (explosionLeft > 0.0f) {
            if (!alive) continue;
            explosionLeft -= delta;
            if (explosionLeft > 0.0f) continue;
            explosionLeft = 0.0f;
            if (player && player->ArmourController) player->ArmourController->Damage();
            timerLeft = duration;
            CountDown(delta);
        } else if (timerLeft > 0.0f) {
            if (alive) CountDown(delta);
        } else {
            if (text) text->SetText("00:00");
            SoundEffectManager::PlayUISound(timeBombExplodeClip.Get());
            const engine::AudioClip* clip = timeBombExplodeClip.Get();
            explosionLeft = clip ? clip->GetLength() : 0.0f;
            // A bomb without its clip goes off at once.
            if (explosionLeft <= 0.0f) {
                if (player && player->ArmourController) player->ArmourController->Damage();
                timerLeft = duration;
            }
        }
    }
}

void TimeBombTimer::CountDown(float delta) {
    const float last = timerLeft;
    timerLeft -= delta;
    // A long frame from 3.1 to 1.9 crosses 3 and 2 and beeps for both. Time added back above a
    // threshold lets it beep again.
    for (const float threshold : kBeepSeconds)
        if (last > threshold && timerLeft <= threshold) SoundEffectManager::PlayUISound(timeBombBeepClip.Get());
    WriteText();
}

void TimeBombTimer::WriteText() {
    if (!text) return;
    // Without this, floor would turn -0.01 into -1 seconds and 99 hundredths.
    if (timerLeft < 0.0f) {
        text->SetText("00:00");
        return;
    }
    // 12.5 is written as 12:50. There are no minutes, so 75 s would read 75:00.
    const int seconds = static_cast<int>(std::floor(timerLeft));
    const int hundredths = static_cast<int>(std::floor((timerLeft - static_cast<float>(seconds)) * 100.0f));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds, hundredths);
    text->SetText(buffer);
}

}  // namespace zorvik
