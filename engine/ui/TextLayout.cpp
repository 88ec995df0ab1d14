#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/render/Font.h"
#include "engine/ui/TextCase.h"

namespace Engine {
namespace {

const Font*& MeasuringFont() {
    static const Font* font = nullptr;
    return font;
}

// About the bundled font's widest capitals, so an estimate overflows before the real text.
constexpr float kEstimatedAdvance = 0.7f;

std::string Encode(const std::u32string& s, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) AppendUtf8(out, s[i]);
    return out;
}

float MeasureRun(const std::u32string& s, std::size_t from, std::size_t to, float size) {
    return TextLayout::Measure(Encode(s, from, to), size);
}

// Appends one paragraph (no line feeds) broken to width.
void WrapParagraph(const std::u32string& s, std::size_t from, std::size_t to, float size,
                   float width, std::vector<std::string>& out) {
    std::size_t lineStart = from;
    while (lineStart < to) {
        while (lineStart < to && s[lineStart] == U' ') ++lineStart;
        if (lineStart >= to) break;
        // Grow the line word by word while it fits.
        std::size_t lineEnd = lineStart, scan = lineStart;
        while (scan < to) {
            std::size_t wordEnd = scan;
            while (wordEnd < to && s[wordEnd] == U' ') ++wordEnd;
            while (wordEnd < to && s[wordEnd] != U' ') ++wordEnd;
            if (lineEnd > lineStart && MeasureRun(s, lineStart, wordEnd, size) > width) break;
            bool first = lineEnd == lineStart;
            lineEnd = wordEnd;
            scan = wordEnd;
            if (first && MeasureRun(s, lineStart, lineEnd, size) > width) break;
        }
        // A single word too wide: cut it where it stops fitting (at least one character).
        if (MeasureRun(s, lineStart, lineEnd, size) > width) {
            std::size_t cut = lineStart + 1;
            while (cut < lineEnd && MeasureRun(s, lineStart, cut + 1, size) <= width) ++cut;
            lineEnd = cut;
        }
        std::size_t trimmed = lineEnd;
        while (trimmed > lineStart && s[trimmed - 1] == U' ') --trimmed;
        out.push_back(Encode(s, lineStart, trimmed));
        lineStart = lineEnd;
    }
}

}  // namespace

namespace {
// The font belongs to the front end; a run that ends must not leave a pointer to it behind.
const bool kProcessStateRegistered =
    ProcessState::Register([] { TextLayout::SetFont(nullptr); });
}  // namespace

void TextLayout::SetFont(const Font* font) {
    MeasuringFont() = font;
}

const Font* TextLayout::GetFont() {
    return MeasuringFont();
}

float TextLayout::Measure(std::string_view utf8, float size) {
    if (const Font* font = MeasuringFont()) return font->Measure(utf8, size);
    return static_cast<float>(Font::DecodeUtf8(utf8).size()) * kEstimatedAdvance * size;
}

std::vector<std::string> TextLayout::Wrap(std::string_view utf8, float size, float width) {
    std::u32string s = Font::DecodeUtf8(utf8);
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != U'\n') continue;
        std::size_t before = out.size();
        WrapParagraph(s, start, i, size, width, out);
        if (out.size() == before) out.emplace_back();  // an empty line keeps its place
        start = i + 1;
    }
    while (out.size() > 1 && out.back().empty()) out.pop_back();
    return out;
}

float TextLayout::BlockHeight(int lines, float size, float lineSpacing) {
    if (lines <= 0) return 0.0f;
    return size * (1.0f + static_cast<float>(lines - 1) * lineSpacing);
}

TextFit TextLayout::Fit(std::string_view utf8, glm::vec2 box, const Options& options) {
    auto at = [&](float size) {
        TextFit fit;
        fit.fontSize = size;
        if (options.wrap) {
            fit.lines = Wrap(utf8, size, box.x);
        } else {
            // Explicit line feeds still break.
            fit.lines = Wrap(utf8, size, 1e30f);
        }
        float widest = 0.0f;
        for (const std::string& line : fit.lines) widest = std::max(widest, Measure(line, size));
        float height = BlockHeight(static_cast<int>(fit.lines.size()), size, options.lineSpacing);
        // A hair of slack for rounding in the measures.
        fit.fits = widest <= box.x + 0.01f && height <= box.y + 0.01f;
        return fit;
    };
    TextFit fit = at(options.fontSize);
    float floor = std::min(options.minFontSize, options.fontSize);
    if (fit.fits || !options.shrinkToFit || utf8.empty()) return fit;
    TextFit smallest = at(floor);
    if (!smallest.fits) return smallest;
    // The largest size that fits, to a tenth of a unit.
    float lo = floor, hi = options.fontSize;
    TextFit best = smallest;
    while (hi - lo > 0.1f) {
        float mid = (lo + hi) * 0.5f;
        TextFit f = at(mid);
        if (f.fits) {
            lo = mid;
            best = std::move(f);
        } else {
            hi = mid;
        }
    }
    return best;
}

}  // namespace Engine
