#pragma once

#include "game/art/draw/BuildingDrawers.h"
#include "game/levels/AuthoredComponents.h"

namespace Game::Art {

// The keep in its owner's colour, the flag in the flag material's, and each turret turned to
// what it aims at.
class FortressDrawer : public BuildingDrawer {
public:
    explicit FortressDrawer(const Engine::RenderLibrary& library);

protected:
    bool DrawExtras(Houses::Building& building, int mesh, DrawContext& context) override;

private:
    int flagMesh_ = -1;
    int turretMesh_ = -1;
};

}  // namespace Game::Art
