/*
 * Compares the stored date with a given time, raises the ready flag once a full day has gone by
 * and writes the next starting point back through the same ChangedConstants.
 */
#include "game/levels/DailyReady.h"

#include "engine/util/Log.h"
#include "game/levels/ChangedConstants.h"
#include "support/other/DailyClock.h"

namespace Other::Extensions {

bool CheckDailyReady(ChangedConstants& constants, LocalDateTime now) {
    const std::string stored = constants.LastDate();
    if (stored.empty()) return false;
    const auto last = ParseInvariantDateTime(stored);
    if (!last) return false;  // the store refuses such text; nothing to count from
    if (*last > now) {
        Engine::Log::Warning("Daily challenge: \"LastDate\" " + stored +
                             " lies in the future; counting from now");
        constants.SetLastDate(FormatInvariantDateTime(now));
        return false;
    }
    const float hours = std::chrono::duration<float, std::ratio<3600>>(now - *last).count();
    if (hours < 24.0f) return false;
    constants.SetIsDailyChallengeLevelReady(true);
    // The cast drops the part day: 50 hours give 2 days, so a stored date of the 1st at 18:00
    // becomes the 3rd at 18:00, and the other 2 hours count towards the next day.
    const auto wholeDays = std::chrono::days{static_cast<int>(hours / 24.0f)};
    constants.SetLastDate(FormatInvariantDateTime(*last + wholeDays));
    return true;
}

bool CheckDailyReady(ChangedConstants& constants) {
    return CheckDailyReady(constants, DailyClock::Now());
}

}  // namespace Other::Extensions
