/*
 * Runs a timed invincibility suit as a task that advances once per frame. The hero's revive event
 * leads to OnActivate, which clears any earlier run through OnReset and then starts Activate. The
 * active flag, shared by the task and OnReset, records whether an invincibility count is held, so
 * whichever ends the suit gives it back once.
 */
#include "combat/RoboZorvik.h"

#include "audiofx/EffectManager.h"
#include "audiofx/MusicController.h"
#include "audiofx/SoundEffectManager.h"
#include "debug/DebugSoakTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "missions/TutorialManager.h"
#include "ui/widgets/Blinker.h"

namespace zorvik {

namespace {
using R = RoboZorvik;
const engine::ClassRegistration<R> registration{"RoboZorvik", [](auto& c) {
    c.Field("duration", &R::duration)
        .Field("activationEffect", &R::activationEffect)
        .Field("expiringBlink", &R::expiringBlink)
        .Field("powerUpMusicClip", &R::powerUpMusicClip)
        .Field("timerBlipClip", &R::timerBlipClip)
        .Field("activatedClip", &R::activatedClip)
        .Field("expiredClip", &R::expiredClip)
        .Field("hero", &R::hero);
}};

// The soak runs a short suit, so that it meets the suit's end too.
constexpr float kSoakDuration = 0.33f;

// Only a track that is still the suit's own is replaced, so music started by something else in the
// meantime keeps playing.
void RestoreMusicFrom(const engine::AudioClip* clip) {
    MusicController* music = MusicController::GetInstance();
    if (music && clip && music->CurrentTrack() == clip) music->FadeInDefaultTrackImediate();
}
}  // namespace

void RoboZorvik::Awake() {
    if (Hero* protectedHero = hero.Get()) protectedHero->onRevive.Add(this, &RoboZorvik::OnRevive);
}

// Its object going away ends the suit, so the hero's invincibility counter stays balanced.
void RoboZorvik::OnDisable() {
    OnReset();
}

void RoboZorvik::OnDestroy() {
    if (Hero* protectedHero = hero.Get()) protectedHero->onRevive.Remove(this, &RoboZorvik::OnRevive);
}

void RoboZorvik::OnRevive() {
    if (GameModeController::GetSelectedGameModeDefinition().reviveRoboZorvik) OnActivate();
}

void RoboZorvik::OnActivate() {
    // Tested before the reset, so a refused activation leaves a running suit alone.
    if (TutorialManager::TutorialLevelActive()) return;
    OnReset();
    StartTask(Activate());
}

// May be called with no suit running: the music, the count and the blinker are each checked before
// they are undone.
void RoboZorvik::OnReset() {
    RestoreMusicFrom(powerUpMusicClip.Get());
    if (active) SetInvincible(false);
    active = false;
    if (Blinker* running = blink.Get()) running->EndBlink();
    blink = nullptr;
    StopAllTasks();
}

void RoboZorvik::SetInvincible(const bool value) const {
    if (const Hero* protectedHero = hero.Get())
        if (HeroArmourController* armour = protectedHero->ArmourController.Get()) armour->Invincible(value);
}

engine::Task RoboZorvik::Activate() {
    if (MusicController* music = MusicController::GetInstance(); music && powerUpMusicClip)
        music->CutToNewTrack(powerUpMusicClip.Get(), true, 0.0f, nullptr);
    SoundEffectManager::PlayUISound(activatedClip.Get(), nullptr);
    float left = DebugSoakTest::IsEnabled() ? duration * kSoakDuration : duration;
    // With a duration of 10 the first blip falls at 9 seconds left; a soak run starts at 3.3 and
    // blips first at 2.3.
    float nextBlip = left - 1.0f;
    if (engine::GameObject* effect = activationEffect.Get(); effect && hero)
        if (engine::Transform* chest = hero->GetAttachPoint(HeroAttachPointId::Chest))
            EffectManager::SpawnEffect(effect, chest->GetPosition(), engine::Quaternion::Identity(), nullptr);
    SetInvincible(true);
    // Set together with the count and with no suspension between them, so a reset never sees one
    // without the other.
    active = true;
    Blinker* expiring = expiringBlink.Get();
    // Without a blinker the length is 0, so the blips stay one second apart to the end.
    const float blinkLength = expiring ? expiring->Length() : 0.0f;
    while (left > 0.0f) {
        if (left <= nextBlip) {
            SoundEffectManager::PlayUISound(timerBlipClip.Get(), nullptr);
            // The blink can only start on a blip: with a length of 2.5, the blip at about 3 left
            // is still a slow one, and the one at about 2 starts the blink and the 0.2 second
            // spacing.
            if (left > blinkLength) {
                nextBlip = left - 1.0f;
            } else {
                nextBlip = left - 0.2f;
                if (!blink && hero) blink = Blinker::Blink(expiring, hero->rendererExtra.Get());
            }
        }
        // While the hero is being revived the task still runs each frame, but no time is taken
        // off; if the hero is gone the countdown goes on.
        if (!hero || hero->GamePlayState() != HeroGamePlayState::Revive) left -= engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The same cleanup as OnReset, done here step by step because OnReset would also stop this
    // task.
    if (Blinker* running = blink.Get()) running->EndBlink();
    blink = nullptr;
    SetInvincible(false);
    active = false;
    SoundEffectManager::PlayUISound(expiredClip.Get(), nullptr);
    RestoreMusicFrom(powerUpMusicClip.Get());
}

}  // namespace zorvik
