/*
 * Turns scenario JSON into a ScenarioDocument, or into one error text that names the place at
 * fault. LoadScenario reads a file and hands it to ParseScenario, which parses the JSON and calls
 * Parse for the setup fields; Parse calls ParseStep for each step, and that uses ParseTarget,
 * ParseTargets and ParseChecks for the arguments. Each of them carries the path of the value it is
 * looking at. The first broken rule throws a Problem through Fail, so parsing stops there, and
 * ParseScenario is where it is caught. Unknown keys are errors, so a misspelt field cannot go
 * unnoticed.
 */
#include "app/scenario/ScenarioFile.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/scenario/Limits.h"
#include "app/scenario/SetupFields.h"

namespace Scenario {
namespace {

using nlohmann::json;

// Thrown inside the parser only; ParseScenario turns it into the error text.
struct Problem {
    // Keys and indexes joined by slashes, such as "/steps/2/drag/0/1"; empty when the document as
    // a whole is at fault.
    std::string path;
    std::string message;
};

// Being noreturn, it lets callers use a value right after its check without an else branch. Call
// it only below ParseScenario, which holds the handler.
[[noreturn]] void Fail(const std::string& path, const std::string& message) {
    throw Problem{path, message};
}

std::string Text(double number) {
    return nlohmann::json(number).dump();
}

// Both bounds are allowed values; callers that need a strict bound test it themselves. The finite
// test comes first because NaN compares false with both bounds and would pass the range test.
double Number(const json& value, const std::string& path, double lo, double hi) {
    if (!value.is_number()) Fail(path, "must be a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) Fail(path, "must be finite");
    if (number < lo || number > hi) Fail(path, "must be between " + Text(lo) + " and " + Text(hi));
    return number;
}

double Seconds(const json& value, const std::string& path) {
    return Number(value, path, 0.0, Limits::kMaxSeconds);
}

// The JSON library types a number by how it is written: 3 is unsigned, while -3 and 3.0 are not
// and are refused here.
std::uint64_t Count(const json& value, const std::string& path) {
    if (!value.is_number_unsigned()) Fail(path, "must be a whole number, not negative");
    const auto count = value.get<std::uint64_t>();
    if (count > Limits::kMaxFrames)
        Fail(path, "must be at most " + std::to_string(Limits::kMaxFrames));
    return count;
}

// Serves 2D and 3D points alike: with a size of 2 the z component stays 0. A bad component is
// reported under its own index.
glm::vec3 Point(const json& value, std::size_t size, const std::string& path) {
    if (!value.is_array() || value.size() != size)
        Fail(path, "must be an array of " + std::to_string(size) + " numbers");
    glm::vec3 point(0.0f);
    for (std::size_t i = 0; i < size; ++i)
        point[static_cast<int>(i)] =
            static_cast<float>(Number(value[i], path + "/" + std::to_string(i),
                                      -Limits::kMaxCoordinate, Limits::kMaxCoordinate));
    return point;
}

// The JSON type picks the kind: a string is a building id, a bare array a world point, and an
// object names its kind by its key. An object must have exactly one key, so {"screen": [1, 2],
// "world": [1, 2, 3]} falls through to the error.
Target ParseTarget(const json& value, const std::string& path) {
    Target target;
    if (value.is_string()) {
        target.building = value.get<std::string>();
        if (target.building.empty()) Fail(path, "a building id must not be empty");
    } else if (value.is_array()) {
        target.kind = Target::Kind::World;
        target.point = Point(value, 3, path);
    } else if (value.is_object() && value.size() == 1 && value.contains("screen")) {
        target.kind = Target::Kind::Screen;
        target.point = Point(value["screen"], 2, path + "/screen");
    } else if (value.is_object() && value.size() == 1 && value.contains("widget")) {
        target.kind = Target::Kind::Widget;
        if (!value["widget"].is_string() || value["widget"].get<std::string>().empty())
            Fail(path + "/widget", "must be a \"View/widget\" path");
        // The building field doubles as the store for the widget path; kind tells which of the two
        // it holds.
        target.building = value["widget"].get<std::string>();
    } else if (value.is_object() && value.size() == 1 && value.contains("world")) {
        target.kind = Target::Kind::World;
        target.point = Point(value["world"], 3, path + "/world");
    } else {
        Fail(path,
             "must be a building id, [x, y, z], {\"world\": [x, y, z]}, "
             "{\"screen\": [x, y]} or {\"widget\": \"View/widget\"}");
    }
    return target;
}

// [1, 2, 3] is read as one world point, because it has three entries and starts with a number,
// while ["a", "b", "c"] is a list of three buildings. An empty array gives an empty list, so
// callers check the size they need.
std::vector<Target> ParseTargets(const json& value, const std::string& path) {
    std::vector<Target> targets;
    // A lone target may stand for a list of one.
    if (!value.is_array() || (value.size() == 3 && value[0].is_number())) {
        targets.push_back(ParseTarget(value, path));
        return targets;
    }
    for (std::size_t i = 0; i < value.size(); ++i)
        targets.push_back(ParseTarget(value[i], path + "/" + std::to_string(i)));
    return targets;
}

Expected ParseExpected(const json& value, bool textual, const std::string& path) {
    Expected expected;
    if (textual) {
        if (!value.is_string()) Fail(path, "must be a string");
        expected.text = value.get<std::string>();
        return expected;
    }
    // Compared with counts and levels as doubles: any finite bound is sound.
    constexpr double kAny = std::numeric_limits<double>::max();
    if (value.is_number()) {
        // A bare number asks for equality, stored as a range of zero width: 3 becomes min 3 and
        // max 3.
        expected.min = expected.max = Number(value, path, -kAny, kAny);
        return expected;
    }
    // An empty object is refused because it would set no bound. With one key given, the other
    // bound stays as Expected creates it.
    if (!value.is_object() || value.empty()) Fail(path, "must be a number or {\"min\", \"max\"}");
    for (const auto& [key, bound] : value.items()) {
        if (key == "min")
            expected.min = Number(bound, path + "/min", -kAny, kAny);
        else if (key == "max")
            expected.max = Number(bound, path + "/max", -kAny, kAny);
        else
            Fail(path + "/" + key, "unknown bound (min or max)");
    }
    return expected;
}

// One row of the table of things a check can look at. ParseChecks uses it to find the subject's id
// and to choose how the expected value is read.
struct FieldSpec {
    const char* name;
    const char* subjectKey;  // the key naming the subject, "" for the level
    // True when the expected value is a string, false when it is a number or a min/max range.
    bool textual;
};

// A new expectation needs a row here. If it also brings a new subject key, that key must join two
// lists in ParseChecks: the one that tests for a non-empty string and the one that skips keys
// which are not expectations.
constexpr FieldSpec kFields[] = {
    {"ownerKind", "building", true},
    {"ownerId", "building", true},
    {"level", "building", false},
    // Times the building's level went up since the map opened.
    {"levelRises", "building", false},
    {"stage", "building", false},
    {"freeWays", "building", false},
    {"ways", "building", false},
    {"levelState", "", true},
    {"warriors", "player", false},
    // Sound log: plays of a key ("sound": KEY) or "player:op" entries ("music:stop"); haptic
    // plays of a pattern; the last sound entry as "player op key".
    {"sounds", "sound", false},
    {"haptics", "haptic", false},
    {"lastSound", "", true},
    // A sheep herd by its map id: sheep standing on spots, walking, scattered and not back yet,
    // sheep standing where they started, ways it follows, 1 while it blocks the computer.
    {"sheepOnSpots", "herd", false},
    {"sheepMoving", "herd", false},
    {"sheepAway", "herd", false},
    {"sheepAtStart", "herd", false},
    {"herdWays", "herd", false},
    {"herdBlocking", "herd", false},
    // A fortress turret ("turret": index, default 0): the owner id of the warrior it takes aim
    // at ("none" between aims), the map id of the house that warrior came from, warriors
    // waiting in its sight, bullets fired.
    {"turretTarget", "building", true},
    {"turretTargetFrom", "building", true},
    {"turretQueue", "building", false},
    {"turretShots", "building", false},
    // A bomb strike on the building: the bomb's height over it, 1 once the blast went off,
    // strike objects still under it.
    {"bombHeight", "building", false},
    {"blast", "building", false},
    {"strikes", "building", false},
    // A mine or wall by its map id: 1 while it still works, the wall's hit points, times it
    // reported its end.
    {"armed", "item", false},
    {"hp", "item", false},
    {"destroyedEvents", "item", false},
    // Warriors of the player that died and are still on the map.
    {"dying", "player", false},
    // A widget of the screens by its "View/widget" path: 1 while it is shown.
    {"shown", "widget", false},
};

// Makes one Check for each expectation, all sharing the subject and the narrowing keys. {"player":
// "p1", "warriors": 3, "dying": 0} gives two checks on p1, with dying first because the JSON
// object keeps its keys sorted.
std::vector<Check> ParseChecks(const json& value, const std::string& path) {
    if (!value.is_object()) Fail(path, "must be an object of expected values");
    // Tested before the loop, which then reads the subject as a string without looking at its type
    // again.
    for (const char* key : {"building", "player", "sound", "haptic", "herd", "item", "widget"})
        if (value.contains(key) &&
            (!value[key].is_string() || value[key].get<std::string>().empty()))
            Fail(path + "/" + key, "must be a non-empty id");
    // A place and a radius narrow a warrior count down to the warriors there.
    std::optional<glm::vec3> around;
    // The radius used when "around" stands alone. It is stored in the check either way and has a
    // meaning only next to a place.
    double radius = 1.0;
    const bool counts = value.contains("warriors") || value.contains("dying");
    if (value.contains("around")) {
        if (!counts) Fail(path + "/around", "only narrows \"warriors\" and \"dying\"");
        around = Point(value["around"], 3, path + "/around");
    }
    if (value.contains("radius")) {
        if (!around) Fail(path + "/radius", "needs \"around\"");
        radius = Number(value["radius"], path + "/radius", 0.0, Limits::kMaxCoordinate);
        // Number lets its lower bound through, so zero needs this extra test.
        if (!(radius > 0.0)) Fail(path + "/radius", "must be positive");
    }
    std::optional<double> above;
    if (value.contains("above")) {
        if (!counts) Fail(path + "/above", "only narrows \"warriors\" and \"dying\"");
        above = Number(value["above"], path + "/above", -Limits::kMaxCoordinate,
                       Limits::kMaxCoordinate);
    }
    int turret = 0;
    if (value.contains("turret")) {
        if (!value.contains("turretTarget") && !value.contains("turretTargetFrom") &&
            !value.contains("turretQueue") && !value.contains("turretShots"))
            Fail(path + "/turret", "only picks the turret of turret fields");
        turret = static_cast<int>(Count(value["turret"], path + "/turret"));
    }
    std::vector<Check> checks;
    for (const auto& [key, expected] : value.items()) {
        // These keys describe the subject or narrow it, so they make no check of their own.
        // Without the skip they would be reported as unknown expectations.
        if (key == "building" || key == "player" || key == "around" || key == "radius" ||
            key == "sound" || key == "haptic" || key == "herd" || key == "item" ||
            key == "turret" || key == "widget" || key == "above")
            continue;
        const FieldSpec* spec = nullptr;
        for (const FieldSpec& f : kFields)
            if (key == f.name) spec = &f;
        if (!spec) Fail(path + "/" + key, "unknown expectation");
        Check check;
        check.field = key;
        // An empty subjectKey starts with the terminating zero, which marks a field about the
        // whole level; its check keeps the default subject.
        if (*spec->subjectKey) {
            if (!value.contains(spec->subjectKey))
                Fail(path + "/" + key,
                     std::string("needs the \"") + spec->subjectKey + "\" it is about");
            check.subject = value[spec->subjectKey].get<std::string>();
        }
        check.expected = ParseExpected(expected, spec->textual, path + "/" + key);
        if (key == "warriors" || key == "dying") {
            check.around = around;
            check.radius = radius;
            check.above = above;
        }
        check.turret = turret;
        if (key == "levelState") {
            bool known = false;
            // Walks the names from 0 until the empty one that marks the end, so a state added to
            // LevelStateName is accepted here too. The text can be dereferenced because levelState
            // is a textual field and ParseExpected has filled it.
            for (int state = 0; !LevelStateName(state).empty(); ++state)
                known = known || LevelStateName(state) == *check.expected.text;
            if (!known) Fail(path + "/" + key, "must be Loaded, Started, Win, Lose or Paused");
        }
        if (key == "ownerKind" && *check.expected.text != "Player" &&
            *check.expected.text != "AI" && *check.expected.text != "Neutral" &&
            *check.expected.text != "None")
            Fail(path + "/" + key, "must be Player, AI, Neutral or None");
        checks.push_back(std::move(check));
    }
    // Reached when just subject keys were given, as in {"building": "a"}; such a step would pass
    // without testing anything.
    if (checks.empty()) Fail(path, "expects nothing");
    return checks;
}

// ParseStep must have a branch for each verb here. Its last branch takes whatever is left as
// expect, so a verb added only to this set would be parsed as an expectation.
const std::set<std::string> kVerbs = {"press",   "drag",          "release", "connect",   "tap",
                                      "advance", "advanceFrames", "start",   "timeScale", "expect"};

// Finds the one verb of the step first, since the verb decides how its argument is read and which
// other keys may stand beside it. {"drag": "a", "frames": 10} is accepted, while {"tap": "a",
// "frames": 10} fails at "/frames".
Step ParseStep(const json& value, const std::string& path) {
    if (!value.is_object()) Fail(path, "a step must be an object");
    std::string verb;
    for (const auto& [key, unused] : value.items()) {
        if (!kVerbs.count(key)) continue;
        if (!verb.empty()) Fail(path, "has both \"" + verb + "\" and \"" + key + "\"");
        verb = key;
    }
    if (verb.empty())
        Fail(path,
             "names no action (press, drag, release, connect, tap, advance, "
             "advanceFrames, start, timeScale, expect)");
    const std::string at = path + "/" + verb;
    const json& arg = value[verb];
    // Starts with the verb alone; the branches add the options they read, and the loop at the end
    // refuses the rest.
    std::set<std::string> allowed = {verb};

    Step step;
    if (verb == "press" || verb == "tap") {
        step.kind = verb == "press" ? Step::Kind::Press : Step::Kind::Tap;
        step.targets.push_back(ParseTarget(arg, at));
    } else if (verb == "drag" || verb == "connect") {
        step.kind = verb == "drag" ? Step::Kind::Drag : Step::Kind::Connect;
        step.targets = ParseTargets(arg, at);
        if (step.kind == Step::Kind::Drag && step.targets.empty())
            Fail(at, "must pass through at least one point");
        // A lone target becomes a list of one and fails here as well, since a connection needs
        // both its ends.
        if (step.kind == Step::Kind::Connect && step.targets.size() != 2)
            Fail(at, "must name two places: from and to");
        step.frames = kDefaultDragFrames;
        allowed.insert("frames");
        if (value.contains("frames")) {
            step.frames = Count(value["frames"], path + "/frames");
            // Count accepts 0, but a drag has to take at least one frame.
            if (step.frames == 0) Fail(path + "/frames", "must be at least 1");
        }
    } else if (verb == "release") {
        step.kind = Step::Kind::Release;
        // A boolean or null leaves targets empty, which means a release without a place of its
        // own.
        if (!arg.is_boolean() && !arg.is_null()) step.targets.push_back(ParseTarget(arg, at));
    } else if (verb == "advance") {
        step.kind = Step::Kind::Advance;
        step.seconds = Seconds(arg, at);
        // Advance and advanceFrames share one kind, so this flag tells which of seconds and frames
        // holds the length.
        step.inSeconds = true;
    } else if (verb == "advanceFrames") {
        step.kind = Step::Kind::Advance;
        step.frames = Count(arg, at);
    } else if (verb == "start") {
        step.kind = Step::Kind::Start;
    } else if (verb == "timeScale") {
        step.kind = Step::Kind::TimeScale;
        step.scale = static_cast<float>(Number(arg, at, 0.0, Limits::kMaxTimeScale));
    } else {
        step.kind = Step::Kind::Expect;
        step.checks = ParseChecks(arg, at);
        allowed.insert("within");
        allowed.insert("throughout");
        // The two ask for opposite things: within waits for the checks to come true, throughout
        // wants them to stay true for the whole time.
        if (value.contains("within") && value.contains("throughout"))
            Fail(path, "waits (within) or holds (throughout), not both");
        if (value.contains("within")) step.within = Seconds(value["within"], path + "/within");
        if (value.contains("throughout"))
            step.throughout = Seconds(value["throughout"], path + "/throughout");
    }
    // Runs after the branches because only then is the set of allowed keys complete.
    for (const auto& [key, unused] : value.items())
        if (!allowed.count(key)) Fail(path + "/" + key, "does not belong to a " + verb + " step");
    return step;
}

// Fields left out keep the defaults of Setup. Unknown keys are tested before anything is read, so
// a misspelt name is reported ahead of errors in the values.
ScenarioDocument Parse(const json& document, const std::filesystem::path& baseDir) {
    if (!document.is_object()) Fail("", "a scenario must be a JSON object");
    const std::set<std::string> known = {"name",      "description", "map",     "mapFile", "seed",
                                         "frameTime", "timeScale",   "config",  "start",   "steps",
                                         "settings",  "screens",     "progress"};
    for (const auto& [key, unused] : document.items())
        if (!known.count(key)) Fail("/" + key, "unknown field");

    ScenarioDocument scenario;
    Setup& setup = scenario.setup;
    if (document.contains("mapFile")) {
        if (!document["mapFile"].is_string() || document["mapFile"].get<std::string>().empty())
            Fail("/mapFile", "must be a file path");
        // Joining with an absolute path drops baseDir, so only relative paths depend on the
        // scenario's folder. The map is named after the file without its extension: maps/duel.json
        // plays as duel.
        setup.mapFile = baseDir / document["mapFile"].get<std::string>();
        setup.map = setup.mapFile.stem().string();
    }
    // Read after mapFile on purpose: when both are given, this name replaces the one taken from
    // the file.
    if (document.contains("map")) {
        if (!document["map"].is_string() || document["map"].get<std::string>().empty())
            Fail("/map", "must be a level id");
        setup.map = document["map"].get<std::string>();
    }
    if (setup.map.empty()) Fail("/map", "a scenario needs a map (a level id) or a mapFile");
    // Applies to a name taken from the file as well. Runner::Open appends the name to the level
    // folder's path, so a separator or a dot name would point to some other place.
    if (setup.map.find('/') != std::string::npos || setup.map.find('\\') != std::string::npos ||
        setup.map == "." || setup.map == "..")
        Fail("/map", "a level id is a plain name");
    if (document.contains("seed")) {
        const json& seed = document["seed"];
        // Does not go through Count, because a seed may use the full 64-bit range and must not be
        // held to the frame limit.
        if (!seed.is_number_unsigned()) Fail("/seed", "must be a whole number, not negative");
        setup.seed = seed.get<std::uint64_t>();
    }
    if (document.contains("frameTime")) {
        setup.frameTime = Number(document["frameTime"], "/frameTime", Limits::kMinFrameTime,
                                 Limits::kMaxFrameTime);
    }
    if (document.contains("timeScale"))
        setup.timeScale = static_cast<float>(
            Number(document["timeScale"], "/timeScale", 0.0, Limits::kMaxTimeScale));
    if (document.contains("settings")) {
        if (!document["settings"].is_object()) Fail("/settings", "must be an object of integers");
        for (const auto& [key, value] : document["settings"].items()) {
            if (!value.is_number_integer()) Fail("/settings/" + key, "must be an integer");
            setup.settings.emplace_back(key, value.get<int>());
        }
    }
    if (document.contains("config")) {
        if (!document["config"].is_object()) Fail("/config", "must be an object of remote keys");
        // Kept as JSON text, the form Setup wants. Without the field the string stays empty, which
        // stands for no overrides.
        setup.configOverrides = document["config"].dump();
    }
    // This reader returns its problem instead of throwing, so it is passed on to Fail to reach the
    // same handler as the others.
    if (auto problem = ReadScreensAndProgress(document, setup))
        Fail(problem->path, problem->message);
    if (document.contains("start")) {
        if (!document["start"].is_boolean()) Fail("/start", "must be true or false");
        setup.start = document["start"].get<bool>();
    }
    if (!document.contains("steps") || !document["steps"].is_array())
        Fail("/steps", "must be an array of steps");
    const json& steps = document["steps"];
    // Step numbers in error paths count from 0, so "/steps/2" is the third step.
    for (std::size_t i = 0; i < steps.size(); ++i)
        scenario.steps.push_back(ParseStep(steps[i], "/steps/" + std::to_string(i)));
    return scenario;
}

}  // namespace

// The position in the array is the numeric state, so 2 gives "Win" and the order must not change.
// Anything out of range gives an empty name, which ParseChecks relies on to end its loop; the
// bound of 5 has to grow with the array.
std::string_view LevelStateName(int state) {
    static constexpr const char* kNames[] = {"Loaded", "Started", "Win", "Lose", "Paused"};
    return state >= 0 && state < 5 ? kNames[state] : "";
}

// On success error is left as it was, so callers should go by the returned optional and not by the
// text.
std::optional<ScenarioDocument> ParseScenario(std::string_view text,
                                              const std::filesystem::path& baseDir,
                                              std::string& error) {
    // With exceptions off, bad syntax gives a discarded value. The handlers below are for problems
    // found while reading the fields.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    try {
        return Parse(document, baseDir);
    } catch (const Problem& problem) {
        error = (problem.path.empty() ? std::string() : problem.path + ": ") + problem.message;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

// Relative map files are resolved against the scenario's own folder, not the working directory.
// Errors get the file name in front, as in "duel.json: /steps: must be an array of steps".
std::optional<ScenarioDocument> LoadScenario(const std::filesystem::path& file,
                                             std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // An empty file fails here too, since copying no characters sets the fail bit on text.
    if (!in || !(text << in.rdbuf())) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto scenario = ParseScenario(text.str(), file.parent_path(), error);
    if (!scenario) error = file.string() + ": " + error;
    return scenario;
}

}  // namespace Scenario
