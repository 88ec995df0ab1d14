#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace Scenario {

// A widget by "View/widget" path: the view's canvas object, then the widget anywhere below it
// ("View/a/b": b anywhere below a). nullptr with error naming the nearest names when none.
Engine::GameObject* FindWidget(Engine::World& world, const std::string& path, std::string& error);

// Where a finger taps the widget's button in screen pixels: the centre of its hit rect, once
// the button is shown, interactable and on top there. nullopt with error saying why not.
std::optional<glm::vec2> WidgetTapPoint(Engine::World& world, const std::string& path,
                                        std::string& error);

// The object's path up to its view, without the layout's own containers.
std::string WidgetPath(const Engine::GameObject& object);

}  // namespace Scenario
