/*
 * Finds the progression index at which a map id comes up, by building a throwaway world from a
 * default config and loading levels in order until the container reports that id.
 */
#include "core/LevelLookup.h"

#include <optional>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/LevelsContainer.h"
#include "services/config/TolvekGameConfig.h"

namespace Core {

int ProgressIndexOfLevel(const std::filesystem::path& assets, const std::string& id) {
    // The maps the list names but the build lacks are no news here.
    const Engine::LogLevel previous = Engine::Log::Level();
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    const Tolvek::TolvekGameConfig config;
    Engine::World world;
    Engine::Resources resources(world, assets);
    Game::Levels::RegisterLevelMapLoader(resources);
    auto container = Game::Levels::LevelsContainer::FromResources(resources, [&config] {
        return std::optional<Game::Levels::LevelListTexts>(
            {config.levels, config.challenge_levels});
    });
    container.LoadLevels(false);
    const int tutorials = container.TutorLevelCount();
    const int count = tutorials + container.AllLevelsCount();
    int found = -1;
    for (int index = 0; index < count && found < 0; ++index) {
        // The index is not rebased after the tutorials: with 3 tutorials and 10 other levels,
        // index 3 goes to GetCurrentLevel(3), not 0. LastLevelId is read only after a successful
        // load, and the first match ends the loop, so a repeated id gives its lowest index.
        const bool loaded = index < tutorials ? container.GetTutorLevel(index) != nullptr
                                              : container.GetCurrentLevel(index) != nullptr;
        if (loaded && container.LastLevelId() == id) found = index;
    }
    Engine::Log::SetLevel(previous);
    return found;
}

}  // namespace Core
