/*
 * Records a scenario run as input events plus state hashes, turns that recording into JSON and
 * back, and plays it again to find the first hash that differs. Reading is strict: helpers throw a
 * Problem with the path of the bad value, and ParseReplay turns it into error text. Playback walks
 * events and hashes with one forward index each, so it relies on the frame order that parsing
 * enforces. A hash for frame N describes the state before the events of frame N are applied.
 */
#include "app/scenario/Replay.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/scenario/Limits.h"
#include "app/scenario/SetupFields.h"
#include "app/scenario/StateHash.h"

namespace Scenario {
namespace {

using nlohmann::json;

constexpr const char* kFormat = "marchlines-replay";
constexpr int kVersion = 1;

// Carries a parse failure from any depth up to ParseReplay, the one place that catches it. The
// path is written like "/events/3/frame" and is empty when the document as a whole is wrong.
struct Problem {
    std::string path;
    std::string message;
};

[[noreturn]] void Fail(const std::string& path, const std::string& message) {
    throw Problem{path, message};
}

// The check must come first, because operator[] on a const json object is undefined for an absent
// key. The result refers into the document, so it is valid only as long as the document lives.
const json& Field(const json& object, const char* key, const std::string& path) {
    if (!object.contains(key)) Fail(path + "/" + key, "missing");
    return object[key];
}

// The JSON parser stores 5 as unsigned, -1 as signed and 5.0 as floating point, so only the first
// passes.
std::uint64_t Unsigned(const json& value, const std::string& path) {
    if (!value.is_number_unsigned()) Fail(path, "must be a whole number, not negative");
    return value.get<std::uint64_t>();
}

// Both bounds are inclusive, and the finite check comes before them because NaN would slip through
// the two range comparisons.
double Finite(const json& value, const std::string& path, double lo, double hi) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) Fail(path, "must be a number");
    const double number = value.get<double>();
    if (number < lo || number > hi)
        Fail(path, "must be between " + json(lo).dump() + " and " + json(hi).dump());
    return number;
}

float Coordinate(const json& value, const std::string& path) {
    return static_cast<float>(Finite(value, path, -Limits::kMaxCoordinate, Limits::kMaxCoordinate));
}

// The first recorded value play would refuse, as "pointer: reason"; empty when none.
std::string Unplayable(const Replay& replay) {
    for (std::size_t i = 0; i < replay.events.size(); ++i) {
        const InputEvent& e = replay.events[i];
        if (e.type == InputEvent::Type::Start || e.type == InputEvent::Type::TimeScale) continue;
        for (int axis = 0; axis < 2; ++axis) {
            const float v = e.position[axis];
            // Written as a negated <= so that NaN, which fails every ordered comparison, is
            // refused along with infinity and values that are too large.
            if (!(std::fabs(v) <= Limits::kMaxCoordinate))
                return "/events/" + std::to_string(i) + (axis ? "/y" : "/x") +
                       ": the input left the screen's range";
        }
    }
    return {};
}

// Sixteen digits of four bits fill the 64-bit value exactly, so the multiplication cannot push out
// a set bit. Each digit shifts the earlier ones up: "1f" at the end gives 1 * 16 + 15 = 31.
std::uint64_t ParseHash(const json& value, const std::string& path) {
    if (!value.is_string() || value.get<std::string>().size() != 16)
        Fail(path, "must be 16 hex digits");
    std::uint64_t hash = 0;
    for (char c : value.get<std::string>()) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) Fail(path, "must be 16 hex digits");
        hash = hash * 16 + static_cast<std::uint64_t>(digit);
    }
    return hash;
}

// Builds the replay field by field and stops at the first bad one through Fail, so a caller never
// gets a partly filled result. Required fields go through Field, while optional ones are tested
// with contains and otherwise keep their defaults.
Replay Parse(const json& doc, const std::filesystem::path& baseDir) {
    if (!doc.is_object()) Fail("", "a replay must be a JSON object");
    if (Field(doc, "format", "") != kFormat)
        Fail("/format", std::string("must be \"") + kFormat + "\"");
    if (Field(doc, "version", "") != kVersion) Fail("/version", "must be 1");
    Replay replay;
    Setup& setup = replay.setup;
    const json& map = Field(doc, "map", "");
    if (!map.is_string() || map.get<std::string>().empty()) Fail("/map", "must be a level id");
    setup.map = map.get<std::string>();
    if (doc.contains("mapFile")) {
        if (!doc["mapFile"].is_string()) Fail("/mapFile", "must be a file path");
        // A relative path is resolved against baseDir. An absolute one replaces baseDir entirely,
        // which suits the absolute path WriteReplay falls back to.
        setup.mapFile = baseDir / doc["mapFile"].get<std::string>();
    }
    setup.seed = Unsigned(Field(doc, "seed", ""), "/seed");
    setup.frameTime = Finite(Field(doc, "frameTime", ""), "/frameTime", Limits::kMinFrameTime,
                             Limits::kMaxFrameTime);
    setup.timeScale = static_cast<float>(
        Finite(Field(doc, "timeScale", ""), "/timeScale", 0.0, Limits::kMaxTimeScale));
    if (doc.contains("config")) {
        if (!doc["config"].is_object()) Fail("/config", "must be an object of remote keys");
        // An empty object leaves configOverrides empty, the same state from which WriteReplay
        // produces an empty object.
        if (!doc["config"].empty()) setup.configOverrides = doc["config"].dump();
    }
    if (auto problem = ReadScreensAndProgress(doc, setup)) Fail(problem->path, problem->message);
    const json& start = Field(doc, "start", "");
    if (!start.is_boolean()) Fail("/start", "must be true or false");
    setup.start = start.get<bool>();
    replay.frames = Unsigned(Field(doc, "frames", ""), "/frames");
    replay.hashEvery = Unsigned(Field(doc, "hashEvery", ""), "/hashEvery");
    if (replay.hashEvery == 0) Fail("/hashEvery", "must be at least 1");

    const json& events = Field(doc, "events", "");
    if (!events.is_array()) Fail("/events", "must be an array");
    std::uint64_t lastFrame = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string at = "/events/" + std::to_string(i);
        const json& e = events[i];
        if (!e.is_object()) Fail(at, "must be an object");
        InputEvent event;
        event.frame = Unsigned(Field(e, "frame", at), at + "/frame");
        // Equal frames are allowed, since several inputs may fall on one frame: 3, 3, 5 passes and
        // 5, 3 does not. PlayReplay would get stuck on an event that lies behind its current
        // frame.
        if (event.frame < lastFrame) Fail(at + "/frame", "events must be in frame order");
        // With 100 frames the last step is frame 99, so an event at 100 would never be applied.
        if (event.frame >= replay.frames) Fail(at + "/frame", "is past the last frame");
        lastFrame = event.frame;
        const json& type = Field(e, "type", at);
        const auto parsed =
            type.is_string() ? ParseInputEventType(type.get<std::string>()) : std::nullopt;
        if (!parsed) Fail(at + "/type", "must be down, move, up, start or timeScale");
        event.type = *parsed;
        if (event.type == InputEvent::Type::TimeScale)
            event.scale = static_cast<float>(
                Finite(Field(e, "scale", at), at + "/scale", 0.0, Limits::kMaxTimeScale));
        else if (event.type != InputEvent::Type::Start)
            event.position = {Coordinate(Field(e, "x", at), at + "/x"),
                              Coordinate(Field(e, "y", at), at + "/y")};
        replay.events.push_back(event);
    }

    const json& hashes = Field(doc, "hashes", "");
    if (!hashes.is_array()) Fail("/hashes", "must be an array");
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        const std::string at = "/hashes/" + std::to_string(i);
        const json& h = hashes[i];
        if (!h.is_object()) Fail(at, "must be an object");
        HashPoint point;
        point.frame = Unsigned(Field(h, "frame", at), at + "/frame");
        // Unlike an event, a hash may sit at the frame count itself, where it covers the state
        // after the last step.
        if (point.frame > replay.frames) Fail(at + "/frame", "is past the last frame");
        // Strictly rising, because PlayReplay compares at most one hash per frame. A second one
        // for the same frame would hold up its index and leave all later hashes unchecked.
        if (!replay.hashes.empty() && point.frame <= replay.hashes.back().frame)
            Fail(at + "/frame", "hashes must be in frame order");
        point.hash = ParseHash(Field(h, "hash", at), at + "/hash");
        replay.hashes.push_back(point);
    }
    return replay;
}

}  // namespace

std::string WriteReplay(const Replay& replay, const std::filesystem::path& baseDir) {
    const Setup& setup = replay.setup;
    json doc = {
        {"format", kFormat},    {"version", kVersion},          {"map", setup.map},
        {"seed", setup.seed},   {"frameTime", setup.frameTime}, {"timeScale", setup.timeScale},
        {"start", setup.start}, {"frames", replay.frames},      {"hashEvery", replay.hashEvery}};
    if (!setup.mapFile.empty()) {
        std::error_code ec;
        // The map path is stored relative to baseDir so that the replay and its map can move
        // together. An error or an empty result, as between different drives, falls back to the
        // absolute path.
        std::filesystem::path relative =
            std::filesystem::relative(std::filesystem::absolute(setup.mapFile, ec),
                                      std::filesystem::absolute(baseDir, ec), ec);
        doc["mapFile"] =
            (ec || relative.empty() ? std::filesystem::absolute(setup.mapFile, ec) : relative)
                .generic_string();
    }
    // configOverrides must be empty or valid JSON, since parse throws on anything else.
    doc["config"] =
        setup.configOverrides.empty() ? json::object() : json::parse(setup.configOverrides);
    if (setup.screens) doc["screens"] = true;
    if (setup.money || setup.bombs)
        doc["progress"] = {{"Money", setup.money}, {"AmountOfBombs", setup.bombs}};
    json events = json::array();
    for (const InputEvent& e : replay.events) {
        json line = {{"frame", e.frame}, {"type", Name(e.type)}};
        if (e.type == InputEvent::Type::TimeScale) {
            line["scale"] = e.scale;
        } else if (e.type != InputEvent::Type::Start) {
            line["x"] = e.position.x;
            line["y"] = e.position.y;
        }
        events.push_back(std::move(line));
    }
    doc["events"] = std::move(events);
    json hashes = json::array();
    for (const HashPoint& h : replay.hashes)
        hashes.push_back({{"frame", h.frame}, {"hash", HashText(h.hash)}});
    doc["hashes"] = std::move(hashes);
    return doc.dump(1) + "\n";
}

std::optional<Replay> ParseReplay(const std::string& text, const std::filesystem::path& baseDir,
                                  std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    try {
        return Parse(doc, baseDir);
    } catch (const Problem& problem) {
        error = (problem.path.empty() ? std::string() : problem.path + ": ") + problem.message;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

// Runs the scenario's steps while hashing the state, then copies the runner's input events into
// the replay. If opening or the timeline fails, it returns early with error set, before setup,
// frames and events are filled in. The zero check on hashEvery also protects the modulo in the
// frame hook.
RecordResult RecordScenario(const ScenarioDocument& scenario, const std::filesystem::path& assets,
                            std::uint64_t hashEvery,
                            const std::function<void(const HashPoint&)>& onHash,
                            const std::function<void(const CheckResult&)>& onCheck) {
    RecordResult result;
    if (hashEvery == 0) {
        result.error = "hashes must be taken at least every frame";
        return result;
    }
    Runner runner(scenario.setup, assets);
    if (!runner.Open(result.error)) return result;
    auto take = [&] {
        const HashPoint point{runner.Frame(), runner.Hash()};
        result.replay.hashes.push_back(point);
        if (onHash) onHash(point);
    };
    // Hashes the opening state before any step runs. This also guarantees that hashes is not empty
    // when back() is read after the timeline.
    take();
    runner.SetFrameHook([&] {
        if (runner.Frame() % hashEvery == 0) take();
    });
    result.timeline = RunTimeline(runner, scenario.steps, onCheck);
    // The hook captures locals by reference and is removed once the timeline is done.
    runner.SetFrameHook({});
    if (!result.timeline.error.empty()) {
        result.error = result.timeline.error;
        return result;
    }
    // Covers an end that falls between two regular hashes. With hashEvery 60 and an end at frame
    // 150, the last regular hash is from 120, so one for 150 is added; an end at 120 adds nothing,
    // which keeps the frames strictly rising.
    if (result.replay.hashes.back().frame != runner.Frame()) take();
    result.replay.setup = scenario.setup;
    result.replay.frames = runner.Frame();
    result.replay.hashEvery = hashEvery;
    result.replay.events = runner.Events();
    // The replay is already complete here even if this sets an error, so callers have to look at
    // error before using it.
    result.error = Unplayable(result.replay);
    return result;
}

// Stops at the first differing hash and returns both the expected point and the actual value;
// checked counts that failing comparison too.
PlayResult PlayReplay(const Replay& replay, const std::filesystem::path& assets,
                      const std::function<void(const HashPoint&)>& onHash) {
    PlayResult result;
    Runner runner(replay.setup, assets);
    if (!runner.Open(result.error)) return result;
    std::size_t nextEvent = 0;
    std::size_t nextHash = 0;
    // The loop has no condition of its own because the exit sits between the hash check and the
    // step. For 2 frames it steps twice but can compare at frames 0, 1 and 2, so the final state
    // is covered.
    for (std::uint64_t frame = 0;; ++frame) {
        if (nextHash < replay.hashes.size() && replay.hashes[nextHash].frame == frame) {
            const HashPoint actual{frame, runner.Hash()};
            if (onHash) onHash(actual);
            ++result.checked;
            if (actual.hash != replay.hashes[nextHash].hash) {
                result.mismatch = replay.hashes[nextHash];
                result.actualHash = actual.hash;
                return result;
            }
            ++nextHash;
        }
        if (frame >= replay.frames) break;
        // All events of a frame go in, in recorded order, before that frame is stepped.
        while (nextEvent < replay.events.size() && replay.events[nextEvent].frame == frame)
            runner.Apply(replay.events[nextEvent++]);
        runner.StepFrame();
    }
    return result;
}

}  // namespace Scenario
