#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Game::Levels {

class LevelView;

// A map instantiated for play. view is null when no map could be had at all.
struct CreatedLevel {
    LevelView* view = nullptr;
    std::string id;
    int levelIndex = 0;
    int dailyLevelIndex = 0;
    bool isDailyLevel = false;
    bool isTutor = false;
};

// Builds the level for a progression index or a daily index.
class LevelsFactory {
public:
    virtual ~LevelsFactory() = default;
    virtual CreatedLevel Create(int levelIndex, int dailyLevelIndex, bool isDailyLevel) = 0;
};

}  // namespace Game::Levels
