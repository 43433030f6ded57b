#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

// Holds a language's alphabet and the labels to check it against while authoring; it does nothing
// when the game runs.
class LanguageCharacterSetTest : public engine::Behaviour {
public:
    // The editor's scene drawing only clears a set `refresh`.
    void OnDrawGizmos() { refresh = false; }

    // Scene data.
    engine::Ref<LocalisationManager> localisationManager;
    LocalisationManager::AlphabetType testAlphabet = LocalisationManager::AlphabetType::Latin;
    bool refresh = false;
    std::vector<engine::Ref<engine::RichText>> fonts;
    std::vector<std::string> missingCharacters;
};

}  // namespace zorvik
