#pragma once

namespace Game::Houses {

// Marker kept for map tooling; no building implements it.
class IBuilding {
public:
    virtual ~IBuilding() = default;
};

}  // namespace Game::Houses
