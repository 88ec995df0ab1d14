#pragma once

namespace Game::Houses {
class Building;
}

namespace Other {

// Orderings the computer player sorts buildings by. Each returns -1, 0 or 1 like a three-way
// compare.
class Comparators {
public:
    // Weakest first; a special house counts its level divided by 1.5, rounded to the nearest.
    static int CompareByLevel(const Game::Houses::Building& h1, const Game::Houses::Building& h2);
    // Attack houses before the others. Not a strict weak ordering (a defence house and an
    // ordinary one give -1 both ways), so never hand it to std::sort as it stands.
    static int CompareByDefense(const Game::Houses::Building& h1, const Game::Houses::Building& h2);
    static int EffectiveLevel(const Game::Houses::Building& building);
};

}  // namespace Other
