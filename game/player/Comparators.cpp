/*
 * Ranks two buildings against each other, by effective level or by their attack and defence roles,
 * from what the buildings report at the time of the call.
 */
#include "game/player/Comparators.h"

#include <cmath>

#include "game/houses/Building.h"

namespace Other {

int Comparators::EffectiveLevel(const Game::Houses::Building& building) {
    int level = building.HouseLevel().Value();
    if (!building.IsSpecial()) return level;
    // Dividing as double keeps the fraction for the rounding: a special house of level 4 gives
    // 2.67 and counts as 3, one of level 1 gives 0.67 and counts as 1.
    return static_cast<int>(std::lround(static_cast<double>(level) / 1.5));
}

int Comparators::CompareByLevel(const Game::Houses::Building& h1,
                                const Game::Houses::Building& h2) {
    int l1 = EffectiveLevel(h1);
    int l2 = EffectiveLevel(h2);
    if (l2 < l1) return 1;
    if (l1 < l2) return -1;
    return 0;
}

int Comparators::CompareByDefense(const Game::Houses::Building& h1,
                                  const Game::Houses::Building& h2) {
    if (h1.IsDefenseHouse() == h2.IsDefenseHouse() && h1.IsAttackHouse() == h2.IsAttackHouse())
        return 0;
    if (h1.IsAttackHouse() || !h2.IsAttackHouse()) return -1;
    return 1;
}

}  // namespace Other
