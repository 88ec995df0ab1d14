#pragma once

namespace Game::Houses {

// What the level's outcome rule asks of a fortress: whether its capture decides the level.
class IFortessOutcome {
public:
    virtual ~IFortessOutcome() = default;
    virtual bool IsForceWin() const = 0;
    virtual bool IsForceLose() const = 0;
};

}  // namespace Game::Houses
