/*
 * Pressing the button hands its language asset to LocalisationManager; the change event then comes
 * back to the enabled buttons, and each compares the new code with its own file's name to switch
 * its two markers.
 */
#include "ui/localisation/LanguageButton.h"

#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {
namespace {
const engine::ClassRegistration<LanguageButton> registration{
    "LanguageButton", [](auto& c) { c.Method("SetLanguage", &LanguageButton::SetLanguage); }};
}  // namespace

void LanguageButton::SetLanguage() { LocalisationManager::ChangeLanguage(language); }

void LanguageButton::OnLanguageChanged(const std::string& languageCode) {
    // AssetName drops folder and extension, so "Languages/en" matches the code "en".
    const bool isCurrent = languageCode == LocalisationManager::AssetName(language);
    if (selected) selected->SetActive(isCurrent);
    if (notSelected) notSelected->SetActive(!isCurrent);
}

// The label is written once; language names are shown in their own language.
void LanguageButton::Awake() {
    if (buttonText)
        buttonText->SetText(LocalisationManager::GetLocalisedString(std::string(LocalisationManager::IDPrefix) +
                                                                    LocalisationManager::AssetName(language)));
}

void LanguageButton::OnEnable() {
    LocalisationManager::onLanguageChanged.Add(this, &LanguageButton::OnLanguageChanged);
    // The event reports only later changes, so the markers are brought up to date here.
    OnLanguageChanged(LocalisationManager::GetCurrentLanguageCode());
}

void LanguageButton::OnDisable() {
    LocalisationManager::onLanguageChanged.Remove(this, &LanguageButton::OnLanguageChanged);
}

}  // namespace zorvik
