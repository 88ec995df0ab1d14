#pragma once

#include <functional>
#include <string>

#include "support/other/InvariantDateTime.h"

namespace Other {

// The one clock the daily challenge reads: local wall-clock time through the system's zone,
// unless a test or the --clock option (a page parameter on the web) sets another.
class DailyClock {
public:
    using Source = std::function<LocalDateTime()>;

    static LocalDateTime Now();
    // Replaces the clock; an empty source restores the system's.
    static void Set(Source source);
    // A clock that starts at start and then runs with the real clock.
    static void StartAt(LocalDateTime start);
    static void Reset() { Set({}); }

    // The system's local time now, to the second.
    static LocalDateTime SystemNow();

private:
    static inline Source source_;
};

// Time left until 24 hours after last, modulo a day, as "HH:MM:SS": from "00:00:01" up to
// "24:00:00" at the exact boundary. Whole days past are ignored.
std::string DailyCountdownText(LocalDateTime last, LocalDateTime now);

}  // namespace Other
