#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Other {

// A local wall-clock time to the second, as the daily challenge stores it.
using LocalDateTime = std::chrono::local_seconds;

// "MM/dd/yyyy HH:mm:ss", 24-hour clock, for example "03/07/2024 18:05:09".
std::string FormatInvariantDateTime(LocalDateTime time);
// Only the exact form FormatInvariantDateTime writes, with a real calendar date; else nullopt.
std::optional<LocalDateTime> ParseInvariantDateTime(std::string_view text);

}  // namespace Other
