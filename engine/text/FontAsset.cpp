/*
 * Looks up per-character advances and turns UTF-8 into the code points that key them. The string
 * functions drive DecodeUtf8 with one cursor, so filling the table and testing membership split a
 * string alike, malformed bytes included. An advance comes from the font's own table or its
 * default; fallbacks count only for membership.
 */
#include "engine/text/FontAsset.h"

namespace engine {

// Precondition: at < text.size(), since the lead byte is read unchecked. A call consumes at least
// one byte, so callers' loops end.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++at;
        return 0xFFFD;
    }
    if (at + static_cast<size_t>(extra) >= text.size()) {
        at = text.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(at + static_cast<size_t>(k));
        // The offending byte is left for the next call, so a letter after a cut-off sequence is
        // kept.
        if ((c & 0xC0) != 0x80) {
            at += static_cast<size_t>(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    at += static_cast<size_t>(extra) + 1;
    return cp;
}

void FontAsset::AddCharacters(std::string_view utf8, float advance) {
    size_t at = 0;
    while (at < utf8.size()) advances[DecodeUtf8(utf8, at)] = advance;
}

float FontAsset::GetAdvance(char32_t character) const {
    const auto it = advances.find(character);
    return it == advances.end() ? defaultAdvance : it->second;
}

bool FontAsset::HasCharacter(char32_t character, bool searchFallbacks) const {
    if (advances.count(character)) return true;
    if (!searchFallbacks) return false;
    // Fallbacks are asked without their own fallbacks, so fonts that list each other cannot
    // recurse.
    for (const Ref<FontAsset>& f : fallbacks)
        if (f && f.Get() != this && f->HasCharacter(character, false)) return true;
    return false;
}

bool FontAsset::HasCharacters(std::string_view utf8, bool searchFallbacks) const {
    size_t at = 0;
    while (at < utf8.size())
        if (!HasCharacter(DecodeUtf8(utf8, at), searchFallbacks)) return false;
    return true;
}

}  // namespace engine
