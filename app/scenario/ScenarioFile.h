#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/scenario/Runner.h"

namespace Scenario {

// Where a finger goes: a building by its id in the map, a world point, a screen point, or a
// widget of the screens by its "View/widget" path.
struct Target {
    enum class Kind { Building, World, Screen, Widget };
    Kind kind = Kind::Building;
    std::string building;   // or the widget's path
    glm::vec3 point{0.0f};  // world, or screen in x and y
};

// An expected value: an exact text, or a number range (an exact number has min == max).
struct Expected {
    std::optional<std::string> text;
    std::optional<double> min;
    std::optional<double> max;
};

// One thing an expect step checks. subject is the building or player id ("" for the level).
struct Check {
    std::string subject;
    std::string field;
    Expected expected;
    // warriors: only those whose ground distance to this point is at most radius.
    std::optional<glm::vec3> around;
    double radius = 1.0;
    // warriors, dying: only those higher than this over the ground.
    std::optional<double> above;
    // The fortress turret the turret fields are about.
    int turret = 0;
};

struct Step {
    enum class Kind { Press, Drag, Release, Connect, Tap, Advance, Start, TimeScale, Expect };
    Kind kind = Kind::Advance;
    // press, tap: one; drag: the points passed through; release: none or one; connect: two.
    std::vector<Target> targets;
    // advance (seconds or frames), drag and connect (frames the drag takes).
    std::uint64_t frames = 0;
    double seconds = 0.0;
    bool inSeconds = false;
    std::vector<Check> checks;
    // expect: keep stepping up to this long until every check holds.
    double within = 0.0;
    // expect: the checks must hold on every frame for this long.
    double throughout = 0.0;
    // timeScale: the engine's new time scale.
    float scale = 1.0f;
};

struct ScenarioDocument {
    Setup setup;
    std::vector<Step> steps;
};

// Frames a drag takes when the step does not say.
constexpr std::uint64_t kDefaultDragFrames = 10;

// Reads a scenario; a map file is resolved against baseDir. Any problem gives nullopt and the
// JSON pointer of the field at fault in error.
std::optional<ScenarioDocument> ParseScenario(std::string_view text,
                                              const std::filesystem::path& baseDir,
                                              std::string& error);
std::optional<ScenarioDocument> LoadScenario(const std::filesystem::path& file, std::string& error);

// The names expectations and replays use.
std::string_view LevelStateName(int state);

}  // namespace Scenario
