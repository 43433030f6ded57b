/*
 * Splits a text of symbols into characters, shows them on the label and tests each one against two
 * fonts. The outcome is left in `missing` and in the label's colour. The label is optional:
 * without one, the currency font alone is tested and the log still reports.
 */
#include "debug/CurrencySymbolsTest.h"

#include <vector>

#include "engine/io/Log.h"
#include "engine/math/Color.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Resources.h"
#include "engine/text/RichText.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CurrencySymbolsTest> registration{"CurrencySymbolsTest", [](auto& c) {
    c.Field("refresh", &CurrencySymbolsTest::refresh)
        .Field("currencySymbols", &CurrencySymbolsTest::currencySymbols)
        .Field("currencyFont", &CurrencySymbolsTest::currencyFont);
}};
}  // namespace

void CurrencySymbolsTest::Awake() { Check(); }

void CurrencySymbolsTest::OnDrawGizmos() {
    if (!refresh) return;
    // Cleared first, so one request runs one check and not one per drawing.
    refresh = false;
    Check();
}

void CurrencySymbolsTest::Check() {
    engine::RichText* label = GetComponent<engine::RichText>();
    std::string symbols;
    if (!currencySymbols.empty() && !engine::Resources::LoadText(currencySymbols, symbols))
        engine::Log::Warning("CurrencySymbolsTest: no text asset " + currencySymbols);

    // Each symbol as a price on its own line: "$9.99$".
    std::string display = symbols;
    std::vector<std::string> characters;
    for (size_t at = 0; at < symbols.size();) {
        const size_t from = at;
        // Moves `at` past one whole character, so multi-byte symbols stay in one piece: a euro
        // sign at 0 moves it to 3.
        engine::DecodeUtf8(symbols, at);
        characters.push_back(symbols.substr(from, at - from));
    }
    for (const std::string& c : characters) display += "\n" + c + "9.99" + c;
    if (label) label->SetText(display);

    // Emptied so that a repeated check does not add to the last result.
    missing.clear();
    const engine::FontAsset* own = label ? label->GetFont() : nullptr;
    const engine::FontAsset* currency = currencyFont.Get();
    for (const std::string& c : characters) {
        // Either font is enough; an absent font counts as drawing nothing.
        const bool drawn = (own && own->HasCharacters(c)) || (currency && currency->HasCharacters(c));
        if (!drawn) missing += c;
    }
    if (missing.empty()) {
        // Takes back the red of an earlier failed check.
        if (label) label->SetColor(engine::Color::White());
        return;
    }
    if (label) label->SetColor(engine::Color::Red());
    engine::Log::Error("Font: " + (currency ? currency->GetName() : std::string()) +
                           " is missing currency symbols: " + missing,
                       currency);
}

}  // namespace zorvik
