/*
 * Creates tweens, keeps them in one list and moves them once a frame. The creating methods build a
 * core and pass it to Add, which puts it in the list and returns a handle sharing it. Update
 * advances the playing ones and then lets RemoveFinished take out what ended or joined a sequence.
 * Calls by target or for all tweens change only the tweens' state, so an ended one stays listed
 * until the next Update; every walk over the list therefore checks active and parent.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TextTween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"
#include "engine/util/Log.h"

namespace Engine {
namespace {

// Calls nothing: the delayed call's work is its OnComplete.
class CallTween final : public detail::Tweener {
protected:
    void Apply(int, float) override {}
};

// Without an owner targetLife stays empty, which TargetAlive counts as alive.
void SetOwner(detail::TweenCore& core, const Object* owner) {
    if (!owner) return;
    core.target = owner;
    core.targetLife = owner->LifeHandle();
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {}

TweenManager::~TweenManager() {
    // The world's objects are gone by now: end everything without callbacks.
    auto all = std::move(tweens_);
    tweens_.clear();
    // Everything is deactivated before the first Release, since destroying a callback's captures
    // can run other code, which must not find a tween still active.
    for (auto& core : all) core->Deactivate();
    for (auto& core : all)
        if (!core->parent) core->Release();
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Tweens added during this pass wait for the next frame.
    const std::size_t count = tweens_.size();
    // Walks by index because a callback may add a tween and make the vector reallocate. The raw
    // pointer below stays valid: the core itself does not move, and nothing leaves the list before
    // RemoveFinished.
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* core = tweens_[i].get();
        if (!core->active || core->parent) continue;
        // Checked before playing, so a paused tween ends with its target too.
        if (!core->TargetAlive()) {
            core->EndQuietly();
            continue;
        }
        // A completed tween with auto-kill off stays listed but still, until Restart or Goto moves
        // it back.
        if (!core->playing || core->complete) continue;
        try {
            core->Advance(core->independentUpdate ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& e) {
            Log::Error(std::string("Tween: a callback failed, the tween ends: ") + e.what());
            core->Root().EndQuietly();
        } catch (...) {
            Log::Error("Tween: a callback failed, the tween ends");
            core->Root().EndQuietly();
        }
    }
    RemoveFinished();
}

// Packs the remaining tweens to the front in their old order: with A, B, C and B ended, A stays at
// 0, C moves to 1 and B goes to finished_. While nothing has been removed, an element is moved
// onto itself, which leaves a shared_ptr unchanged.
void TweenManager::RemoveFinished() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto& core = tweens_[i];
        if (core->active && !core->parent)
            tweens_[kept++] = std::move(core);
        else
            finished_.push_back(std::move(core));
    }
    tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
    // Released only now, so no callback is destroyed while it runs; a released callback may
    // still make new tweens.
    for (auto& core : finished_)
        if (!core->parent) core->Release();
    // Clearing keeps the vector's capacity for later frames.
    finished_.clear();
}

// A negative duration becomes 0. Nothing is moved here; the first step comes with a later Update.
Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> core, float duration, bool defaultEase) {
    core->duration = std::max(0.0f, duration);
    if (defaultEase) core->ease = defaultEase_;
    tweens_.push_back(core);
    return Tween(std::move(core));
}

// type_identity_t keeps getter and setter out of deduction, so lambdas convert to std::function
// and T comes from endValue alone: 1.0f makes a float tween.
template <class T>
Tween TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(const T&)>> setter,
                       const T& endValue, float duration, const Object* owner) {
    auto core =
        std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue);
    SetOwner(*core, owner);
    return Add(std::move(core), duration);
}

// The template's body is in this source file, so a further value type needs its own instantiation
// here and an extern declaration in the header.
template Tween TweenManager::To<float>(std::type_identity_t<std::function<float()>>,
                                       std::type_identity_t<std::function<void(const float&)>>,
                                       const float&, float, const Object*);
template Tween TweenManager::To<int>(std::type_identity_t<std::function<int()>>,
                                     std::type_identity_t<std::function<void(const int&)>>,
                                     const int&, float, const Object*);
template Tween TweenManager::To<glm::vec2>(
    std::type_identity_t<std::function<glm::vec2()>>,
    std::type_identity_t<std::function<void(const glm::vec2&)>>, const glm::vec2&, float,
    const Object*);
template Tween TweenManager::To<glm::vec3>(
    std::type_identity_t<std::function<glm::vec3()>>,
    std::type_identity_t<std::function<void(const glm::vec3&)>>, const glm::vec3&, float,
    const Object*);
template Tween TweenManager::To<glm::vec4>(
    std::type_identity_t<std::function<glm::vec4()>>,
    std::type_identity_t<std::function<void(const glm::vec4&)>>, const glm::vec4&, float,
    const Object*);
template Tween TweenManager::To<glm::quat>(
    std::type_identity_t<std::function<glm::quat()>>,
    std::type_identity_t<std::function<void(const glm::quat&)>>, const glm::quat&, float,
    const Object*);

Tween TweenManager::Float(float from, float to, float duration, std::function<void(float)> onValue,
                          const Object* owner) {
    return To<float>([from] { return from; },
                     [onValue = std::move(onValue)](const float& v) {
                         if (onValue) onValue(v);
                     },
                     to, duration, owner);
}

Tween TweenManager::Color(std::function<glm::vec4()> getter,
                          std::function<void(const glm::vec4&)> setter, const glm::vec4& endColor,
                          float duration, const Object* owner) {
    return To<glm::vec4>(std::move(getter), std::move(setter), endColor, duration, owner);
}

// Both lambdas need the getter, hence the shared pair. The setter reads the colour anew on each
// update and replaces only w, so changes made to r, g and b meanwhile are kept.
Tween TweenManager::Fade(std::function<glm::vec4()> getter,
                         std::function<void(const glm::vec4&)> setter, float endAlpha,
                         float duration, const Object* owner) {
    auto shared = std::make_shared<
        std::pair<std::function<glm::vec4()>, std::function<void(const glm::vec4&)>>>(
        std::move(getter), std::move(setter));
    return To<float>([shared] { return shared->first ? shared->first().w : 0.0f; },
                     [shared](const float& alpha) {
                         if (!shared->first || !shared->second) return;
                         glm::vec4 c = shared->first();
                         c.w = alpha;
                         shared->second(c);
                     },
                     endAlpha, duration, owner);
}

Tween TweenManager::Text(std::function<std::string()> getter,
                         std::function<void(const std::string&)> setter, std::string endText,
                         float duration, ScrambleMode scramble, const Object* owner) {
    // Each text tween draws its own number from the manager's generator, even without scrambling,
    // so the order of creation decides which number it gets.
    auto core = std::make_shared<detail::TextTween>(std::move(getter), std::move(setter),
                                                    std::move(endText), scramble,
                                                    scrambleRandom_.NextUInt());
    SetOwner(*core, owner);
    return Add(std::move(core), duration);
}

// The wait is the tween's duration, not its delay: with 2 seconds, Elapsed runs from 0 to 2 and
// OnComplete fires at the end. Zero or negative seconds fire on the next Update that advances it.
Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale,
                                const Object* owner) {
    auto core = std::make_shared<CallTween>();
    core->ease = Ease::Linear;
    core->independentUpdate = ignoreTimeScale;
    SetOwner(*core, owner);
    Tween tween = Add(std::move(core), seconds, false);
    tween.OnComplete(std::move(callback));
    return tween;
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // The ease is left as the core set it, because the default ease is meant for single tweens.
    Add(core, 0.0f, false);
    return Sequence(std::move(core));
}

template <class Fn>
int TweenManager::ForTarget(const Object& target, Fn&& fn) {
    int count = 0;
    // Callbacks may add tweens while this runs: index, hold each one, and leave the new ones.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<detail::TweenCore> core = tweens_[i];
        if (!core->active || core->parent || !core->Targets(target)) continue;
        fn(*core);
        ++count;
    }
    return count;
}

// With complete, callbacks run during the walk; a later tween killed by one of them is skipped and
// not counted.
int TweenManager::Kill(const Object& target, bool complete) {
    return ForTarget(target, [complete](detail::TweenCore& c) { c.Kill(complete); });
}

int TweenManager::Complete(const Object& target, bool withCallbacks) {
    return ForTarget(target, [withCallbacks](detail::TweenCore& c) { c.Complete(withCallbacks); });
}

// Sets the flag without raising version, so a move in progress still runs its remaining callbacks.
int TweenManager::Pause(const Object& target) {
    return ForTarget(target, [](detail::TweenCore& c) { c.playing = false; });
}

// Does not replay a completed tween kept alive; Update skips it while complete is set.
int TweenManager::Play(const Object& target) {
    return ForTarget(target, [](detail::TweenCore& c) { c.playing = true; });
}

// Paused tweens count, and so do completed ones kept with auto-kill off.
bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& c) {
        return c->active && !c->parent && c->Targets(target);
    });
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    // The count is taken up front, so tweens started by OnComplete or OnKill survive.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<detail::TweenCore> core = tweens_[i];
        if (!core->active || core->parent) continue;
        core->Kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& c) { return c->active && !c->parent; }));
}

}  // namespace Engine
