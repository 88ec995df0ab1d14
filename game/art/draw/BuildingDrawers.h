#pragma once

#include <unordered_map>

#include <glm/vec4.hpp>

#include "game/art/KindDrawer.h"

namespace Engine {
class RenderLibrary;
}
namespace Game::Houses {
class Building;
class House;
class HouseArt;
class Resource;
class RocketTowerArt;
}  // namespace Game::Houses
namespace Game::Levels {
class AuthoredBuilding;
}
namespace Game {
class IOwner;
}

namespace Game::Art {

// A building by its shown stage mesh in its owner's colour, with the bursts its effect
// counters and owner tell of since the last frame.
class BuildingDrawer : public IKindDrawer {
public:
    void Walked(const std::vector<Engine::Component*>& components) override;
    void Draw(Engine::Component& component, DrawContext& context) override;

protected:
    // What a kind shows on top of the shared drawing (mesh: the building's own); false when
    // the building casts no shadow.
    virtual bool DrawExtras(Houses::Building& /*building*/, int /*mesh*/,
                            DrawContext& /*context*/) {
        return true;
    }

private:
    // The side's flag with its emblem beside the building.
    static void DrawEmblem(const Houses::Building& building, const Houses::HouseArt* art,
                           const glm::vec4& color, DrawContext& context);
    // The parts at their nodes (the launcher turned to its aim); false without art.
    static bool DrawRocketTower(const Houses::RocketTowerArt& art, const glm::vec4& color,
                                DrawContext& context);
    // A building's effect counters as last seen, to notice a new stage or owner.
    struct Seen {
        int stagePlays = 0;
        int debrisPlays = 0;
        const IOwner* owner = nullptr;
    };
    std::unordered_map<const Houses::Building*, Seen> seen_;
};

// Sparks circling the roof while the speed-up lasts.
class HouseDrawer : public BuildingDrawer {
protected:
    bool DrawExtras(Houses::Building& building, int mesh, DrawContext& context) override;
};

// A gold pile shows what is left of its stock; a taken piece shrinks before it goes.
class ResourceDrawer : public BuildingDrawer {
protected:
    bool DrawExtras(Houses::Building& building, int mesh, DrawContext& context) override;
};

// Kinds whose behaviour is not built yet still show where the map puts them.
class AuthoredBuildingDrawer : public KindDrawer<Levels::AuthoredBuilding> {
protected:
    void DrawKind(Levels::AuthoredBuilding& authored, DrawContext& context) override;
};

}  // namespace Game::Art
