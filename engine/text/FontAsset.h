#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/text/SpriteAsset.h"

namespace engine {

// A font as a fixed table of glyph metrics, so headless layout is exact and repeatable. Metrics
// are in text units at `pointSize`; text of another size scales them. Characters not in the
// table are laid out with the default advance but are not "in the font".
class FontAsset : public Object {
public:
    FontAsset() : Object("FontAsset") {}
    explicit FontAsset(std::string name) : Object(std::move(name)) {}

    float pointSize = 36.0f;
    float lineHeight = 43.2f;
    float ascender = 34.56f;  // top of the line to the baseline
    float defaultAdvance = 18.0f;
    Ref<Material> material;
    std::vector<Ref<SpriteAsset>> spriteAssets;
    std::vector<Ref<FontAsset>> fallbacks;

    void SetAdvance(char32_t character, float advance) { advances[character] = advance; }
    // Every character of a UTF-8 string, one advance for all.
    void AddCharacters(std::string_view utf8, float advance);
    float GetAdvance(char32_t character) const;
    bool HasCharacter(char32_t character, bool searchFallbacks = false) const;
    // Every character of a UTF-8 string is in the font.
    bool HasCharacters(std::string_view utf8, bool searchFallbacks = false) const;

private:
    std::map<char32_t, float> advances;
};

// Reads one code point from UTF-8 at `at` and moves past it; malformed bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& at);

}  // namespace engine
