/*
 * Builds a stretched, accented copy of a text for layout checks. Apply decodes the UTF-8 into code
 * points, passes them through Accented except inside braces, then pads and closes the bracket.
 * Working on code points keeps the length count right for letters of several bytes.
 */
#include "services/localization/PseudoLocale.h"

#include <cmath>

#include "engine/render/Font.h"
#include "engine/ui/TextCase.h"

namespace Tolvek {
namespace {

// Letters of the font's Latin-1 and Extended-A ranges, which every font cut keeps.
char32_t Accented(char32_t c) {
    // Letters without an entry, digits, punctuation and line breaks come back unchanged.
    switch (c) {
        case U'a':
            return U'à';
        case U'e':
            return U'é';
        case U'i':
            return U'î';
        case U'o':
            return U'ö';
        case U'u':
            return U'ü';
        case U'y':
            return U'ý';
        case U'c':
            return U'ç';
        case U'n':
            return U'ñ';
        case U's':
            return U'š';
        case U'z':
            return U'ž';
        case U'A':
            return U'Å';
        case U'E':
            return U'É';
        case U'I':
            return U'Î';
        case U'O':
            return U'Ö';
        case U'U':
            return U'Ü';
        case U'Y':
            return U'Ý';
        case U'C':
            return U'Ç';
        case U'N':
            return U'Ñ';
        case U'S':
            return U'Š';
        case U'Z':
            return U'Ž';
        default:
            return c;
    }
}

}  // namespace

std::string PseudoLocale::Apply(std::string_view utf8) {
    if (utf8.empty()) return {};
    std::u32string in = Engine::Font::DecodeUtf8(utf8);
    std::string out = "[";
    bool inPlaceholder = false;
    for (char32_t c : in) {
        // The flag is raised before the opening brace is written and dropped after the closing
        // one. A brace that is never closed leaves the rest of the text unaccented.
        if (c == U'{') inPlaceholder = true;
        Engine::AppendUtf8(out, inPlaceholder ? c : Accented(c));
        if (c == U'}') inPlaceholder = false;
    }
    // The brackets count towards the growth; the rest is padding.
    auto target = static_cast<std::size_t>(std::ceil(static_cast<double>(in.size()) * kGrowth));
    // Eight characters give a target of 12 (11.2 rounded up); the brackets make 10, so two '~'
    // follow. For one character the target is 2, which the brackets already exceed.
    for (std::size_t n = in.size() + 2; n < target; ++n) out += '~';
    out += ']';
    return out;
}

}  // namespace Tolvek
