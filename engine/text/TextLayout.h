#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

class FontAsset;
class SpriteAsset;
struct SpriteGlyph;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// One laid-out character (or inline icon). x is its left edge, baseline its baseline, both in the
// text's local space.
struct TextCharacterInfo {
    char32_t character = 0;
    bool isSprite = false;
    bool isVisible = true;  // false for spaces, line breaks and zero-width quads
    const SpriteAsset* spriteSheet = nullptr;
    int spriteIndex = -1;
    float x = 0.0f;
    float baseline = 0.0f;
    float advance = 0.0f;
    float size = 0.0f;  // the text size in effect
    Color color = Color::White();
    int line = 0;
};

struct TextLineInfo {
    int firstCharacter = 0;
    int characterCount = 0;
    float width = 0.0f;   // trailing spaces excluded
    float height = 0.0f;  // the font's line height at the largest size on the line
    float top = 0.0f;
    float x = 0.0f;  // left edge after alignment
};

struct TextInfo {
    std::vector<TextCharacterInfo> characters;
    std::vector<TextLineInfo> lines;
    float width = 0.0f;
    float height = 0.0f;
    Bounds bounds;  // the lines' boxes, in local space (zero size for empty text)

    int CharacterCount() const { return static_cast<int>(characters.size()); }
    int LineCount() const { return static_cast<int>(lines.size()); }
};

struct TextLayoutSettings {
    const FontAsset* font = nullptr;
    float fontSize = 36.0f;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wordWrapping = false;
    float wrapWidth = 0.0f;
    bool richText = true;
    const SpriteAsset* spriteAsset = nullptr;  // searched first for <sprite name=...>
};

// Rich-text layout with fixed metrics. Markup: <size=N|+N|-N|N%|Nem>, <color=name|#RRGGBB[AA]>,
// <alpha=#AA>, <sub>, <sup>, <nobr>, <mspace=N|Nem>, <sprite name="X">, <sprite="Sheet" name="X">,
// <sprite=N>, <quad .../> (as wide as its width attribute times the size), <br>, and the style tags
// b, i, u, s, which change no metric. A tag that is not understood stays in the text as written,
// so mistakes show on screen. Sub and superscript are half size, raised or lowered by a third of
// the size in effect.
class TextLayout {
public:
    static void Build(std::string_view text, const TextLayoutSettings& settings, TextInfo& out);
    // Colour names the color tag knows.
    static bool ColorFromName(std::string_view name, Color& out);
};

}  // namespace engine
