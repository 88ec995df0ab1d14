#pragma once

#include "support/other/InvariantDateTime.h"

namespace Other {
class ChangedConstants;
}

namespace Other::Extensions {

// The daily readiness check of timer mode, at now (normally DailyClock::Now()). Ready 24 hours
// after "LastDate": sets the ready flag and moves "LastDate" on by the whole days passed, so
// the schedule keeps its time of day. A "LastDate" in the future (the clock was set back)
// becomes now, logged, so the wait never exceeds 24 hours. An empty one: not ready.
bool CheckDailyReady(ChangedConstants& constants, LocalDateTime now);
bool CheckDailyReady(ChangedConstants& constants);

}  // namespace Other::Extensions
