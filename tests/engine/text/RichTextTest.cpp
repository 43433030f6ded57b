/*
 * Checks rich text layout by plain arithmetic: the font is built in code from a small table of
 * round advances, so the width of a line can be added up by hand. SetUp makes the font, a sprite
 * sheet and one label anew for each test. A test then sets markup on that label and reads back
 * widths, lines, character records or bounds, which must reflect the text and settings last given.
 */
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/FontAsset.h"
#include "engine/text/RichText.h"
#include "engine/text/SpriteAsset.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::RichText;

// Metrics at point size 10 with the label at size 10, so one text unit is one metric unit:
// letters 5 wide, 'W' 8, a space 2, anything else 6; lines 12 high with the baseline 10 down.
class RichTextTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = engine::World::CreateAsset<engine::FontAsset>("Body");
        font->pointSize = 10.0f;
        font->lineHeight = 12.0f;
        font->ascender = 10.0f;
        font->defaultAdvance = 6.0f;
        // Signs such as '<', '=' and '!' and capitals other than 'W' are not added, so they take
        // the default advance of 6.
        font->AddCharacters("abcdefghijklmnopqrstuvwxyz0123456789/", 5.0f);
        font->SetAdvance(U'W', 8.0f);
        font->SetAdvance(U' ', 2.0f);
        font->material = engine::World::CreateAsset<engine::Material>("Text/Distance");
        // The label is not handed this sheet: tags find it by the sheet's name or by a sprite's
        // name alone.
        icons = engine::World::CreateAsset<engine::SpriteAsset>("InlineIcons01");
        icons->AddSprite("Coin", 12.0f);
        icons->AddSprite("Gem", 9.0f);
        label = engine::GameObject::Create("Label")->AddComponent<RichText>();
        label->SetFont(font);
        label->SetFontSize(10.0f);
    }

    // Replaces the label's text, so cases do not add up, and forces the layout before the width is
    // read instead of waiting for a frame.
    float Width(const std::string& text) {
        label->SetText(text);
        label->ForceMeshUpdate();
        return label->RenderedWidth();
    }

    engine::FontAsset* font = nullptr;
    engine::SpriteAsset* icons = nullptr;
    RichText* label = nullptr;
};

TEST_F(RichTextTest, MarkupWidthsWithTheFixedMetricTable) {
    struct Case {
        const char* text;
        float width;
    };
    // An advance scales by size over point size: at size 20 an 'a' is 5 * 20 / 10 = 10 wide. A
    // signed size is added to the label's 10, so -5 leaves size 5 and 2.5 units, while a
    // percentage or em value multiplies it. Monospacing replaces the advance, even for 'W': 7 + 7
    // and then a plain 5 make 19. Subscript and superscript are half size, 2.5 each.
    const Case cases[] = {
        {"abc", 15},
        {"aW a", 20},
        {"a   ", 5},  // trailing spaces do not count
        {"\xC3\xA9", 6},  // not in the font: the default advance
        {"<size=20>a</size>b", 15},
        {"<size=+10>a", 10},
        {"<size=-5>a", 2.5f},
        {"<size=50%>aa", 5},
        {"<size=2em>a", 10},
        {"<mspace=7>aW</mspace>a", 19},
        {"<sub>a</sub><sup>a</sup>", 5},
        {"<color=red>a</color><color=#00FF0080>b</color>", 10},
        {"<b>a</b><i>b</i>", 10},
        {"<sprite name=\"Coin\">", 12},
        {"<sprite=\"InlineIcons01\" name=\"Gem\"> 5", 16},
        {"<size=20><sprite name=\"Coin\"></size>", 24},
        {"a<quad material=1 x=0 y=0 width=0 />b", 10},
        {"<foo>", 5 * 3 + 6 * 2},  // not a tag the layout knows: kept as text
        {"<sprite name=x>", 6 * 3 + 5 * 11 + 2},  // nor is a sprite no sheet has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(Width(c.text), c.width);
    }
}

TEST_F(RichTextTest, SizesColoursAndIconsReachTheCharacters) {
    label->SetColor(Color::White());
    // Tags take no character slot, so a, b, c, d and the sprite make five. The alpha tag changes
    // only the opacity of the red in force, and closing the colour brings back the label's opaque
    // white for d.
    label->SetText("<size=20>a</size><color=red>b<alpha=#80>c</color>d<sprite name=\"Gem\">");
    const engine::TextInfo& info = label->GetTextInfo();
    ASSERT_EQ(info.CharacterCount(), 5);
    EXPECT_FLOAT_EQ(info.characters[0].size, 20.0f);
    EXPECT_FLOAT_EQ(info.characters[1].size, 10.0f);
    EXPECT_EQ(info.characters[1].color, Color::Red());
    EXPECT_EQ(info.characters[2].color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(info.characters[3].color, Color::White());
    EXPECT_TRUE(info.characters[4].isSprite);
    EXPECT_EQ(info.characters[4].spriteSheet, icons);
    // Sprites are numbered from zero in the order they were added, so Gem is 1.
    EXPECT_EQ(info.characters[4].spriteIndex, 1);
    // The big letter sets the line height.
    EXPECT_FLOAT_EQ(label->RenderedHeight(), 24.0f);

    label->SetText("H<sup>2</sup>");
    const engine::TextInfo& script = label->GetTextInfo();
    EXPECT_FLOAT_EQ(script.characters[1].size, 5.0f);
    EXPECT_GT(script.characters[1].baseline, script.characters[0].baseline);
}

TEST_F(RichTextTest, WrappingBreaksAtSpacesButNeverInsideNobr) {
    label->SetWordWrapping(true);
    label->SetWrapWidth(30.0f);
    // Against a limit of 30, 'aaa bbb' needs 15 + 2 + 15 = 32, so bbb moves down. Adding 'cc dd'
    // after bbb would need 15 + 2 + 22 = 39, and the nobr span cannot be split at its space, so it
    // takes the third line whole.
    label->SetText("aaa bbb <nobr>cc dd</nobr>");
    const engine::TextInfo& info = label->GetTextInfo();
    ASSERT_EQ(info.LineCount(), 3);
    EXPECT_FLOAT_EQ(info.lines[0].width, 15.0f);  // "aaa bbb " would be 37
    // firstCharacter is an index into the character list of the whole text, not a place within the
    // line.
    EXPECT_EQ(info.characters[info.lines[2].firstCharacter].character, U'c');
    EXPECT_FLOAT_EQ(info.lines[2].width, 22.0f);
    EXPECT_FLOAT_EQ(label->RenderedHeight(), 36.0f);

    label->SetText("<nobr>aaaa aaaa</nobr>");  // too wide, kept whole
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_FLOAT_EQ(label->RenderedWidth(), 42.0f);
    // Ten letters need 50 units; six fit into 30 and four go to the second line.
    label->SetText("aaaaaaaaaa");  // one long word breaks between letters
    EXPECT_EQ(label->LineCount(), 2);
    // No new text is set here: changing the wrapping alone must already change the line count.
    label->SetWordWrapping(false);
    EXPECT_EQ(label->LineCount(), 1);
    label->SetText("a\nb<br>c");
    EXPECT_EQ(label->LineCount(), 3);
}

TEST_F(RichTextTest, BoundsAreKnownInTheSameFrameAndFollowAlignmentAndTransform) {
    label->GetTransform()->SetPosition({100, 50, 0});
    label->SetAlignment(engine::TextAlignment::Center);
    // The lines are 20 and 10 wide and 12 high, so the block is 20 by 24 around the label's
    // origin. The local bounds leave the transform out, and GetBounds adds its position.
    label->SetText("aaaa\naa");
    label->ForceMeshUpdate();
    const engine::Bounds local = label->GetTextBounds();
    EXPECT_EQ(local.center, engine::Vector3(0, 0, 0));
    EXPECT_EQ(local.Size(), engine::Vector3(20, 24, 0));
    const engine::Bounds world = label->GetBounds();
    EXPECT_EQ(world.center, engine::Vector3(100, 50, 0));

    // The origin is now the block's upper left corner; y points up, so two lines reach down to
    // -24.
    label->SetAlignment(engine::TextAlignment::TopLeft);
    EXPECT_EQ(label->GetTextBounds().Min(), engine::Vector3(0, -24, 0));
    label->SetText("");
    EXPECT_FLOAT_EQ(label->RenderedWidth(), 0.0f);
    EXPECT_EQ(label->LineCount(), 1);
}

TEST_F(RichTextTest, NumbersFormatIntoTheTextAndFontMaterialsSwap) {
    label->SetText("{0}/{1}", 3, 10);
    EXPECT_EQ(label->GetText(), "3/10");
    label->SetText("{0:2}s", 1.5);
    EXPECT_EQ(label->GetText(), "1.50s");
    // Only one value is passed, so {2} has no argument and stays in the text as written.
    label->SetText("x{0}{2}", 2.25);
    EXPECT_EQ(label->GetText(), "x2.25{2}");

    EXPECT_EQ(label->GetFontSharedMaterial(), font->material.Get());
    // This gives the label a material of its own, so a property set on it does not reach the
    // font's.
    engine::Material* own = label->GetFontMaterial();
    EXPECT_NE(own, font->material.Get());
    own->SetFloat("_FaceDilate", 0.2f);
    EXPECT_FALSE(font->material->HasProperty("_FaceDilate"));
    auto* glow = engine::World::CreateAsset<engine::Material>("Text/Glow");
    label->SetFontSharedMaterial(glow);
    EXPECT_EQ(label->GetFontSharedMaterial(), glow);

    label->SetText("ab");
    label->enableVertexGradient = true;
    label->colorGradient = engine::CornerGradient(Color::Red(), Color::Red(), Color::Blue(), Color::Blue());
    // The last argument is the height within the character: 1 gives the first two colours' red, 0
    // the last two's blue.
    EXPECT_EQ(label->CharacterColor(0, 0.0f, 1.0f), Color::Red());
    EXPECT_EQ(label->CharacterColor(0, 0.0f, 0.0f), Color::Blue());
}

TEST_F(RichTextTest, FontsKnowTheirCharacters) {
    EXPECT_TRUE(font->HasCharacter(U'a'));
    EXPECT_FALSE(font->HasCharacter(U'\x4E2D'));
    auto* cjk = engine::World::CreateAsset<engine::FontAsset>("Fallback");
    // Setting an advance is enough to make a character known to a font.
    cjk->SetAdvance(U'\x4E2D', 10.0f);
    font->fallbacks.emplace_back(cjk);
    EXPECT_TRUE(font->HasCharacter(U'\x4E2D', true));
    EXPECT_TRUE(font->HasCharacters("abc"));
    EXPECT_FALSE(font->HasCharacters("abc!"));
    EXPECT_EQ(font->GetName(), "Body");
}

}  // namespace
