#pragma once

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Game::Levels {

class LevelView;
class LevelController;

// A map instantiated for play. view is null when no map could be had at all.
struct CreatedLevel {
    LevelView* view = nullptr;
    std::string id;
    int levelIndex = 0;
    int dailyLevelIndex = 0;
    bool isDailyLevel = false;
    bool isTutor = false;
};

// Builds the level for a progression index or a daily index: a new, initialized controller
// whose map is in the scene, or nullptr when no map could be had at all.
class LevelsFactory {
public:
    virtual ~LevelsFactory() = default;
    virtual std::unique_ptr<LevelController> Create(int levelIndex, int dailyLevelIndex,
                                                    bool isDailyLevel) = 0;
};

}  // namespace Game::Levels
