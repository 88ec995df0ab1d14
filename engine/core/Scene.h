#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class World;

// A set of root objects that loads and unloads together. A dormant scene holds templates: its
// objects are never active in the hierarchy, so they never run.
class Scene {
public:
    Scene(World& world, std::string name, int handle, bool dormant = false);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    bool IsDormant() const { return dormant_; }
    std::size_t RootCount() const { return roots_.size(); }
    GameObject& Root(std::size_t index) const { return *roots_[index]; }
    std::vector<GameObject*> RootObjects() const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;

    World* world_;
    std::string name_;
    int handle_;
    bool dormant_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
