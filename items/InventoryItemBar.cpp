/*
 * Draws a parts count as a sliding fill with a counter text, and animates a gain of parts. SetBar
 * puts up a finished state at once. AnimateBar first shows the starting count through SetBar, then
 * runs two tasks side by side, one for the fill and one for the text and clicks. Both paths go
 * through SetMaterials for the look and ShowFill for the width. The fill has a material copy owned
 * by the bar, which is replaced when the look changes and destroyed with the bar.
 */
#include "items/InventoryItemBar.h"

#include <algorithm>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/time/TimeController.h"
#include "core/util/ToStringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
using B = InventoryItemBar;
const engine::ClassRegistration<InventoryItemBar> registration{"InventoryItemBar", [](auto& c) {
    c.Field("upgradeBarText", &B::upgradeBarText)
        .Field("fillRenderer", &B::fillRenderer)
        .Field("backgroundRenderer", &B::backgroundRenderer)
        .Field("iconRenderer", &B::iconRenderer)
        .Field("iconAnimator", &B::iconAnimator)
        .Field("barAnimator", &B::barAnimator)
        .Field("noUpgradeFill", &B::noUpgradeFill)
        .Field("noUpgradeBackground", &B::noUpgradeBackground)
        .Field("noUpgradeIcon", &B::noUpgradeIcon)
        .Field("availableUpgradeFill", &B::availableUpgradeFill)
        .Field("availableUpgradeBackground", &B::availableUpgradeBackground)
        .Field("availableUpgradeIcon", &B::availableUpgradeIcon)
        .Field("affordableUpgradeFill", &B::affordableUpgradeFill)
        .Field("affordableUpgradeBackground", &B::affordableUpgradeBackground)
        .Field("affordableUpgradeIcon", &B::affordableUpgradeIcon)
        .Field("counterSound", &B::counterSound)
        .Field("counterFullSound", &B::counterFullSound);
}};

// One real-time wait; none at all for a zero delay, so a zero-delay animation shows its first step at once.
engine::Task RealDelay(const float seconds) {
    if (seconds > 0.0f) co_await engine::WaitRealSeconds{seconds};
}
}  // namespace

float InventoryItemBar::Fill(const int current, const int total) {
    // Keeps a zero total out of the division and agrees with SetMaterials, where any count of 0 or
    // more meets a total of 0. Otherwise 3 of 10 gives 0.3, and 12 of 10 is clamped to 1.
    if (total <= 0) return 1.0f;
    return engine::Mathf::Clamp01(static_cast<float>(current) / static_cast<float>(total));
}

void InventoryItemBar::Hide() { GetGameObject()->SetActive(false); }

// canAfford matters only once the parts suffice: 9 of 10 with enough coins still gets the plain
// look. With 10 of 10 but no coins the materials change while the icon animation stays on
// "Default".
void InventoryItemBar::SetMaterials(const int current, const int total, const bool canAfford) {
    engine::Material* fill = noUpgradeFill.Get();
    engine::Material* background = noUpgradeBackground.Get();
    engine::Material* icon = noUpgradeIcon.Get();
    const char* iconState = "Default";
    if (current >= total && canAfford) {
        fill = affordableUpgradeFill.Get();
        background = affordableUpgradeBackground.Get();
        icon = affordableUpgradeIcon.Get();
        iconState = "UpgradeAvailable";
    } else if (current >= total) {
        fill = availableUpgradeFill.Get();
        background = availableUpgradeBackground.Get();
        icon = availableUpgradeIcon.Get();
    }
    // The fill goes through its own copy because ShowFill writes a texture scale into it. The
    // background and icon materials are not modified here, so they can stay shared.
    SetFillMaterial(fill);
    if (backgroundRenderer) backgroundRenderer->SetSharedMaterial(background);
    if (iconRenderer) iconRenderer->SetSharedMaterial(icon);
    if (iconAnimator) iconAnimator->Play(iconState);
}

void InventoryItemBar::SetFillMaterial(engine::Material* material) {
    engine::Renderer* renderer = fillRenderer.Get();
    if (!renderer) return;
    // Keeps the present copy while the look is unchanged and the renderer still holds it. If
    // something else has replaced the renderer's material, the copy is made anew.
    if (material && material == fillSource.Get() && fillInstance && renderer->GetSharedMaterial() == fillInstance.Get())
        return;
    if (fillInstance) engine::Object::Destroy(fillInstance.Get());
    fillInstance = nullptr;
    fillSource = material;
    // The shared material must be set before GetMaterial, so that the copy is taken from the new
    // look and not the old one.
    renderer->SetSharedMaterial(material);
    if (material) fillInstance = renderer->GetMaterial();
    // The texture scale lives in the material, so a fresh copy needs the current fill written into
    // it again.
    ShowFill(shownFill);
}

void InventoryItemBar::ShowFill(const float p) {
    shownFill = p;
    engine::Renderer* renderer = fillRenderer.Get();
    if (!renderer) return;
    engine::Transform* quad = renderer->GetTransform();
    quad->SetLocalScale({p, 1.0f, 1.0f});
    // Moves the centre so that a quad of width 1 keeps its left edge at -0.5 while it shrinks. At
    // p = 0.4 the centre is -0.3 and the quad spans -0.5 to -0.1.
    quad->SetLocalPosition({p * 0.5f - 0.5f, 0.0f, 0.0f});
    // Scales the texture along with the quad, so the fill is cropped instead of squeezed.
    if (engine::Material* own = fillInstance.Get()) own->SetTextureScale("_MainTex", {p, 1.0f});
}

void InventoryItemBar::SetCounter(const std::string& textID, const int current, const int total) {
    if (!upgradeBarText) return;
    upgradeBarText->SetText(LocalisationManager::GetLocalisedString(
        textID, {ToStringExtensions::ToStringLookup(current), ToStringExtensions::ToStringLookup(total)}));
}

void InventoryItemBar::SetBar(const int current, const int total, const bool canAfford, const std::string& textID) {
    GetGameObject()->SetActive(true);
    SetMaterials(current, total, canAfford);
    ShowFill(Fill(current, total));
    SetCounter(textID, current, total);
}

// Takes total first, unlike SetBar, which takes the current count first. The old tasks are stopped
// before the start state is shown, so an earlier animation cannot write over it.
void InventoryItemBar::AnimateBar(const int total, const int start, const int end, const bool canAfford,
                                  const std::string& textID) {
    GetGameObject()->SetActive(true);
    StopTask(fillTask);
    StopTask(counterTask);
    SetBar(start, total, canAfford, textID);
    fillTask = StartTask(FillTask(total, start, end, canAfford));
    counterTask = StartTask(CounterTask(total, start, end, textID));
}

engine::Task InventoryItemBar::FillTask(const int total, const int start, int end, const bool canAfford) {
    co_await RealDelay(initialAnimationDelay);
    // The fill stops at a full bar, and the slide time shrinks with it: from 8 to 12 of 10, only
    // two parts are slid.
    end = std::min(end, total);
    const float ps = Fill(start, total);
    const float pe = Fill(end, total);
    const float d = static_cast<float>(end - start) * unitBlendTime;
    // The extra 0.1 seconds come before the slide. Going from 2 to 5 of 10, d is 0.3 and left
    // starts at 0.4; when left reaches 0.15, u is 0.5 and the fill shows 0.35.
    float left = d + 0.1f;
    while (left > 0.0f) {
        const float u = d > 0.0f ? engine::Mathf::InverseLerp(d, 0.0f, left) : 0.0f;
        ShowFill(ps + (pe - ps) * u);
        left -= TimeController::deltaRealtime;
        co_await engine::NextFrame{};
    }
    // The look for the new count appears only after the slide. Setting pe last makes the final
    // width exact, whatever the last frame step was.
    SetMaterials(end, total, canAfford);
    ShowFill(pe);
}

// textID is taken by value because the task outlives the call that started it. Unlike the fill,
// end is not capped, so the text can count past the total.
engine::Task InventoryItemBar::CounterTask(const int total, const int start, const int end, const std::string textID) {
    co_await RealDelay(initialAnimationDelay);
    for (int i = start + 1; i <= end; ++i) {
        if (upgradeBarText) SetCounter(textID, i, total);
        if (barAnimator) barAnimator->Play("Full", 0, 0.0f);
        if (counterSound) {
            if (SoundEffectInstance* voice = SoundEffectManager::Play(counterSound.Get(), GetGameObject(), 0.0f, 0)) {
                // The pitch climbs over the gain: from 3 to 7 the steps are 0.25, 0.5, 0.75 and 1.
                // A single part uses its place in the bar instead, so the 4th of 10 gives 0.4.
                float t = end - start >= 2 ? static_cast<float>(i - start) / static_cast<float>(end - start)
                                           : (total > 0 ? static_cast<float>(i) / static_cast<float>(total) : 1.0f);
                t = engine::Mathf::Clamp01(t);
                if (engine::AudioSource* source = voice->AudioSource())
                    source->pitch = engine::Mathf::Lerp(counterSound->pitchRange.Min(), counterSound->pitchRange.Max(), t);
            }
        }
        // No wait follows the last part, so the full sound starts together with the last click.
        if (i < end) co_await RealDelay(unitBlendTime);
    }
    // Plays only when this gain crosses the total: 8 to 10 of 10 does, 10 to 12 of 10 does not.
    if (counterFullSound && start < total && total <= end)
        SoundEffectManager::Play(counterFullSound.Get(), static_cast<engine::GameObject*>(nullptr), 0.0f, 0);
}

void InventoryItemBar::OnDisable() { StopAllTasks(); }

void InventoryItemBar::OnDestroy() {
    // The renderer only uses the copy; this class owns it and has to destroy it.
    if (fillInstance) engine::Object::Destroy(fillInstance.Get());
    fillInstance = nullptr;
}

}  // namespace zorvik
