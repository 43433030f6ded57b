/*
 * Shows a stat as text that runs toward each new value. The counter form of UpdateText only
 * records the ends and start of a blend, Update works out the value for the current real time, and
 * the three-float form writes the texts and raises the display event. Without a blend time the
 * value is written at once.
 */
#include "screens/StatDisplay.h"

#include <cmath>

#include "engine/io/Format.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<StatDisplay> registration{"StatDisplay", [](auto& c) {
    c.Field("additionalText", &StatDisplay::additionalText)
        .Field("displayFormat", &StatDisplay::displayFormat)
        .Field("blendTime", &StatDisplay::blendTime)
        .Field("maxBlendTimePerValue", &StatDisplay::maxBlendTimePerValue);
}};

float RealNow() { return static_cast<float>(engine::Time::RealTime()); }
}  // namespace

void StatDisplay::Initialise() {
    if (additionalText.empty()) return;
    if (additionalText.size() > 1 && additionalText.front() == '[' && additionalText.back() == ']')
        additionalText = additionalText.substr(1, additionalText.size() - 2);
    // A plural keeps its key, because BuildText has to choose the form anew for each number.
    plural = additionalText.starts_with(LocalisationManager::pluralPrefix);
    // Looked up once: a later language change is not reflected.
    if (!plural) additionalTextTranslated = LocalisationManager::GetLocalisedString(additionalText);
}

void StatDisplay::UpdateText(StatCounter* /*counter*/, float /*oldValue*/, float newValue) {
    targetValue = newValue;
    // A blend starts from the number on screen, so a change in mid-blend causes no jump. Before
    // the first write both ends are equal, which gives a blend time of 0.
    previousValue = std::isnan(displayedValue) ? targetValue : displayedValue;
    // With the defaults, a change of 4 blends for 0.2 s, and one of 20 or more for the full 1 s.
    useblendTime = std::min(blendTime, maxBlendTimePerValue * std::fabs(targetValue - previousValue));
    if (useblendTime != 0.0f)
        startBlend = RealNow();
    else
        UpdateText(targetValue, previousValue, targetValue);
}

void StatDisplay::Update() {
    const float t = useblendTime <= 0.0f ? 1.0f : engine::Mathf::InverseLerp(startBlend, startBlend + useblendTime, RealNow());
    UpdateText(engine::Mathf::Lerp(previousValue, targetValue, t), previousValue, targetValue);
}

void StatDisplay::UpdateText(float newValue, float previous, float target) {
    // Update calls this with every frame, so this return keeps an unchanged number from rewriting
    // the texts and raising the event.
    if (!std::isnan(displayedValue) && displayedValue == newValue) return;
    displayedValue = newValue;
    const std::string text = BuildText(newValue);
    for (const auto& mesh : textMesh)
        if (mesh) mesh->SetText(text);
    OnDisplayChanged(newValue, previous, target);
}

void StatDisplay::SetText(float newValue) {
    // Both ends move along; otherwise the next Update would pull the number back to the old blend.
    targetValue = previousValue = newValue;
    UpdateText(newValue, newValue, newValue);
}

std::string StatDisplay::BuildText(float value) const {
    if (plural) return LocalisationManager::GetPluralString(value, additionalText, true, displayFormat, " ");
    const std::string number = engine::Format::Number(value, displayFormat);
    if (!additionalTextTranslated.empty()) return LocalisationManager::InsertValueString(additionalTextTranslated, {number});
    return number;
}

}  // namespace zorvik
