#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include <glm/vec3.hpp>

#include "app/scenario/Runner.h"

namespace Game::Houses {
class Building;
class SelectableBuilding;
}  // namespace Game::Houses
namespace Game::Ways {
class WayBase;
}

namespace Scenario {

// Plays the human side through the pointer input only: it reads the game state to decide and
// acts with the same presses, drags and swipes a finger makes. One action per decision, in
// this order: answer an attack by drawing back along the attacker's way; reinforce a house
// that is about to fall; free a slot of an attacked house by cutting one of its attacks; cut
// attacks that make no headway and lending that a full house cannot pass on; aim an own rocket
// tower at the weakest foe it attacks (else the weakest computer building), again once that one
// is ours; send a free house at the foe it can take soonest (one fight per house unless it has
// slots to spare, so the pace is not split); lend spare slots to weak own houses or to a full
// one that passes warriors on.
// It only draws ways the game accepts (free slot, clear line) and uses no random source, so a
// seed replays the same game.
class GreedyBot {
public:
    explicit GreedyBot(double interval = 0.25) : interval_(interval) {}
    // Call once between frames; steps the frames its gestures take.
    void Update(Runner& runner);
    int Gestures() const { return gestures_; }
    // Each decision as a line of text, for studying a map; nullptr for none.
    void SetTrace(std::ostream* trace) { trace_ = trace; }

private:
    struct Link;
    struct Snapshot;
    // A pair the bot gave up on for a while: a refused gesture or an attack without headway.
    struct Pause {
        const Game::Houses::Building* from = nullptr;
        const Game::Houses::Building* to = nullptr;
        double until = 0.0;
    };
    // An attack of ours and the target's level at its last check, to tell headway.
    struct Attack {
        const Game::Ways::WayBase* way = nullptr;
        const Game::Houses::Building* target = nullptr;
        double checked = 0.0;
        int level = 0;
    };

    bool Act(Runner& runner, const Snapshot& s, double now);
    bool Answer(Runner& runner, const Snapshot& s, double now);
    bool Rescue(Runner& runner, const Snapshot& s, double now);
    bool FreeSlotForDefence(Runner& runner, const Snapshot& s, double now);
    bool Withdraw(Runner& runner, const Snapshot& s, double now);
    bool Gather(Runner& runner, const Snapshot& s, double now);
    bool Capture(Runner& runner, const Snapshot& s, double now);
    bool Lend(Runner& runner, const Snapshot& s, double now);
    bool FireRockets(Runner& runner, const Snapshot& s, double now);
    bool Silence(Runner& runner, const Snapshot& s, double now);

    bool CanDraw(Runner& runner, const Snapshot& s, const Game::Houses::SelectableBuilding& from,
                 const Game::Houses::Building& to, double now, bool turnRound = false) const;
    bool Connect(Runner& runner, Game::Houses::SelectableBuilding& from, Game::Houses::Building& to,
                 double now);
    bool Cut(Runner& runner, const Snapshot& s, const Link& link, double now);
    bool Paused(const Game::Houses::Building* from, const Game::Houses::Building* to,
                double now) const;
    void PauseFor(const Game::Houses::Building* from, const Game::Houses::Building* to,
                  double until);
    void Track(const Snapshot& s, double now);
    void TraceState(const Snapshot& s, double now);
    void Say(const char* what, const Game::Houses::Building* from, const Game::Houses::Building* to,
             double now) const;

    double interval_;
    double nextAction_ = 0.0;
    int gestures_ = 0;
    std::vector<Pause> paused_;
    std::vector<Attack> attacks_;
    // What each own rocket tower was last aimed at.
    struct Aim {
        const Game::Houses::Building* tower = nullptr;
        const Game::Houses::Building* target = nullptr;
    };
    std::vector<Aim> aims_;
    std::ostream* trace_ = nullptr;
    double nextTraceState_ = 0.0;
};

}  // namespace Scenario
