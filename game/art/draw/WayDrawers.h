#pragma once

#include "game/art/KindDrawer.h"

namespace Game::Ways {
class PathLine;
class WayPath;
}  // namespace Game::Ways

namespace Game::Art {

// A way between two buildings as a ribbon, scrolling while warriors march on it.
class PathLineDrawer : public KindDrawer<Ways::PathLine> {
protected:
    void DrawKind(Ways::PathLine& line, DrawContext& context) override;
};

// A rocket path: its arc on the ground, the blast ring at its end and the rockets in flight.
class WayPathDrawer : public KindDrawer<Ways::WayPath> {
protected:
    void DrawKind(Ways::WayPath& path, DrawContext& context) override;
};

}  // namespace Game::Art
