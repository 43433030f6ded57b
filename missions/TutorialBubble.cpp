/*
 * Takes down the bubble in view and puts up a copy of a template in its place. Replace clears
 * first, so a call without a template still dismisses the old bubble.
 */
#include "missions/TutorialBubble.h"

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "ui/widgets/SpeechBubble.h"

namespace zorvik {

namespace {
constexpr int32_t kPortraitAlignment = 1;
}  // namespace

SpeechBubble* TutorialBubble::Replace(const SpeechBubble* bubbleTemplate, const TutorialBubbleShow& show) {
    Clear();
    if (!bubbleTemplate) {
        engine::Log::Warning("Tutorial bubble " + show.key + " has no bubble template");
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(bubbleTemplate->GetGameObject());
    SpeechBubble* shown = made ? made->GetComponent<SpeechBubble>() : nullptr;
    if (!shown) return nullptr;
    bubble = shown;
    key = show.key;
    if (show.pauseGame) shown->pauseGame = *show.pauseGame;
    shown->Show(show.key, show.position, false, show.tag, show.tag, show.avatar, show.minReadTime, show.dismissable,
                false, kPortraitAlignment);
    return shown;
}

void TutorialBubble::Clear() {
    SpeechBubble* shown = bubble.Get();
    // Forgotten before the dismissal, so that code run by ForceDismiss finds no bubble here, and
    // one it puts up through Replace is not reset afterwards.
    bubble.Reset();
    if (shown) shown->ForceDismiss(false);
}

bool TutorialBubble::Free() const {
    const SpeechBubble* shown = bubble.Get();
    return !shown || shown->Dismissed();
}

}  // namespace zorvik
