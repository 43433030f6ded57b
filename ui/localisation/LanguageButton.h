#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}

namespace zorvik {

// A button of the language popup: picks its language file when pressed and shows whether it is the
// current language. Its label is the text of "ID_" followed by the file's name.
class LanguageButton : public engine::Behaviour {
public:
    void SetLanguage();
    void OnLanguageChanged(const std::string& languageCode);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string language;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> notSelected;
    engine::Ref<engine::RichText> buttonText;
};

}  // namespace zorvik
