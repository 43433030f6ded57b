/*
 * Shows one of two objects depending on whether music is muted, and passes a toggle request on to
 * AudioVolumeControl. The mute flag lives there and no copy is kept here, so SetState, which also
 * handles the change event, reads it each time.
 */
#include "ui/input/UIMusicMuteToggle.h"

#include "audiofx/AudioVolumeControl.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<UIMusicMuteToggle> registration{"UIMusicMuteToggle", [](auto& c) {
    c.Method("ToggleMusicMute", &UIMusicMuteToggle::ToggleMusicMute).Method("SetState", &UIMusicMuteToggle::SetState);
}};
}  // namespace

void UIMusicMuteToggle::Start() {
    started = true;
    Subscribe();
}

// Ignored until Start has run, since Start does the first subscribe.
void UIMusicMuteToggle::OnEnable() {
    if (started) Subscribe();
}

void UIMusicMuteToggle::Subscribe() {
    SetState();
    AudioVolumeControl::onMusicMuteChanged.Remove(this, &UIMusicMuteToggle::SetState);
    AudioVolumeControl::onMusicMuteChanged.Add(this, &UIMusicMuteToggle::SetState);
}

void UIMusicMuteToggle::OnDisable() { AudioVolumeControl::onMusicMuteChanged.Remove(this, &UIMusicMuteToggle::SetState); }

void UIMusicMuteToggle::SetState() {
    const AudioVolumeControl* control = AudioVolumeControl::GetInstance();
    // With no volume control present, both objects stay as they were.
    if (!control) return;
    const bool muted = control->GetMuteMusic();
    if (muteState) muteState->SetActive(muted);
    if (unmuteState) unmuteState->SetActive(!muted);
}

void UIMusicMuteToggle::ToggleMusicMute() {
    if (AudioVolumeControl* control = AudioVolumeControl::GetInstance()) control->ToggleMusicMute();
    // Refreshes directly, so the display is right even when the change event is not subscribed.
    SetState();
}

}  // namespace zorvik
