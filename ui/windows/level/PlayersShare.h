#pragma once

#include <cstdint>

namespace UI {

// A side's weight on the strength bar: its level sum grown by the share of buildings it owns.
struct PlayersShare {
    int32_t amountOfHouses = 0;
    float share = 0.0f;
    int32_t allHouseLevels = 0;

    // A side owning every house and tower (share 1 or more) would divide by zero or less: it
    // fills the bar instead, with a large finite weight.
    void SetHouseLevels(int32_t prevHouseLevels);
};

}  // namespace UI
