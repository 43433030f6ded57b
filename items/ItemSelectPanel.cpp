#include "items/ItemSelectPanel.h"

#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
using P = ItemSelectPanel;
const engine::ClassRegistration<ItemSelectPanel> registration{"ItemSelectPanel", [](auto& c) {
    c.Field("Animator", &P::Animator)
        .Field("activateClip", &P::activateClip)
        .Field("deactivateClip", &P::deactivateClip)
        .Method("Activate", &P::Activate)
        .Method("Deactivate", &P::Deactivate);
}};

void CrossFadeTo(engine::Animator* animator, const engine::AnimationClip* clip) {
    if (animator && clip) animator->CrossFadeInFixedTime(clip->GetName(), ItemSelectPanel::crossFadeSeconds, 0, 0.0f);
}
}  // namespace

// Every enable starts closed, in the closed pose at once.
void ItemSelectPanel::OnEnable() {
    engine::Animator* animator = Animator.Get();
    if (animator && deactivateClip) {
        animator->Play(deactivateClip->GetName(), 0, 1.0f);
        animator->Update(0.0f);
    }
    activated = false;
}

void ItemSelectPanel::Activate() {
    activated = true;
    CrossFadeTo(Animator.Get(), activateClip.Get());
}

void ItemSelectPanel::Deactivate() {
    activated = false;
    CrossFadeTo(Animator.Get(), deactivateClip.Get());
}

// The UI router runs earlier in the frame, so a touch that an element took is marked by now.
void ItemSelectPanel::Update() {
    if (!activated) return;
    const auto& samples = InputManager::inputData();
    if (!samples.empty() && samples.front() && !samples.front()->processed) Deactivate();
}

}  // namespace zorvik
