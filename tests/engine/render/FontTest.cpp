/*
 * Tests UTF-8 decoding, the refusal of data that is no font, and the placing of glyph quads for a
 * line of text. Decoding needs no font, while the layout test loads one from the default path and
 * skips when the file is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Font.h"

namespace Engine {
namespace {

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(Font::DecodeUtf8("Aé"), std::u32string(U"Aé"));
    EXPECT_EQ(Font::DecodeUtf8("Ωж€"), std::u32string(U"Ωж€"));
    // Each bad byte becomes its own U+FFFD, so the three-byte surrogate gives three. A valid byte
    // after a broken lead is kept, as the "(" shows.
    struct Case {
        std::string bytes;
        std::u32string expected;
    } bad[] = {
        {"\xC3", U"\uFFFD"},                      // truncated
        {"a\xC3(", U"a\uFFFD("},                  // bad continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xFF", U"\uFFFD"},
    };
    for (const Case& c : bad) EXPECT_EQ(Font::DecodeUtf8(c.bytes), c.expected);
}

TEST(Font, RejectsWhatIsNoFont) {
    // Empty data, junk bytes and a missing file all give null instead of an exception.
    EXPECT_EQ(Font::FromMemory({}), nullptr);
    EXPECT_EQ(Font::FromMemory(std::vector<unsigned char>(64, 7)), nullptr);
    EXPECT_EQ(Font::Load("/no/such/font.ttf"), nullptr);
}

// Needs the desktop's font package; the web build has no such file and skips.
TEST(Font, LaysOutLatinGreekAndCyrillicOnTheBaseline) {
    if (!std::filesystem::exists(Font::kDefaultPath)) GTEST_SKIP() << "no DejaVu Sans here";
    auto font = Font::Load(Font::kDefaultPath);
    ASSERT_NE(font, nullptr);
    for (char32_t c : std::u32string(U"Aé Ωλ Жя 0€")) EXPECT_TRUE(font->HasGlyph(c)) << (int)c;
    EXPECT_FALSE(font->HasGlyph(U'中'));

    const float size = 60.0f;
    auto left = font->Layout("Level 12", {100, 500}, size, TextAlign::Left);
    ASSERT_EQ(left.size(), 7u) << "the space has no quad";
    // A glyph may begin slightly left of the pen position, hence the slack of five units.
    EXPECT_GE(left.front().min.x, 95.0f);
    for (const auto& q : left) {
        EXPECT_LT(q.min.y, q.max.y);
        EXPECT_LT(q.uvMin.x, q.uvMax.x);
        EXPECT_GT(q.max.y, 500.0f) << "glyphs stand on the baseline, y up";
        EXPECT_LT(q.max.y, 500.0f + size);
    }
    float width = font->Measure("Level 12", size);
    auto centred = font->Layout("Level 12", {100, 500}, size, TextAlign::Center);
    // Centring moves the whole line left by half its measured width.
    EXPECT_NEAR(centred.front().min.x, left.front().min.x - width / 2, 1e-3f);
    // A character the font lacks still takes a place.
    EXPECT_EQ(font->Layout("a中b", {0, 0}, size).size(), 3u);
}

}  // namespace
}  // namespace Engine
