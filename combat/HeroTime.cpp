/*
 * Runs the slow-motion power-up as a task started by the activation event of the `PowerUp` on the
 * same object. `Activate` takes the hero-time count, slows the game, counts down and then gives
 * both back, while `OnReset` does the same early and stops the task. `active` marks what is held,
 * so a reset gives back nothing that was not taken.
 */
#include "combat/HeroTime.h"

#include "audiofx/EffectManager.h"
#include "audiofx/MusicController.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/PowerUp.h"
#include "core/time/TimeController.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
using H = HeroTime;
const engine::ClassRegistration<H> registration{"HeroTime", [](auto& c) {
    c.Field("duration", &H::duration)
        .Field("activationEffect", &H::activationEffect)
        .Field("powerUpMusicClip", &H::powerUpMusicClip)
        .Field("timerBlipClip", &H::timerBlipClip)
        .Field("activatedClip", &H::activatedClip)
        .Field("expiredClip", &H::expiredClip);
}};

constexpr float kSlowTimeScale = 0.5f;
constexpr float kBlendSpeed = 0.3f;
// Below this many seconds left the blips come five times a second.
constexpr float kQuickBlips = 2.5f;

// Acts just while `clip` is still the current track, so music that something else has started
// since keeps playing.
void RestoreMusicFrom(const engine::AudioClip* clip) {
    MusicController* music = MusicController::GetInstance();
    if (music && clip && music->CurrentTrack() == clip) music->FadeInDefaultTrackImediate();
}
}  // namespace

void HeroTime::Awake() {
    powerUp = GetComponent<PowerUp>();
    if (PowerUp* slot = powerUp.Get()) {
        slot->onActivate.Add(this, &HeroTime::OnActivate);
        slot->onReset.Add(this, &HeroTime::OnReset);
    }
}

void HeroTime::OnDisable() {
    if (PowerUp* slot = powerUp.Get()) slot->Reset();
}

void HeroTime::OnActivate() {
    StartTask(Activate());
}

void HeroTime::OnReset() {
    RestoreMusicFrom(powerUpMusicClip.Get());
    // False once the span has ended or when no hero was found; releasing then would give back a
    // count that is not held.
    if (active) Release();
    StopAllTasks();
}

void HeroTime::Release() {
    active = false;
    if (Hero* slowed = hero.Get()) slowed->Herotime(false);
    TimeController::BlendToTimeScale(1.0f, kBlendSpeed);
}

engine::Task HeroTime::Activate() {
    hero = Hero::GetHero();
    // Leaves before music, sound or slow motion begin, with nothing to undo.
    if (!hero) co_return;
    if (MusicController* music = MusicController::GetInstance(); music && powerUpMusicClip)
        music->CutToNewTrack(powerUpMusicClip.Get(), true, 0.0f, nullptr);
    SoundEffectManager::Play(activatedClip.Get(), GetGameObject());
    float left = duration;
    float nextBlip = duration - 1.0f;
    if (engine::GameObject* effect = activationEffect.Get())
        if (engine::Transform* chest = hero->GetAttachPoint(HeroAttachPointId::Chest))
            EffectManager::SpawnEffect(effect, chest->GetPosition(), engine::Quaternion::Identity(), nullptr);
    // No wait lies between taking the count, setting `active` and slowing time, so a reset finds
    // all three done or none.
    hero->Herotime(true);
    active = true;
    TimeController::BlendToTimeScale(kSlowTimeScale, kBlendSpeed);
    // Real time: the span does not stretch under its own slow motion and runs on while paused.
    while (left > 0.0f) {
        if (left <= nextBlip) {
            SoundEffectManager::PlayUISound(timerBlipClip.Get(), nullptr);
            // With 10 seconds the blips come at about 9, 8 and so on down to 2, then 1.8, 1.6 and
            // onward. The next one is set from the time really left, so a long frame drops blips
            // instead of piling them up.
            nextBlip = left > kQuickBlips ? left - 1.0f : left - 0.2f;
        }
        left -= TimeController::deltaRealtime;
        co_await engine::NextFrame{};
    }
    Release();
    SoundEffectManager::PlayUISound(expiredClip.Get(), nullptr);
    RestoreMusicFrom(powerUpMusicClip.Get());
}

}  // namespace zorvik
