#pragma once

#include <vector>

namespace Engine {
class Component;
}

namespace Game::Art {

struct DrawContext;

// Draws the components of one kind. One instance per scene drawer, so what a kind remembers
// between frames (mesh ids, effect counters) lives here.
class IKindDrawer {
public:
    virtual ~IKindDrawer() = default;
    // The components of this kind the last scene walk found, in scene order.
    virtual void Walked(const std::vector<Engine::Component*>& /*components*/) {}
    // Before any component is drawn, in layer order.
    virtual void BeginFrame(DrawContext& /*context*/) {}
    virtual void Draw(Engine::Component& component, DrawContext& context) = 0;
};

// The usual base: the component arrives as its own type.
template <class T>
class KindDrawer : public IKindDrawer {
public:
    void Draw(Engine::Component& component, DrawContext& context) final {
        DrawKind(static_cast<T&>(component), context);
    }

protected:
    virtual void DrawKind(T& component, DrawContext& context) = 0;
};

}  // namespace Game::Art
