/*
 * Drives the hostage lesson from two sources: the start of the captors' sequence, which schedules
 * the first hint, and the hostage step's progress events, which choose what follows. Each message
 * replaces the previous one in a single bubble. A kill makes the parent sequence repeat, and the
 * next spawn takes that back, so a rescue lets the parent end.
 */
#include "missions/HostageTutorial.h"

#include "engine/reflect/Registration.h"
#include "levels/LevelSequence.h"
#include "missions/TutorialManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HostageTutorial> registration{"HostageTutorial", [](auto& c) {
    // Invoke in OnCaptorsStart finds the method by this string, so the two names have to change
    // together.
    c.Method("HowToRescue", &HostageTutorial::HowToRescue)
        .Field("hostageSequence", &HostageTutorial::hostageSequence)
        .Field("captorsSequence", &HostageTutorial::captorsSequence)
        .Field("bubblePosition", &HostageTutorial::bubblePosition)
        .Field("bubbleTemplate", &HostageTutorial::bubbleTemplate);
}};

constexpr float kHintDelay = 0.5f;
constexpr float kReadTime = 0.5f;
}  // namespace

void HostageTutorial::Awake() {
    if (SequencedHostage* step = hostageSequence.Get()) step->onProgress.Add(this, &HostageTutorial::OnProgress);
    if (LevelSequence* captors = captorsSequence.Get())
        captors->onSequenceStart.Add(this, &HostageTutorial::OnCaptorsStart);
}

void HostageTutorial::OnDestroy() {
    if (SequencedHostage* step = hostageSequence.Get()) step->onProgress.Remove(this, &HostageTutorial::OnProgress);
    if (LevelSequence* captors = captorsSequence.Get())
        captors->onSequenceStart.Remove(this, &HostageTutorial::OnCaptorsStart);
}

void HostageTutorial::OnCaptorsStart(LevelSequence* /*sequence*/) {
    TutorialManager::MarkTutorialStart(kFlag);
    // The captors start again on each replay; dropping a hint still waiting keeps two from being
    // shown.
    CancelInvoke();
    Invoke("HowToRescue", kHintDelay);
}

void HostageTutorial::Show(const char* key, const PopupAvatarType avatar, const bool dismissable, const bool pause) {
    TutorialBubbleShow show{key, bubblePosition, SpeechBubbleTagPosition::Center, avatar, kReadTime, dismissable, {}};
    // Set only on request; otherwise the structure's own default stands.
    if (pause) show.pauseGame = true;
    bubble.Replace(bubbleTemplate.Get(), show);
}

void HostageTutorial::HowToRescue() {
    // The hostage can die within the half second before the hint. Killed at 0.3 seconds, the hint
    // due at 0.5 is dropped and the warning stays up.
    if (!hostageDead) Show("ID_TUTORIAL_HOSTAGE_HOW_TO_RESCUE", PopupAvatarType::Default, false, false);
}

LevelSequence* HostageTutorial::HostageParent() const {
    const SequencedHostage* step = hostageSequence.Get();
    return step ? step->ParentSequence() : nullptr;
}

void HostageTutorial::OnProgress(const SequencedHostage::ProgressionEvent event) {
    using Event = SequencedHostage::ProgressionEvent;
    switch (event) {
        case Event::OnSpawned: HostageSpawned(); break;
        case Event::OnKilled: RestartTutorial(); break;
        case Event::OnRescue: PickupSpawned(); break;
        // Expiry counts like collection, so the lesson completes even if the player leaves the
        // reward.
        case Event::OnPickupExpiredOrCollected:
            bubble.Clear();
            TutorialManager::MarkTutorialComplete(kFlag);
            break;
        default: break;
    }
}

void HostageTutorial::HostageSpawned() {
    // Lets the how-to hint through again after a replay.
    hostageDead = false;
    if (LevelSequence* parent = HostageParent()) parent->repeat = false;
    bubble.Clear();
}

void HostageTutorial::RestartTutorial() {
    // The parent plays its children again instead of ending once they are all done.
    if (LevelSequence* parent = HostageParent()) parent->repeat = true;
    bubble.Clear();
    hostageDead = true;
    Show("ID_TUTORIAL_HOSTAGE_DEAD", PopupAvatarType::Distressed, true, true);
}

void HostageTutorial::PickupSpawned() { Show("ID_TUTORIAL_PICKUP", PopupAvatarType::Default, false, false); }

}  // namespace zorvik
