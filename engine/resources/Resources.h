#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class World;

// Authored assets and templates by resource path: "Levels/LevelView 1", "Prefabs/HouseUiView".
// A path names a file under the assets root without its extension (.json, then .txt); paths
// that leave the root ("..", absolute) are refused. Templates are GameObject trees in the
// world's template scene, built on first use and cached; pass them to GameObject::Instantiate.
// Anything missing or broken is logged and reads as none; it never throws.
class Resources {
public:
    // Fills a fresh template root (named after the path's last part).
    using TemplateBuilder = std::function<void(GameObject& root)>;
    // Fills a template root for an asset path; false (or a throw) means it could not.
    using TemplateLoader = std::function<bool(std::string_view path, GameObject& root)>;

    Resources(World& world, std::filesystem::path root);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    // "/assets" on the web; on desktop the assets folder next to the executable, else the
    // source tree's.
    static std::filesystem::path DefaultRoot();
    const std::filesystem::path& Root() const { return root_; }

    // The text of the asset, or nullopt (logged as a warning) when there is none.
    std::optional<std::string> LoadText(std::string_view path) const;
    bool Exists(std::string_view path) const;
    // The file path resolves to, for messages; nullopt when there is none.
    std::optional<std::filesystem::path> FilePath(std::string_view path) const;
    // The resource paths directly inside folder, sorted by name ("" is the root).
    std::vector<std::string> List(std::string_view folder) const;

    // A template built in code. Replacing one drops the cached template.
    void RegisterTemplate(std::string path, TemplateBuilder builder);
    // An object that already is a template (normally in the template scene).
    void RegisterTemplate(std::string path, GameObject& existing);
    // Templates for every path under prefix ("Levels/") without a registered template; the
    // longest matching prefix wins.
    void RegisterLoader(std::string prefix, TemplateLoader loader);

    // The template for path, or nullptr (logged) when there is none or it failed to build.
    GameObject* LoadTemplate(std::string_view path);

private:
    struct Cached {
        Ref<GameObject> object;
        bool built = false;  // ours to destroy when replaced
    };

    // Logs and returns false for a path that would leave the root.
    static bool IsSafe(std::string_view path);
    GameObject* Build(const std::string& path, const std::function<bool(GameObject&)>& fill);
    void Forget(const std::string& path);

    World& world_;
    std::filesystem::path root_;
    std::unordered_map<std::string, TemplateBuilder> builders_;
    std::vector<std::pair<std::string, TemplateLoader>> loaders_;
    std::unordered_map<std::string, Cached> cache_;
};

}  // namespace Engine
