/*
 * Converts progress to a clamped fraction, then resizes the background, the fill and the counter
 * text in that order. Each stage needs the one before: without a background only the fraction is
 * stored, and without a fill the counter is not written. Integer progress is divided by fillTotal
 * first, which is why SetTotal stores the new total before anything else.
 */
#include "ui/widgets/ProgressBar.h"

#include <cmath>

#include "engine/io/Format.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextMesh.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/widgets/Mesh9Slice.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ProgressBar> registration{"ProgressBar"};
}

float ProgressBar::Fraction(int32_t progress) const {
    return fillTotal > 0 ? static_cast<float>(progress) / static_cast<float>(fillTotal) : 0.0f;
}

void ProgressBar::SetProgress(int32_t progress) { SetProgress(Fraction(progress)); }

void ProgressBar::SetTotal(int32_t newTotal, int32_t progress) {
    fillTotal = newTotal;
    SetProgress(Fraction(progress));
}

void ProgressBar::SetProgress(float percentCompete) {
    // NaN is caught first because clamping by comparison can let it through.
    percent = std::isnan(percentCompete) ? 0.0f : engine::Mathf::Clamp01(percentCompete);
    if (!background) return;
    const engine::Vector3 centre = background->bounds.center;
    background->bounds.extents = {width * 0.5f, height * 0.5f, background->bounds.extents.z};
    background->SetVerticies();

    if (!fill) return;
    // A nine-slice never gets narrower than its caps, so an empty fill has to be hidden.
    fill->GetGameObject()->SetActive(percent != 0.0f);
    // With width 10, border 1 and half progress, x is -4 and the half width is 2; a left-anchored
    // fill then spans -4 to 0.
    fill->bounds.center = {boarderWidth - width * 0.5f, centre.y, centre.z};
    fill->bounds.extents = {(width * 0.5f - boarderWidth) * percent, height * 0.5f - boarderWidth,
                            background->bounds.extents.z};
    fill->SetVerticies();

    if (!text) return;
    // Rounds up, so a small but non-zero progress does not read as 0.
    const int64_t reached = static_cast<int64_t>(std::ceil(percent * static_cast<float>(fillTotal)));
    text->SetText(LocalisationManager::InsertValueString(
        LocalisationManager::GetLocalisedString(counterString),
        {engine::Format::Number(reached, "#,##0"), engine::Format::Number(static_cast<int64_t>(fillTotal), "#,##0")}));
}

}  // namespace zorvik
