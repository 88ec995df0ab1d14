#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCase.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiChecks.h"

namespace Engine {
namespace {

TEST(TextCase, UpperCasesByUnicodeNotByByte) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"play", "PLAY"},
        {"straße", "STRASSE"},  // grows by a letter
        {"grüße", "GRÜSSE"},
        {"жизнь ёж", "ЖИЗНЬ ЁЖ"},              // Cyrillic, with ё outside the basic run
        {"ελληνικά ς", "ΕΛΛΗΝΙΚΆ Σ"},          // accented and final sigma
        {"łódź ÿ ı", "ŁÓDŹ Ÿ I"},              // Extended-A pairs, ÿ leaves Latin-1, dotless i
        {"șțâ", "ȘȚÂ"},                        // Romanian, Extended-B
        {"x2 boost! 9:05", "X2 BOOST! 9:05"},  // digits and punctuation untouched
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ToUpper(c.in), c.out) << c.in;
    // A stray byte is replaced, never passed through half a character.
    EXPECT_EQ(ToUpper("a\xC3"), "A\xEF\xBF\xBD");
}

// Uses the bundled font when the machine has it, so widths are the renderer's.
struct TextFixture : ::testing::Test {
    std::unique_ptr<Font> font = Font::Load(Font::kDefaultPath);
    World world;
    GameObject& root = GameObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();

    TextFixture() { TextLayout::SetFont(font.get()); }
    ~TextFixture() override { TextLayout::SetFont(nullptr); }

    Text& Label(glm::vec2 size, std::string text) {
        GameObject& o = GameObject::Create("Label", &root);
        auto& r = o.AddComponent<RectTransform>();
        r.sizeDelta = size;
        auto& t = o.AddComponent<Text>();
        t.text = std::move(text);
        return t;
    }
};

TEST_F(TextFixture, WrapBreaksAtSpacesAndLineFeedsAndCutsOverlongWords) {
    float size = 40.0f;
    float w = TextLayout::Measure("Conquer all", size) + 1.0f;
    auto lines = TextLayout::Wrap("Conquer all buildings", size, w);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Conquer all");
    EXPECT_EQ(lines[1], "buildings");

    EXPECT_EQ(TextLayout::Wrap("one\ntwo", size, 1e6f), (std::vector<std::string>{"one", "two"}));
    // One long word in a narrow box: cut between characters, nothing lost, nothing too wide.
    float narrow = TextLayout::Measure("Spee", size) + 1.0f;
    auto cut = TextLayout::Wrap("Speedboost", size, narrow);
    std::string joined;
    for (const auto& l : cut) {
        EXPECT_LE(TextLayout::Measure(l, size), narrow);
        joined += l;
    }
    EXPECT_EQ(joined, "Speedboost");
    // Not even one character fits: still one per line rather than an endless loop.
    EXPECT_EQ(TextLayout::Wrap("ab", size, 1.0f).size(), 2u);
}

TEST_F(TextFixture, ShrinkToFitFindsTheLargestSizeThatFitsAndReportsWhenNoneDoes) {
    Text& t = Label({300, 160}, "Withdraw consent");
    t.fontSize = 60.0f;
    EXPECT_TRUE(t.Overflows());  // at full size it is wider than the box

    t.shrinkToFit = true;
    t.minFontSize = 10.0f;
    TextFit fit = t.Fit();
    EXPECT_TRUE(fit.fits);
    EXPECT_LT(fit.fontSize, 60.0f);
    EXPECT_LE(TextLayout::Measure(t.text, fit.fontSize), 300.0f);
    EXPECT_GT(TextLayout::Measure(t.text, fit.fontSize + 1.0f), 300.0f);

    // Wrapping first: two lines at a larger size than one line could have.
    t.wrap = true;
    EXPECT_TRUE(t.Fit().fits);
    EXPECT_EQ(t.Fit().lines.size(), 2u);
    EXPECT_GT(t.Fit().fontSize, fit.fontSize);

    // The floor too big for the box: drawn at the floor, and reported as clipped.
    t.minFontSize = 50.0f;
    t.wrap = false;
    EXPECT_FLOAT_EQ(t.Fit().fontSize, 50.0f);
    EXPECT_FALSE(t.Fit().fits);
    auto clipped = UiChecks::ClippedLabels(root);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0], &t);
    // Hidden labels are not the screen's problem.
    t.GetGameObject().SetActive(false);
    EXPECT_TRUE(UiChecks::ClippedLabels(root).empty());
}

TEST_F(TextFixture, WrappedLinesAreEmittedTopDownAroundTheBoxMiddle) {
    Text& t = Label({1000, 400}, "first\nsecond\nthird");
    t.fontSize = 50.0f;
    RenderFrame frame;
    canvas.Emit(frame);
    ASSERT_EQ(frame.uiTexts.size(), 3u);
    EXPECT_EQ(frame.uiTexts[0].text, "first");
    float pitch = 50.0f * t.lineSpacing;
    EXPECT_NEAR(frame.uiTexts[0].position.y - frame.uiTexts[1].position.y, pitch, 1e-3f);
    EXPECT_NEAR(frame.uiTexts[1].position.y - frame.uiTexts[2].position.y, pitch, 1e-3f);
    // The middle line sits where a single line would.
    EXPECT_NEAR(frame.uiTexts[1].position.y, Text::BaselineIn(t.Rect(), 50.0f, t.alignment).y,
                1e-3f);
}

TEST(TextLayoutEstimate, WithoutAFontWidthsErrOnTheWideSide) {
    TextLayout::SetFont(nullptr);
    auto font = Font::Load(Font::kDefaultPath);
    if (!font) GTEST_SKIP() << "no bundled font here";
    for (const char* s :
         {"Secret mission", "Withdraw consent", "НЕТ ПОДКЛЮЧЕНИЯ", "SECRET MISSION"})
        EXPECT_GE(TextLayout::Measure(s, 48.0f), font->Measure(s, 48.0f) * 0.95f) << s;
}

}  // namespace
}  // namespace Engine
