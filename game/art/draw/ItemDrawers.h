#pragma once

#include "game/art/KindDrawer.h"

namespace Game::Levels {
class AuthoredMine;
class AuthoredSheepHerd;
class AuthoredWall;
}  // namespace Game::Levels

namespace Game::Art {

class MineDrawer : public KindDrawer<Levels::AuthoredMine> {
protected:
    void DrawKind(Levels::AuthoredMine& mine, DrawContext& context) override;
};

// One element per hit point, stacked: a wall visibly loses a row with each hit.
class WallDrawer : public KindDrawer<Levels::AuthoredWall> {
protected:
    void DrawKind(Levels::AuthoredWall& wall, DrawContext& context) override;
};

// Each sheep on its spot, grazing with a slow nod in its own time.
class SheepHerdDrawer : public KindDrawer<Levels::AuthoredSheepHerd> {
protected:
    void DrawKind(Levels::AuthoredSheepHerd& herd, DrawContext& context) override;
};

}  // namespace Game::Art
