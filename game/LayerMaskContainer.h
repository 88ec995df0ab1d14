#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

// The physics layer masks (bit n set = layer n), held by one component of the scene.
class LayerMaskContainer : public Engine::Component {
public:
    // Set by the designer on the component.
    struct Masks {
        int selectLayer = 0;
        int groundLayer = 0;
        int obstacleLayer = 0;
        int gameItemLayer = 0;
        int warriorLayer = 0;
        int wayImpactLayer = 0;
        int eraserLayer = 0;
        glm::vec3 boxHalfSize{0.3f, 0.3f, 0.3f};  // of the way-clearance box casts
    };

    LayerMaskContainer() = default;
    explicit LayerMaskContainer(Masks masks) : masks_(masks) {}

    // The instance; when there is none, an object "LayerMaskContainer" is created in the
    // current world to hold one (with empty masks).
    static LayerMaskContainer& Instance();
    // Forgets the instance; for the composition root and test fixtures.
    static void ResetInstance() { instance_.Reset(); }

    // The select colliders' layers together with the ground (the sum of the two masks).
    int SelectLayer() const {
        return static_cast<int>(static_cast<unsigned>(masks_.selectLayer) +
                                static_cast<unsigned>(masks_.groundLayer));
    }
    int GroundLayer() const { return masks_.groundLayer; }
    int ObstacleLayer() const { return masks_.obstacleLayer; }
    int GameItemLayer() const { return masks_.gameItemLayer; }
    int WarriorLayer() const { return masks_.warriorLayer; }
    int WayImpactLayer() const { return masks_.wayImpactLayer; }
    int EraserLayer() const { return masks_.eraserLayer; }
    const glm::vec3& BoxHalfSize() const { return masks_.boxHalfSize; }

protected:
    // A second container destroys its own object: the first stays the instance.
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<LayerMaskContainer> instance_;
    Masks masks_;
};

}  // namespace Game
