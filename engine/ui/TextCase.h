#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Upper case by the Unicode default (full) mapping for the scripts the bundled font covers:
// Latin (Extended-B's regular pairs included), Greek and Cyrillic. Unlike a bytewise toupper it
// changes "ü" and "ж", and lets a letter grow ("ß" becomes "SS"), so never assume the result has
// the input's length. Other characters pass through; malformed UTF-8 becomes U+FFFD.
std::string ToUpper(std::string_view utf8);
// The upper case of one character; more than one when the mapping expands.
std::u32string ToUpper(char32_t c);

// Appends c to out as UTF-8; anything outside Unicode or a surrogate becomes U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace Engine
