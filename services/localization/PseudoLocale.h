#pragma once

#include <string>
#include <string_view>

namespace Tolvek {

// A stand-in language for layout checks: every text comes out at least 40 % longer than the
// English, in brackets (so a cut-off end shows), with accented letters (so a missing glyph
// or a bytewise upper-casing shows). "{0}"-style placeholders and line breaks are kept.
class PseudoLocale {
public:
    static constexpr double kGrowth = 1.4;
    static std::string Apply(std::string_view utf8);
};

}  // namespace Tolvek
