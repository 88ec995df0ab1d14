/*
 * Checks two observable value holders by subscribing a handler that records what it is given, then
 * assigning equal and different values. One holder also remembers the value before the last
 * change, which handlers may read while they are being notified.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/other/ReactiveProperties.h"

namespace {

TEST(ExtendedReactiveProperty, EqualAssignmentKeepsThePreviousValue) {
    Other::ExtendedReactiveProperty<int> level(5);
    std::vector<int> seen;
    auto subscription = level.SubscribeChanges([&](int v) { seen.push_back(v); });
    EXPECT_EQ(level.PreviousValue(), 0);  // the type's default before any change

    level.SetValue(7);
    // If the repeat counted as a change, PreviousValue would become 7 and seen would hold 7 twice.
    level.SetValue(7);
    EXPECT_EQ(level.Value(), 7);
    EXPECT_EQ(level.PreviousValue(), 5);
    EXPECT_EQ(seen, std::vector<int>{7});

    level = 3;  // the assignment operator records the previous value too
    EXPECT_EQ(level.PreviousValue(), 7);
}

TEST(ExtendedReactiveProperty, HandlersReadThePreviousValue) {
    Other::ExtendedReactiveProperty<int> level(5);
    std::vector<std::string> moves;
    auto subscription = level.SubscribeChanges(
        [&](int v) { moves.push_back(v > level.PreviousValue() ? "rise" : "fall"); });
    // 5 to 8 is a rise and 8 to 2 a fall, which the handler sees because the previous value is
    // stored before it runs.
    level.SetValue(8);
    level.SetValue(2);
    EXPECT_EQ(moves, (std::vector<std::string>{"rise", "fall"}));
}

TEST(ReactiveResourceProperty, RaisesOnlyOnChange) {
    Other::ReactiveResourceProperty<std::string> empty;
    EXPECT_EQ(empty.Value(), "");
    empty.SetValue("no listeners");  // nothing to raise, still stored
    EXPECT_EQ(empty.Value(), "no listeners");

    Other::ReactiveResourceProperty<int> coins(10);
    std::vector<int> seen;
    auto subscription = coins.ValueChanged().Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());  // no value on subscription
    // 10 equals the starting value and the second 12 equals the first, so neither is raised.
    coins.SetValue(10);
    coins.SetValue(12);
    coins.SetValue(12);
    coins.SetValue(9);
    EXPECT_EQ(seen, (std::vector<int>{12, 9}));
}

}  // namespace
