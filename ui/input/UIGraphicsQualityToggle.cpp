/*
 * Steps the engine's quality level down or up, then redraws the level's name and the arrows to
 * match. Each redraw and each step reads the level afresh from QualitySettings, so the
 * qualityLevel field is only a copy of the last level shown. While enabled it also redraws on a
 * language change, because the name is localised text.
 */
#include "ui/input/UIGraphicsQualityToggle.h"

#include "core/runtime/QualitySettingsManager.h"
#include "engine/reflect/Registration.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<UIGraphicsQualityToggle> registration{"UIGraphicsQualityToggle", [](auto& c) {
    c.Method("LowerQuality", &UIGraphicsQualityToggle::LowerQuality)
        .Method("RaiseQuality", &UIGraphicsQualityToggle::RaiseQuality)
        .Method("SetState", &UIGraphicsQualityToggle::SetState);
}};
}  // namespace

void UIGraphicsQualityToggle::Start() {
    started = true;
    Subscribe();
}

// Before Start has run this does nothing, and Start makes the first subscription; later enables
// restore what OnDisable removed.
void UIGraphicsQualityToggle::OnEnable() {
    if (started) Subscribe();
}

void UIGraphicsQualityToggle::Subscribe() {
    SetState();
    // Removing first keeps a repeated call from registering the handler twice.
    LocalisationManager::onLanguageChanged.Remove(this, &UIGraphicsQualityToggle::OnLanguageChanged);
    LocalisationManager::onLanguageChanged.Add(this, &UIGraphicsQualityToggle::OnLanguageChanged);
}

void UIGraphicsQualityToggle::OnDisable() {
    LocalisationManager::onLanguageChanged.Remove(this, &UIGraphicsQualityToggle::OnLanguageChanged);
}

void UIGraphicsQualityToggle::OnLanguageChanged(const std::string& /*languageCode*/) { SetState(); }

void UIGraphicsQualityToggle::SetState() {
    qualityLevel = engine::QualitySettings::GetQualityLevel();
    if (qualityName) qualityName->SetText(LocalisationManager::GetLocalisedString("ID_QUALITY_LEVEL_" + std::to_string(qualityLevel)));
    // With three levels, level 0 shows only the right arrow, level 1 both and level 2 only the
    // left.
    if (leftArrow) leftArrow->SetActive(qualityLevel > 0);
    if (rightArrow) rightArrow->SetActive(qualityLevel < engine::QualitySettings::Count() - 1);
}

void UIGraphicsQualityToggle::LowerQuality() {
    QualitySettingsManager::SetQualityLevel(engine::QualitySettings::GetQualityLevel() - 1);
    SetState();
}

void UIGraphicsQualityToggle::RaiseQuality() {
    QualitySettingsManager::SetQualityLevel(engine::QualitySettings::GetQualityLevel() + 1);
    SetState();
}

}  // namespace zorvik
