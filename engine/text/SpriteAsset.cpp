/*
 * Keeps a process-wide list of sprite sheets and looks up sheets and icons by name. Constructors
 * add the sheet's instance id to the list, and the static lookups collect sheets from it. Lookups
 * are linear and the first match wins.
 */
#include "engine/text/SpriteAsset.h"

#include "engine/core/Statics.h"
#include "engine/render/detail/LiveList.h"

namespace engine {

namespace {
// Created on first use, so sheets built during static initialisation find the list ready.
detail::LiveList& Sheets() {
    static detail::LiveList list;
    return list;
}
const Statics::Registration reset{"SpriteAssets", [] { Sheets().Clear(); }};
}  // namespace

SpriteAsset::SpriteAsset() : Object("SpriteAsset") { Sheets().Add(GetInstanceId()); }
SpriteAsset::SpriteAsset(std::string name) : Object(std::move(name)) { Sheets().Add(GetInstanceId()); }
// The implicit copy constructor would copy the sprites without listing the new sheet.
SpriteAsset::SpriteAsset(const SpriteAsset& other) : Object(other), sprites(other.sprites) { Sheets().Add(GetInstanceId()); }

// The pointer goes into the sprites vector, so adding a sprite can invalidate it.
const SpriteGlyph* SpriteAsset::FindSprite(std::string_view spriteName) const {
    for (const SpriteGlyph& s : sprites)
        if (s.name == spriteName) return &s;
    return nullptr;
}

int SpriteAsset::IndexOf(std::string_view spriteName) const {
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i].name == spriteName) return static_cast<int>(i);
    return -1;
}

SpriteAsset* SpriteAsset::FindByName(std::string_view sheetName) {
    for (SpriteAsset* s : All())
        if (s->GetName() == sheetName) return s;
    return nullptr;
}

std::vector<SpriteAsset*> SpriteAsset::All() {
    std::vector<SpriteAsset*> all;
    Sheets().Collect(all);
    return all;
}

}  // namespace engine
