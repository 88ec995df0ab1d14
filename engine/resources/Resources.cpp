/*
 * Turns resource paths into files, text and template objects. FilePath checks a path with IsSafe,
 * then tries the known extensions under root_. LoadTemplate looks in cache_ first, then builders_,
 * then takes the loader with the longest matching prefix; the last two go through Build, which
 * creates the object and caches it on success. Registering a template drops the cached entry for
 * its path, so the next load sees the new one.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"

namespace Engine {
namespace {

constexpr const char* kExtensions[] = {".json", ".txt"};

std::string Quote(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

std::string LastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

Resources::Resources(World& world, std::filesystem::path root)
    : world_(world), root_(std::move(root)) {}

Resources::~Resources() = default;

std::filesystem::path Resources::DefaultRoot() {
#ifdef __EMSCRIPTEN__
    return "/assets";
#else
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
#ifdef MARCHLINES_SOURCE_ASSETS_DIR
    return MARCHLINES_SOURCE_ASSETS_DIR;
#else
    return "assets";
#endif
#endif
}

bool Resources::IsSafe(std::string_view path) {
    bool escapes = path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos;
    // Compares whole segments: "a/../b" is refused at its second one, while "a..b" passes. For the
    // last segment find gives npos, which min turns into the end of the path.
    for (std::size_t start = 0; !escapes && start <= path.size();) {
        std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") escapes = true;
        start = end + 1;
    }
    if (escapes)
        Log::Error("Resources: refused path " + Quote(path) + ": it leaves the assets root");
    return !escapes;
}

std::optional<std::filesystem::path> Resources::FilePath(std::string_view path) const {
    if (!IsSafe(path)) return std::nullopt;
    std::error_code ec;
    for (const char* extension : kExtensions) {
        // Appended rather than swapped in, so a dot in the name survives: "v1.2" becomes
        // "v1.2.json".
        std::filesystem::path file = root_ / (std::string(path) + extension);
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) const {
    return FilePath(path).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    std::optional<std::filesystem::path> file = FilePath(path);
    if (!file) {
        Log::Warning("Resources: no resource " + Quote(path) + " under " + root_.string());
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it loads as an empty string and not
    // as an error.
    if (in) text << in.rdbuf();
    if (!in) {
        Log::Error("Resources: cannot read " + file->string());
        return std::nullopt;
    }
    return std::move(text).str();
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> out;
    if (!folder.empty() && !IsSafe(folder)) return out;
    std::error_code ec;
    // A folder that cannot be opened sets ec, the loop is skipped and the list comes back empty.
    std::filesystem::directory_iterator it(root_ / std::string(folder), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        if (!it->is_regular_file(ec)) continue;
        const std::string extension = file.extension().string();
        if (std::find(std::begin(kExtensions), std::end(kExtensions), extension) ==
            std::end(kExtensions))
            continue;
        const std::string name = file.stem().string();
        out.push_back(folder.empty() ? name : std::string(folder) + "/" + name);
    }
    std::sort(out.begin(), out.end());
    // A name present as both .json and .txt is in the list twice; sorting has put the two side by
    // side for unique.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void Resources::Forget(const std::string& path) {
    auto it = cache_.find(path);
    if (it == cache_.end()) return;
    // Only objects made by Build are destroyed; one registered from outside is merely dropped from
    // the cache.
    if (it->second.built)
        if (GameObject* old = it->second.object.Get()) world_.Destroy(*old);
    cache_.erase(it);
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    Forget(path);
    builders_[std::move(path)] = std::move(builder);
}

void Resources::RegisterTemplate(std::string path, GameObject& existing) {
    Forget(path);
    // A builder left here would take over path again once existing is gone and LoadTemplate has
    // dropped its entry.
    builders_.erase(path);
    cache_[std::move(path)] = Cached{Ref<GameObject>(existing), false};
}

void Resources::RegisterLoader(std::string prefix, TemplateLoader loader) {
    auto it = std::find_if(loaders_.begin(), loaders_.end(),
                           [&](const auto& entry) { return entry.first == prefix; });
    if (it != loaders_.end())
        it->second = std::move(loader);
    else
        loaders_.emplace_back(std::move(prefix), std::move(loader));
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    if (!IsSafe(path)) return nullptr;
    const std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) {
        if (GameObject* cached = it->second.object.Get()) return cached;
        // The object is gone, so its stale entry goes too and the lookup continues with the
        // builders and loaders.
        cache_.erase(it);
    }
    if (auto it = builders_.find(key); it != builders_.end()) {
        // A copy: the builder may register templates, which can rehash the table.
        TemplateBuilder builder = it->second;
        return Build(key, [&](GameObject& root) {
            builder(root);
            return true;
        });
    }
    const TemplateLoader* loader = nullptr;
    std::size_t longest = 0;
    // For "Levels/Boss/1", the prefix "Levels/Boss/" (12) beats "Levels/" (7) whichever was
    // registered first. The !loader test lets an empty prefix match, as its length 0 never exceeds
    // longest.
    for (const auto& [prefix, fn] : loaders_)
        if (key.starts_with(prefix) && (!loader || prefix.size() > longest)) {
            loader = &fn;
            longest = prefix.size();
        }
    if (!loader) {
        Log::Warning("Resources: no template " + Quote(path));
        return nullptr;
    }
    if (!Exists(path)) {
        Log::Warning("Resources: no resource " + Quote(path) + " under " + root_.string());
        return nullptr;
    }
    // Copied for the same reason as the builder: fn may register a loader, and a growing loaders_
    // would move the one that loader points to.
    TemplateLoader fn = *loader;
    return Build(key, [&](GameObject& root) { return fn(key, root); });
}

GameObject* Resources::Build(const std::string& path,
                             const std::function<bool(GameObject&)>& fill) {
    GameObject& root = world_.CreateTemplate(LastPart(path));
    std::string problem;
    try {
        if (!fill(root)) problem = "its loader built nothing";
    } catch (const std::exception& e) {
        problem = std::string("it threw: ") + e.what();
    } catch (...) {
        problem = "it threw";
    }
    if (!problem.empty()) {
        Log::Error("Resources: template " + Quote(path) + " failed (" + problem + ")");
        // The half-filled root must not stay in the world. Nothing has been cached, so the next
        // LoadTemplate tries again.
        world_.DestroyImmediate(root);
        return nullptr;
    }
    cache_[path] = Cached{Ref<GameObject>(root), true};
    return &root;
}

}  // namespace Engine
