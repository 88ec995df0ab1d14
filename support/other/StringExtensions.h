/*
 * Tells whether text is empty, counting a null C string as empty too.
 */
#pragma once

#include <string_view>

namespace Other::StringExtensions {

inline bool IsNullOrEmpty(const char* text) {
    return text == nullptr || *text == '\0';
}
inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

}  // namespace Other::StringExtensions
