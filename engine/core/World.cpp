/*
 * Runs the game: it owns the scenes, advances the clock and drives components and systems through
 * each frame in Step(). An activated component gets Awake and OnEnable at once, waits in
 * startQueue_ for Start, then joins the phase lists that RunPhase() walks. Deactivation blanks its
 * slots, so lists can change during a pass. Destroy() queues work that FlushDestroys() carries out
 * at the end of the frame, while DestroyImmediate() acts on the spot. Scenes own their root
 * objects, and roots own their children.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Log.h"

namespace Engine {
namespace {
World* currentWorld = nullptr;
constexpr int kPhaseUpdate = 0;
constexpr int kPhaseFixed = 1;
constexpr int kPhaseLate = 2;
constexpr uint8_t kPhaseBits[3] = {1, 2, 4};  // Component::Phase
}  // namespace

// The systems receive *this before scenes_ is constructed, so their constructors must not touch
// scenes. The two built-in scenes take handles 0 and -1; CreateScene() counts from 1, which goes
// to "Main".
World::World()
    : physics_(std::make_unique<Physics>(*this)),
      tweens_(std::make_unique<TweenManager>(*this)),
      input_(std::make_unique<Input>(*this)),
      tasks_(std::make_unique<TaskScheduler>(*this)),
      watches_(std::make_unique<WatchList>()),
      previousCurrent_(currentWorld) {
    currentWorld = this;
    scenes_.push_back(std::make_unique<Scene>(*this, "Templates", 0, true));
    templateScene_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1));
    persistentScene_ = scenes_.back().get();
    activeScene_ = &CreateScene("Main");
}

World::~World() {
    // Flows end first, while the objects they may touch still exist.
    tasks_->Shutdown();
    // Runs before the watches and scenes go, so OnDestroy callbacks can still use them.
    DestroyAllObjects();
    watches_->Clear();
    scenes_.clear();
    // Worlds nest: ending the current one brings back the one that was current when it was built,
    // which must still be alive.
    if (currentWorld == this) currentWorld = previousCurrent_;
}

void World::DestroyAllObjects() {
    // Reading roots_ afresh each turn also catches roots that an OnDestroy callback adds to the
    // same scene.
    for (auto& scene : scenes_)
        while (!scene->roots_.empty()) DestroyImmediate(*scene->roots_.back());
}

World& World::Current() {
    // Needs a live world; HasCurrent() tells whether there is one.
    return *currentWorld;
}
bool World::HasCurrent() {
    return currentWorld != nullptr;
}

void World::Step(double frameTime) {
    if (frameTime < 0.0) frameTime = 0.0;
    inFrame_ = true;
    time_.unscaledDelta_ = frameTime;
    time_.unscaledTime_ += frameTime;
    // The clamp comes before the scale: a 0.5 s frame at time scale 2 gives a delta of 0.666,
    // while the unscaled delta stays 0.5.
    time_.delta_ = std::min(frameTime, Time::kMaximumDeltaTime) * time_.timeScale_;
    time_.time_ += time_.delta_;
    ++time_.frameCount_;

    input_->BeginFrame();
    // Starts run before any phase, so a component's Start precedes its first FixedUpdate and
    // Update. Components activated later in the frame wait for the next one.
    FlushStarts();
    RunFixedSteps();
    RunPhase(kPhaseUpdate);
    everyUpdate_.OnNext();
    watches_->PollAll();
    tasks_->Tick();
    tweens_->Update(time_.DeltaTime(), time_.UnscaledDeltaTime());
    // Late updates follow the tasks and tweens, so they see what those moved this frame.
    RunPhase(kPhaseLate);
    everyLateUpdate_.OnNext();
    FlushDestroys();
    // Cleared before the render hook, so a scene unloaded from the hook goes at once.
    inFrame_ = false;
    if (renderHook_) renderHook_();
}

void World::RunFixedSteps() {
    constexpr double kEpsilon = 1e-9;
    // Fixed time catches up with game time in whole steps: from zero, a 0.05 s frame runs two
    // steps and leaves 0.01 for later frames. The epsilon keeps rounding error from delaying a
    // step that is due.
    while (time_.fixedTime_ + Time::kFixedDeltaTime <= time_.time_ + kEpsilon) {
        time_.fixedTime_ += Time::kFixedDeltaTime;
        time_.inFixedStep_ = true;
        RunPhase(kPhaseFixed);
        everyFixedUpdate_.OnNext();
        physics_->Step(static_cast<float>(Time::kFixedDeltaTime));
        time_.inFixedStep_ = false;
    }
}

void World::RunPhase(int phase) {
    auto& list = phaseLists_[phase];
    // Compacting happens between passes, never inside one. The stored indexes are rewritten
    // because ComponentDeactivated() uses them to find its slots.
    if (phaseDirty_[phase]) {
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->listIndex_[phase] = static_cast<int>(i);
        phaseDirty_[phase] = false;
    }
    const uint8_t bit = kPhaseBits[phase];
    // Fixed before the pass: components appended by a callback first run in the next pass.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Components are scattered on the heap; fetch ahead of the virtual calls.
        if (i + 8 < count) __builtin_prefetch(list[i + 8]);
        Component* c = list[i];
        // A slot is null once its component was deactivated. Objects queued for destruction keep
        // their slots but get no more calls.
        if (!c || c->objectDestroying_) continue;
        switch (phase) {
            case kPhaseUpdate:
                c->Update();
                break;
            case kPhaseFixed:
                c->FixedUpdate();
                break;
            default:
                c->LateUpdate();
                break;
        }
        // A component marked as not using this phase gives up its slot after the call, saving
        // later virtual calls. The second test covers a callback that already lost the slot by
        // deactivating.
        if ((c->unusedPhases_ & bit) && list[i] == c) {
            list[i] = nullptr;
            c->listIndex_[phase] = -1;
            phaseDirty_[phase] = true;
        }
    }
}

void World::FlushStarts() {
    // Indexed, with the size read each turn, because Start() may activate components that append
    // to this queue; they start in this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        c->startQueued_ = false;
        // A component disabled while waiting is dropped here; with startQueued_ cleared, enabling
        // it again queues it again.
        if (c->started_ || !c->enableDelivered_ || c->destroyed_) continue;
        // Set before the call, so switching off and on inside Start() takes the direct path into
        // the phase lists. The listIndex_ test below then prevents a second entry.
        c->started_ = true;
        c->Start();
        if (!c->enableDelivered_) continue;
        for (int phase = 0; phase < 3; ++phase) {
            if ((c->unusedPhases_ & kPhaseBits[phase]) || c->listIndex_[phase] >= 0) continue;
            c->listIndex_[phase] = static_cast<int>(phaseLists_[phase].size());
            phaseLists_[phase].push_back(c);
        }
    }
    startQueue_.clear();
}

// Each callback may disable or destroy the component, so the state is tested again after it. Awake
// runs once, even for a component that is not enabled.
void World::ComponentActivated(Component& c) {
    if (c.destroyed_) return;
    GameObject& go = *c.gameObject_;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (!c.enabled_ || !go.activeInHierarchy_ || c.enableDelivered_ || c.destroyed_) return;
    // Set before OnEnable, so a nested activation returns early instead of delivering it twice.
    c.enableDelivered_ = true;
    c.OnEnable();
    if (!c.enableDelivered_) return;
    // The first activation waits for Start; later ones join the phase lists directly.
    if (!c.started_) {
        if (!c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
        return;
    }
    for (int phase = 0; phase < 3; ++phase) {
        if ((c.unusedPhases_ & kPhaseBits[phase]) || c.listIndex_[phase] >= 0) continue;
        c.listIndex_[phase] = static_cast<int>(phaseLists_[phase].size());
        phaseLists_[phase].push_back(&c);
    }
}

void World::ComponentDeactivated(Component& c) {
    if (!c.enableDelivered_) return;
    c.enableDelivered_ = false;
    for (int phase = 0; phase < 3; ++phase) {
        int index = c.listIndex_[phase];
        if (index < 0) continue;
        // Blanked rather than erased, because erasing would shift the entries under a running
        // pass. This precedes OnDisable, so enabling again from there gets fresh slots.
        phaseLists_[phase][static_cast<std::size_t>(index)] = nullptr;
        c.listIndex_[phase] = -1;
        phaseDirty_[phase] = true;
    }
    c.OnDisable();
}

// --- objects

GameObject& World::CreateGameObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject& ref = *object;
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(object));
        ref.UpdateActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        // A scene is set for roots alone; code needing it for a child climbs to the root first.
        ref.scene_ = activeScene_;
        activeScene_->roots_.push_back(std::move(object));
        ref.UpdateActiveInHierarchy(!activeScene_->dormant_);
    }
    return ref;
}

GameObject& World::CreateTemplate(std::string name) {
    Scene* active = activeScene_;
    // Borrows the active scene for one call, so the new root lands in the dormant scene and starts
    // inactive.
    activeScene_ = templateScene_;
    GameObject& object = CreateGameObject(std::move(name));
    activeScene_ = active;
    return object;
}

namespace {
GameObject* FindIn(GameObject& object, std::string_view name) {
    // An inactive object hides its whole subtree from the search.
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name && !object.IsDestroying()) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (GameObject* found = FindIn(object.Child(i), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* World::Find(std::string_view name) const {
    // Goes in creation order, so with duplicate names a match in the persistent scene comes before
    // one in a later scene.
    for (const auto& scene : scenes_) {
        if (scene->dormant_ || !scene->loaded_) continue;
        for (const auto& root : scene->roots_)
            if (GameObject* found = FindIn(*root, name)) return found;
    }
    return nullptr;
}

namespace {
void MarkDestroying(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) MarkDestroying(object.Child(i), out);
}
}  // namespace

void World::Destroy(GameObject& object) {
    if (object.destroying_) return;
    std::vector<GameObject*> tree;
    MarkDestroying(object, tree);
    // The whole subtree is flagged now, so RunPhase() skips it for the rest of the frame, though
    // the teardown waits for FlushDestroys().
    for (GameObject* o : tree) {
        o->destroying_ = true;
        for (auto& c : o->components_) c->objectDestroying_ = true;
    }
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component& component) {
    // A component stays unflagged while queued, so it keeps running until the flush. Queuing it
    // twice is harmless, as the flush tests it again.
    if (component.destroyed_) return;
    componentDestroyQueue_.emplace_back(component);
}

// Goes from parent to children for OnDestroy, but marks an object dead after its descendants have
// been torn down. Components that never awoke get no OnDestroy.
void World::DestroyTree(GameObject& object) {
    for (auto& c : object.components_) {
        if (c->destroyed_) continue;
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        object.ForgetComponentLookups();
        if (c->disposables_) c->disposables_->Dispose();
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) DestroyTree(*object.children_[i]);
    object.disposables_.Dispose();
    for (auto& c : object.components_) c->MarkDead();
    object.MarkDead();
}

void World::DestroyImmediate(GameObject& object) {
    object.destroying_ = true;
    // Deactivation comes first, so components leave the phase lists before they are torn down and
    // freed.
    object.UpdateActiveInHierarchy(false);
    DestroyTree(object);
    auto& owner = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it = std::find_if(owner.begin(), owner.end(), [&](auto& p) { return p.get() == &object; });
    if (it == owner.end()) return;
    // Holds the object until the function returns, so the sweep of startQueue_ below can still
    // read its dead components.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    owner.erase(it);
    for (auto& entry : startQueue_)
        if (entry && entry->gameObject_ && !entry->IsAlive()) entry = nullptr;
}

void World::FlushDestroys() {
    // Callbacks may request further destroys. Each batch is moved out before it is walked, and the
    // loop repeats until both queues stay empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || c->destroyed_) continue;
            ComponentDeactivated(*c);
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            c->gameObject_->ForgetComponentLookups();
            if (c->disposables_) c->disposables_->Dispose();
            c->MarkDead();
            // Clears raw pointers from the start queue before the erase below frees the component.
            for (auto& entry : startQueue_)
                if (entry == c) entry = nullptr;
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyImmediate(*o);
    }
    // Scenes go last, after the objects queued with them.
    for (Scene* scene : std::exchange(unloadQueue_, {})) ReleaseScene(*scene);
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    Scene* from = root->scene_;
    if (from == persistentScene_) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&](auto& p) { return p.get() == root; });
    std::unique_ptr<GameObject> moved = std::move(*it);
    from->roots_.erase(it);
    root->scene_ = persistentScene_;
    persistentScene_->roots_.push_back(std::move(moved));
    // The persistent scene is not dormant, so a template moved here can become active.
    root->UpdateActiveInHierarchy(true);
}

// --- scenes

void World::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
    // Registering a name again replaces its builder.
    sceneBuilders_[std::move(name)] = std::move(builder);
}

Scene& World::CreateScene(std::string name) {
    // Scenes are held by pointer, so returned references survive growth of the vector.
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), nextSceneHandle_++));
    return *scenes_.back();
}

Scene& World::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single)
        for (Scene* s : LoadedScenes())
            if (s != persistentScene_) UnloadScene(*s);
    Scene& scene = CreateScene(std::string(name));
    Scene* previousActive = activeScene_;
    // Active while the builder runs, so roots it creates land in this scene. An unknown name is
    // logged and yields an empty scene.
    activeScene_ = &scene;
    auto it = sceneBuilders_.find(std::string(name));
    if (it != sceneBuilders_.end())
        it->second(scene);
    else
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
    if (mode == LoadSceneMode::Additive && previousActive && previousActive->loaded_)
        activeScene_ = previousActive;
    return scene;
}

void World::UnloadScene(Scene& scene) {
    if (!scene.loaded_ || &scene == templateScene_ || &scene == persistentScene_) return;
    // Cleared first, so repeated calls return early and lookups by name skip the scene while its
    // objects await the flush.
    scene.loaded_ = false;
    if (inFrame_) {
        for (auto& root : scene.roots_) Destroy(*root);
        unloadQueue_.push_back(&scene);
    } else {
        while (!scene.roots_.empty()) DestroyImmediate(*scene.roots_.back());
        ReleaseScene(scene);
    }
    // The first other loaded scene takes over, or a new empty one, so ActiveScene() has something
    // to return.
    if (activeScene_ == &scene) {
        activeScene_ = nullptr;
        for (auto& s : scenes_)
            if (s->loaded_ && !s->dormant_ && s.get() != persistentScene_) {
                activeScene_ = s.get();
                break;
            }
        if (!activeScene_) activeScene_ = &CreateScene("Untitled");
    }
}

void World::ReleaseScene(Scene& scene) {
    while (!scene.roots_.empty()) DestroyImmediate(*scene.roots_.back());
    std::erase_if(scenes_, [&](auto& s) { return s.get() == &scene; });
}

void World::SetActiveScene(Scene& scene) {
    if (scene.loaded_ && !scene.dormant_) activeScene_ = &scene;
}

Scene* World::GetSceneByName(std::string_view name) const {
    // The first match wins, and the template and persistent scenes can be found too.
    for (const auto& s : scenes_)
        if (s->loaded_ && s->name_ == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    // The persistent scene is included, which is why LoadScene() excludes it itself.
    for (const auto& s : scenes_)
        if (s->loaded_ && !s->dormant_) out.push_back(s.get());
    return out;
}

}  // namespace Engine
