/*
 * Holds a label's text and style and lays them out lazily. Setters store a value and mark the
 * layout dirty; GetTextInfo rebuilds the cached layout on the next read, and size, bounds and line
 * queries go through it. Several edits before a read therefore cost one layout. Gradients stay
 * outside the cache and are applied when a character's colour is asked for.
 */
#include "engine/text/RichText.h"

#include <cmath>
#include <cstdio>

#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"

namespace engine {

namespace {
const ClassRegistration<RichText> registration{"RichText", [](auto&) {}};

// Appends a number: `decimals` places when given (>= 0), else a whole number as such and any
// other with two places.
void AppendNumber(std::string& out, double value, int decimals) {
    char buffer[64];
    // With no count given, 3.0 prints as "3" and 2.5 as "2.50".
    if (decimals < 0) decimals = std::nearbyint(value) == value && std::fabs(value) < 1e15 ? 0 : 2;
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals > 9 ? 9 : decimals, value);
    // snprintf returns the length the full number would have had, so a longer one is clipped to
    // the 63 characters that fit beside the terminator.
    if (n > 0) out.append(buffer, static_cast<size_t>(n < static_cast<int>(sizeof buffer) ? n : sizeof buffer - 1));
}

// Writes `format` with {0}/{1} (optionally {0:N}) replaced; other braces are kept as written.
void Format(std::string& out, std::string_view format, const double* args, int argCount) {
    out.clear();
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // The i + 2 bound lets format[j] be read below without another check. An index past
        // argCount is no placeholder: with one argument, "{1}" stays as written.
        if (c == '{' && i + 2 < format.size() && format[i + 1] >= '0' && format[i + 1] - '0' < argCount) {
            const int arg = format[i + 1] - '0';
            size_t j = i + 2;
            int decimals = -1;
            if (format[j] == ':') {
                ++j;
                int d = 0;
                bool digits = false;
                while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
                    d = d * 10 + (format[j++] - '0');
                    digits = true;
                }
                // "{0:}" has no digits and formats like "{0}".
                if (digits) decimals = d;
            }
            // Without the closing brace, only the '{' is written and scanning resumes right after
            // it, so nothing read ahead is lost.
            if (j < format.size() && format[j] == '}') {
                AppendNumber(out, args[arg], decimals);
                i = j;
                continue;
            }
        }
        out.push_back(c);
    }
}
}  // namespace

void RichText::SetText(std::string_view value) {
    if (text == value) return;
    text.assign(value);
    MarkDirty();
}

void RichText::SetText(std::string_view format, double arg0) {
    const double args[1] = {arg0};
    Format(formatBuffer, format, args, 1);
    if (formatBuffer == text) return;
    // The swap leaves the old text's storage in formatBuffer for the next call to overwrite, so a
    // counter that changes often can settle into two reused buffers.
    std::swap(text, formatBuffer);
    MarkDirty();
}

void RichText::SetText(std::string_view format, double arg0, double arg1) {
    const double args[2] = {arg0, arg1};
    Format(formatBuffer, format, args, 2);
    if (formatBuffer == text) return;
    std::swap(text, formatBuffer);
    MarkDirty();
}

void RichText::SetColor(const Color& value) {
    color = value;
    MarkDirty();
}

void RichText::SetAlpha(float alpha) {
    color.a = alpha;
    MarkDirty();
}

// Out-of-range indexes give Clear. The gradient is evaluated on each call, so its public fields
// can change without marking the layout dirty.
Color RichText::CharacterColor(int index, float u, float v) {
    const TextInfo& laid = GetTextInfo();
    if (index < 0 || index >= laid.CharacterCount()) return Color::Clear();
    const Color own = laid.characters[static_cast<size_t>(index)].color;
    if (!enableVertexGradient) return own;
    const CornerGradient& g = colorGradientPreset ? colorGradientPreset->gradient : colorGradient;
    return own * g.Evaluate(u, v);
}

void RichText::SetFontSize(float size) {
    // Negative sizes and NaN both fail the comparison and become 0.
    fontSize = size > 0.0f ? size : 0.0f;
    MarkDirty();
}

void RichText::SetFont(FontAsset* value) {
    font = value;
    MarkDirty();
}

Material* RichText::GetFontSharedMaterial() const {
    if (Material* own = GetSharedMaterial()) return own;
    return font ? font->material.Get() : nullptr;
}

Material* RichText::GetFontMaterial() {
    // When the renderer has no material, the font's is installed as its shared one before
    // GetMaterial runs. GetFontSharedMaterial then finds that material ahead of the font's.
    if (!GetSharedMaterial() && font && font->material) SetSharedMaterial(font->material.Get());
    return GetMaterial();
}

void RichText::SetSpriteAsset(SpriteAsset* sheet) {
    spriteAsset = sheet;
    MarkDirty();
}

void RichText::SetAlignment(TextAlignment value) {
    alignment = value;
    MarkDirty();
}

void RichText::SetWordWrapping(bool value) {
    wordWrapping = value;
    MarkDirty();
}

void RichText::SetWrapWidth(float width) {
    wrapWidth = width;
    MarkDirty();
}

void RichText::SetRichText(bool value) {
    richText = value;
    MarkDirty();
}

void RichText::ForceMeshUpdate() {
    MarkDirty();
    GetTextInfo();
}

// The reference points at the cached layout, which a later rebuild overwrites in place. A copied
// label starts dirty, because DirtyFlag does not carry its value over on copy.
const TextInfo& RichText::GetTextInfo() const {
    // Edits inside the font asset itself are not tracked; ForceMeshUpdate picks them up.
    if (layoutDirty.value) {
        TextLayoutSettings settings;
        settings.font = font.Get();
        settings.fontSize = fontSize;
        settings.color = color;
        settings.alignment = alignment;
        settings.wordWrapping = wordWrapping;
        settings.wrapWidth = wrapWidth;
        settings.richText = richText;
        settings.spriteAsset = spriteAsset.Get();
        TextLayout::Build(text, settings, info);
        // Cleared only after Build returns, so a build that throws is tried again on the next
        // read.
        layoutDirty.value = false;
    }
    return info;
}

}  // namespace engine
