/*
 * Plays a list of scenario steps against a Runner and judges the expectations among them.
 * RunTimeline turns the targets of a step into screen points, pushes pointer events and steps
 * frames, so buildings and widgets are reached by input and not by calls on them. An expect step
 * polls its checks through Evaluate, which reads one value from the live world as JSON and
 * compares it with a text or a range. A value that cannot be read becomes JSON null and fails its
 * check, while a target that cannot be resolved throws Failure and ends the run with the results
 * so far.
 */
#include "app/scenario/Timeline.h"

#include "engine/audio/SoundLog.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/scenario/Limits.h"
#include "app/scenario/Runner.h"
#include "app/scenario/StateHash.h"
#include "app/scenario/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/IOwner.h"
#include "game/houses/Building.h"
#include "game/houses/DestroyedWallItem.h"
#include "game/houses/Fortess.h"
#include "game/houses/FortessTower.h"
#include "game/houses/House.h"
#include "game/houses/HouseArt.h"
#include "game/houses/MineItem.h"
#include "game/houses/SelectableBuilding.h"
#include "game/items/ArmagedonController.h"
#include "game/items/SheepControllerAnotherVersion.h"
#include "game/items/SheepMove.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelView.h"
#include "game/levels/MapEnums.h"
#include "game/player/PlayerController.h"
#include "game/warriors/WarriorBase.h"

namespace Scenario {
namespace {

using nlohmann::json;

// Thrown by Resolve and caught in RunTimeline, which puts the step's index before the message.
struct Failure {
    std::string message;
};

// Turns a target into a screen point from the state of the world right now. Screen points pass
// straight through and widgets give their tap point; a building is first reduced to a world point,
// and world points then go through the camera and must land within kMaxCoordinate.
glm::vec2 Resolve(const Runner& runner, const Target& target) {
    if (target.kind == Target::Kind::Screen) return glm::vec2(target.point);
    if (target.kind == Target::Kind::Widget) {
        std::string error;
        const std::optional<glm::vec2> at = WidgetTapPoint(runner.World(), target.building, error);
        if (!at) throw Failure{error};
        return *at;
    }
    glm::vec3 world = target.point;
    if (target.kind == Target::Kind::Building) {
        const Game::Houses::Building* building = runner.FindBuilding(target.building);
        if (!building) throw Failure{"no building \"" + target.building + "\" in the map"};
        world = runner.AimPoint(*building);
    }
    // The range test after this is a negated "within" rather than a plain "beyond", so a NaN
    // coordinate, for which every comparison is false, is refused too.
    const std::optional<glm::vec2> screen = runner.ScreenPoint(world);
    if (!screen) throw Failure{"the camera does not see the point"};
    // A replay could not hold it (and input that far off is no finger).
    if (!(std::fabs(screen->x) <= Limits::kMaxCoordinate &&
          std::fabs(screen->y) <= Limits::kMaxCoordinate))
        throw Failure{"the point lies far off the screen"};
    return *screen;
}

// Steps frames moves, spread evenly by distance over the path from the pointer through
// points, one move a frame.
void Drag(Runner& runner, const std::vector<glm::vec2>& points, std::uint64_t frames) {
    // The path opens with the pointer's own position, so it has an entry even when points is empty
    // and path.back() is valid.
    std::vector<glm::vec2> path = {runner.PointerPosition()};
    path.insert(path.end(), points.begin(), points.end());
    // lengths[i] is the distance walked from the start to path[i]: the points (0,0), (30,0),
    // (30,10) give 0, 30, 40.
    std::vector<float> lengths = {0.0f};
    for (std::size_t i = 1; i < path.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(path[i - 1], path[i]));
    const float total = lengths.back();
    // Counting from 1 makes the first move leave the start and the last one land on the end. With
    // frames at 0 nothing is pushed and the pointer stays.
    for (std::uint64_t f = 1; f <= frames; ++f) {
        // The last frame takes the end point itself, free of rounding, and so does every frame of
        // a path with no length.
        glm::vec2 position = path.back();
        if (f < frames && total > 0.0f) {
            // With lengths 0, 30, 40 and 8 frames, frame 7 lies 35 along: the search stops at i =
            // 2, the span is 10, t is 0.5 and the position is (30,5).
            const float along = total * static_cast<float>(f) / static_cast<float>(frames);
            std::size_t i = 1;
            while (i + 1 < path.size() && lengths[i] < along) ++i;
            // A point given twice makes a segment of no length; t = 1 then keeps the division by
            // zero out.
            const float span = lengths[i] - lengths[i - 1];
            const float t = span > 0.0f ? (along - lengths[i - 1]) / span : 1.0f;
            position = path[i - 1] + (path[i] - path[i - 1]) * t;
        }
        runner.Push(InputEvent::Type::Move, position);
        runner.StepFrame();
    }
}

// The press gets a frame of its own, so the first move of a following drag does not share a frame
// with it.
void Press(Runner& runner, glm::vec2 at) {
    runner.Push(InputEvent::Type::Down, at);
    runner.StepFrame();
}

// The game picks the target while the finger moves, so the finger rests on it for a frame
// before it lifts.
void Release(Runner& runner, std::optional<glm::vec2> at) {
    if (at) {
        runner.Push(InputEvent::Type::Move, *at);
        runner.StepFrame();
    }
    // Lifting at the runner's pointer position serves both cases: after the rest on a given point,
    // and in place when there was none.
    runner.Push(InputEvent::Type::Up, runner.PointerPosition());
    runner.StepFrame();
}

// A text must match a JSON string exactly; otherwise the value must be a number inside the bounds,
// both inclusive and either one optional. With min 3 and no max, 3 and 10 pass and 2 fails. JSON
// null is neither string nor number, so an unreadable value fails even when no bound is set.
bool Matches(const Expected& expected, const json& actual) {
    if (expected.text) return actual.is_string() && actual.get<std::string>() == *expected.text;
    if (!actual.is_number()) return false;
    const double value = actual.get<double>();
    return (!expected.min || value >= *expected.min) && (!expected.max || value <= *expected.max);
}

// The expectation as it is reported: equal bounds shrink to the bare number, and a single bound
// gives an object with just that key.
json ExpectedJson(const Expected& expected) {
    if (expected.text) return *expected.text;
    if (expected.min && expected.max && *expected.min == *expected.max) return *expected.min;
    // Started as an object and not as null, so an expectation without bounds is written as {} and
    // cannot be mistaken for an unreadable value.
    json range = json::object();
    if (expected.min) range["min"] = *expected.min;
    if (expected.max) range["max"] = *expected.max;
    return range;
}

// Null when the building is not a Fortess, the index is out of range or the slot is empty. The
// target fields keep two further cases apart: "none" when the turret aims at nothing, and "" when
// the warrior it aims at has no start house or no owner to name.
json TurretValue(const Game::Houses::Building& building, const Check& check) {
    const auto* fortess = dynamic_cast<const Game::Houses::Fortess*>(&building);
    if (!fortess || check.turret < 0 ||
        static_cast<std::size_t>(check.turret) >= fortess->fortessTowers.size())
        return nullptr;
    const Game::Houses::FortessTower* turret =
        fortess->fortessTowers[static_cast<std::size_t>(check.turret)].Get();
    if (!turret) return nullptr;
    if (check.field == "turretQueue") return turret->CurrentWarriors().size();
    if (check.field == "turretShots") return turret->Shots();
    // From here on the field is one about the target: turretTargetFrom names the house the warrior
    // set out from, any other name gives the warrior's owner.
    const Game::Warriors::WarriorBase* aimed = turret->AimedAt();
    if (!aimed) return "none";
    if (check.field == "turretTargetFrom") {
        const Game::Houses::SelectableBuilding* from = aimed->StartHouse();
        return from ? json(AuthoredId(*from)) : json("");
    }
    return aimed->Owner() ? json(AuthoredId(*aimed->Owner())) : json("");
}

// Gathers the three strike fields in one walk over the controllers below the building, asking for
// inactive ones too, and picks the wanted one at the end.
json StrikeValue(const Game::Houses::Building& building, const std::string& field) {
    int strikes = 0;
    bool exploded = false;
    std::optional<float> height;
    for (const auto* strike :
         building.GetGameObject().GetComponentsInChildren<Game::Items::ArmagedonController>(true)) {
        // An object marked for destruction can still be found in the hierarchy, so it must be
        // skipped or a finished strike would be counted.
        if (strike->GetGameObject().IsDestroying()) continue;
        ++strikes;
        exploded = exploded || strike->Exploded();
        // The height is measured from the building: a bomb at y 12 over a building at y 2 reads
        // 10. Without an active bomb it stays empty and is reported as null; with several, the
        // last one visited gives it.
        const Engine::GameObject* bomb = strike->rocket.Get();
        if (bomb && bomb->ActiveInHierarchy())
            height = bomb->GetTransform().Position().y - building.GetTransform().Position().y;
    }
    if (field == "strikes") return strikes;
    // Yes and no are given as 1 and 0 here and in the other fields because Matches takes strings
    // and numbers only; a JSON boolean would fail every check.
    if (field == "blast") return exploded ? 1 : 0;
    return height ? json(*height) : json(nullptr);
}

// Sends the turret and strike fields to their own readers and answers the rest from the building.
// A field none of them knows ends as null and so fails.
json BuildingValue(const Game::Houses::Building& building, const Check& check) {
    const std::string& field = check.field;
    if (field.rfind("turret", 0) == 0) return TurretValue(building, check);
    if (field == "bombHeight" || field == "blast" || field == "strikes")
        return StrikeValue(building, field);
    const Game::IOwner* owner = building.OwnerPtr();
    // A building without an owner reads "None" here, which a check can expect as text, while
    // ownerId gives null, which no check can match.
    if (field == "ownerKind")
        return owner ? json(std::string(Enums::Name(owner->PlayerType()))) : json("None");
    if (field == "ownerId") return owner ? json(AuthoredId(*owner)) : json(nullptr);
    if (field == "level") return building.HouseLevel().Value();
    if (field == "ways") return building.AddedWays().Count();
    if (field == "freeWays") {
        const auto* selectable = dynamic_cast<const Game::Houses::SelectableBuilding*>(&building);
        return selectable ? json(selectable->FreeWaysCount().Value()) : json(nullptr);
    }
    if (field == "stage") {
        // A House's own houseArt reference comes first; the search among the children serves other
        // buildings and a House whose reference is empty.
        const Game::Houses::HouseArt* art = nullptr;
        if (const auto* house = dynamic_cast<const Game::Houses::House*>(&building))
            art = house->houseArt.Get();
        if (!art) art = building.GetGameObject().GetComponentInChildren<Game::Houses::HouseArt>();
        return art ? json(art->CurrentLevelIndex()) : json(nullptr);
    }
    return nullptr;
}

// Works on all the entries the log holds, so the counts cover everything logged and not just what
// came since the last step.
json SoundValue(const Engine::SoundLog& log, const Check& check) {
    if (check.field == "lastSound") {
        // Walks from the newest entry back and passes over haptics, so a vibration logged after a
        // sound does not hide it.
        for (auto it = log.Entries().rbegin(); it != log.Entries().rend(); ++it)
            if (it->player != "haptic") return it->player + " " + it->op + " " + it->key;
        return nullptr;
    }
    int count = 0;
    // A colon in the subject selects by player and operation with any key: "fx:stop" counts each
    // stop of fx. Without one the subject is a key, and only its plays on fx count.
    const auto colon = check.subject.find(':');
    for (const auto& e : log.Entries()) {
        if (check.field == "haptics")
            count += e.player == "haptic" && (check.subject == "*" || e.key == check.subject);
        else if (colon != std::string::npos)
            count += e.player + ":" + e.op == check.subject;
        else
            count += e.player == "fx" && e.op == "play" && e.key == check.subject;
    }
    return count;
}

// The first herd whose object name equals the subject answers. No level, no view or no such herd
// gives null, which is distinct from a herd with a count of 0.
json HerdValue(const Runner& runner, const Check& check) {
    const auto* level = runner.Level();
    const Game::Levels::LevelView* view = level ? level->View() : nullptr;
    if (!view) return nullptr;
    for (const auto* herd :
         view->GetGameObject()
             .GetComponentsInChildren<Game::Items::SheepControllerAnotherVersion>()) {
        if (herd->GetGameObject().Name() != check.subject) continue;
        if (check.field == "sheepOnSpots") return herd->SheepOnSpots();
        if (check.field == "sheepAway") return herd->SheepAway();
        if (check.field == "herdWays") return herd->TrackedWayCount();
        if (check.field == "herdBlocking") return herd->IsCooldownActive() ? 1 : 0;
        int count = 0;
        // Walked by index because IsStartSpot is asked by the position in sheepsParams; entries
        // whose sheep is gone are skipped without shifting the others.
        for (std::size_t i = 0; i < herd->sheepsParams.size(); ++i) {
            const auto* sheep = herd->sheepsParams[i].sheep.Get();
            if (!sheep) continue;
            if (check.field == "sheepMoving") count += sheep->IsMoving();
            if (check.field == "sheepAtStart") count += herd->IsStartSpot(i);
        }
        return count;
    }
    return nullptr;
}

// Whether a warrior at the point is one a count with around, radius and above takes in.
bool Near(const Check& check, const glm::vec3& at) {
    if (check.above && !(at.y > *check.above)) return false;
    if (!check.around) return true;
    // The distance is horizontal, so height plays no part, and the edge counts: with a radius of
    // 5, a warrior 3 off in x and 4 off in z is taken in.
    return glm::length(glm::vec2(at.x - check.around->x, at.z - check.around->z)) <= check.radius;
}

// Answers destroyedEvents from the runner's tally before a level or view is needed; the other
// fields look for the named item in the level's view.
json ItemValue(const Runner& runner, const Check& check) {
    if (check.field == "destroyedEvents") {
        const std::optional<int> count = runner.ItemEndings(check.subject);
        return count ? json(*count) : json(nullptr);
    }
    const auto* level = runner.Level();
    const Game::Levels::LevelView* view = level ? level->View() : nullptr;
    if (!view) return nullptr;
    const Engine::GameObject& root = view->GetGameObject();
    // Inactive objects are asked for too. Mines are tried before walls, so a mine answers for a
    // name they share, and its hp is null because a mine has none to read.
    for (const auto* mine : root.GetComponentsInChildren<Game::Houses::MineItem>(true))
        if (mine->GetGameObject().Name() == check.subject)
            return check.field == "armed" ? json(mine->IsArmed() ? 1 : 0) : json(nullptr);
    // For a wall, armed means still standing, the reverse of IsDestroyed.
    for (const auto* wall : root.GetComponentsInChildren<Game::Houses::DestroyedWallItem>(true))
        if (wall->GetGameObject().Name() == check.subject)
            return check.field == "armed" ? json(wall->IsDestroyed() ? 0 : 1) : json(wall->Hp());
    return nullptr;
}

// Warriors of the player on an active object of a loaded scene that are dead but still shown.
int DyingWarriors(const Runner& runner, const Check& check) {
    int count = 0;
    for (Engine::Scene* scene : runner.World().LoadedScenes()) {
        if (scene->IsDormant()) continue;
        for (Engine::GameObject* root : scene->RootObjects())
            for (const auto* w : root->GetComponentsInChildren<Game::Warriors::WarriorBase>()) {
                // Being able to move is what marks a warrior as alive here. The owner is tested
                // before its id is read, since a warrior may have none.
                if (w->CanMove() || !w->Owner() || AuthoredId(*w->Owner()) != check.subject)
                    continue;
                count += Near(check, w->GetTransform().Position());
            }
    }
    return count;
}

// Picks the reader by the field's name. The prefixes sheep and herd claim whole families, so a new
// field beginning with either goes to HerdValue; any name not claimed here is taken as a
// building's field, with the subject as the building.
json Actual(const Runner& runner, const Check& check) {
    if (check.field.rfind("sheep", 0) == 0 || check.field.rfind("herd", 0) == 0)
        return HerdValue(runner, check);
    if (check.field == "armed" || check.field == "hp" || check.field == "destroyedEvents")
        return ItemValue(runner, check);
    // A widget that is not found makes the check fail through null and drops the message, whereas
    // the same lookup in Resolve ends the timeline.
    if (check.field == "shown") {
        std::string error;
        const Engine::GameObject* widget = FindWidget(runner.World(), check.subject, error);
        return widget ? json(widget->ActiveInHierarchy() ? 1 : 0) : json(nullptr);
    }
    // The player is looked up first so that a misspelt id gives null. A bare count would be 0 and
    // would satisfy a check that expects nobody.
    if (check.field == "dying")
        return runner.FindPlayer(check.subject) ? json(DyingWarriors(runner, check))
                                                : json(nullptr);
    if (check.field == "sounds" || check.field == "haptics" || check.field == "lastSound")
        return SoundValue(runner.SoundLog(), check);
    if (check.field == "levelState") {
        const auto* level = runner.Level();
        return level ? json(std::string(LevelStateName(static_cast<int>(level->State().Value()))))
                     : json(nullptr);
    }
    if (check.field == "warriors") {
        // Guards against an unknown id for the same reason as with dying.
        if (!runner.FindPlayer(check.subject)) return nullptr;
        int count = 0;
        for (const LivingWarrior& w : CollectWarriors(runner.World()))
            count += w.ownerId == check.subject && Near(check, w.position);
        return count;
    }
    if (check.field == "levelRises") {
        const std::optional<int> rises = runner.LevelRises(check.subject);
        return rises ? json(*rises) : json(nullptr);
    }
    const Game::Houses::Building* building = runner.FindBuilding(check.subject);
    return building ? BuildingValue(*building, check) : json(nullptr);
}

}  // namespace

int TimelineReport::Failed() const {
    return static_cast<int>(std::count_if(checks.begin(), checks.end(),
                                          [](const CheckResult& c) { return !c.passed; }));
}

// Only reads and steps no frame, so it can be called again and again while an expect step waits.
// The step index is left at its default for the caller to fill in.
CheckResult Evaluate(const Runner& runner, const Check& check) {
    const json actual = Actual(runner, check);
    CheckResult result;
    result.frame = runner.Frame();
    result.subject = check.subject;
    result.field = check.field;
    result.expected = ExpectedJson(check.expected).dump();
    result.actual = actual.dump();
    result.passed = Matches(check.expected, actual);
    return result;
}

// expected and actual are kept as JSON text and parsed back here, so that they stand in the line
// as values and not as quoted strings. An empty subject, as a levelState check may have, is left
// out.
std::string CheckLine(const CheckResult& result) {
    json line = {{"type", "expect"},
                 {"step", result.step},
                 {"frame", result.frame},
                 {"field", result.field},
                 {"expected", json::parse(result.expected)},
                 {"actual", json::parse(result.actual)},
                 {"passed", result.passed}};
    if (!result.subject.empty()) line["subject"] = result.subject;
    return line.dump();
}

// Runs the steps in order. A failed check is recorded and the run goes on; only a Failure stops
// it.
TimelineReport RunTimeline(Runner& runner, const std::vector<Step>& steps,
                           const std::function<void(const CheckResult&)>& onCheck) {
    TimelineReport report;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        try {
            switch (step.kind) {
                case Step::Kind::Press:
                    Press(runner, Resolve(runner, step.targets.front()));
                    break;
                case Step::Kind::Drag: {
                    // All the points are resolved before the first move, so a missing target fails
                    // before the pointer has moved, and frames stepped during the drag cannot
                    // shift the later points.
                    std::vector<glm::vec2> points;
                    for (const Target& t : step.targets) points.push_back(Resolve(runner, t));
                    Drag(runner, points, step.frames);
                    break;
                }
                case Step::Kind::Release:
                    Release(runner, step.targets.empty() ? std::nullopt
                                                         : std::optional<glm::vec2>(Resolve(
                                                               runner, step.targets.front())));
                    break;
                case Step::Kind::Connect: {
                    // Both ends are resolved before the press, so a missing second target does not
                    // leave the finger down.
                    const glm::vec2 from = Resolve(runner, step.targets[0]);
                    const glm::vec2 to = Resolve(runner, step.targets[1]);
                    Press(runner, from);
                    Drag(runner, {to}, step.frames);
                    // No point is passed because the drag's last move already put the finger on
                    // the target and was given its frame of rest.
                    Release(runner, std::nullopt);
                    break;
                }
                case Step::Kind::Tap: {
                    const glm::vec2 at = Resolve(runner, step.targets.front());
                    Press(runner, at);
                    // Lifts without the move and resting frame that Release adds when given a
                    // point, so a tap takes two frames.
                    runner.Push(InputEvent::Type::Up, at);
                    runner.StepFrame();
                    break;
                }
                case Step::Kind::TimeScale:
                    runner.PushTimeScale(step.scale);
                    runner.StepFrame();
                    break;
                case Step::Kind::Advance:
                    runner.StepFrames(step.inSeconds ? runner.FramesFor(step.seconds)
                                                     : step.frames);
                    break;
                case Step::Kind::Start:
                    // A frame for the players to see the level started.
                    runner.Push(InputEvent::Type::Start);
                    runner.StepFrame();
                    break;
                case Step::Kind::Expect: {
                    const std::uint64_t limit = runner.FramesFor(step.within);
                    // Reads every check afresh on each call and stops at the first that fails.
                    auto allHold = [&] {
                        for (const Check& check : step.checks)
                            if (!Evaluate(runner, check).passed) return false;
                        return true;
                    };
                    // Tests before it steps, so checks that already hold cost no frames. With a
                    // limit of 3, at most three frames pass before the results are taken, whether
                    // or not the checks came true.
                    for (std::uint64_t f = 0; f < limit && !allHold(); ++f) runner.StepFrame();
                    // Throughout: up to the first frame a check fails, which is then reported.
                    const std::uint64_t span = runner.FramesFor(step.throughout);
                    for (std::uint64_t f = 0; f < span && allHold(); ++f) runner.StepFrame();
                    // No frame is stepped between these evaluations, so all the results describe
                    // the same moment. Each is handed to onCheck before it is moved into the
                    // report.
                    for (const Check& check : step.checks) {
                        CheckResult result = Evaluate(runner, check);
                        result.step = index;
                        if (onCheck) onCheck(result);
                        report.checks.push_back(std::move(result));
                    }
                    break;
                }
            }
        } catch (const Failure& failure) {
            // Results gathered before the failure stay in the report; the index counts from 0.
            report.error = "step " + std::to_string(index) + ": " + failure.message;
            return report;
        }
    }
    return report;
}

}  // namespace Scenario
