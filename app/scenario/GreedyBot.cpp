#include "app/scenario/GreedyBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Enums.h"
#include "game/LayerMaskContainer.h"
#include "game/houses/DestroyedWallItem.h"
#include "game/houses/House.h"
#include "game/houses/Resource.h"
#include "game/houses/RocketTower.h"
#include "game/levels/LevelController.h"
#include "game/player/PlayerController.h"
#include "game/ways/WayBase.h"

namespace Scenario {

using Game::Houses::Building;
using Game::Houses::SelectableBuilding;
using Game::Ways::WayBase;

namespace {

// Frames a drag takes; the game picks the target while the finger moves.
constexpr std::uint64_t kDragFrames = 4;
// A swipe: frames across the way, then frames resting so the trailing eraser catches up.
constexpr std::uint64_t kSwipeFrames = 12;
constexpr std::uint64_t kSwipeRest = 12;
constexpr float kSwipeHalfLength = 1.6f;
// How far a swipe keeps from taps (select colliders) and from ways it must not cut.
constexpr float kSwipeClearOfBuildings = 2.3f;
constexpr float kSwipeClearOfWays = 1.3f;
constexpr float kWarriorSpeed = 5.0f;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Seconds an own house may still hold out: a house busy elsewhere answers an attack only when
// it would fall sooner; help is sent sooner than that; a slot is freed for an answer sooner.
constexpr double kAnswerWithin = 10.0;
constexpr double kRescueWithin = 15.0;
constexpr double kFreeSlotWithin = 25.0;
// A house this low is helped whenever it loses anything: the loss estimate is rough.
constexpr int kRescueBelow = 5;
// A full house whose warriors are about to take a foe keeps its way, whoever needs help.
constexpr int kFinishingBelow = 4;
// An attack whose target never came lower than this below its start level, after this long,
// makes no headway.
constexpr double kHeadwayAfter = 10.0;
constexpr int kHeadwayLevels = 2;
// Pauses after a refused gesture and after a withdrawn attack.
constexpr double kRefusedPause = 8.0;
constexpr double kWithdrawnPause = 20.0;
// An attack is only started when it can take the target within this many seconds.
constexpr double kLongestCapture = 60.0;
// Own houses below this level get spare slots' warriors (the third way comes at 30).
constexpr int kLendBelow = 30;

bool OwnedBy(const Building& b, Enums::PlayerType type) {
    const Game::IOwner* owner = b.OwnerPtr();
    return owner && owner->PlayerType() == type;
}

bool IsHuman(const Building& b) {
    return OwnedBy(b, Enums::PlayerType::Player);
}

double GameTime(const Runner& runner) {
    return runner.World().GetTime().GameTime();
}

const Game::Houses::House* AsHouse(const Building& b) {
    return dynamic_cast<const Game::Houses::House*>(&b);
}

// What one warrior of the building takes off a foreign building, and adds to an own one.
int Strike(const Building& b) {
    const auto* house = AsHouse(b);
    if (!house) return 1;
    const Enums::WarriorType t = house->SpawnedWarrior();
    return t == Enums::WarriorType::Attack || t == Enums::WarriorType::Universal ? 2 : 1;
}

int Guard(const Building& b) {
    const auto* house = AsHouse(b);
    if (!house) return 1;
    const Enums::WarriorType t = house->SpawnedWarrior();
    return t == Enums::WarriorType::Defense || t == Enums::WarriorType::Universal ? 2 : 1;
}

// Warriors a second on each of the building's ways now.
double Rate(const Building& b) {
    const auto* s = dynamic_cast<const SelectableBuilding*>(&b);
    if (!s || s->SpawnWarriorTime() <= 0.0f) return 0.0;
    return 1.0 / s->SpawnWarriorTime();
}

// Warriors a second on each way once the building has one way more (the house's own formula).
double RateWithOneMore(const Building& b) {
    const auto* house = AsHouse(b);
    if (!house) return Rate(b);
    const double ways = static_cast<double>(house->AddedWays().Count());
    const double coefficient = 1.0 + house->coefficientByWayCount * ways;
    const double level = static_cast<double>(house->HouseLevel().Value());
    return (house->spawnWarriorSpeed * level + 60.0) / (60.0 * coefficient);
}

// Lending stops here: the third way comes at 30, and a house at its top level passes what it
// gets on (or swallows it when it has no way).
bool Full(const Building& b) {
    // A rocket tower fires faster up to its top level, and swallows what comes after.
    if (const auto* tower = dynamic_cast<const Game::Houses::RocketTower*>(&b))
        return b.HouseLevel().Value() >= tower->maxLevel;
    const auto* house = AsHouse(b);
    return !house || b.HouseLevel().Value() >= std::min(house->maxLevel, kLendBelow);
}

glm::vec2 Flat(const glm::vec3& p) {
    return glm::vec2(p.x, p.z);
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

float SegmentDistance(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
    const float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const float d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0))) return 0.0f;
    return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d),
                     DistanceToSegment(c, a, b), DistanceToSegment(d, a, b)});
}

// Hit points of the standing walls across the line between the two buildings: each warrior
// that walks into one dies there, so they are levels the way never brings.
int WallsBetween(Runner& runner, const Building& from, const Building& to) {
    const glm::vec3 origin = from.WayPosition();
    const glm::vec3 end = to.WayPosition();
    const glm::vec3 flat(end.x - origin.x, 0.0f, end.z - origin.z);
    const float distance = glm::length(flat);
    if (distance <= 0.0f) return 0;
    std::vector<const Game::Houses::DestroyedWallItem*> seen;
    int hp = 0;
    for (const Engine::RaycastHit& hit : runner.World().GetPhysics().RaycastAll(
             origin, flat / distance, distance,
             Game::LayerMaskContainer::Instance().GameItemLayer())) {
        const auto* wall =
            hit.collider->GetGameObject().GetComponentInParent<Game::Houses::DestroyedWallItem>();
        if (!wall || wall->IsDestroyed() || std::find(seen.begin(), seen.end(), wall) != seen.end())
            continue;
        seen.push_back(wall);
        hp += wall->Hp();
    }
    return hp;
}

}  // namespace

// One way as the bot sees it: its two ends and which of them send.
struct GreedyBot::Link {
    WayBase* way = nullptr;
    Building* a = nullptr;  // House1
    Building* b = nullptr;  // House2
    bool aSends = false;
    bool bSends = false;

    bool Joins(const Building* x, const Building* y) const {
        return (a == x && b == y) || (a == y && b == x);
    }
    bool Sends(const Building* x) const { return (x == a && aSends) || (x == b && bSends); }
    Building* Other(const Building* x) const { return x == a ? b : a; }
};

struct GreedyBot::Snapshot {
    // A foe's rocket tower firing at a building.
    struct Battery {
        Building* tower = nullptr;
        const Building* target = nullptr;
        double rate = 0.0;  // levels a second
        std::optional<glm::vec3> lands;
        float radius = 0.0f;
    };

    std::vector<Building*> buildings;
    std::vector<SelectableBuilding*> own;
    std::vector<Building*> foes;
    std::vector<Link> links;
    std::vector<Battery> batteries;

    double Shelling(const Building& h) const {
        double loss = 0.0;
        for (const Battery& r : batteries)
            if (r.target == &h) loss += r.rate;
        return loss;
    }

    const Link* Between(const Building* x, const Building* y) const {
        for (const Link& l : links)
            if (l.Joins(x, y)) return &l;
        return nullptr;
    }

    // Levels a second the building loses to foes (what meets our warriors on a shared way
    // only counts beyond what ours stop) less what own warriors bring.
    double Loss(const Building& h) const {
        double loss = Shelling(h);
        for (const Link& l : links) {
            Building* other = l.Other(&h);
            if ((l.a != &h && l.b != &h) || !other) continue;
            if (!l.Sends(other)) continue;
            if (IsHuman(*other)) {
                loss -= Rate(*other) * Guard(*other);
            } else {
                double rate = Rate(*other);
                if (l.Sends(&h)) rate = std::max(0.0, rate - Rate(h));
                loss += rate * Strike(*other);
            }
        }
        return loss;
    }

    double SecondsToFall(const Building& h) const {
        const double loss = Loss(h);
        if (loss <= 0.0) return kInfinity;
        return (h.HouseLevel().Value() + 1) / loss;
    }

    // Foe ways onto the house that nothing of ours meets.
    std::vector<const Link*> Unanswered(const Building& h) const {
        std::vector<const Link*> result;
        for (const Link& l : links) {
            Building* other = l.Other(&h);
            if ((l.a != &h && l.b != &h) || !other || IsHuman(*other)) continue;
            if (l.Sends(other) && !l.Sends(&h)) result.push_back(&l);
        }
        return result;
    }

    // Whether the house sends warriors at a foe that has almost fallen.
    bool Finishing(const Building& h) const {
        for (const Link& l : links) {
            Building* other = l.Other(&h);
            if ((l.a == &h || l.b == &h) && other && !IsHuman(*other) && l.Sends(&h) &&
                other->HouseLevel().Value() <= kFinishingBelow)
                return true;
        }
        return false;
    }

    // Whether the house sends warriors to an own house that foes' warriors still reach.
    bool HoldsContested(const Building& h) const {
        for (const Link& l : links) {
            Building* other = l.Other(&h);
            if ((l.a == &h || l.b == &h) && other && IsHuman(*other) && l.Sends(&h) &&
                !Unanswered(*other).empty())
                return true;
        }
        return false;
    }

    // Foes the house sends warriors to, on its own or a shared way.
    int Engaged(const Building& h) const {
        int count = 0;
        for (const Link& l : links) {
            Building* other = l.Other(&h);
            if ((l.a == &h || l.b == &h) && other && !IsHuman(*other) && l.Sends(&h)) ++count;
        }
        return count;
    }

    // Ways on which the house attacks a foe that does not send back.
    std::vector<const Link*> Attacks(const Building& h) const {
        std::vector<const Link*> result;
        for (const Link& l : links) {
            Building* other = l.Other(&h);
            if ((l.a != &h && l.b != &h) || !other || IsHuman(*other)) continue;
            if (l.Sends(&h) && !l.Sends(other)) result.push_back(&l);
        }
        return result;
    }
};

void GreedyBot::Say(const char* what, const Building* from, const Building* to, double now) const {
    if (!trace_) return;
    *trace_ << "t=" << now << " " << what << " " << (from ? AuthoredId(*from) : "-") << " -> "
            << (to ? AuthoredId(*to) : "-") << "\n";
}

// Every building's owner and level, and the ways, every few seconds of a traced game.
void GreedyBot::TraceState(const Snapshot& s, double now) {
    if (!trace_ || now < nextTraceState_) return;
    nextTraceState_ = now + 5.0;
    *trace_ << "t=" << now << " state";
    for (const Building* b : s.buildings) {
        const Game::IOwner* owner = b->OwnerPtr();
        *trace_ << " " << AuthoredId(*b) << "=" << (owner ? AuthoredId(*owner) : "-") << ":"
                << b->HouseLevel().Value();
    }
    for (const Link& l : s.links)
        *trace_ << " " << AuthoredId(*l.a) << (l.bSends ? "<" : "") << (l.aSends ? ">" : "")
                << AuthoredId(*l.b);
    for (const Snapshot::Battery& r : s.batteries)
        *trace_ << " " << AuthoredId(*r.tower) << "~>" << (r.target ? AuthoredId(*r.target) : "?")
                << ":" << r.rate << "/s";
    *trace_ << "\n";
}

bool GreedyBot::Paused(const Building* from, const Building* to, double now) const {
    for (const Pause& p : paused_)
        if (p.from == from && p.to == to && p.until > now) return true;
    return false;
}

void GreedyBot::PauseFor(const Building* from, const Building* to, double until) {
    for (Pause& p : paused_)
        if (p.from == from && p.to == to) {
            p.until = until;
            return;
        }
    paused_.push_back(Pause{from, to, until});
}

// The game's own test for a drawn way: a free slot, no way of ours there yet, and a clear box
// cast that first meets the target's hit collider.
bool GreedyBot::CanDraw(Runner& runner, const Snapshot& s, const SelectableBuilding& from,
                        const Building& to, double now, bool turnRound) const {
    if (&from == &to || !from.IsExist() || !to.IsExist()) return false;
    if (from.FreeWaysCount().Value() <= 0 || Paused(&from, &to, now)) return false;
    if (const Link* l = s.Between(&from, &to)) {
        if (l->Sends(&from)) return false;
        // Drawing towards an own house that sends to us turns its way round.
        if (IsHuman(to) && !turnRound) return false;
    }
    if (!to.HitCollider()) return false;
    const glm::vec3 origin = from.WayPosition();
    const glm::vec3 end = to.WayPosition();
    glm::vec3 flat(end.x - origin.x, 0.0f, end.z - origin.z);
    const float distance = glm::length(flat);
    if (distance <= 0.0f) return false;
    const glm::vec3 direction = flat / distance;
    const auto& layers = Game::LayerMaskContainer::Instance();
    Engine::RaycastHit hit;
    if (!runner.World().GetPhysics().BoxCast(
            origin, layers.BoxHalfSize(), direction, hit,
            glm::quatLookAtLH(direction, glm::vec3(0.0f, 1.0f, 0.0f)), distance,
            layers.ObstacleLayer()))
        return false;
    return hit.collider == to.HitCollider();
}

bool GreedyBot::Connect(Runner& runner, SelectableBuilding& from, Building& to, double now) {
    const auto a = runner.ScreenPoint(runner.AimPoint(from));
    const auto b = runner.ScreenPoint(runner.AimPoint(to));
    if (!a || !b) {
        PauseFor(&from, &to, now + kRefusedPause);
        return false;
    }
    runner.Push(InputEvent::Type::Down, *a);
    runner.StepFrame();
    for (std::uint64_t f = 1; f <= kDragFrames; ++f) {
        const float t = static_cast<float>(f) / static_cast<float>(kDragFrames);
        runner.Push(InputEvent::Type::Move, *a + (*b - *a) * t);
        runner.StepFrame();
    }
    // The finger rests on the target for a frame before it lifts.
    runner.Push(InputEvent::Type::Move, *b);
    runner.StepFrame();
    runner.Push(InputEvent::Type::Up, *b);
    runner.StepFrame();
    ++gestures_;
    const WayBase* way = from.GetWayWith(to);
    const bool drawn = way && ((way->House1() == &from && way->IsSpawning1()) ||
                               (way->House2() == &from && way->IsSpawning2()));
    if (!drawn) PauseFor(&from, &to, now + kRefusedPause);
    return drawn;
}

// A swipe across the own half of the way, somewhere it touches no other way of ours and no
// building a press would select.
bool GreedyBot::Cut(Runner& runner, const Snapshot& s, const Link& link, double now) {
    Building* own = link.aSends && IsHuman(*link.a) ? link.a : link.b;
    Building* other = link.Other(own);
    if (!own || !other) return false;
    const glm::vec2 from = Flat(own->WayPosition());
    glm::vec2 to = Flat(other->WayPosition());
    if (link.Sends(other)) to = (from + to) * 0.5f;
    const glm::vec2 along = to - from;
    if (glm::length(along) < 1e-3f) return false;
    const glm::vec2 dir = glm::normalize(along);
    const glm::vec2 across(-dir.y, dir.x);
    for (float f : {0.35f, 0.5f, 0.65f, 0.25f, 0.8f}) {
        const glm::vec2 centre = from + along * f;
        const glm::vec2 p0 = centre - across * kSwipeHalfLength;
        const glm::vec2 p1 = centre + across * kSwipeHalfLength;
        bool clear = true;
        for (const Building* b : s.buildings)
            if (DistanceToSegment(Flat(runner.AimPoint(*b)), p0, p1) < kSwipeClearOfBuildings)
                clear = false;
        for (const Link& l : s.links) {
            if (l.way == link.way || !clear) continue;
            const bool ours =
                (l.a && IsHuman(*l.a) && l.aSends) || (l.b && IsHuman(*l.b) && l.bSends);
            if (ours && l.a && l.b &&
                SegmentDistance(p0, p1, Flat(l.a->WayPosition()), Flat(l.b->WayPosition())) <
                    kSwipeClearOfWays)
                clear = false;
        }
        if (!clear) continue;
        const auto a = runner.ScreenPoint(glm::vec3(p0.x, 0.0f, p0.y));
        const auto b = runner.ScreenPoint(glm::vec3(p1.x, 0.0f, p1.y));
        if (!a || !b) continue;
        runner.Push(InputEvent::Type::Down, *a);
        runner.StepFrame();
        for (std::uint64_t i = 1; i <= kSwipeFrames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kSwipeFrames);
            runner.Push(InputEvent::Type::Move, *a + (*b - *a) * t);
            runner.StepFrame();
        }
        for (std::uint64_t i = 0; i < kSwipeRest; ++i) {
            runner.Push(InputEvent::Type::Move, *b);
            runner.StepFrame();
        }
        runner.Push(InputEvent::Type::Up, *b);
        runner.StepFrame();
        ++gestures_;
        return true;
    }
    return false;
}

void GreedyBot::Track(const Snapshot& s, double now) {
    std::vector<Attack> kept;
    for (const SelectableBuilding* h : s.own)
        for (const Link* l : s.Attacks(*h)) {
            const Building* target = l->Other(h);
            auto it = std::find_if(attacks_.begin(), attacks_.end(), [&](const Attack& a) {
                return a.way == l->way && a.target == target;
            });
            kept.push_back(it != attacks_.end()
                               ? *it
                               : Attack{l->way, target, now, target->HouseLevel().Value()});
        }
    attacks_ = std::move(kept);
}

bool GreedyBot::Answer(Runner& runner, const Snapshot& s, double now) {
    std::vector<SelectableBuilding*> order = s.own;
    std::stable_sort(order.begin(), order.end(),
                     [&](auto* x, auto* y) { return s.SecondsToFall(*x) < s.SecondsToFall(*y); });
    for (SelectableBuilding* h : order) {
        // A house racing for a capture keeps its whole pace on it while it can hold out.
        if ((s.Engaged(*h) > 0 || s.HoldsContested(*h)) && s.SecondsToFall(*h) > kAnswerWithin)
            continue;
        for (const Link* l : s.Unanswered(*h)) {
            Building* attacker = l->Other(h);
            if (!CanDraw(runner, s, *h, *attacker, now)) continue;
            Say("answer", h, attacker, now);
            if (Connect(runner, *h, *attacker, now)) return true;
        }
    }
    return false;
}

bool GreedyBot::Rescue(Runner& runner, const Snapshot& s, double now) {
    std::vector<SelectableBuilding*> order;
    for (SelectableBuilding* h : s.own)
        if (s.SecondsToFall(*h) < kRescueWithin ||
            (h->HouseLevel().Value() <= kRescueBelow && s.Loss(*h) > 0.0))
            order.push_back(h);
    std::stable_sort(order.begin(), order.end(),
                     [&](auto* x, auto* y) { return s.SecondsToFall(*x) < s.SecondsToFall(*y); });
    for (SelectableBuilding* h : order) {
        SelectableBuilding* best = nullptr;
        for (SelectableBuilding* g : s.own) {
            if (g == h || s.SecondsToFall(*g) < kFreeSlotWithin) continue;
            // A full house that gets warriors from the one in trouble may send them back.
            if (!CanDraw(runner, s, *g, *h, now, Full(*g) && !s.Finishing(*g))) continue;
            if (!best || RateWithOneMore(*g) * Guard(*g) > RateWithOneMore(*best) * Guard(*best))
                best = g;
        }
        if (best) {
            Say("rescue", best, h, now);
            if (Connect(runner, *best, *h, now)) return true;
        }
    }
    return false;
}

bool GreedyBot::FreeSlotForDefence(Runner& runner, const Snapshot& s, double now) {
    for (SelectableBuilding* h : s.own) {
        if (h->FreeWaysCount().Value() > 0 || s.SecondsToFall(*h) > kFreeSlotWithin) continue;
        bool answerable = false;
        for (const Link* l : s.Unanswered(*h)) {
            Building* attacker = l->Other(h);
            if (!Paused(h, attacker, now)) answerable = true;
        }
        if (!answerable) continue;
        // What our warriors do elsewhere matters less than meeting the ones that come; a way
        // that meets a foe's stays, or the foe's warriors would walk in unopposed.
        for (const Link& l : s.links) {
            if (!l.Sends(h)) continue;
            Building* other = l.Other(h);
            if (!other || l.Sends(other)) continue;
            if (IsHuman(*other) && s.SecondsToFall(*other) < kRescueWithin) continue;
            Say("free a slot", h, other, now);
            if (Cut(runner, s, l, now)) {
                PauseFor(h, other, now + kWithdrawnPause);
                return true;
            }
        }
    }
    return false;
}

bool GreedyBot::Withdraw(Runner& runner, const Snapshot& s, double now) {
    for (Attack& a : attacks_) {
        if (now - a.checked < kHeadwayAfter) continue;
        const int level = a.target->HouseLevel().Value();
        if (level <= a.level - kHeadwayLevels) {
            a.checked = now;
            a.level = level;
            continue;
        }
        for (const Link& l : s.links) {
            if (l.way != a.way) continue;
            Building* own = IsHuman(*l.a) ? l.a : l.b;
            Say("withdraw", own, a.target, now);
            if (Cut(runner, s, l, now)) {
                PauseFor(own, a.target, now + kWithdrawnPause);
                return true;
            }
        }
        a.checked = now;
        a.level = level;
    }
    // Warriors that reach a full house go on along its ways; one with no way of its own
    // swallows them, and the giver would rather grow or attack.
    for (const Link& l : s.links) {
        if (!l.a || !l.b || !IsHuman(*l.a) || !IsHuman(*l.b) || (l.aSends && l.bSends)) continue;
        Building* giver = l.aSends ? l.a : l.b;
        Building* taker = l.Other(giver);
        if (!Full(*taker) || s.Engaged(*taker) > 0 || Paused(giver, taker, now)) continue;
        Say("stop lending", giver, taker, now);
        const bool cut = Cut(runner, s, l, now);
        // No clear place for the swipe now: try again later rather than every decision.
        PauseFor(giver, taker, now + (cut ? kWithdrawnPause : kRefusedPause));
        if (cut) return true;
    }
    return false;
}

// A pile with stock and no way of ours yet gets one from the nearest house that is safe and can
// spare the slot: its warriors come back with gold, which is growth the foe does not get.
bool GreedyBot::Gather(Runner& runner, const Snapshot& s, double now) {
    for (Building* b : s.buildings) {
        const auto* pile = dynamic_cast<const Game::Houses::Resource*>(b);
        if (!pile || pile->IsSwitchedOff() || pile->HouseLevel().Value() <= 0) continue;
        const bool served = std::any_of(s.links.begin(), s.links.end(), [&](const Link& l) {
            const Building* other = l.Other(b);
            return (l.a == b || l.b == b) && other && IsHuman(*other) && l.Sends(other);
        });
        if (served) continue;
        SelectableBuilding* best = nullptr;
        float bestDistance = 0.0f;
        for (SelectableBuilding* g : s.own) {
            if (Full(*g) || s.SecondsToFall(*g) < kFreeSlotWithin) continue;
            if (s.Engaged(*g) > 0 && g->FreeWaysCount().Value() < 2) continue;
            if (!CanDraw(runner, s, *g, *b, now)) continue;
            // Gold behind a wall costs the warriors the wall eats before any comes back, while
            // foes on clear roads share the pile: not worth it unless the wall is small.
            if (2 * WallsBetween(runner, *g, *b) >= pile->HouseLevel().Value()) continue;
            const float distance = glm::distance(g->WayPosition(), b->WayPosition());
            if (!best || distance < bestDistance) {
                best = g;
                bestDistance = distance;
            }
        }
        if (!best) continue;
        Say("gather", best, b, now);
        if (Connect(runner, *best, *b, now)) return true;
    }
    return false;
}

bool GreedyBot::Capture(Runner& runner, const Snapshot& s, double now) {
    SelectableBuilding* bestFrom = nullptr;
    Building* bestTarget = nullptr;
    double bestEta = kLongestCapture;
    for (Building* target : s.foes) {
        const double need = target->HouseLevel().Value() + 1;
        double pressure = 0.0, support = 0.0;
        for (const Link& l : s.links) {
            Building* other = l.Other(target);
            if ((l.a != target && l.b != target) || !other || !l.Sends(other)) continue;
            if (IsHuman(*other)) {
                double rate = Rate(*other);
                if (l.Sends(target)) rate = std::max(0.0, rate - Rate(*target));
                pressure += rate * Strike(*other);
            } else if (other->OwnerPtr() == target->OwnerPtr()) {
                support += Rate(*other) * Guard(*other);
            }
        }
        for (SelectableBuilding* g : s.own) {
            // One fight at a time unless the house has slots to spare: a second way slows the
            // first one down.
            if (s.Engaged(*g) > 0 && g->FreeWaysCount().Value() < 2) continue;
            if (s.SecondsToFall(*g) < kRescueWithin) continue;
            if (!CanDraw(runner, s, *g, *target, now)) continue;
            const double push = pressure + RateWithOneMore(*g) * Strike(*g) - support;
            if (push <= 0.1) continue;
            const double walk =
                glm::distance(g->WayPosition(), target->WayPosition()) / kWarriorSpeed;
            const double walls =
                static_cast<double>(WallsBetween(runner, *g, *target)) / Strike(*g);
            const double eta = (need + walls) / push + walk;
            if (eta < bestEta) {
                bestEta = eta;
                bestFrom = g;
                bestTarget = target;
            }
        }
    }
    if (!bestFrom) return false;
    Say("attack", bestFrom, bestTarget, now);
    return Connect(runner, *bestFrom, *bestTarget, now);
}

bool GreedyBot::Lend(Runner& runner, const Snapshot& s, double now) {
    for (SelectableBuilding* g : s.own) {
        if (g->FreeWaysCount().Value() <= 0 || s.SecondsToFall(*g) < kFreeSlotWithin) continue;
        // The weakest house that is not full yet, else a full one that passes warriors on.
        SelectableBuilding* best = nullptr;
        auto better = [&](SelectableBuilding* h) {
            if (!best) return true;
            if (Full(*h) != Full(*best)) return !Full(*h);
            return h->HouseLevel().Value() < best->HouseLevel().Value();
        };
        for (SelectableBuilding* h : s.own) {
            if (h == g || (Full(*h) && s.Engaged(*h) == 0)) continue;
            if (!CanDraw(runner, s, *g, *h, now)) continue;
            if (better(h)) best = h;
        }
        if (!best) continue;
        Say("lend", g, best, now);
        if (Connect(runner, *g, *best, now)) return true;
    }
    return false;
}

// A press on the tower, a drag over the ground to the target and a lift there: the rockets land
// where the finger lifts.
bool GreedyBot::FireRockets(Runner& runner, const Snapshot& s, double now) {
    for (Building* b : s.buildings) {
        auto* tower = dynamic_cast<Game::Houses::RocketTower*>(b);
        if (!tower || !IsHuman(*tower) || Paused(tower, nullptr, now)) continue;
        auto aim = std::find_if(aims_.begin(), aims_.end(),
                                [&](const Aim& a) { return a.tower == tower; });
        const Building* aimed = aim != aims_.end() ? aim->target : nullptr;
        if (tower->IsPathCreated() && aimed &&
            std::find(s.foes.begin(), s.foes.end(), aimed) != s.foes.end())
            continue;
        Building* target = nullptr;
        for (const Attack& a : attacks_)
            for (Building* f : s.foes)
                if (f == a.target &&
                    (!target || f->HouseLevel().Value() < target->HouseLevel().Value()))
                    target = f;
        for (int pass = 0; pass < 2 && !target; ++pass)
            for (Building* f : s.foes) {
                if (pass == 0 && !OwnedBy(*f, Enums::PlayerType::AI)) continue;
                if (!target || f->HouseLevel().Value() < target->HouseLevel().Value()) target = f;
            }
        if (!target) continue;
        const auto a = runner.ScreenPoint(runner.AimPoint(*tower));
        const auto z = runner.ScreenPoint(target->GetTransform().Position());
        if (!a || !z) {
            PauseFor(tower, nullptr, now + kRefusedPause);
            continue;
        }
        Say("fire", tower, target, now);
        runner.Push(InputEvent::Type::Down, *a);
        runner.StepFrame();
        for (std::uint64_t f = 1; f <= kDragFrames; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(kDragFrames);
            runner.Push(InputEvent::Type::Move, *a + (*z - *a) * t);
            runner.StepFrame();
        }
        runner.Push(InputEvent::Type::Move, *z);
        runner.StepFrame();
        runner.Push(InputEvent::Type::Up, *z);
        runner.StepFrame();
        ++gestures_;
        if (!tower->IsPathCreated()) {
            PauseFor(tower, nullptr, now + kRefusedPause);
            return true;
        }
        if (aim != aims_.end())
            aim->target = target;
        else
            aims_.push_back({tower, target});
        return true;
    }
    return false;
}

// A foe's rocket tower that fires at us is taken out before anything else is started: nothing
// else answers it. The nearest house with a slot goes, busy or not, unless it is about to fall.
bool GreedyBot::Silence(Runner& runner, const Snapshot& s, double now) {
    for (const Snapshot::Battery& r : s.batteries) {
        if (!r.target || !IsHuman(*r.target)) continue;
        const bool attacked = std::any_of(s.links.begin(), s.links.end(), [&](const Link& l) {
            const Building* other = l.Other(r.tower);
            return (l.a == r.tower || l.b == r.tower) && other && IsHuman(*other) && l.Sends(other);
        });
        if (attacked) continue;
        SelectableBuilding* best = nullptr;
        float bestDistance = 0.0f;
        for (SelectableBuilding* g : s.own) {
            if (g != r.target && s.SecondsToFall(*g) < kAnswerWithin) continue;
            if (!CanDraw(runner, s, *g, *r.tower, now)) continue;
            const float distance = glm::distance(g->WayPosition(), r.tower->WayPosition());
            if (!best || distance < bestDistance) {
                best = g;
                bestDistance = distance;
            }
        }
        if (best) {
            Say("silence", best, r.tower, now);
            if (Connect(runner, *best, *r.tower, now)) return true;
            continue;
        }
        // No slot: a house that lends to one not in danger stops lending and goes next time.
        for (SelectableBuilding* g : s.own) {
            if (g != r.target && s.SecondsToFall(*g) < kAnswerWithin) continue;
            for (const Link& l : s.links) {
                Building* other = l.Other(g);
                if ((l.a != g && l.b != g) || !other || !IsHuman(*other) || !l.Sends(g)) continue;
                if (s.SecondsToFall(*other) < kRescueWithin) continue;
                Say("free a slot against", g, r.tower, now);
                if (Cut(runner, s, l, now)) {
                    PauseFor(g, other, now + kWithdrawnPause);
                    return true;
                }
            }
        }
    }
    return false;
}

bool GreedyBot::Act(Runner& runner, const Snapshot& s, double now) {
    return Answer(runner, s, now) || Rescue(runner, s, now) || Silence(runner, s, now) ||
           FreeSlotForDefence(runner, s, now) || Withdraw(runner, s, now) ||
           FireRockets(runner, s, now) || Gather(runner, s, now) || Capture(runner, s, now) ||
           Lend(runner, s, now);
}

void GreedyBot::Update(Runner& runner) {
    const double now = GameTime(runner);
    if (now < nextAction_) return;
    nextAction_ = now + interval_;

    Game::Levels::LevelController* level = runner.Level();
    if (!level || level->State().Value() != Enums::LevelState::Started) return;

    Snapshot s;
    for (Building* b : level->Buildings()) {
        if (!b || !b->IsExist()) continue;
        s.buildings.push_back(b);
        if (IsHuman(*b)) {
            if (auto* sb = dynamic_cast<SelectableBuilding*>(b);
                sb && b->BuildingType() == Enums::BuildingsType::House)
                s.own.push_back(sb);
        } else if (b->OwnerPtr()) {
            s.foes.push_back(b);
            if (auto* tower = dynamic_cast<Game::Houses::RocketTower*>(b))
                if (Game::Ways::WayPath* path = tower->CreatedWaysPath();
                    path && tower->CurrentDelayToShoot() > 0.0f)
                    s.batteries.push_back({b, path->EndWayPathHouse(),
                                           tower->blastAttack / tower->CurrentDelayToShoot(),
                                           path->EndWayPath().empty() ? std::optional<glm::vec3>()
                                                                      : path->EndWayPath().back(),
                                           tower->blastRadius});
        }
        for (const auto& ref : b->AddedWays()) {
            WayBase* way = ref.Get();
            if (!way || !way->IsExist()) continue;
            if (std::any_of(s.links.begin(), s.links.end(),
                            [&](const Link& l) { return l.way == way; }))
                continue;
            Link link;
            link.way = way;
            link.a = way->House1();
            link.b = way->House2();
            link.aSends = way->IsSpawning1();
            link.bSends = way->IsSpawning2();
            if (link.a && link.b) s.links.push_back(link);
        }
    }
    // A path drawn at a point hits whatever stands there.
    for (Snapshot::Battery& r : s.batteries) {
        if (r.target || !r.lands) continue;
        for (const Building* b : s.buildings)
            if (glm::distance(Flat(b->GetTransform().Position()), Flat(*r.lands)) <=
                r.radius + 0.8f)
                r.target = b;
    }
    Track(s, now);
    TraceState(s, now);
    Act(runner, s, now);
}

}  // namespace Scenario
