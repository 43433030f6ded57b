#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/text/FontAsset.h"

namespace zorvik {

// An authoring check: shows every currency symbol of a text asset as a price and reports in red,
// and in the error log, the symbols that neither the label's font nor the currency font can draw.
class CurrencySymbolsTest : public engine::Behaviour {
public:
    void Awake() override;
    // Runs the check again when `refresh` is set (the editor's scene drawing; never headless).
    void OnDrawGizmos();
    void Check();

    // Scene data.
    bool refresh = false;
    // Resource path of the text asset with the symbols, one character each.
    std::string currencySymbols;
    engine::Ref<engine::FontAsset> currencyFont;

    // The characters found missing, in order, repeats included.
    std::string missing;
};

}  // namespace zorvik
