/*
 * Bakes a fixed set of characters from a TrueType font into one atlas with stb_truetype, then
 * measures and lays out single lines of UTF-8 text from it. Load reads the file and passes its
 * bytes to FromMemory, which fills the atlas and the glyph table. Measure and Layout decode the
 * text, look each character up through Find, and scale the baked metrics by size over
 * pixelHeight_. Both advance by the same amounts, which keeps centred and right-aligned text in
 * place. There is no kerning and no line breaking.
 */
#include "engine/render/Font.h"

#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "engine/util/Log.h"

namespace Engine {
namespace {

struct Range {
    char32_t first;
    int count;
};
// Each entry is a first code point and a count, written as end minus first with the end excluded:
// 0x7F - 0x20 gives 95 characters.
constexpr Range kRanges[] = {
    {0x20, 0x7F - 0x20},        // ASCII
    {0xA0, 0x180 - 0xA0},       // Latin-1 supplement, Latin Extended-A
    {0x370, 0x400 - 0x370},     // Greek
    {0x400, 0x500 - 0x400},     // Cyrillic
    {0x2010, 0x2028 - 0x2010},  // dashes, quotes, ellipsis
    {0x20AC, 1},                // euro sign
    {0xFFFD, 1},                // replacement character
};

}  // namespace

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file, float pixelHeight) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Font: cannot read " + file.string());
        return nullptr;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    auto font = FromMemory(std::move(data), pixelHeight);
    if (!font) Log::Error("Font: no usable font in " + file.string());
    return font;
}

std::unique_ptr<Font> Font::FromMemory(std::vector<unsigned char> data, float pixelHeight) {
    // stb_truetype takes no length, so data too short for a font header is refused first.
    if (data.size() < 12 || stbtt_GetNumberOfFonts(data.data()) <= 0) return nullptr;
    // info points into data, which must stay alive and unmoved until the loop ends.
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
        return nullptr;

    auto font = std::unique_ptr<Font>(new Font());
    // Try smaller sizes when the glyphs do not fit; the atlas stays one fixed upload.
    for (float height = pixelHeight; height >= 12.0f; height *= 0.8f) {
        // From 48 the sizes tried are 48, 38.4, 30.72 and so on down to about 12.6; a pixelHeight
        // below 12 is never tried and gives nullptr.
        font->atlasWidth_ = 2048;
        font->atlasHeight_ = 1024;
        font->atlas_.assign(static_cast<std::size_t>(font->atlasWidth_ * font->atlasHeight_), 0);
        std::vector<std::vector<stbtt_packedchar>> packed;
        std::vector<stbtt_pack_range> ranges;
        for (const Range& r : kRanges) packed.emplace_back(static_cast<std::size_t>(r.count));
        for (std::size_t i = 0; i < std::size(kRanges); ++i) {
            stbtt_pack_range pr{};
            pr.font_size = height;
            pr.first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
            pr.num_chars = kRanges[i].count;
            pr.chardata_for_range = packed[i].data();
            ranges.push_back(pr);
        }
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, font->atlas_.data(), font->atlasWidth_, font->atlasHeight_, 0, 2,
                             nullptr))
            return nullptr;
        int ok = stbtt_PackFontRanges(&pc, data.data(), 0, ranges.data(),
                                      static_cast<int>(ranges.size()));
        // Frees the packer's own memory, so it must run before a retry as well.
        stbtt_PackEnd(&pc);
        if (!ok) continue;
        // The height that fitted, not the one asked for. Text of size 24 scales by 0.5 from 48 and
        // by 0.625 from 38.4, so it comes out equally large.
        font->pixelHeight_ = height;
        font->glyphs_.clear();
        for (std::size_t i = 0; i < std::size(kRanges); ++i)
            for (int k = 0; k < kRanges[i].count; ++k) {
                char32_t cp = kRanges[i].first + static_cast<char32_t>(k);
                // The packer leaves glyphs the font lacks empty; keep only real ones (and space).
                if (cp != 0x20 && stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0) continue;
                const stbtt_packedchar& p = packed[i][static_cast<std::size_t>(k)];
                font->glyphs_[cp] =
                    Glyph{p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance};
            }
        return font;
    }
    return nullptr;
}

std::u32string Font::DecodeUtf8(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of bytes that follow: 0xE2 shifted right by 4 is 14, so
        // 2. A stray continuation byte gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Drops the length bits of the lead byte. For E2 82 AC this leaves 2, then 0x82, then
        // 0x20AC, the euro sign.
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // kMin rejects overlong forms, such as C0 80 for zero; surrogates and values past 0x10FFFF
        // are no characters either.
        if (bad || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;  // resynchronise on the next byte
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Falls back to U+FFFD, then to a question mark; on nullptr the callers skip the character without
// advancing.
const Font::Glyph* Font::Find(char32_t c) const {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return &it->second;
    if (auto it = glyphs_.find(0xFFFD); it != glyphs_.end()) return &it->second;
    if (auto it = glyphs_.find(U'?'); it != glyphs_.end()) return &it->second;
    return nullptr;
}

float Font::Measure(std::string_view utf8, float size) const {
    float scale = size / pixelHeight_, width = 0.0f;
    for (char32_t c : DecodeUtf8(utf8))
        if (const Glyph* g = Find(c)) width += g->xadvance * scale;
    return width;
}

std::vector<Font::GlyphQuad> Font::Layout(std::string_view utf8, glm::vec2 origin, float size,
                                          TextAlign align) const {
    std::vector<GlyphQuad> quads;
    if (atlasWidth_ <= 0) return quads;
    float scale = size / pixelHeight_;
    float x = origin.x;
    if (align != TextAlign::Left) {
        float w = Measure(utf8, size);
        x -= align == TextAlign::Center ? w * 0.5f : w;
    }
    float iw = 1.0f / static_cast<float>(atlasWidth_), ih = 1.0f / static_cast<float>(atlasHeight_);
    for (char32_t c : DecodeUtf8(utf8)) {
        const Glyph* g = Find(c);
        if (!g) continue;
        // A space has an empty box: no quad, but the pen still advances.
        if (g->x1 > g->x0 && g->y1 > g->y0) {
            GlyphQuad q;
            // The atlas counts y down from the baseline; the canvas counts up.
            q.min = {x + g->xoff * scale, origin.y - g->yoff2 * scale};
            q.max = {x + g->xoff2 * scale, origin.y - g->yoff * scale};
            // y0 is the glyph's top row, so uvMin.y belongs with max.y and uvMax.y with min.y.
            q.uvMin = {static_cast<float>(g->x0) * iw, static_cast<float>(g->y0) * ih};
            q.uvMax = {static_cast<float>(g->x1) * iw, static_cast<float>(g->y1) * ih};
            quads.push_back(q);
        }
        x += g->xadvance * scale;
    }
    return quads;
}

}  // namespace Engine
