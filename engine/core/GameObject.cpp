/*
 * Activates, moves, copies and tears down the objects of the scene tree. Each placed object is
 * owned by its parent's child list or, for a root, by its scene's root list, and parent_ and
 * scene_ must agree with that list. Activity is cached per object in activeInHierarchy_;
 * SetActive, reparenting and Instantiate all finish in UpdateActiveInHierarchy, which carries a
 * change down the tree and tells the world about each component. Instantiate builds the whole copy
 * and repairs its references before any of it is activated.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/util/Log.h"

namespace Engine {

detail::RefRemapContext* detail::RefRemapContext::current = nullptr;

namespace {

// Remaps references in two passes. While nodes are cloned, Register collects the references and
// Map records original and copy; FixAll runs once every pair is known, because a reference may
// point to a node cloned later.
class InstantiateContext final : public detail::RefRemapContext {
public:
    void Register(void* ref, Fixer fixer) override { refs_.push_back({ref, fixer}); }
    // Null means the original lies outside the copied subtree, which leaves the choice of what to
    // do to the fixer.
    Object* Lookup(Object* original) const override {
        auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }
    void Map(const Object* original, Object* copy) override {
        copies_[const_cast<Object*>(original)] = copy;
    }
    void FixAll() {
        for (auto& r : refs_) r.fixer(r.ref, *this);
    }

private:
    struct Pending {
        void* ref;
        Fixer fixer;
    };
    std::vector<Pending> refs_;
    std::unordered_map<Object*, Object*> copies_;
};

}  // namespace

GameObject::GameObject(World& world, std::string name)
    : world_(&world), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then our components, each while the parent still exists.
    children_.clear();
    ForgetComponentLookups();
    components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return World::Current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    return World::Current().Find(name);
}

void GameObject::Destroy(GameObject& object) {
    object.world_->Destroy(object);
}
void GameObject::Destroy(Component& component) {
    component.GetWorld().Destroy(component);
}

// Only a root holds its scene, so the cost grows with depth. Moving a subtree to another parent
// therefore needs no scene update in its descendants.
Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

// Clamping comes before the comparison: 40 becomes 31, and on an object already in layer 31
// physics is not notified.
void GameObject::SetLayer(int layer) {
    layer = std::clamp(layer, 0, 31);
    if (layer == layer_) return;
    layer_ = layer;
    world_->GetPhysics().LayerChanged(*this);
}

// Records the object's own wish even under an inactive parent, where it takes effect once the
// parent becomes active. A root counts its scene as the parent, active when loaded and not
// dormant.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive;
    if (parent_)
        parentActive = parent_->activeInHierarchy_;
    else
        parentActive = scene_ && !scene_->dormant_ && scene_->loaded_;
    UpdateActiveInHierarchy(parentActive);
}

// Stops where nothing changes: a child switched off by its own flag computes false either way, so
// its subtree is not visited. An object being destroyed can only go inactive.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool nowActive = parentActive && activeSelf_ && !destroying_;
    if (nowActive == activeInHierarchy_) return;
    // Set before the callbacks, so that a nested call compares against the new state and the loops
    // below can notice that it was reversed.
    activeInHierarchy_ = nowActive;
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_ != nowActive) return;  // a callback flipped us back
        Component& c = *components_[i];
        if (nowActive)
            world_->ComponentActivated(c);
        else
            world_->ComponentDeactivated(c);
    }
    // Children follow their parent's components, both when activating and when deactivating.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_ != nowActive) return;
        children_[i]->UpdateActiveInHierarchy(nowActive);
    }
}

// The owner is set before activation, because callbacks may use it at once. On an inactive object
// the component just waits for UpdateActiveInHierarchy.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    c.objectDestroying_ = destroying_;
    components_.push_back(std::move(component));
    ForgetComponentLookups();
    if (activeInHierarchy_) world_->ComponentActivated(c);
}

// Moves the object between owning lists; a null parent makes it a root of the scene it is already
// in. The local transform is kept, so the world position can change.
void GameObject::SetParentInternal(GameObject* parent) {
    if (parent == parent_) return;
    if (transform_.inPhysicsChain_) world_->GetPhysics().ChainChanged(*this);
    // Walks up from the new parent. Finding this object there, or as the parent itself, would
    // close a loop that GetScene could never leave.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
            return;
        }
    // Read while the old links still stand, since it is found by walking up them.
    Scene* scene = GetScene();
    auto& from = parent_ ? parent_->children_ : scene->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy the object along with
    // its list entry.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    if (parent) {
        parent->children_.push_back(std::move(self));
        parent_ = parent;
        scene_ = nullptr;
    } else {
        scene->roots_.push_back(std::move(self));
        parent_ = nullptr;
        scene_ = scene;
    }
    bool parentActive = parent ? parent->activeInHierarchy_ : (!scene->dormant_ && scene->loaded_);
    transform_.worldDirty_ = false;
    transform_.MarkDirty();
    // Last, because callbacks run here and must see the new parent and the marked transform.
    UpdateActiveInHierarchy(parentActive);
}

// Copies a subtree depth first without activating anything: components go straight into the list,
// bypassing AttachComponent. The top copy already knows its parent, but the caller must still add
// it to an owning list.
std::unique_ptr<GameObject> GameObject::CloneNode(const GameObject& original, GameObject* parent,
                                                  detail::RefRemapContext& context) {
    std::unique_ptr<GameObject> copy(new GameObject(*original.world_, original.name_));
    GameObject& node = *copy;
    node.parent_ = parent;
    context.Map(&original, &node);
    node.tag_ = original.tag_;
    node.layer_ = original.layer_;
    node.activeSelf_ = original.activeSelf_;
    node.transform_.localPosition_ = original.transform_.localPosition_;
    node.transform_.localRotation_ = original.transform_.localRotation_;
    node.transform_.localScale_ = original.transform_.localScale_;
    for (const auto& c : original.components_) {
        if (c->destroyed_) continue;
        if (!c->cloner_) {
            Log::Error("Instantiate: a component of '" + original.name_ +
                       "' cannot be copied and was left out");
            continue;
        }
        std::unique_ptr<Component> cc(c->cloner_(*c));
        // Carried over so that the copy can itself be instantiated.
        cc->cloner_ = c->cloner_;
        cc->gameObject_ = &node;
        // Components are mapped as well as objects, so references to either kind can be
        // redirected.
        context.Map(c.get(), cc.get());
        node.components_.push_back(std::move(cc));
    }
    for (const auto& child : original.children_)
        node.children_.push_back(CloneNode(*child, &node, context));
    return copy;
}

// Without a parent the copy goes to the active scene of the original's world, which may differ
// from the original's own scene. The tree owns the result; the caller gets only a reference.
GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    World& world = original.GetWorld();
    InstantiateContext context;
    // Saved and put back, so an Instantiate nested inside the cloning does not lose the outer
    // context.
    auto* previous = detail::RefRemapContext::current;
    detail::RefRemapContext::current = &context;
    std::unique_ptr<GameObject> copy = CloneNode(original, parent, context);
    detail::RefRemapContext::current = previous;
    // Before activation, so that no callback of the copy runs with references still waiting to be
    // fixed.
    context.FixAll();

    GameObject& root = *copy;
    if (parent) {
        parent->children_.push_back(std::move(copy));
        root.UpdateActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        Scene& scene = world.ActiveScene();
        root.scene_ = &scene;
        scene.roots_.push_back(std::move(copy));
        root.UpdateActiveInHierarchy(!scene.dormant_ && scene.loaded_);
    }
    return root;
}

}  // namespace Engine
