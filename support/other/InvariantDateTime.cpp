/*
 * Writes and reads one fixed 19-character date form, with no use of the locale. The parser checks
 * the separators, then the digits, then the ranges, and gives nullopt at the first failure.
 */
#include "support/other/InvariantDateTime.h"

#include <cstdio>

namespace Other {
namespace {

// Reads exactly `digits` decimal digits at text[pos].
std::optional<int> ReadNumber(std::string_view text, std::size_t pos, std::size_t digits) {
    // Keeps the loop below inside the text, whatever position is asked for.
    if (pos + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = pos; i < pos + digits; ++i) {
        // Signs and blanks are refused too, so " 7" or "+7" is not taken for 07.
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string FormatInvariantDateTime(LocalDateTime time) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day left over is never negative, even before
    // 1970.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d",
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(date.year()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return buffer;
}

std::optional<LocalDateTime> ParseInvariantDateTime(std::string_view text) {
    using namespace std::chrono;
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // The length of 19 checked above keeps these fixed offsets in range. In "03/07/2024 18:05:09"
    // offset 6 yields 2024 and offset 11 yields 18.
    const auto month = ReadNumber(text, 0, 2), dayOfMonth = ReadNumber(text, 3, 2),
               yearNumber = ReadNumber(text, 6, 4), hour = ReadNumber(text, 11, 2),
               minute = ReadNumber(text, 14, 2), second = ReadNumber(text, 17, 2);
    // All six must hold a number before any is dereferenced below.
    if (!month || !dayOfMonth || !yearNumber || !hour || !minute || !second) return std::nullopt;
    const year_month_day date{year{*yearNumber}, std::chrono::month{static_cast<unsigned>(*month)},
                              day{static_cast<unsigned>(*dayOfMonth)}};
    // ok() refuses dates such as 02/30, or 02/29 outside a leap year. Year 0000, hour 24 and
    // second 60 have the right form but are turned away here.
    if (!date.ok() || *yearNumber < 1 || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return local_days{date} + hours{*hour} + minutes{*minute} + seconds{*second};
}

}  // namespace Other
