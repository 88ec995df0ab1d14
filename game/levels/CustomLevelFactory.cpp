/*
 * Turns a level number into a running level. CreateView finds the stored map, copies it, injects
 * the services and wakes the copy; Create then wraps that copy in a LevelController and
 * initialises it. When the map is not found, Create returns null.
 */
#include "game/levels/CustomLevelFactory.h"

#include "engine/core/GameObject.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelView.h"
#include "game/levels/LevelsContainer.h"
#include "game/levels/MapInjection.h"

namespace Game::Levels {

CreatedLevel CustomLevelFactory::CreateView(int levelIndex, int dailyLevelIndex,
                                            bool isDailyLevel) {
    CreatedLevel created;
    created.levelIndex = levelIndex;
    created.dailyLevelIndex = dailyLevelIndex;
    created.isDailyLevel = isDailyLevel;
    LevelView* stored = nullptr;
    if (isDailyLevel) {
        stored = levelsContainer_.GetDailyLevel(dailyLevelIndex);
    } else {
        levelsContainer_.LoadLevels(false);
        // Tutorial levels take the lowest indices: with 3 of them, index 2 is a tutorial and index
        // 3 is an ordinary level, looked up by the same unshifted index.
        created.isTutor = levelIndex < levelsContainer_.TutorLevelCount();
        stored = created.isTutor ? levelsContainer_.GetTutorLevel(levelIndex)
                                 : levelsContainer_.GetCurrentLevel(levelIndex);
    }
    // Only the indices and flags are filled in here; Create recognises the failure by the missing
    // view.
    if (!stored) return created;
    created.id = levelsContainer_.LastLevelId();

    // The copy starts inactive so Construct runs before any component wakes.
    Engine::GameObject& original = stored->GetGameObject();
    const bool wasActive = original.ActiveSelf();
    original.SetActive(false);
    Engine::GameObject& copy = Engine::GameObject::Instantiate(original);
    // The stored map gets its own active flag back, so making a copy leaves it as it was.
    original.SetActive(wasActive);
    copy.SetName(created.id + LevelController::kInstanceSuffix);
    diContainer_.InjectInto(copy);
    copy.SetActive(true);
    created.view = copy.GetComponent<LevelView>();
    return created;
}

std::unique_ptr<LevelController> CustomLevelFactory::Create(int levelIndex, int dailyLevelIndex,
                                                            bool isDailyLevel) {
    CreatedLevel created = CreateView(levelIndex, dailyLevelIndex, isDailyLevel);
    if (!created.view) return nullptr;
    auto level = std::make_unique<LevelController>(*created.view, levelIndex, dailyLevelIndex, pool_);
    level->Initialize();
    return level;
}

}  // namespace Game::Levels
