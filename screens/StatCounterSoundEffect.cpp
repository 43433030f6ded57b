/*
 * Turns the steps of a display's blend into ticks of sound whose pitch follows the progress of the
 * blend. OnEnable subscribes to the display's event and OnDisable unsubscribes; in between,
 * OnDisplayChanged decides for each shown value whether to play, throttled by lastPlayTime.
 */
#include "screens/StatCounterSoundEffect.h"

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "screens/StatDisplayBase.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<StatCounterSoundEffect> registration{"StatCounterSoundEffect", [](auto& c) {
    c.Field("playInterval", &StatCounterSoundEffect::playInterval);
}};
}  // namespace

void StatCounterSoundEffect::OnEnable() {
    if (!display) display = GetComponent<StatDisplayBase>();
    // Kept apart from the public field, so that OnDisable removes the handler from the display it
    // was added to, even if display was reassigned meanwhile.
    subscribed = display;
    if (StatDisplayBase* own = subscribed.Get()) own->onDisplayChanged.Add(this, &StatCounterSoundEffect::OnDisplayChanged);
    SoundEffectDefinition::ResetClipSelection(soundDefinition.Get());
}

void StatCounterSoundEffect::OnDisable() {
    if (StatDisplayBase* own = subscribed.Get())
        own->onDisplayChanged.Remove(this, &StatCounterSoundEffect::OnDisplayChanged);
    subscribed.Reset();
}

void StatCounterSoundEffect::OnDisplayChanged(float newValue, float previous, float target) {
    SoundEffectDefinition* definition = soundDefinition.Get();
    // Equal ends mean a value set without a blend, as SetText does, so it makes no sound.
    if (previous == target) {
        SoundEffectDefinition::ResetClipSelection(definition);
        return;
    }
    // Level time, so that the ticks stand still with game time.
    const float levelTime = static_cast<float>(engine::Time::TimeSinceLevelLoad());
    // A scene loaded since the last tick: the clock started again.
    if (levelTime < lastPlayTime) lastPlayTime = levelTime - playInterval;
    if (levelTime < lastPlayTime + playInterval) return;
    // Taken before the checks below, so a step that stays silent for want of a definition also
    // uses up the interval.
    lastPlayTime = levelTime;
    if (GetGameObject()->ActiveInHierarchy() && definition) {
        // In a blend from 10 to 20, a shown 15 gives 0.5 and so the middle of the pitch range.
        if (SoundEffectInstance* voice = SoundEffectManager::Play(definition, GetGameObject(), 0.0f, 0))
            voice->Pitch(engine::Mathf::Lerp(definition->pitchRange.Min(), definition->pitchRange.Max(),
                                             engine::Mathf::InverseLerp(previous, target, newValue)));
    }
    if (newValue == target) SoundEffectDefinition::ResetClipSelection(definition);
}

}  // namespace zorvik
