/*
 * Listens for the hero's jump only while the speech-bubble step is running. The step's start takes
 * hold of the hero and adds the listener; a jump, or the step's end, pause or reset, lets go of
 * both.
 */
#include "missions/JumpDismissBubble.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "hero/Hero.h"
#include "levels/SequencedSpeechBubble.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<JumpDismissBubble> registration{"JumpDismissBubble", [](auto&) {}};
}  // namespace

void JumpDismissBubble::Awake() {
    bubble = GetGameObject()->GetComponent<SequencedSpeechBubble>();
    SequencedSpeechBubble* step = bubble.Get();
    if (!step) return;
    step->onSequenceStart.Add(this, &JumpDismissBubble::OnStart);
    step->onSequenceEnd.Add(this, &JumpDismissBubble::OnEnd);
    step->onSequencePaused.Add(this, &JumpDismissBubble::OnEnd);
    step->onSequenceReset.Add(this, &JumpDismissBubble::OnEnd);
}

void JumpDismissBubble::OnStart(LevelSequence* /*sequence*/) {
    // A hero already held means the listener is on; adding it again would call OnJump twice for
    // one jump.
    if (hero) return;
    hero = Hero::GetHero();
    if (Hero* player = hero.Get()) player->onJump.Add(this, &JumpDismissBubble::OnJump);
}

void JumpDismissBubble::OnJump() {
    if (SequencedSpeechBubble* step = bubble.Get()) step->ManualDismiss();
    ForgetHero();
}

void JumpDismissBubble::OnEnd(LevelSequence* /*sequence*/) { ForgetHero(); }

void JumpDismissBubble::ForgetHero() {
    // The listener comes off before the reference is cleared, and a repeated call finds no hero
    // and does nothing.
    if (Hero* player = hero.Get()) player->onJump.Remove(this, &JumpDismissBubble::OnJump);
    hero.Reset();
}

void JumpDismissBubble::OnDestroy() { ForgetHero(); }

}  // namespace zorvik
