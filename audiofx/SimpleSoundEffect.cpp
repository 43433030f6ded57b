/*
 * Plays one sound definition at the moment chosen by playWhen. Input, menu and lifecycle handlers
 * all report their moment to AttemptPlay, which lets only the matching one through to Play and
 * PlaySound. PlaySound gets a voice from SoundEffectManager and reserves it until the next play or
 * until the component is disabled. Repeats are made by scheduling Play again.
 */
#include "audiofx/SimpleSoundEffect.h"

#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "ui/input/UIElementInputData.h"
#include "ui/menus/UIMenu.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SimpleSoundEffect> registration{"SimpleSoundEffect", [](auto& c) {
    using S = SimpleSoundEffect;
    c.Method("Play", &S::Play)
        .Method("Stop", &S::Stop)
        .Method("AttemptPlay", &S::AttemptPlay)
        .Method("PlaySoundEffect", &S::PlaySoundEffect)
        .Method("PlayProxyClip", &S::PlayProxyClip)
        .Method("OnInputDown", &S::OnInputDown)
        .Method("OnInputUp", &S::OnInputUp)
        .Field("soundEffectDefinition", &S::soundEffectDefinition)
        .Field("playWhen", &S::playWhen)
        .Field("canPlayMultipleTimes", &S::canPlayMultipleTimes)
        .Field("menu", &S::menu)
        .Field("sourceObject", &S::sourceObject);
}};
}  // namespace

float SimpleSoundEffect::Play() {
    // The count returns to zero in OnDisable, so a single-play sound can play once per enabling.
    // Scheduled repeats pass this check too.
    if (!canPlayMultipleTimes && playcount > 0) return 0.0f;
    ++playcount;
    return PlaySound(soundEffectDefinition.Get());
}

float SimpleSoundEffect::AttemptPlay(const PlayWhen moment) {
    // Without visibility events an OnVisible component never plays.
    if (moment != playWhen || moment == PlayWhen::OnVisible) return 0.0f;
    // Drops a pending repeat, so that playing now does not leave two repeat chains running.
    CancelInvoke("Play");
    return Play();
}

float SimpleSoundEffect::PlaySound(SoundEffectDefinition* definition) {
    if (!IsActiveAndEnabled() || !definition) return 0.0f;
    if (SoundEffectInstance* held = soundEffectInstance.Get(); held && reserved) {
        reserved = false;
        held->Release();
        // A looping voice would go on without an owner, so it is stopped; one that does not loop
        // may finish under the new sound.
        if (held->definition && held->definition->loop) held->Stop();
        soundEffectInstance = nullptr;
    }
    SoundEffectInstance* voice = SoundEffectManager::Play(definition, sourceObject.Get(), 0.0f, 0);
    if (!voice) return 0.0f;
    soundEffectInstance = voice;
    // Each Reserve is matched by one Release, and the reserved flag tracks which of the two is
    // due.
    voice->Reserve();
    reserved = true;
    if (definition->repeat) {
        // The wait counts from the start of this play, not its end: a 4 second sound with a wait
        // of 3 starts again while the first is still sounding.
        float wait = definition->repeatDelay.RandomRange();
        if (wait <= 0.0f) {
            engine::Log::Warning("repeat delay not set", definition);
            // A repeat delay of zero or less falls back to the definition's ordinary delay; a
            // range of 2 to 3 there gives a wait between those values.
            wait = definition->delay.RandomRange();
        }
        Invoke("Play", wait);
    }
    return voice->Length;
}

// Ends the repeats only; a voice that is already sounding plays on.
void SimpleSoundEffect::Stop() { CancelInvoke("Play"); }

float SimpleSoundEffect::GetMaxLength() {
    // Only a positive length counts as cached, so a zero result is worked out again on the next
    // call. Once cached, a change of definition does not alter it.
    if (maxLengthCache > 0.0f) return maxLengthCache;
    SoundEffectDefinition* definition = soundEffectDefinition.Get();
    if (!definition) return 0.0f;
    maxLengthCache = definition->GetMaxLength(0);
    return maxLengthCache;
}

void SimpleSoundEffect::OnInputDown(UIElementInputData* /*input*/) {
    // playWhen holds a single value, so at most one of these two calls plays.
    AttemptPlay(PlayWhen::OnInputDown);
    AttemptPlay(PlayWhen::OnInput);
}

void SimpleSoundEffect::OnInputUp(UIElementInputData* /*input*/) {
    AttemptPlay(PlayWhen::OnInputUp);
    AttemptPlay(PlayWhen::OnInput);
}

void SimpleSoundEffect::Awake() {
    engine::GameObject* own = GetGameObject();
    if (!sourceObject) sourceObject = own;
    if (playWhen == PlayWhen::OnVisible)
        engine::Log::Warning("PlayWhen.OnVisible not supported by SimpleSoundEffect", own);
    if (!menu && (playWhen == PlayWhen::MenuTransitionOn || playWhen == PlayWhen::MenuTransitionOff)) {
        engine::Log::Warning(own->GetName() + " SimpleSoundEffect UIMenu", own);
        menu = GetComponent<UIMenu>();
    }
    if (UIMenu* owner = menu.Get()) {
        owner->onActivated.Add(this, &SimpleSoundEffect::OnMenuActivated);
        owner->onTransitionOff.Add(this, &SimpleSoundEffect::OnMenuTransitionOff);
        // OnDestroy unsubscribes from this menu, whatever the public field refers to by then.
        subscribedMenu = owner;
    }
}

void SimpleSoundEffect::Start() {
    AttemptPlay(PlayWhen::OnStart);
    // Set between the two attempts: OnEnable ignores calls until now, so the first enabling is
    // reported here and later ones by OnEnable itself.
    started = true;
    AttemptPlay(PlayWhen::OnEnable);
}

void SimpleSoundEffect::OnEnable() {
    if (started) AttemptPlay(PlayWhen::OnEnable);
}

void SimpleSoundEffect::OnDisable() {
    playcount = 0;
    CancelInvoke("Play");
    SoundEffectInstance* held = soundEffectInstance.Get();
    if (!held || !reserved) return;
    reserved = false;
    held->Release();
    // Goes by the loop flag of the voice's first audio source; a voice that is not looping is
    // released but left to finish.
    const engine::AudioSource* first = held->AudioSources.empty() ? nullptr : held->AudioSources.front().Get();
    if (first && first->loop) held->Stop();
    soundEffectInstance = nullptr;
}

void SimpleSoundEffect::OnDestroy() {
    if (UIMenu* owner = subscribedMenu.Get()) {
        owner->onActivated.Remove(this, &SimpleSoundEffect::OnMenuActivated);
        owner->onTransitionOff.Remove(this, &SimpleSoundEffect::OnMenuTransitionOff);
    }
}

void SimpleSoundEffect::OnMenuActivated(TransitionType /*type*/) { AttemptPlay(PlayWhen::MenuTransitionOn); }

void SimpleSoundEffect::OnMenuTransitionOff(TransitionType /*type*/) { AttemptPlay(PlayWhen::MenuTransitionOff); }

}  // namespace zorvik
