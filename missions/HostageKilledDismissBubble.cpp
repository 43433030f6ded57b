/*
 * Listens to the progress of the hostage step set in the scene data and passes a kill on to the
 * speech-bubble step found on its own object.
 */
#include "missions/HostageKilledDismissBubble.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/SequencedSpeechBubble.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HostageKilledDismissBubble> registration{"HostageKilledDismissBubble", [](auto& c) {
    c.Field("hostage", &HostageKilledDismissBubble::hostage);
}};
}  // namespace

void HostageKilledDismissBubble::Awake() {
    bubble = GetGameObject()->GetComponent<SequencedSpeechBubble>();
    // Without a hostage nothing is listened to, and without a bubble step a kill has no effect.
    if (SequencedHostage* step = hostage.Get()) step->onProgress.Add(this, &HostageKilledDismissBubble::OnProgress);
}

void HostageKilledDismissBubble::OnProgress(const SequencedHostage::ProgressionEvent event) {
    // Spawning, rescue and pickup events leave the bubble open.
    if (event != SequencedHostage::ProgressionEvent::OnKilled) return;
    if (SequencedSpeechBubble* step = bubble.Get()) step->ManualDismiss();
}

void HostageKilledDismissBubble::OnDestroy() {
    if (SequencedHostage* step = hostage.Get()) step->onProgress.Remove(this, &HostageKilledDismissBubble::OnProgress);
}

}  // namespace zorvik
