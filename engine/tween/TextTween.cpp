/*
 * Turns one text into another over time, handing the setter an intermediate UTF-8 string on the
 * way. Startup reads the start text and measures both ends in code points, so it has to run before
 * Apply, which relies on those lengths. Apply joins a growing prefix of the end text with filler:
 * random characters, or the matching slice of the start text.
 */
#include "engine/tween/TextTween.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine::detail {
namespace {

// Skips UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter such as C3 A9 counts
// once.
std::size_t CodePoints(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Byte offset of code point `index` (or the end).
std::size_t ByteOffset(std::string_view s, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((s[i] & 0xC0) == 0x80) continue;
        if (seen == index) return i;
        ++seen;
    }
    return s.size();
}

std::string_view ScrambleChars(ScrambleMode mode) {
    switch (mode) {
        case ScrambleMode::Numerals:
            return "0123456789";
        case ScrambleMode::Uppercase:
            return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        case ScrambleMode::Lowercase:
            return "abcdefghijklmnopqrstuvwxyz";
        case ScrambleMode::All:
            return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        case ScrambleMode::None:
            break;
    }
    // An empty set tells Apply to fill with the start text instead.
    return {};
}

}  // namespace

TextTween::TextTween(std::function<std::string()> getter,
                     std::function<void(const std::string&)> setter, std::string end,
                     ScrambleMode scramble, uint64_t seed)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(std::move(end)),
      scramble_(scramble),
      random_(seed) {}

void TextTween::Release() {
    // Dropping the closures frees what they captured; Apply then returns early on the empty
    // setter.
    getter_ = nullptr;
    setter_ = nullptr;
    Tweener::Release();
}

void TextTween::Startup() {
    start_ = getter_ ? getter_() : std::string();
    startLength_ = CodePoints(start_);
    endLength_ = CodePoints(end_);
    shown_.reserve(std::max(start_.size(), end_.size()) + 8);
}

void TextTween::Apply(int, float eased) {
    if (!setter_) return;
    const float t = std::clamp(eased, 0.0f, 1.0f);
    // The finished text is end_ itself, so rounding below cannot leave it a character short.
    if (t >= 1.0f) {
        setter_(end_);
        return;
    }
    // From 10 code points to 4 at t = 0.5, revealed is 2 and length is 7, so 5 more are needed;
    // unscrambled, they are start code points 2 to 6.
    const auto revealed = static_cast<std::size_t>(std::floor(t * static_cast<float>(endLength_)));
    const auto length = static_cast<std::size_t>(
        std::lround(static_cast<double>(startLength_) +
                    (static_cast<double>(endLength_) - static_cast<double>(startLength_)) * t));
    shown_.assign(end_, 0, ByteOffset(end_, revealed));
    if (length > revealed) {
        const std::size_t rest = length - revealed;
        const std::string_view chars = ScrambleChars(scramble_);
        if (!chars.empty()) {
            for (std::size_t i = 0; i < rest; ++i)
                shown_ += chars[static_cast<std::size_t>(
                    random_.Range(0, static_cast<int>(chars.size())))];
        } else if (revealed < startLength_) {
            const std::size_t from = ByteOffset(start_, revealed);
            const std::size_t to = ByteOffset(start_, std::min(startLength_, revealed + rest));
            shown_.append(start_, from, to - from);
        }
    }
    setter_(shown_);
}

}  // namespace Engine::detail
