/*
 * Fixes the stored text form of a date and time: month/day/year and a 24-hour clock, with every
 * field padded by zeros. Known values are checked in both directions, then a list of near misses
 * must be refused, which the parser shows by returning no value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/other/InvariantDateTime.h"

namespace {

using namespace std::chrono;

TEST(InvariantDateTime, WritesAndReadsTheStoredForm) {
    const Other::LocalDateTime time =
        local_days{year{2024} / March / 7} + hours{18} + minutes{5} + seconds{9};
    EXPECT_EQ(Other::FormatInvariantDateTime(time), "03/07/2024 18:05:09");
    EXPECT_EQ(Other::ParseInvariantDateTime("03/07/2024 18:05:09"), time);

    // A whole day has no time part of its own, yet midnight is still written out as 00:00:00.
    const Other::LocalDateTime leap = local_days{year{2024} / February / 29};
    EXPECT_EQ(Other::FormatInvariantDateTime(leap), "02/29/2024 00:00:00");
    EXPECT_EQ(Other::ParseInvariantDateTime("02/29/2024 00:00:00"), leap);
    EXPECT_EQ(Other::ParseInvariantDateTime("12/31/1999 23:59:59"),
              local_days{year{1999} / December / 31} + hours{23} + minutes{59} + seconds{59});
}

TEST(InvariantDateTime, RefusesOtherForms) {
    // The entries without a note cover a month of 0, hour 24, minute 60, second 60, year 0, a
    // letter among the digits and a T in place of the space.
    const char* texts[] = {
        "",
        "2024-03-07 18:05:09",   // another order
        "3/7/2024 18:05:09",     // digits not padded
        "03/07/2024 18:05",      // no seconds
        "03/07/2024 18:05:09 ",  // trailing space
        "13/01/2024 10:00:00",   // month 13
        "02/30/2024 10:00:00",   // no such day
        "02/29/2023 10:00:00",   // not a leap year
        "00/10/2024 10:00:00",
        "01/10/2024 24:00:00",
        "01/10/2024 10:60:00",
        "01/10/2024 10:00:60",
        "01/10/0000 10:00:00",
        "01/1x/2024 10:00:00",
        "01/10/2024T10:00:00",
    };
    for (const char* text : texts)
        EXPECT_FALSE(Other::ParseInvariantDateTime(text)) << '"' << text << '"';
}

}  // namespace
