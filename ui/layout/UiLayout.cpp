/*
 * Turns a JSON document into a tree of UI objects and an index of them by name. Build loads the
 * text and hands it to BuildFrom, which checks the header fields, creates the canvas and its
 * content object, then lets LayoutBuilder create the widgets recursively. A bad field throws a
 * LayoutError carrying the file and JSON path, and whatever was created is destroyed first. The
 * finished UiLayout holds plain pointers into the tree and does not own it, so it must not be used
 * for lookups once the objects are gone.
 */
#include "ui/layout/UiLayout.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/UiAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiParticles.h"
#include "ui/layout/SafeAreaRect.h"

namespace UI {

// The orders rise with the enum, so a later layer paints over an earlier one.
int SortingOrderOf(UiLayer layer) {
    switch (layer) {
        case UiLayer::Window:
            return 100;
        case UiLayer::Hud:
            return 200;
        case UiLayer::Tutorial:
            return 300;
        case UiLayer::Popup:
            return 500;
        case UiLayer::Overlay:
            return 900;
    }
    // Reached only by a value outside the enum, which is then ordered like a window.
    return 100;
}

namespace {

using nlohmann::json;

// The position of a name here is its Engine::UiShape value, since Shape() casts the index. Keep
// both in the same order.
const char* const kShapes[] = {"Solid",  "RoundedRect", "Circle",     "Ring",      "Sword",
                               "Shield", "Coin",        "Bolt",       "Bomb",      "Arrow",
                               "Hand",   "Gear",        "Speaker",    "Note",      "Vibration",
                               "Close",  "Video",       "NoInternet", "Landscape", "Triangle",
                               "Square", "Diamond",     "Check",      "Lock",      "Slash"};
// Checks the count only: two swapped names would still compile and draw each other's shape.
static_assert(sizeof(kShapes) / sizeof(kShapes[0]) == Engine::kUiShapeCount);

}  // namespace

// Reads the fields and creates the widgets for one UiLayout, filling its private members as a
// friend. It keeps a reference, so the layout must outlive it. The readers share one rule: an
// absent key gives the fallback, a present key of the wrong kind throws.
struct LayoutBuilder {
    UiLayout& layout;
    // Does not return, which is why readers may end on it without a return value. A bad "pos" in
    // the first widget reads "<origin>: /widgets/0/pos: expected [x, y]"; an empty path is shown
    // as "/".
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw LayoutError(layout.origin_ + ": " + (path.empty() ? "/" : path) + ": " + what);
    }

    glm::vec2 Vec2(const json& w, const char* key, const std::string& path, glm::vec2 fallback) {
        auto it = w.find(key);
        if (it == w.end()) return fallback;
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            Fail(path + "/" + key, "expected [x, y]");
        return {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }

    // Accepts numbers or a hex string. Array numbers are taken as they are, with no clamping to
    // 0..1.
    glm::vec4 Color(const json& w, const std::string& path, glm::vec4 fallback) {
        auto it = w.find("color");
        if (it == w.end()) return fallback;
        if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
            // Starts at 1 so that a colour given without alpha is opaque.
            glm::vec4 c(1.0f);
            for (std::size_t i = 0; i < it->size(); ++i) {
                if (!(*it)[i].is_number()) Fail(path + "/color", "expected numbers 0..1");
                c[static_cast<int>(i)] = (*it)[i].get<float>();
            }
            return c;
        }
        if (it->is_string()) {
            std::string s = it->get<std::string>();
            // The digits are checked before std::stoi sees them, so a bad string ends in Fail with
            // its path and not in a conversion exception.
            if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
                glm::vec4 c(1.0f);
                // i steps over the digit pairs after '#': "#ff8000" gives i = 0, 2, 4, hence 255,
                // 128 and 0, or about 1, 0.5 and 0. Nine characters add i = 6, the alpha.
                for (std::size_t i = 0; i + 1 < s.size(); i += 2)
                    c[static_cast<int>(i / 2)] =
                        static_cast<float>(std::stoi(s.substr(i + 1, 2), nullptr, 16)) / 255.0f;
                return c;
            }
        }
        Fail(path + "/color", "expected [r, g, b(, a)] or \"#rrggbb(aa)\"");
    }

    // The type of the fallback picks the JSON kind that is accepted. An integer passes as a
    // number, so 40 is fine for a float field.
    template <class T>
    T Field(const json& w, const char* key, const std::string& path, T fallback) {
        auto it = w.find(key);
        if (it == w.end()) return fallback;
        if constexpr (std::is_same_v<T, bool>) {
            if (!it->is_boolean()) Fail(path + "/" + key, "expected true or false");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) Fail(path + "/" + key, "expected a string");
        } else {
            if (!it->is_number()) Fail(path + "/" + key, "expected a number");
        }
        return it->get<T>();
    }

    // Names match exactly, including case. A value that is not a string ends in the same failure
    // as an unknown name.
    Engine::UiShape Shape(const json& w, const std::string& path, Engine::UiShape fallback) {
        auto it = w.find("shape");
        if (it == w.end()) return fallback;
        if (it->is_string())
            for (int i = 0; i < Engine::kUiShapeCount; ++i)
                if (it->get<std::string>() == kShapes[i]) return static_cast<Engine::UiShape>(i);
        Fail(path + "/shape", "unknown shape");
    }

    // Creates one widget under parent, then its children by recursion, extending path so that an
    // error points at the exact field. Names are unique across the whole layout, not just among
    // siblings, because they share one map.
    void Widget(const json& w, Engine::GameObject& parent, const std::string& path) {
        if (!w.is_object()) Fail(path, "expected a widget object");
        const std::string name = Field<std::string>(w, "name", path, "");
        if (name.empty()) Fail(path + "/name", "every widget needs a name");
        if (layout.named_.count(name)) Fail(path + "/name", "\"" + name + "\" is used twice");
        const std::string type = Field<std::string>(w, "type", path, "group");
        static const char* const kTypes[] = {"group",  "image", "button",
                                             "toggle", "text",  "particles"};
        if (std::find(std::begin(kTypes), std::end(kTypes), type) == std::end(kTypes))
            Fail(path + "/type", "unknown type \"" + type + "\"");
        // Rejects unknown keys so that a misspelt one fails instead of silently leaving its
        // default. The list is common to the widget types: "fontSize" on an image passes this
        // check but is not read.
        for (auto it = w.begin(); it != w.end(); ++it) {
            static const char* const kKeys[] = {
                "name",     "type",     "anchor",   "anchorMin", "anchorMax", "pivot",
                "pos",      "size",     "stretch",  "color",     "shape",     "text",
                "fontSize", "wrap",     "shrink",   "align",     "outline",   "active",
                "raycast",  "children", "safeArea", "group",     "corner",    "minFontSize"};
            if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys))
                Fail(path + "/" + it.key(), "unknown field");
        }

        Engine::GameObject& o = Engine::GameObject::Create(name, &parent);
        // Registered before the children are built, so a child cannot reuse its parent's name.
        layout.named_.emplace(name, &o);
        auto& rect = o.AddComponent<Engine::RectTransform>();
        // Comes first because the anchors, pivot and size below take their fallbacks from the rect
        // as it stands here; explicit keys then override the stretch.
        if (Field<bool>(w, "stretch", path, false)) rect.Stretch();
        // "anchor" sets both corners, and "anchorMin" or "anchorMax" overrides its own corner. For
        // example, anchor [0.5, 1] with anchorMax [1, 1] spans from (0.5, 1) to (1, 1).
        const glm::vec2 anchor = Vec2(w, "anchor", path, rect.anchorMin);
        rect.anchorMin = Vec2(w, "anchorMin", path, anchor);
        // Without an "anchor" key the variable holds the rect's min corner. Using it here would
        // collapse a stretched rect onto that corner, so the rect's own max is kept.
        rect.anchorMax = Vec2(w, "anchorMax", path, w.contains("anchor") ? anchor : rect.anchorMax);
        rect.pivot = Vec2(w, "pivot", path, rect.pivot);
        rect.anchoredPosition = Vec2(w, "pos", path, {0.0f, 0.0f});
        rect.sizeDelta = Vec2(w, "size", path, rect.sizeDelta);
        // SafeAreaRect rewrites the anchors, position and size whenever it fits, so those keys
        // have no lasting effect on such a widget; the pivot stays.
        if (Field<bool>(w, "safeArea", path, false)) o.AddComponent<SafeAreaRect>();
        if (Field<bool>(w, "group", path, false)) o.AddComponent<Engine::CanvasGroup>();

        if (type == "image" || type == "button" || type == "toggle") {
            auto& image = o.AddComponent<Engine::Image>();
            image.shape = Shape(
                w, path, type == "image" ? Engine::UiShape::Solid : Engine::UiShape::RoundedRect);
            image.color = Color(w, path, glm::vec4(1.0f));
            image.cornerRadius = Field<float>(w, "corner", path, image.cornerRadius);
            // A plain image is no raycast target unless the file asks for it, while buttons and
            // toggles are by default.
            image.raycastTarget = Field<bool>(w, "raycast", path, type != "image");
            if (type == "button") o.AddComponent<Engine::Button>();
            if (type == "toggle") o.AddComponent<Engine::Toggle>();
        } else if (type == "text") {
            auto& text = o.AddComponent<Engine::Text>();
            text.text = Field<std::string>(w, "text", path, "");
            text.fontSize = Field<float>(w, "fontSize", path, text.fontSize);
            // Defaults to half of the size read just above, so the order matters: fontSize 40
            // gives 20.
            text.minFontSize = Field<float>(w, "minFontSize", path, text.fontSize * 0.5f);
            text.wrap = Field<bool>(w, "wrap", path, false);
            text.shrinkToFit = Field<bool>(w, "shrink", path, true);
            text.color = Color(w, path, glm::vec4(1.0f));
            // "center" assigns nothing and leaves the alignment the new Text component starts
            // with.
            const std::string align = Field<std::string>(w, "align", path, "center");
            if (align == "left")
                text.alignment = Engine::TextAlign::Left;
            else if (align == "right")
                text.alignment = Engine::TextAlign::Right;
            else if (align != "center")
                Fail(path + "/align", "expected left, center or right");
            if (Field<bool>(w, "outline", path, true)) text.outline = {0.05f, 0.05f, 0.08f, 0.9f};
        } else if (type == "particles") {
            o.AddComponent<Engine::UiParticles>();
        }

        if (auto it = w.find("children"); it != w.end()) {
            if (!it->is_array()) Fail(path + "/children", "expected an array of widgets");
            for (std::size_t i = 0; i < it->size(); ++i)
                Widget((*it)[i], o, path + "/children/" + std::to_string(i));
        }
        // Applied after the components and children are in place. A hidden widget stays
        // registered, so Object() still finds it.
        if (!Field<bool>(w, "active", path, true)) o.SetActive(false);
    }
};

UiLayout UiLayout::Build(Engine::Resources& resources, std::string_view view) {
    const std::string path = "UI/" + std::string(view);
    std::optional<std::string> text = resources.LoadText(path);
    if (!text) throw LayoutError("assets/" + path + ".json: missing (the screen cannot be built)");
    return BuildFrom(*text, "assets/" + path + ".json");
}

// Checks the header before it creates anything, so a failure there leaves nothing to clean up.
UiLayout UiLayout::BuildFrom(std::string_view text, std::string origin) {
    UiLayout layout;
    layout.origin_ = std::move(origin);
    LayoutBuilder b{layout};
    // With exceptions turned off the parser returns a discarded value, which lets broken JSON be
    // reported as a LayoutError like the other mistakes.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) b.Fail("", "not valid JSON");
    if (!doc.is_object()) b.Fail("", "expected an object");
    const std::string view = b.Field<std::string>(doc, "view", "", "");
    if (view.empty()) b.Fail("/view", "the view's name is required");
    const std::string layer = b.Field<std::string>(doc, "layer", "", "window");
    static const char* const kLayers[] = {"window", "hud", "tutorial", "popup", "overlay"};
    auto l = std::find(std::begin(kLayers), std::end(kLayers), layer);
    if (l == std::end(kLayers))
        b.Fail("/layer", "expected window, hud, tutorial, popup or overlay");
    // The index becomes the enum value, so kLayers must follow the order of UiLayer: "popup" is
    // index 3, UiLayer::Popup, sorting order 500.
    layout.layer_ = static_cast<UiLayer>(l - std::begin(kLayers));

    Engine::GameObject& root = Engine::GameObject::Create(view);
    layout.root_ = &root;
    // From here a throw would leave a half-built screen in the world. The catch destroys the root,
    // under which the widgets are created, and passes the same exception on.
    try {
        root.AddComponent<Engine::Canvas>().sortingOrder = SortingOrderOf(layout.layer_);
        Engine::GameObject& content = Engine::GameObject::Create("viewContent", &root);
        content.AddComponent<Engine::RectTransform>().Stretch();
        layout.content_ = &content;
        auto widgets = doc.find("widgets");
        if (widgets == doc.end() || !widgets->is_array())
            b.Fail("/widgets", "expected an array of widgets");
        for (std::size_t i = 0; i < widgets->size(); ++i)
            b.Widget((*widgets)[i], content, "/widgets/" + std::to_string(i));
    } catch (...) {
        Engine::GameObject::Destroy(root);
        throw;
    }
    return layout;
}

// The map compares with std::less<>, so the lookup needs no temporary string. The canvas object
// and "viewContent" are not registered and are reached through Root() and Content().
Engine::GameObject& UiLayout::Object(std::string_view name) const {
    auto it = named_.find(name);
    if (it != named_.end()) return *it->second;
    std::string message = origin_ + ": no widget \"" + std::string(name) + "\"";
    std::vector<std::string> near = NearNames(name, Names());
    if (!near.empty()) {
        message += " (near: ";
        for (std::size_t i = 0; i < near.size(); ++i) message += (i ? ", " : "") + near[i];
        message += ")";
    }
    throw LayoutError(message);
}

// Comes out sorted by name, as the map keeps it.
std::vector<std::string> UiLayout::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, o] : named_) out.push_back(name);
    return out;
}

std::vector<std::string> NearNames(std::string_view name, const std::vector<std::string>& names,
                                   std::size_t count) {
    // Levenshtein distance ignoring case, kept in a single row: row[j] is the cost of turning the
    // part of a read so far into the first j characters of b. "ab" against "b" goes from row {0,
    // 1} to {1, 1} to {2, 1}, so the distance is 1.
    auto distance = [](std::string_view a, std::string_view b) {
        std::vector<std::size_t> row(b.size() + 1);
        for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
        for (std::size_t i = 1; i <= a.size(); ++i) {
            std::size_t diag = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= b.size(); ++j) {
                // Saved before row[j] is overwritten, because the next column needs the old value
                // as its diagonal.
                const std::size_t up = row[j];
                // The casts matter: std::tolower is undefined for a negative char, which a
                // non-ASCII byte can be.
                const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                                  std::tolower(static_cast<unsigned char>(b[j - 1]));
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same ? 0 : 1)});
                diag = up;
            }
        }
        return row[b.size()];
    };
    std::vector<std::pair<std::size_t, std::string>> scored;
    for (const std::string& n : names) scored.emplace_back(distance(name, n), n);
    // Pairs sort by distance first and by name second, so ties come out in a fixed order.
    std::sort(scored.begin(), scored.end());
    std::vector<std::string> out;
    // Allows more edits for longer names: 4 characters allow 3, 10 allow 5. Anything further away
    // is left out, so the result may be empty.
    const std::size_t limit = std::max<std::size_t>(3, name.size() / 2);
    for (const auto& [d, n] : scored)
        if (out.size() < count && d <= limit) out.push_back(n);
    return out;
}

}  // namespace UI
