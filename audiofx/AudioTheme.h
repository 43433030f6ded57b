#pragma once

#include "engine/scene/Object.h"

namespace zorvik {

// A per-scene music theme record. For now only the default theme and the current theme.
class AudioTheme : public engine::Object {
public:
    // Makes the theme current by its own fade rules.
    static void ApplyNewTheme(AudioTheme* theme);
    static void SetNewTheme(AudioTheme* theme);
    static AudioTheme* CurrentTheme();

    // The theme of the menus; none until a scene sets it.
    static AudioTheme* DefaultTheme;

    bool fadePreviousTheme = false;
};

}  // namespace zorvik
