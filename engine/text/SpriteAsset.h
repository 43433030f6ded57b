#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// One inline icon of a sprite sheet. Its width (and height) are in text units at the font's
// point size and scale with the text size like glyphs do.
struct SpriteGlyph {
    std::string name;
    float width = 0.0f;
    float height = 0.0f;
};

// A sheet of inline icons for rich text. Every sheet made is findable by name while it lives.
class SpriteAsset : public Object {
public:
    SpriteAsset();
    explicit SpriteAsset(std::string name);
    SpriteAsset(const SpriteAsset& other);

    std::vector<SpriteGlyph> sprites;

    void AddSprite(std::string spriteName, float width, float height = 0.0f) {
        sprites.push_back({std::move(spriteName), width, height});
    }
    const SpriteGlyph* FindSprite(std::string_view spriteName) const;
    int IndexOf(std::string_view spriteName) const;

    // The first living sheet of that name, or none.
    static SpriteAsset* FindByName(std::string_view sheetName);
    // Every living sheet, in creation order.
    static std::vector<SpriteAsset*> All();
};

}  // namespace engine
