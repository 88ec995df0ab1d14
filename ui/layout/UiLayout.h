#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {
class Resources;
}

namespace UI {

// A layout file that cannot be used: the message names the file and the JSON path (or the
// widget a screen asked for), and start-up stops on it.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which canvas a view paints on, bottom to top (the map and the building overlays lie below).
enum class UiLayer { Window, Hud, Tutorial, Popup, Overlay };
int SortingOrderOf(UiLayer layer);

// A screen's widgets built from "UI/<View>.json": named elements on the 1080 x 1920 canvas
// with anchors, sizes, shapes, texts and buttons. The view looks its references up by name.
class UiLayout {
public:
    // Builds the view's canvas object (named after the view) with a stretched "viewContent"
    // holding the widgets. Throws LayoutError on a missing file or a bad field.
    static UiLayout Build(Engine::Resources& resources, std::string_view view);
    // The same from a document, for tests; origin names it in errors.
    static UiLayout BuildFrom(std::string_view text, std::string origin);

    Engine::GameObject& Root() const { return *root_; }
    Engine::GameObject& Content() const { return *content_; }
    const std::string& Origin() const { return origin_; }
    UiLayer Layer() const { return layer_; }

    // The widget of that name; a missing one throws, naming the file and the near names.
    Engine::GameObject& Object(std::string_view name) const;
    template <class T>
    T& Get(std::string_view name) const {
        Engine::GameObject& o = Object(name);
        if (T* t = o.GetComponent<T>()) return *t;
        throw LayoutError(origin_ + ": widget \"" + std::string(name) +
                          "\" is not of the kind the screen needs");
    }
    std::vector<std::string> Names() const;

private:
    Engine::GameObject* root_ = nullptr;
    Engine::GameObject* content_ = nullptr;
    std::string origin_;
    UiLayer layer_ = UiLayer::Window;
    std::map<std::string, Engine::GameObject*, std::less<>> named_;

    friend struct LayoutBuilder;
};

// Names in `names` closest to `name` (edit distance), best first, for "did you mean" lists.
std::vector<std::string> NearNames(std::string_view name, const std::vector<std::string>& names,
                                   std::size_t count = 3);

}  // namespace UI
