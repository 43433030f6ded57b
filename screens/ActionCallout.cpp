#include "screens/ActionCallout.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

engine::Ref<ActionCallout> ActionCallout::instance;
std::string ActionCallout::displayedText;
std::string ActionCallout::displayedSubtitle;
bool ActionCallout::dismissed = false;

namespace {
const engine::ClassRegistration<ActionCallout> registration{"ActionCallout"};
const engine::Statics::Registration reset{"ActionCallout", [] {
    ActionCallout::instance.Reset();
    ActionCallout::displayedText.clear();
    ActionCallout::displayedSubtitle.clear();
    ActionCallout::dismissed = false;
}};

const char* KeySuffix(ActionCalloutText id) {
    switch (id) {
        case ActionCalloutText::Action: return "ACTION";
        case ActionCalloutText::Reload: return "RELOAD";
        case ActionCalloutText::Rescue: return "RESCUE";
        case ActionCalloutText::TimeBomb: return "TIMEBOMB";
        case ActionCalloutText::RunNGun: return "RUNNGUN";
        case ActionCalloutText::Gunship: return "GUNSHIP";
        case ActionCalloutText::Sneak: return "SNEAK";
        case ActionCalloutText::Destroy: return "DESTROY";
        case ActionCalloutText::ZeroG: return "ZEROG";
        case ActionCalloutText::None:
        case ActionCalloutText::Hide: break;
    }
    return "";
}
}  // namespace

void ActionCallout::DisplayText(const std::string& actionText, const std::string& subtitle, bool /*autoOff*/,
                                bool /*displayBackground*/, float /*extraReadTime*/) {
    if (!instance) return;
    displayedText = actionText;
    displayedSubtitle = subtitle.empty() ? std::string() : LocalisationManager::GetLocalisedString(subtitle);
}

std::string ActionCallout::TranslateActionCalloutText(ActionCalloutText id) {
    return LocalisationManager::GetLocalisedString(std::string("ID_ACTION_CALLOUT_") + KeySuffix(id));
}

void ActionCallout::DisplayText(ActionCalloutText id, bool autoOff, float extraReadTime) {
    if (!instance || id == ActionCalloutText::None || id == ActionCalloutText::Hide) return;
    DisplayText(TranslateActionCalloutText(id), std::string(), autoOff, id != ActionCalloutText::Reload, extraReadTime);
}

void ActionCallout::Dismiss(ActionCalloutText id) {
    if (instance && displayedText == TranslateActionCalloutText(id)) dismissed = true;
}

void ActionCallout::Awake() { instance = this; }

void ActionCallout::OnDestroy() {
    if (instance == this) instance.Reset();
}

}  // namespace zorvik
