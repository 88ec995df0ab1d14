#include "game/art/GameSceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "engine/ui/Canvas.h"

namespace Game::Art {

GameSceneDrawer::GameSceneDrawer(Engine::World& world, const Engine::RenderLibrary& library)
    : world_(world), registry_(library) {
    RegisterDrawKinds(registry_);
    std::vector<int> kinds(registry_.Size());
    for (std::size_t k = 0; k < kinds.size(); ++k) kinds[k] = static_cast<int>(k);
    std::stable_sort(kinds.begin(), kinds.end(), [this](int a, int b) {
        return registry_.At(a).layer < registry_.At(b).layer;
    });
    for (int k : kinds) inLayerOrder_.push_back(registry_.At(k).drawer.get());
}

GameSceneDrawer::~GameSceneDrawer() = default;

void GameSceneDrawer::Walk() {
    ++walks_;
    std::vector<std::pair<int, Engine::Component*>> found;
    for (Engine::Scene* scene : world_.LoadedScenes()) {
        if (scene->IsDormant()) continue;
        for (Engine::GameObject* root : scene->RootObjects()) Collect(*root, found);
    }
    std::stable_sort(found.begin(), found.end(), [this](const auto& a, const auto& b) {
        return registry_.At(a.first).layer < registry_.At(b.first).layer;
    });
    drawables_.clear();
    drawables_.reserve(found.size());
    std::vector<std::vector<Engine::Component*>> byKind(registry_.Size());
    for (const auto& [kind, component] : found) {
        drawables_.push_back({component, registry_.At(kind).drawer.get()});
        byKind[static_cast<std::size_t>(kind)].push_back(component);
    }
    for (std::size_t k = 0; k < byKind.size(); ++k)
        registry_.At(static_cast<int>(k)).drawer->Walked(byKind[k]);
    walkedAt_ = Engine::Object::CreatedCount();
}

void GameSceneDrawer::Collect(Engine::GameObject& object,
                              std::vector<std::pair<int, Engine::Component*>>& found) {
    // Inactive objects are kept: pooled warriors wait inactive and come back without a walk.
    for (const auto& c : object.Components())
        if (const int kind = registry_.Resolve(*c); kind >= 0) found.emplace_back(kind, c.get());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), found);
}

void GameSceneDrawer::Build(Engine::RenderFrame& frame) {
    counts_ = {};
    if (walkedAt_ != Engine::Object::CreatedCount()) Walk();
    const double now = world_.GetTime().RealTime();
    if (Engine::Camera* camera = Engine::Camera::Main(world_))
        Engine::SetFrameCamera(frame, *camera);

    DrawContext context{frame, registry_.Library(), 0.0f, 0.0, now, counts_, bursts_};
    context.gameTime = world_.GetTime().GameTime();
    context.time = static_cast<float>(context.gameTime);
    for (IKindDrawer* drawer : inLayerOrder_) drawer->BeginFrame(context);

    // What went away since the walk is dropped.
    std::erase_if(drawables_, [](const Drawable& d) { return !d.component; });
    for (const Drawable& d : drawables_) d.drawer->Draw(*d.component.Get(), context);
    AddBursts(frame, now);

    // The screen-space UI last, over the scene: the building overlays and any screen.
    const std::size_t textsBefore = frame.uiTexts.size();
    Engine::Canvas::EmitAll(world_, frame);
    counts_.labels = static_cast<int>(frame.uiTexts.size() - textsBefore);
}

void GameSceneDrawer::AddBursts(Engine::RenderFrame& frame, double now) {
    std::erase_if(bursts_, [now](const Burst& b) { return now - b.born > BurstLife(b.kind); });
    for (const Burst& b : bursts_) {
        float age = static_cast<float>((now - b.born) / BurstLife(b.kind));
        glm::vec4 c = b.color;
        c.w = 1.0f - age;
        switch (b.kind) {
            case BurstKind::Hit:
                for (int i = 0; i < 6; ++i) {
                    float a = static_cast<float>(i) * 1.047f + b.position.x;
                    glm::vec3 dir(std::cos(a), 0.8f, std::sin(a));
                    frame.particles.push_back(
                        {b.position + dir * (age * 1.2f), 0.18f * (1.0f - age), c});
                }
                break;
            case BurstKind::Stage:
                // A ring of sparkles rising round the house as it grows a stage.
                for (int i = 0; i < 12; ++i) {
                    float a = static_cast<float>(i) * 0.5236f + age * 2.0f;
                    glm::vec3 p(std::cos(a) * 1.6f, age * 2.5f, std::sin(a) * 1.6f);
                    frame.particles.push_back(
                        {b.position + p, 0.2f, glm::vec4(glm::vec3(c) * 0.5f + 0.5f, c.w)});
                }
                break;
            case BurstKind::Capture:
                // A wide ring in the new owner's colour spreading over the ground.
                for (int i = 0; i < 16; ++i) {
                    float a = static_cast<float>(i) * 0.3927f;
                    float r = 0.6f + age * 3.0f;
                    frame.particles.push_back(
                        {b.position + glm::vec3(std::cos(a) * r, 0.2f, std::sin(a) * r),
                         0.28f * (1.0f - age) + 0.05f, c});
                }
                break;
            case BurstKind::Debris:
                // Chunks thrown up and falling back.
                for (int i = 0; i < 8; ++i) {
                    float a = static_cast<float>(i) * 0.785f + b.position.z;
                    float up = age * 3.0f - age * age * 4.0f;
                    glm::vec3 p(std::cos(a) * age * 1.8f, up, std::sin(a) * age * 1.8f);
                    frame.particles.push_back({b.position + p, 0.14f, c});
                }
                break;
        }
    }
}

}  // namespace Game::Art
