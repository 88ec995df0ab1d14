#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/reactive/Subject.h"
#include "engine/util/Random.h"

namespace Engine {

class Component;
class GameObject;
class Scene;
class Physics;
class TweenManager;
class Input;
class TaskScheduler;
class WatchList;
class Camera;
class Canvas;

enum class LoadSceneMode { Single, Additive };

// One running game: scenes and their objects, time, the random source and the systems of the
// frame loop. Step() is the frame loop, written once for every front end. The most recently
// constructed live World is World::Current(); tests build a fresh one each.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    static bool HasCurrent();

    // One frame of frameTime seconds of real time, in the documented order.
    void Step(double frameTime);

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Random& GetRandom() { return random_; }
    Physics& GetPhysics() { return *physics_; }
    // Counts changes of Transforms in this world, so a reader of many of them (the physics
    // before a query) can tell that nothing moved since it last looked.
    uint64_t PoseStamp() const { return poseStamp_; }
    void NotePoseChange() { ++poseStamp_; }
    TweenManager& Tweens() { return *tweens_; }
    Input& GetInput() { return *input_; }
    TaskScheduler& Tasks() { return *tasks_; }
    WatchList& Watches() { return *watches_; }

    // Streams raised once per frame (after the components' Update), per physics step (after
    // the components' FixedUpdate, before bodies and contacts) and per late update.
    Subject<Unit>& EveryUpdate() { return everyUpdate_; }
    Subject<Unit>& EveryFixedUpdate() { return everyFixedUpdate_; }
    Subject<Unit>& EveryLateUpdate() { return everyLateUpdate_; }

    // The enabled cameras and canvases of this world, oldest first (their components keep
    // the lists; Camera::Main and the canvas queries read them).
    std::vector<Camera*>& Cameras() { return cameras_; }
    std::vector<Canvas*>& Canvases() { return canvases_; }

    // Runs after the frame's deferred destroys; front ends draw here.
    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

    // --- objects and scenes
    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // A root object in the template scene: it never runs; instantiate copies of it.
    GameObject& CreateTemplate(std::string name);
    GameObject* Find(std::string_view name) const;
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destroys now; only safe outside the object's own callbacks.
    void DestroyImmediate(GameObject& object);
    // Destroys every object of every scene now, templates included (an application shutting
    // down before the services its objects use); only safe outside callbacks.
    void DestroyAllObjects();
    // Moves a root object (or the root of object) to the scene that survives scene changes.
    void DontDestroyOnLoad(GameObject& object);

    // Builders make a scene's objects; LoadScene runs one into a new scene.
    void RegisterScene(std::string name, std::function<void(Scene&)> builder);
    Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene& CreateScene(std::string name);
    // The scene and its objects go at the end of the frame (at once when no frame runs).
    void UnloadScene(Scene& scene);
    Scene& ActiveScene() const { return *activeScene_; }
    void SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() const { return *persistentScene_; }
    // Never active: templates live here until instantiated.
    Scene& TemplateScene() const { return *templateScene_; }

private:
    friend class GameObject;
    friend class Component;

    // Called by objects and components as their state changes.
    void ComponentActivated(Component& c);
    void ComponentDeactivated(Component& c);
    void FlushStarts();
    void RunPhase(int phase);
    void RunFixedSteps();
    void FlushDestroys();
    void DestroyTree(GameObject& object);
    void ReleaseScene(Scene& scene);

    Time time_;
    Random random_;
    std::unique_ptr<Physics> physics_;
    uint64_t poseStamp_ = 0;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<WatchList> watches_;
    Subject<Unit> everyUpdate_;
    Subject<Unit> everyFixedUpdate_;
    Subject<Unit> everyLateUpdate_;
    std::function<void()> renderHook_;
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> canvases_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    Scene* templateScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::unordered_map<std::string, std::function<void(Scene&)>> sceneBuilders_;

    // Per-phase lists of started, active components that implement the phase. Removed entries
    // become null and are compacted after the pass.
    std::vector<Component*> phaseLists_[3];
    bool phaseDirty_[3] = {false, false, false};
    int iteratingPhase_ = -1;
    std::vector<Component*> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Scene*> unloadQueue_;
    bool inFrame_ = false;
    World* previousCurrent_ = nullptr;
};

}  // namespace Engine
