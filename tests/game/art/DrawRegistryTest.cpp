#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/DrawRegistry.h"

namespace Game::Art {
namespace {

struct Base : Engine::Component {};
struct Derived : Base {};
struct MoreDerived : Derived {};
struct Unrelated : Engine::Component {};

struct NamedDrawer : IKindDrawer {
    void Draw(Engine::Component&, DrawContext&) override {}
};

TEST(DrawRegistry, AComponentGoesToTheFirstKindItIsSoDerivedKindsGoAboveTheirBase) {
    Engine::RenderLibrary library;
    DrawRegistry registry(library);
    registry.Add<Derived, NamedDrawer>(DrawLayer::Items);
    registry.Add<Base, NamedDrawer>(DrawLayer::Buildings);

    Base base;
    Derived derived;
    MoreDerived moreDerived;
    Unrelated unrelated;
    EXPECT_EQ(registry.Resolve(base), 1);
    EXPECT_EQ(registry.Resolve(derived), 0);
    // Not registered itself: drawn as the nearest registered kind above it in the list.
    EXPECT_EQ(registry.Resolve(moreDerived), 0);
    EXPECT_EQ(registry.Resolve(unrelated), -1);
    // Asked again, the remembered answer is the same.
    EXPECT_EQ(registry.Resolve(moreDerived), 0);
    EXPECT_EQ(registry.Resolve(unrelated), -1);
    EXPECT_EQ(registry.At(1).layer, static_cast<int>(DrawLayer::Buildings));
}

}  // namespace
}  // namespace Game::Art
