/*
 * Turns marked-up UTF-8 text into positioned characters, lines and bounds. Build works in passes
 * whose order matters: it scans the text into items, applying tags to a running style as it meets
 * them; cuts the items into line spans; places the lines downward from zero; shifts them for
 * alignment; and only then copies the items to the output. A tag that fails to parse or apply
 * stays in the text as written. The work lists are per thread and reused from build to build.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/text/FontAsset.h"
#include "engine/text/SpriteAsset.h"

namespace engine {

namespace {

struct Attribute {
    std::string key;
    std::string value;
};

// A tag's name, its own value (<name=value>) and attributes; names and keys lower case.
struct Tag {
    std::string name;
    std::string value;
    bool closing = false;
    std::vector<Attribute> attributes;

    const std::string* Find(std::string_view key) const {
        for (const Attribute& a : attributes)
            if (a.key == key) return &a.value;
        return nullptr;
    }
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Reads `name[=value] key=value ...` (values quoted or bare); false for anything else.
bool ParseTag(std::string_view body, Tag& tag) {
    size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < body.size() && body[at] == ' ') ++at;
    };
    const auto readWord = [&] {
        const size_t start = at;
        while (at < body.size() && body[at] != '=' && body[at] != ' ' && body[at] != '/') ++at;
        return body.substr(start, at - start);
    };
    const auto readValue = [&](std::string& out) {
        if (at < body.size() && (body[at] == '"' || body[at] == '\'')) {
            const char quote = body[at++];
            const size_t end = body.find(quote, at);
            // An unclosed quote rejects the whole tag.
            if (end == std::string_view::npos) return false;
            out = std::string(body.substr(at, end - at));
            at = end + 1;
            return true;
        }
        // A slash ends a bare value only as the last character, so "sprite=a/b/" gives the value
        // "a/b" and is self-closing.
        const size_t start = at;
        while (at < body.size() && body[at] != ' ' && !(body[at] == '/' && at + 1 == body.size())) ++at;
        out = std::string(body.substr(start, at - start));
        return true;
    };
    skipSpaces();
    if (at < body.size() && body[at] == '/') {
        tag.closing = true;
        ++at;
    }
    tag.name = Lower(readWord());
    if (tag.name.empty()) return false;
    if (at < body.size() && body[at] == '=') {
        ++at;
        if (!readValue(tag.value)) return false;
    }
    for (;;) {
        skipSpaces();
        if (at >= body.size()) return true;
        if (body[at] == '/' && at + 1 == body.size()) return true;  // self-closing
        Attribute a;
        a.key = Lower(readWord());
        if (a.key.empty() || at >= body.size() || body[at] != '=') return false;
        ++at;
        if (!readValue(a.value)) return false;
        tag.attributes.push_back(std::move(a));
    }
}

bool ParseNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    // strtof needs a terminated string, which a view does not promise.
    const std::string s(text);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // The whole text must be a number: "12px" fails and leaves out unchanged.
    if (end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

// A size in text units: plain, em (times the size in effect) or percent of the base size.
bool ParseLength(std::string_view text, float emSize, float& out) {
    // "1.5em" with an emSize of 36 gives 54. Percent is not read here: "50%" fails, and the size
    // tag handles that form before calling.
    if (text.size() > 2 && text.substr(text.size() - 2) == "em") {
        float v = 0.0f;
        if (!ParseNumber(text.substr(0, text.size() - 2), v)) return false;
        out = v * emSize;
        return true;
    }
    return ParseNumber(text, out);
}

// Space marks a place where a line may wrap, and Break ends a line. Quad is an invisible box that
// still counts toward line width, as Glyph does; sprites are laid out as Glyph.
enum class Kind { Glyph, Space, Break, Quad };

// Only info reaches the output; the other fields serve wrapping and line height and stay behind in
// the scratch list.
struct Item {
    TextCharacterInfo info;
    Kind kind = Kind::Glyph;
    bool noBreak = false;
    float scale = 1.0f;  // size / point size
};

// Half-open range of item indexes, end excluded; begin == end is an empty line.
struct Span {
    size_t begin, end;
};

struct Scratch {
    std::vector<Span> spans;
    std::vector<float> sizes, mspaces;
    std::vector<Color> colors;
    std::vector<float> scripts;
    std::vector<Item> items;
};

// The style in effect while scanning. baselineOffset is in text units, positive upward, and
// gathers nested sub and sup shifts.
struct Style {
    float size;
    Color color;
    float baselineOffset = 0.0f;
};

}  // namespace

bool TextLayout::ColorFromName(std::string_view name, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"black", Color::Black()},   {"blue", Color::Blue()},   {"green", Color::Green()},
        {"orange", {1.0f, 0.5f, 0.0f, 1.0f}}, {"purple", {0.63f, 0.13f, 0.94f, 1.0f}}, {"red", Color::Red()},
        {"white", Color::White()},   {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}}, {"grey", Color::Gray()},
        {"gray", Color::Gray()},     {"cyan", Color::Cyan()},   {"magenta", Color::Magenta()},
    };
    // Names match in any case; out is untouched on a miss.
    const std::string lower = Lower(name);
    for (const Named& n : kNames)
        if (n.name == lower) {
            out = n.color;
            return true;
        }
    return false;
}

void TextLayout::Build(std::string_view text, const TextLayoutSettings& settings, TextInfo& out) {
    out.characters.clear();
    out.lines.clear();
    out.width = out.height = 0.0f;
    out.bounds = Bounds();
    const FontAsset* font = settings.font;
    // A font with no positive point size falls back to 36, which keeps the divisions by pointSize
    // valid. Without a font the metrics come out as 43.2 and 34.56, the same as a default
    // FontAsset.
    const float pointSize = font && font->pointSize > 0.0f ? font->pointSize : 36.0f;
    const float lineHeight = font ? font->lineHeight : pointSize * 1.2f;
    const float ascender = font ? font->ascender : lineHeight * 0.8f;
    const float baseSize = settings.fontSize;

    Style current{baseSize, settings.color};
    // Kept from build to build so relaying a changed number allocates nothing; a layout never
    // starts another one.
    thread_local Scratch scratch;
    std::vector<float>& sizes = scratch.sizes;
    std::vector<float>& mspaces = scratch.mspaces;
    std::vector<Color>& colors = scratch.colors;
    std::vector<float>& scripts = scratch.scripts;  // saved sizes and offsets of sub/sup
    std::vector<Item>& items = scratch.items;
    sizes.clear();
    mspaces.clear();
    colors.clear();
    scripts.clear();
    items.clear();
    int noBreakDepth = 0;
    float monospace = 0.0f;

    // Stamps the style in effect at this moment, so a tag affects only the items pushed after it.
    // Size 18 with a 36 point font gives scale 0.5.
    const auto push = [&](Item item) {
        item.noBreak = noBreakDepth > 0;
        item.info.color = current.color;
        item.info.size = current.size;
        item.scale = current.size / pointSize;
        items.push_back(item);
    };
    const auto findSprite = [&](const SpriteAsset* sheet, std::string_view name, int& index) -> const SpriteAsset* {
        if (sheet) {
            index = sheet->IndexOf(name);
            if (index >= 0) return sheet;
        }
        return nullptr;
    };

    // Applies a tag; false when it is not one the layout understands.
    const auto apply = [&](const Tag& tag) -> bool {
        Style& style = current;
        const float em = style.size;
        if (tag.name == "size") {
            if (tag.closing) {
                // A closing tag with nothing to close is still accepted: it vanishes from the text
                // and changes nothing.
                if (!sizes.empty()) {
                    style.size = sizes.back();
                    sizes.pop_back();
                }
                return true;
            }
            // All forms count from the base size, not the size in effect, so nested percentages do
            // not compound. With base 40, "50%" gives 20, "+10" gives 50 and "-0.5em" gives 20.
            const std::string& v = tag.value;
            float n = 0.0f, size = 0.0f;
            if (!v.empty() && v.back() == '%') {
                if (!ParseNumber(std::string_view(v).substr(0, v.size() - 1), n)) return false;
                size = baseSize * n / 100.0f;
            } else if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
                if (!ParseLength(std::string_view(v).substr(1), baseSize, n)) return false;
                size = v[0] == '+' ? baseSize + n : baseSize - n;
            } else if (!ParseLength(v, baseSize, size)) {
                return false;
            }
            // Saved only once the value has parsed; a rejected tag must not leave an entry that a
            // later closing tag would pop.
            sizes.push_back(style.size);
            style.size = std::max(0.0f, size);
            return true;
        }
        if (tag.name == "color") {
            if (tag.closing) {
                if (!colors.empty()) {
                    style.color = colors.back();
                    colors.pop_back();
                }
                return true;
            }
            Color c;
            if (!(tag.value.size() > 1 && tag.value[0] == '#' && Color::TryParseHex(tag.value, c)) &&
                !ColorFromName(tag.value, c))
                return false;
            // The saved colour includes alpha, so </color> also undoes an <alpha> set inside the
            // pair.
            colors.push_back(style.color);
            style.color = c;
            return true;
        }
        if (tag.name == "alpha") {
            if (tag.closing) return true;
            Color c;
            // Pads the two digits into a full hex colour and takes only its alpha: "#80" becomes
            // "#00000080". An empty value skips the substr(1), which would throw. Alpha has no
            // stack, so </alpha> is accepted without restoring anything.
            if (!Color::TryParseHex("#000000" + tag.value.substr(tag.value.empty() ? 0 : 1), c) || tag.value.size() != 3)
                return false;
            style.color.a = c.a;
            return true;
        }
        if (tag.name == "sub" || tag.name == "sup") {
            if (tag.closing) {
                // Each opening pushes the size and then the offset, so they come off in reverse.
                // Both tags share the stack, and either closing tag undoes the latest opening.
                if (scripts.size() >= 2) {
                    style.baselineOffset = scripts.back();
                    scripts.pop_back();
                    style.size = scripts.back();
                    scripts.pop_back();
                }
                return true;
            }
            scripts.push_back(style.size);
            scripts.push_back(style.baselineOffset);
            // Computed before the size is halved. From size 36, <sup> raises the baseline by 12
            // and sets size 18; a nested <sup> adds 6 more and sets size 9.
            style.baselineOffset += (tag.name == "sup" ? 1.0f : -1.0f) * style.size / 3.0f;
            style.size *= 0.5f;
            return true;
        }
        if (tag.name == "nobr") {
            // The floor at zero stops a stray </nobr> from cancelling a later <nobr>.
            noBreakDepth = tag.closing ? std::max(0, noBreakDepth - 1) : noBreakDepth + 1;
            return true;
        }
        if (tag.name == "mspace") {
            if (tag.closing) {
                monospace = mspaces.empty() ? 0.0f : mspaces.back();
                if (!mspaces.empty()) mspaces.pop_back();
                return true;
            }
            float width = 0.0f;
            // An em here is the size in effect at the tag. The result is a fixed width that later
            // size changes do not scale.
            if (!ParseLength(tag.value, em, width)) return false;
            // The outermost tag saves 0, so closing it turns fixed spacing off again.
            mspaces.push_back(monospace);
            monospace = width;
            return true;
        }
        // A closing </br> falls through to the list at the end and is refused, so it shows as
        // text; </quad> and </sprite> do the same.
        if (tag.name == "br" && !tag.closing) {
            Item item;
            item.kind = Kind::Break;
            item.info.character = U'\n';
            item.info.isVisible = false;
            push(item);
            return true;
        }
        if (tag.name == "quad" && !tag.closing) {
            float width = 0.0f;
            // The width is in ems: 2 at size 18 advances 36. A missing or unreadable width leaves
            // it 0, and the tag is still consumed.
            if (const std::string* w = tag.Find("width")) ParseNumber(*w, width);
            Item item;
            item.kind = Kind::Quad;
            item.info.isVisible = false;
            item.info.advance = width * em;
            push(item);
            return true;
        }
        if (tag.name == "sprite" && !tag.closing) {
            const std::string* name = tag.Find("name");
            const std::string* index = tag.Find("index");
            const SpriteAsset* sheet = nullptr;
            int spriteIndex = -1;
            // A sheet name together with a sprite name searches that one sheet, with no fallback
            // to others.
            if (!tag.value.empty() && name) {
                sheet = findSprite(SpriteAsset::FindByName(tag.value), *name, spriteIndex);
            } else if (name || index || !tag.value.empty()) {
                // Search order is the label's sheet, the font's sheets, then every living sheet.
                // Null entries are skipped below, and a sheet listed twice does no harm because
                // the first hit ends the search.
                std::vector<const SpriteAsset*> search{settings.spriteAsset};
                if (font)
                    for (const Ref<SpriteAsset>& s : font->spriteAssets) search.push_back(s.Get());
                for (const SpriteAsset* s : SpriteAsset::All()) search.push_back(s);
                float wanted = -1.0f;
                if (!name && !ParseNumber(index ? *index : tag.value, wanted)) return false;
                for (const SpriteAsset* s : search) {
                    if (!s) continue;
                    if (name) {
                        sheet = findSprite(s, *name, spriteIndex);
                    } else if (wanted >= 0.0f && static_cast<size_t>(wanted) < s->sprites.size()) {
                        sheet = s;
                        spriteIndex = static_cast<int>(wanted);
                    }
                    if (sheet) break;
                }
            }
            if (!sheet) return false;
            Item item;
            item.info.isSprite = true;
            item.info.spriteSheet = sheet;
            item.info.spriteIndex = spriteIndex;
            item.info.character = 0xFFFC;
            // Sprite widths are given at the font's point size: width 40 at size 18 with a 36
            // point font advances 20. Fixed spacing does not apply to sprites.
            item.info.advance = sheet->sprites[static_cast<size_t>(spriteIndex)].width * (em / pointSize);
            push(item);
            return true;
        }
        // These tags are removed from the text, opening or closing, without changing the layout;
        // even the case tags leave the characters as they are.
        static const std::string_view kStyleOnly[] = {"b", "i", "u", "s", "lowercase", "uppercase", "smallcaps"};
        return std::find(std::begin(kStyleOnly), std::end(kStyleOnly), tag.name) != std::end(kStyleOnly);
    };

    size_t at = 0;
    while (at < text.size()) {
        if (settings.richText && text[at] == '<') {
            // If the tag is refused, only the '<' is taken as a character and scanning goes on
            // right after it. In "a < b <i>x" the first '<' is shown and <i> is still recognised.
            const size_t end = text.find('>', at + 1);
            Tag tag;
            if (end != std::string_view::npos && ParseTag(text.substr(at + 1, end - at - 1), tag) && apply(tag)) {
                at = end + 1;
                continue;
            }
        }
        const char32_t c = DecodeUtf8(text, at);
        Item item;
        item.info.character = c;
        const float scale = current.size / pointSize;
        if (c == U'\n') {
            item.kind = Kind::Break;
            item.info.isVisible = false;
        } else if (c == U'\r') {
            // Dropped, so "\r\n" makes a single line break.
            continue;
        } else {
            if (c == U' ' || c == U'\t' || c == 0xA0) {
                // U+00A0 is invisible but stays a Glyph, so a line never wraps at it and it counts
                // toward the line's width.
                item.kind = c == 0xA0 ? Kind::Glyph : Kind::Space;
                item.info.isVisible = false;
            }
            // A font advance is scaled to the current size, 18 becoming 9 at half size, while a
            // fixed width is used as it stands.
            item.info.advance = monospace > 0.0f ? monospace : (font ? font->GetAdvance(c) : pointSize * 0.5f) * scale;
        }
        item.info.baseline = current.baselineOffset;
        push(item);
    }

    // Lines: break at a space outside <nobr> when the next glyph would pass the wrap width; a word
    // wider than the line breaks between its characters, a <nobr> run never does.
    std::vector<Span>& spans = scratch.spans;
    spans.clear();
    const bool wrap = settings.wordWrapping && settings.wrapWidth > 0.0f;
    size_t lineStart = 0;
    float x = 0.0f;
    long lastBreak = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // The break item belongs to the line it ends, so the next line begins after it.
        if (item.kind == Kind::Break) {
            spans.push_back({lineStart, i + 1});
            lineStart = i + 1;
            x = 0.0f;
            lastBreak = -1;
            continue;
        }
        // Spaces add width but never trigger a wrap, so trailing ones may hang past the wrap
        // width. A space inside <nobr> skips this branch and is measured like a glyph.
        if (item.kind == Kind::Space && !item.noBreak) {
            lastBreak = static_cast<long>(i);
            x += item.info.advance;
            continue;
        }
        // i > lineStart keeps at least one item on a line, so a glyph wider than the wrap width
        // does not produce an empty line. The small tolerance absorbs rounding in the summed
        // advances.
        if (wrap && i > lineStart && x + item.info.advance > settings.wrapWidth + 1e-4f) {
            // With advances of 10 and a wrap width of 50, "abc defg" overflows at 'e'. The line
            // ends after the space, 'd' moves down, and x restarts at 10 before 'e' is added.
            if (lastBreak >= static_cast<long>(lineStart)) {
                spans.push_back({lineStart, static_cast<size_t>(lastBreak) + 1});
                lineStart = static_cast<size_t>(lastBreak) + 1;
                x = 0.0f;
                for (size_t k = lineStart; k < i; ++k) x += items[k].info.advance;
                lastBreak = -1;
            } else if (!item.noBreak) {
                spans.push_back({lineStart, i});
                lineStart = i;
                x = 0.0f;
            }
        }
        x += item.info.advance;
    }
    // Pushed unconditionally, so empty text still has one line and "a\n" has two, the last one
    // empty.
    spans.push_back({lineStart, items.size()});

    float top = 0.0f;
    for (size_t l = 0; l < spans.size(); ++l) {
        TextLineInfo line;
        line.firstCharacter = static_cast<int>(spans[l].begin);
        line.characterCount = static_cast<int>(spans[l].end - spans[l].begin);
        float maxScale = 0.0f, pen = 0.0f;
        for (size_t i = spans[l].begin; i < spans[l].end; ++i) {
            Item& item = items[i];
            maxScale = std::max(maxScale, item.scale);
            item.info.x = pen;
            item.info.line = static_cast<int>(l);
            pen += item.info.advance;
            // The pen moves over spaces but the width is taken only at glyphs and quads, so inner
            // spaces count and trailing ones do not.
            if (item.kind == Kind::Glyph || item.kind == Kind::Quad) line.width = pen;
        }
        // An empty line has no item to take a height from and uses the base size.
        if (line.characterCount == 0 || maxScale == 0.0f) maxScale = baseSize / pointSize;
        line.height = lineHeight * maxScale;
        line.top = top;
        // Y grows upward, so lines go down into negatives. At size 36 with default metrics the
        // first baseline is -34.56 and the second -77.76.
        const float baseline = top - ascender * maxScale;
        // Added rather than assigned, because the field already holds the sub or sup offset.
        for (size_t i = spans[l].begin; i < spans[l].end; ++i) items[i].info.baseline += baseline;
        top -= line.height;
        out.width = std::max(out.width, line.width);
        out.lines.push_back(line);
    }
    out.height = -top;

    // Alignment: the anchor point of the block sits at the local origin.
    const TextAlignment a = settings.alignment;
    // Relies on the enum listing three columns per row: value 5 is column 2, row 1, so right and
    // middle. Reordering TextAlignment would break this.
    const int column = static_cast<int>(a) % 3;  // left, centre, right
    const int row = static_cast<int>(a) / 3;     // top, middle, bottom
    const float shiftY = row == 0 ? 0.0f : (row == 1 ? out.height * 0.5f : out.height);
    for (TextLineInfo& line : out.lines) {
        line.x = column == 0 ? 0.0f : (column == 1 ? -line.width * 0.5f : -line.width);
        line.top += shiftY;
        for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
            items[static_cast<size_t>(i)].info.x += line.x;
            items[static_cast<size_t>(i)].info.baseline += shiftY;
        }
    }
    out.characters.reserve(items.size());
    // Copied only now, since the alignment loop above still moves the items.
    for (const Item& item : items) out.characters.push_back(item.info);

    bool any = false;
    for (const TextLineInfo& line : out.lines) {
        // Lines without width add nothing to the bounds, though they count in out.height, so a
        // leading blank line makes the height exceed the box.
        if (line.width <= 0.0f) continue;
        const Bounds box = Bounds::FromMinMax({line.x, line.top - line.height, 0.0f}, {line.x + line.width, line.top, 0.0f});
        if (!any)
            out.bounds = box;
        else
            out.bounds.Encapsulate(box);
        any = true;
    }
    // Text with nothing but spaces or breaks reports zero size, yet its lines and characters
    // remain in the output.
    if (!any) {
        out.width = 0.0f;
        out.height = 0.0f;
    }
}

}  // namespace engine
