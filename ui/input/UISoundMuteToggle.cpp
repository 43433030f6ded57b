/*
 * Shows the muted or unmuted object from the state AudioVolumeControl reports, and forwards toggle
 * requests to it. Nothing is cached: the change event, enabling and a toggle all lead to SetState,
 * which asks again.
 */
#include "ui/input/UISoundMuteToggle.h"

#include "audiofx/AudioVolumeControl.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<UISoundMuteToggle> registration{"UISoundMuteToggle", [](auto& c) {
    c.Method("ToggleSoundMute", &UISoundMuteToggle::ToggleSoundMute).Method("SetState", &UISoundMuteToggle::SetState);
}};
}  // namespace

void UISoundMuteToggle::Start() {
    started = true;
    Subscribe();
}

// An enable that comes before Start is skipped, as Start subscribes for itself.
void UISoundMuteToggle::OnEnable() {
    if (started) Subscribe();
}

void UISoundMuteToggle::Subscribe() {
    SetState();
    // Dropping any earlier registration first means one change event gives one refresh.
    AudioVolumeControl::onSoundMuteChanged.Remove(this, &UISoundMuteToggle::SetState);
    AudioVolumeControl::onSoundMuteChanged.Add(this, &UISoundMuteToggle::SetState);
}

void UISoundMuteToggle::OnDisable() { AudioVolumeControl::onSoundMuteChanged.Remove(this, &UISoundMuteToggle::SetState); }

void UISoundMuteToggle::SetState() {
    const AudioVolumeControl* control = AudioVolumeControl::GetInstance();
    // Without a volume control there is no state to show, so neither object is touched.
    if (!control) return;
    const bool muted = control->GetMuteAllSound();
    if (muteState) muteState->SetActive(muted);
    if (unmuteState) unmuteState->SetActive(!muted);
}

void UISoundMuteToggle::ToggleSoundMute() {
    if (AudioVolumeControl* control = AudioVolumeControl::GetInstance()) control->ToggleSFXMute();
    SetState();
}

}  // namespace zorvik
