/*
 * Turns a side's level sum into its bar weight by dividing by the share it lacks: 10 levels at
 * share 0.5 weigh 20.
 */
#include "ui/windows/level/PlayersShare.h"

#include <algorithm>
#include <cmath>

namespace UI {

void PlayersShare::SetHouseLevels(int32_t prevHouseLevels) {
    float v = static_cast<float>(prevHouseLevels);
    if (prevHouseLevels == 0 && amountOfHouses > 0) v = 1.0f;
    if (share >= 1.0f) {
        allHouseLevels = static_cast<int32_t>(std::min(1.0e6f, std::max(1.0f, v) * 1000.0f));
        return;
    }
    allHouseLevels = static_cast<int32_t>(std::min(1.0e9f, std::ceil(v / (1.0f - share))));
}

}  // namespace UI
