#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/CornerGradient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/text/FontAsset.h"
#include "engine/text/SpriteAsset.h"
#include "engine/text/TextGradientPreset.h"
#include "engine/text/TextLayout.h"

namespace engine {

// A rich-text label drawn as a mesh. Layout runs with the font's fixed metrics whenever something
// it depends on changed and a result is read, so bounds and line counts are right in the same
// frame; ForceMeshUpdate lays out at once. Its renderer material is the font material.
class RichText : public Renderer {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    // Writes the number(s) into `format` at {0} and {1} ({0:N} for N decimals) into a buffer kept
    // from call to call; nothing changes when the result is the same text.
    void SetText(std::string_view format, double arg0);
    void SetText(std::string_view format, double arg0, double arg1);

    Color GetColor() const { return color; }
    void SetColor(const Color& value);
    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha);
    bool enableVertexGradient = false;
    CornerGradient colorGradient;
    Ref<TextGradientPreset> colorGradientPreset;
    // The colour of a character's corner (u 0 left .. 1 right, v 0 bottom .. 1 top): its markup
    // colour times the gradient (the preset's when set) when gradients are on.
    Color CharacterColor(int index, float u, float v);

    float GetFontSize() const { return fontSize; }
    void SetFontSize(float size);
    FontAsset* GetFont() const { return font.Get(); }
    void SetFont(FontAsset* value);
    // The renderer's material if one is set, else the font's.
    Material* GetFontSharedMaterial() const;
    void SetFontSharedMaterial(Material* material) { SetSharedMaterial(material); }
    // This label's own copy of its font material.
    Material* GetFontMaterial();
    void SetFontMaterial(Material* material) { SetSharedMaterial(material); }
    SpriteAsset* GetSpriteAsset() const { return spriteAsset.Get(); }
    void SetSpriteAsset(SpriteAsset* sheet);

    TextAlignment GetAlignment() const { return alignment; }
    void SetAlignment(TextAlignment value);
    bool GetWordWrapping() const { return wordWrapping; }
    void SetWordWrapping(bool value);
    float GetWrapWidth() const { return wrapWidth; }
    void SetWrapWidth(float width);
    bool GetRichText() const { return richText; }
    void SetRichText(bool value);

    // Lays out now.
    void ForceMeshUpdate();
    const TextInfo& GetTextInfo() const;
    // The laid-out lines' box in local space.
    Bounds GetTextBounds() const { return GetTextInfo().bounds; }
    float RenderedWidth() const { return GetTextInfo().width; }
    float RenderedHeight() const { return GetTextInfo().height; }
    int LineCount() const { return GetTextInfo().LineCount(); }
    Bounds GetLocalBounds() const override { return GetTextBounds(); }

private:
    void MarkDirty() { layoutDirty.value = true; }

    std::string text;
    std::string formatBuffer;
    Color color = Color::White();
    float fontSize = 36.0f;
    Ref<FontAsset> font;
    Ref<SpriteAsset> spriteAsset;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wordWrapping = true;
    float wrapWidth = 0.0f;
    bool richText = true;

    struct DirtyFlag {
        bool value = true;
        DirtyFlag() = default;
        DirtyFlag(const DirtyFlag&) {}
        DirtyFlag& operator=(const DirtyFlag&) { value = true; return *this; }
    };
    mutable DirtyFlag layoutDirty;
    mutable TextInfo info;
};

}  // namespace engine
