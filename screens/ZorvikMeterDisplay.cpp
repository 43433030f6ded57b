/*
 * Draws progress as a cropped bar with a line of text, reading the figures from ZorvikMeterManager
 * when the component is enabled. Awake fetches the material that SetZorvikMeter crops, and
 * OnDestroy gives up the charge sound if one is held.
 */
#include "screens/ZorvikMeterDisplay.h"

#include <algorithm>
#include <cmath>

#include "audiofx/SoundEffectInstance.h"
#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/RewardCaseManager.h"
#include "missions/ZorvikMeterManager.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ZorvikMeterDisplay> registration{"ZorvikMeterDisplay"};
}  // namespace

void ZorvikMeterDisplay::SetZorvikMeter(float current, const float target) {
    // Points beyond the target are cut to it, so 1200 of 1000 reads 1,000/1,000 and counts as full
    // below.
    current = std::min(current, target);
    if (barText) {
        if (RewardCaseManager::HasEmptyCaseSlot() || current < target)
            barText->SetText(engine::Format::Number(static_cast<int>(current), "#,##0") + "/" +
                             engine::Format::Number(static_cast<int>(target), "#,##0"));
        else
            barText->SetText(LocalisationManager::GetLocalisedString("ID_ZORVIK_CASE_SLOTS_FULL"));
    }
    // A target of 0 or less draws an empty bar rather than dividing by it.
    const float fraction = target > 0.0f ? std::clamp(current / target, 0.0f, 1.0f) : 0.0f;
    if (barFill) barFill->SetLocalScale({fraction, 1.0f, 1.0f});
    // The texture shrinks with the bar: at 0.25 a quarter of the image shows at its normal width,
    // not the whole image squeezed.
    if (barFillMaterial) barFillMaterial->SetMainTextureScale({fraction, 1.0f});
}

void ZorvikMeterDisplay::Awake() {
    // Without a renderer the material stays null, and SetZorvikMeter then scales the bar without
    // cropping its texture.
    if (barFillRenderer) barFillMaterial = barFillRenderer->GetMaterial();
}

void ZorvikMeterDisplay::OnEnable() {
    SetZorvikMeter(static_cast<float>(ZorvikMeterManager::Progress()), static_cast<float>(ZorvikMeterManager::Target()));
}

void ZorvikMeterDisplay::OnDestroy() {
    if (!chargeSource) return;
    chargeSource->Stop();
    chargeSource->Release();
    chargeSource.Reset();
}

}  // namespace zorvik
