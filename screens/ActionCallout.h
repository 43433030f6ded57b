#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "screens/ActionCalloutText.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The centre-screen text of the in-level HUD. For now it only keeps the text it was asked to show;
// the HUD's animation and timing come with the HUD.
class ActionCallout : public engine::Behaviour {
public:
    // Shows actionText as it is with the localised subtitle key; nothing without an instance.
    static void DisplayText(const std::string& actionText, const std::string& subtitle, bool autoOff,
                            bool displayBackground, float extraReadTime);
    // The prompt's localised text with an empty subtitle; the Reload prompt shows without background.
    static void DisplayText(ActionCalloutText id, bool autoOff, float extraReadTime);
    // Marks the callout dismissed when it shows that prompt's text.
    static void Dismiss(ActionCalloutText id);
    static std::string TranslateActionCalloutText(ActionCalloutText id);

    void Awake() override;
    void OnDestroy() override;

    static engine::Ref<ActionCallout> instance;
    // The text being shown, empty at start.
    static std::string displayedText;
    static std::string displayedSubtitle;
    static bool dismissed;
};

}  // namespace zorvik
