/*
 * Upper-cases UTF-8 by decoding it to code points, mapping each one by itself and encoding the
 * results again. Code points that expand are looked up first; the rest take a one-to-one mapping
 * made of range offsets, alternating pairs and a switch for the irregular ones. Neighbouring
 * characters and the locale play no part.
 */
#include "engine/ui/TextCase.h"

#include "engine/render/Font.h"

namespace Engine {
namespace {

// Pairs laid out as capital, small, capital, small...: the small letter is the odd one when
// the run starts on an even code point.
bool InPairRun(char32_t c, char32_t first, char32_t last) {
    // The offset from first decides, not the parity of c: 0x101 is 1 past 0x100 and 0x13A is 1
    // past 0x139, so both count as small although one is odd and the other even.
    return c >= first && c <= last && ((c - first) & 1u) == 1u;
}

char32_t SimpleUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // Ends the common case early: digits, punctuation and ASCII capitals leave here unchanged.
    if (c < 0xB5) return c;
    // Latin-1
    if (c == 0xB5) return 0x39C;  // micro sign: Greek capital mu
    // 0xF7 is the division sign, sitting among the letters, so it must not be shifted.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A
    if (InPairRun(c, 0x100, 0x12F) || InPairRun(c, 0x132, 0x137) || InPairRun(c, 0x139, 0x148) ||
        InPairRun(c, 0x14A, 0x177) || InPairRun(c, 0x179, 0x17E))
        return c - 1;
    // Latin Extended-B's regular pairs (Romanian ș and ț among them)
    if (InPairRun(c, 0x1CD, 0x1DC) || InPairRun(c, 0x1DE, 0x1EF) || InPairRun(c, 0x1F8, 0x21F) ||
        InPairRun(c, 0x222, 0x233) || InPairRun(c, 0x246, 0x24F))
        return c - 1;
    if (c == 0x131) return U'I';  // dotless i
    if (c == 0x17F) return U'S';  // long s
    // Greek
    if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 0x20;
    // These letters do not sit 0x20 above their capitals. Final sigma is kept out of the range
    // above because 0x3C2 - 0x20 is 0x3A2, which is no letter.
    switch (c) {
        case 0x3C2:
            return 0x3A3;  // final sigma
        case 0x345:
            return 0x399;  // ypogegrammeni
        case 0x3AC:
            return 0x386;
        case 0x3AD:
            return 0x388;
        case 0x3AE:
            return 0x389;
        case 0x3AF:
            return 0x38A;
        case 0x3CC:
            return 0x38C;
        case 0x3CD:
            return 0x38E;
        case 0x3CE:
            return 0x38F;
        case 0x3D0:
            return 0x392;
        case 0x3D1:
            return 0x398;
        case 0x3D5:
            return 0x3A6;
        case 0x3D6:
            return 0x3A0;
        case 0x3D7:
            return 0x3CF;
        case 0x3F0:
            return 0x39A;
        case 0x3F1:
            return 0x3A1;
        case 0x3F2:
            return 0x3F9;
        case 0x3F3:
            return 0x37F;
        case 0x3F5:
            return 0x395;
        case 0x3F8:
            return 0x3F7;
        case 0x3FB:
            return 0x3FA;
        case 0x371:
            return 0x370;
        case 0x373:
            return 0x372;
        case 0x377:
            return 0x376;
        case 0x37B:
            return 0x3FD;
        case 0x37C:
            return 0x3FE;
        case 0x37D:
            return 0x3FF;
        default:
            break;
    }
    if (InPairRun(c, 0x3D8, 0x3EF)) return c - 1;
    // Cyrillic
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    // This block lies 0x50 above its capitals, so 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (InPairRun(c, 0x460, 0x481) || InPairRun(c, 0x48A, 0x4BF) || InPairRun(c, 0x4D0, 0x4FF))
        return c - 1;
    // Capitals are odd in this stretch: 0x4C2 becomes 0x4C1. The small letter 0x4CF belongs to
    // 0x4C0 instead, hence its own line.
    if (c >= 0x4C1 && c <= 0x4CE && (c & 1u) == 0u) return c - 1;
    if (c == 0x4CF) return 0x4C0;
    return c;
}

}  // namespace

std::u32string ToUpper(char32_t c) {
    // The expanding mappings of these blocks.
    switch (c) {
        case 0xDF:
            return U"SS";
        case 0x149:
            return U"\u02BCN";
        case 0x390:
            return U"\u0399\u0308\u0301";
        case 0x3B0:
            return U"\u03A5\u0308\u0301";
        default:
            return std::u32string(1, SimpleUpper(c));
    }
}

void AppendUtf8(std::string& out, char32_t c) {
    // Has to run before the length is chosen; it also keeps the four-byte lead at 0xF4 or below.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    auto put = [&](uint32_t b) { out.push_back(static_cast<char>(b)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        // For 0x416 the top bits give 0xC0 | 0x10 = 0xD0 and the low six give 0x80 | 0x16 = 0x96.
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string ToUpper(std::string_view utf8) {
    std::string out;
    // Only a first guess, since the size can change either way: 0x149 grows from two bytes to
    // three, 0x131 shrinks from two to one.
    out.reserve(utf8.size());
    for (char32_t c : Font::DecodeUtf8(utf8))
        for (char32_t u : ToUpper(c)) AppendUtf8(out, u);
    return out;
}

}  // namespace Engine
