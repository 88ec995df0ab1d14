#pragma once

#include "game/levels/LevelsFactory.h"

namespace Game::Levels {

class InjectionContext;
class LevelsContainer;

// Picks the stored map from the catalogue, copies it into the active scene and gives its
// components their services before they wake.
class CustomLevelFactory : public LevelsFactory {
public:
    CustomLevelFactory(LevelsContainer& levelsContainer, const InjectionContext& diContainer)
        : levelsContainer_(levelsContainer), diContainer_(diContainer) {}

    CreatedLevel Create(int levelIndex, int dailyLevelIndex, bool isDailyLevel) override;

private:
    LevelsContainer& levelsContainer_;
    const InjectionContext& diContainer_;
};

}  // namespace Game::Levels
