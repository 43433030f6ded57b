#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Shows a localised text, chosen by key, on the rich-text label of its object, and translates it
// again when the language changes: at once while live, otherwise when next enabled.
class LocalisedRichText : public engine::Behaviour {
public:
    void LocaliseString();
    void OnLanguageChanged(const std::string& languageCode);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool NeedsRetranslate() const { return retranslate; }

    std::string stringID;
    bool plural = false;
    bool includePluralValue = false;
    int pluralCount = 0;

private:
    bool retranslate = false;
};

}  // namespace zorvik
