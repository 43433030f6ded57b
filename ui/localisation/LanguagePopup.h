#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The language choice popup: while it is up, the main menu background shows behind it.
class LanguagePopup : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorvik
