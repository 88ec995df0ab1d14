#pragma once

namespace Engine {
class GameObject;
class Resources;
class Transform;
}  // namespace Engine
namespace Game::Houses {
class Building;
}

namespace UI {

class HouseUiView;

// Makes building overlays from the "Prefabs/HouseUiView" template.
class HouseUiFactory {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HouseUiView";

    explicit HouseUiFactory(Engine::Resources& resources) : resources_(resources) {}

    // Registers the overlay template built in code under kTemplatePath.
    static void RegisterTemplate(Engine::Resources& resources);
    // The overlay's parts: level text, icon, three way dots, the "+N" text.
    static void BuildTemplate(Engine::GameObject& root);

    // A new overlay under parent, initialised for house; nullptr (logged) without a template.
    HouseUiView* Create(Game::Houses::Building& house, Engine::Transform& parent);

private:
    Engine::Resources& resources_;
};

}  // namespace UI
