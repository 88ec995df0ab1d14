#pragma once

#include "game/levels/LevelsFactory.h"

namespace Game {
class PoolContainer;
}

namespace Game::Levels {

class InjectionContext;
class LevelsContainer;

// Picks the stored map from the catalogue, copies it into the active scene and gives its
// components their services before they wake.
class CustomLevelFactory : public LevelsFactory {
public:
    CustomLevelFactory(LevelsContainer& levelsContainer, const InjectionContext& diContainer,
                       PoolContainer* pool = nullptr)
        : levelsContainer_(levelsContainer), diContainer_(diContainer), pool_(pool) {}

    std::unique_ptr<LevelController> Create(int levelIndex, int dailyLevelIndex,
                                            bool isDailyLevel) override;
    // The map copy alone, named after the authored map with the instance suffix.
    CreatedLevel CreateView(int levelIndex, int dailyLevelIndex, bool isDailyLevel);

private:
    LevelsContainer& levelsContainer_;
    const InjectionContext& diContainer_;
    PoolContainer* pool_;
};

}  // namespace Game::Levels
