#include "screens/ActionCallout.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

engine::Ref<ActionCallout> ActionCallout::instance;
std::string ActionCallout::displayedText;
std::string ActionCallout::displayedSubtitle;

namespace {
const engine::ClassRegistration<ActionCallout> registration{"ActionCallout"};
const engine::Statics::Registration reset{"ActionCallout", [] {
    ActionCallout::instance.Reset();
    ActionCallout::displayedText.clear();
    ActionCallout::displayedSubtitle.clear();
}};
}  // namespace

void ActionCallout::DisplayText(const std::string& actionText, const std::string& subtitle, bool /*autoOff*/,
                                bool /*displayBackground*/, float /*extraReadTime*/) {
    if (!instance) return;
    displayedText = actionText;
    displayedSubtitle = subtitle.empty() ? std::string() : LocalisationManager::GetLocalisedString(subtitle);
}

void ActionCallout::Awake() { instance = this; }

void ActionCallout::OnDestroy() {
    if (instance == this) instance.Reset();
}

}  // namespace zorvik
