#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

class Font;

// How a label's text sits in its box: the lines it breaks into, the size it ends up with, and
// whether that still overflows (a clipped label).
struct TextFit {
    std::vector<std::string> lines;
    float fontSize = 0.0f;
    bool fits = true;
};

// Line breaking and shrink-to-fit, measured with the font the renderer draws (set once by the
// front end). Without one, widths are estimated generously, so headless checks err towards
// reporting overflow rather than hiding it.
class TextLayout {
public:
    struct Options {
        float fontSize = 48.0f;
        bool wrap = false;
        // Smaller sizes down to minFontSize are tried until the text fits.
        bool shrinkToFit = false;
        float minFontSize = 24.0f;
        // Baseline to baseline, in ems.
        float lineSpacing = 1.2f;
    };

    // Non-owning; the font outlives the UI (nullptr returns to estimates).
    static void SetFont(const Font* font);
    static const Font* GetFont();
    // The width of one line at em height size.
    static float Measure(std::string_view utf8, float size);

    // Breaks at spaces and at explicit line feeds; a word wider than the width breaks between
    // characters. Never returns no line for a non-empty text.
    static std::vector<std::string> Wrap(std::string_view utf8, float size, float width);
    // Height of n lines, from the top of the first to the bottom of the last.
    static float BlockHeight(int lines, float size, float lineSpacing);
    static TextFit Fit(std::string_view utf8, glm::vec2 box, const Options& options);
};

}  // namespace Engine
