/*
 * Checks colour conversion, arithmetic and blending. Hex text and Color32 hold 8 bits per channel,
 * so expected values are written as n / 255 where rounding matters. The gradient tests cover
 * blending along one axis and between four corners.
 */
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/CornerGradient.h"
#include "engine/math/Gradient.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Gradient;
using ColorTest = testing_support::EngineTest;

TEST_F(ColorTest, HexRoundTripsAndAcceptsShortForms) {
    // 0.5 * 255 = 127.5 rounds up to 128, or 80 in hex; 0.8 * 255 = 204 is CC.
    EXPECT_EQ(Color(1, 0.5f, 0, 0.8f).ToHex(), "#FF8000CC");
    EXPECT_EQ(Color::Red().ToHexRGB(), "#FF0000");
    EXPECT_EQ(Color(2, -1, 0, 1).ToHex(), "#FF0000FF") << "channels clamp before conversion";
    // The leading # is optional and case does not matter. Short forms double each digit, so the
    // final 8 of #0F08 means 88, which is 136.
    const struct {
        const char* text;
        Color color;
    } good[] = {{"#FF8000CC", {1, 128 / 255.0f, 0, 0.8f}}, {"ff8000", {1, 128 / 255.0f, 0, 1}},
                {"#F00", Color::Red()},                      {"#0F08", {0, 1, 0, 136 / 255.0f}}};
    for (const auto& c : good) {
        Color parsed;
        ASSERT_TRUE(Color::TryParseHex(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.color) << c.text;
    }
    for (const char* bad : {"", "#", "#12345", "#GG0000", "#FF0000FF00", "red"}) {
        // A failed parse must leave the caller's colour as it was.
        Color untouched = Color::Blue();
        EXPECT_FALSE(Color::TryParseHex(bad, untouched)) << bad;
        EXPECT_EQ(untouched, Color::Blue());
    }
}

TEST_F(ColorTest, ArithmeticIsPerChannel) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(1, 1, 1, 1), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Max(Color(0.2f, 0.9f, 0, 1), Color(0.5f, 0.1f, 0, 0)), Color(0.5f, 0.9f, 0, 1));
    // Scaling includes alpha, which drops from 1 to 0.5.
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) + Color(0.1f, 0.1f, 0.1f, 0), Color(0.3f, 0.5f, 0.7f, 1));
    EXPECT_EQ(Color::Red().WithAlpha(0.25f).a, 0.25f);
    EXPECT_EQ(engine::Color32::FromColor(Color(1, 0.5f, 0, 1)), engine::Color32(255, 128, 0, 255));
    float h = 0, s = 0, v = 0;
    // Hue is a fraction of a full turn: this dark cyan lies at 180 degrees, so 0.5.
    Color::RGBToHSV(Color(0, 0.5f, 0.5f), h, s, v);
    EXPECT_FLOAT_EQ(h, 0.5f);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(0, 0.5f, 0.5f));
}

TEST_F(ColorTest, GradientBlendsColourAndAlphaKeysSeparately) {
    // The green key is listed last but belongs at 0.5, so keys must be sorted. Alpha keys are
    // value, then time: alpha reaches 1 at 0.25 and is 0.5 at 0.125.
    Gradient g({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}, {Color::Green(), 0.5f}}, {{0.0f, 0.0f}, {1.0f, 0.25f}});
    EXPECT_EQ(g.Evaluate(0.25f), Color(0.5f, 0.5f, 0, 1));
    EXPECT_EQ(g.Evaluate(0.75f), Color(0, 0.5f, 0.5f, 1));
    EXPECT_EQ(g.Evaluate(0.125f).a, 0.5f);
    EXPECT_EQ(g.Evaluate(-1), Color::Red().WithAlpha(0));
    EXPECT_EQ(g.Evaluate(2), Color::Blue());
    g.mode = engine::GradientMode::Fixed;
    // Fixed mode does not blend: between red at 0 and green at 0.5 it takes the later key.
    EXPECT_EQ(g.Evaluate(0.25f), Color::Green());
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

TEST_F(ColorTest, CornerGradientBlendsBilinearly) {
    const engine::CornerGradient g(Color::Red(), Color::Green(), Color::Blue(), Color::Black());
    // The first colour sits at (0, 1) and the last at (1, 0), so y grows upwards. The centre is
    // the mean of all four.
    EXPECT_EQ(g.Evaluate(0, 1), Color::Red());
    EXPECT_EQ(g.Evaluate(1, 0), Color::Black());
    EXPECT_EQ(g.Evaluate(0.5f, 0.5f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(engine::CornerGradient(Color::Red()).bottomRight, Color::Red());
}

}  // namespace
