/*
 * Supplies local time from a replaceable source and turns the gap between two such times into a
 * countdown. Now asks source_ if one is set and the system otherwise, so Set and StartAt affect
 * every reader at once.
 */
#include "support/other/DailyClock.h"

#include <fmt/format.h>

#include <ctime>

namespace Other {

LocalDateTime DailyClock::SystemNow() {
    using namespace std::chrono;
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The C fields count years from 1900 and months from 0: March 2024 arrives as 124 and 2.
    const year_month_day date{year{local.tm_year + 1900},
                              month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

LocalDateTime DailyClock::Now() {
    return source_ ? source_() : SystemNow();
}

void DailyClock::Set(Source source) {
    source_ = std::move(source);
}

void DailyClock::StartAt(LocalDateTime start) {
    // The steady clock measures the elapsed time, so adjusting the system's time does not make
    // this clock jump.
    const auto origin = std::chrono::steady_clock::now();
    Set([start, origin] {
        return start + std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::steady_clock::now() - origin);
    });
}

std::string DailyCountdownText(LocalDateTime last, LocalDateTime now) {
    using namespace std::chrono;
    const auto span = now - last;
    // The span's time of day: hours 0-23, minutes, seconds; a span before last counts back
    // from the day boundary like any other.
    auto ofDay = span % days{1};
    // The remainder keeps the sign of the span: one hour before last gives -1 h, which becomes 23
    // h.
    if (ofDay < seconds{0}) ofDay += days{1};
    const hh_mm_ss<seconds> part{duration_cast<seconds>(ofDay)};
    // One hour after last leaves 86400 - 3600 = 82800 s, shown as "23:00:00". A span of exactly 0
    // or 24 hours leaves the full 86400, hence "24:00:00".
    long r =
        86400 - 60 * part.minutes().count() - 3600 * part.hours().count() - part.seconds().count();
    const long h = r / 3600;
    r %= 3600;
    return fmt::format("{:02}:{:02}:{:02}", h, r / 60, r % 60);
}

}  // namespace Other
