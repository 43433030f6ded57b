/*
 * Keeps a rich-text label in step with the current language. The text is set on Awake and on each
 * language change that finds the label active; a change that finds it inactive only leaves
 * `retranslate` set, which OnEnable then acts on.
 */
#include "ui/localisation/LocalisedRichText.h"

#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {
namespace {
const engine::ClassRegistration<LocalisedRichText> registration{
    "LocalisedRichText", [](auto& c) { c.Method("LocaliseString", &LocalisedRichText::LocaliseString); }};
}  // namespace

void LocalisedRichText::LocaliseString() {
    auto* label = GetComponent<engine::RichText>();
    // Without a label the method returns before `retranslate` is cleared, so a pending translation
    // is tried again on the next enable.
    if (!label) return;
    if (plural) {
        label->SetText(LocalisationManager::GetPluralString(pluralCount, stringID, includePluralValue, "", " "));
    } else {
        label->SetText(LocalisationManager::GetLocalisedString(stringID));
    }
    retranslate = false;
}

void LocalisedRichText::OnLanguageChanged(const std::string& /*languageCode*/) {
    // Set before the active check, so the change is remembered even when no text is written now.
    retranslate = true;
    if (IsActiveAndEnabled()) LocaliseString();
}

// Subscribed for the whole life of the label, so an inactive label still learns of a change.
void LocalisedRichText::Awake() {
    LocalisationManager::onLanguageChanged.Add(this, &LocalisedRichText::OnLanguageChanged);
    LocaliseString();
}

void LocalisedRichText::OnEnable() {
    if (retranslate) LocaliseString();
}

void LocalisedRichText::OnDestroy() {
    LocalisationManager::onLanguageChanged.Remove(this, &LocalisedRichText::OnLanguageChanged);
}

}  // namespace zorvik
