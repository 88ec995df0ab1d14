#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderFrame.h"

namespace Engine {

// A TrueType font baked into a one-channel atlas: Latin (with Latin-1 and Extended-A), Greek,
// Cyrillic and common punctuation. Plain data: a GPU backend uploads Atlas() once.
class Font {
public:
    struct GlyphQuad {
        glm::vec2 min{0.0f};  // canvas units, y up
        glm::vec2 max{0.0f};
        glm::vec2 uvMin{0.0f};  // atlas, v down (row 0 is the atlas's first row)
        glm::vec2 uvMax{0.0f};
    };

    // The default desktop font.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // nullptr with a logged reason when the file cannot be read or holds no font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file, float pixelHeight = 48.0f);
    static std::unique_ptr<Font> FromMemory(std::vector<unsigned char> data,
                                            float pixelHeight = 48.0f);

    int AtlasWidth() const { return atlasWidth_; }
    int AtlasHeight() const { return atlasHeight_; }
    const std::vector<uint8_t>& Atlas() const { return atlas_; }
    float PixelHeight() const { return pixelHeight_; }

    bool HasGlyph(char32_t codepoint) const { return glyphs_.count(codepoint) != 0; }
    // Width of the text at em height `size`.
    float Measure(std::string_view utf8, float size) const;
    // One quad per visible glyph; origin is the baseline's anchor (left, centre or right end).
    // A character the font lacks shows as the replacement glyph.
    std::vector<GlyphQuad> Layout(std::string_view utf8, glm::vec2 origin, float size,
                                  TextAlign align = TextAlign::Left) const;

    // Malformed bytes become U+FFFD, never a crash.
    static std::u32string DecodeUtf8(std::string_view utf8);

private:
    struct Glyph {
        uint16_t x0, y0, x1, y1;  // atlas pixels
        float xoff, yoff, xoff2, yoff2, xadvance;
    };
    const Glyph* Find(char32_t c) const;

    float pixelHeight_ = 48.0f;
    int atlasWidth_ = 0;
    int atlasHeight_ = 0;
    std::vector<uint8_t> atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace Engine
