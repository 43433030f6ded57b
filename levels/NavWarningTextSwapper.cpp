/*
 * Each enable shows the localised text of the current key and moves the index on to the next,
 * wrapping at the end.
 */
#include "levels/NavWarningTextSwapper.h"

#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<NavWarningTextSwapper> registration{
    "NavWarningTextSwapper", [](auto& c) {
        c.Field("strings", &NavWarningTextSwapper::strings).Field("text", &NavWarningTextSwapper::text);
    }};
}  // namespace

void NavWarningTextSwapper::OnEnable() {
    engine::RichText* label = text.Get();
    // Without keys there is nothing to show.
    if (strings.empty()) {
        if (label) label->SetText("");
        return;
    }
    const int count = static_cast<int>(strings.size());
    // Brings any stored index into range, negative ones too: with three keys, -1 becomes 2 and 7
    // becomes 1.
    index = ((index % count) + count) % count;
    if (label) label->SetText(LocalisationManager::GetLocalisedString(strings[static_cast<size_t>(index)]));
    index = (index + 1) % count;
}

}  // namespace zorvik
