#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/util/Random.h"

namespace Engine {

class Object;
class World;

// Runs every tween of one world once a frame, after task continuations and before the late
// updates: game-time tweens on the scaled frame time, real-time ones on the unscaled one.
// Tweens made inside a tween callback start moving the next frame. Making a tween allocates;
// running one does not.
//
// A tween whose target (or linked object) is destroyed ends quietly: no OnComplete, no
// OnKill. When the world goes away its tweens end without callbacks as well. A callback that
// throws during the update ends its tween (logged); the others go on.
class TweenManager {
public:
    explicit TweenManager(World& world);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    void Update(float deltaTime, float unscaledDeltaTime);

    // A value of type T (float, int, glm::vec2/3/4, glm::quat) through a getter, read when the
    // tween starts, and a setter. With an owner the tween ends when the owner is destroyed and
    // can be killed through it.
    template <class T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue,
             float duration, const Object* owner = nullptr);
    // From one value to another, handed to onValue on every update.
    Tween Float(float from, float to, float duration, std::function<void(float)> onValue,
                const Object* owner = nullptr);
    // A colour (r, g, b, a in x, y, z, w), unclamped: an alpha below 0 draws as 0.
    Tween Color(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                const glm::vec4& endColor, float duration, const Object* owner = nullptr);
    // Only the alpha of a colour.
    Tween Fade(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
               float endAlpha, float duration, const Object* owner = nullptr);
    // Reveals endText from left to right over the current text; the part not yet revealed
    // shows the current text or, with scrambling, random characters.
    Tween Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
               std::string endText, float duration, ScrambleMode scramble = ScrambleMode::None,
               const Object* owner = nullptr);
    // Runs callback once after seconds of game time, or of real time with ignoreTimeScale.
    // The callback is the tween's OnComplete: Kill() cancels it, Kill(true) runs it now.
    Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale,
                      const Object* owner = nullptr);
    // An empty sequence; fill it before the next frame.
    Sequence CreateSequence();

    // The tweens (not inside a sequence) whose target or linked object is target; each
    // returns how many it touched.
    int Kill(const Object& target, bool complete = false);
    int Complete(const Object& target, bool withCallbacks = true);
    int Pause(const Object& target);
    int Play(const Object& target);
    bool IsTweening(const Object& target) const;
    int KillAll(bool complete = false);
    // Tweens not killed yet, sequences counted once.
    int ActiveCount() const;

    // The ease new tweens start with (OutQuad unless changed); sequences start linear.
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease DefaultEase() const { return defaultEase_; }

    // Takes a new tween of a kind made elsewhere (the transform helpers) into the frame loop.
    Tween Add(std::shared_ptr<detail::TweenCore> core, float duration, bool defaultEase = true);

private:
    template <class Fn>
    int ForTarget(const Object& target, Fn&& fn);
    void RemoveFinished();

    [[maybe_unused]] World& world_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> finished_;
    Ease defaultEase_ = Ease::OutQuad;
    Random scrambleRandom_{0x5EED5C4A3B1Eull};
};

extern template Tween TweenManager::To<float>(
    std::type_identity_t<std::function<float()>>,
    std::type_identity_t<std::function<void(const float&)>>, const float&, float, const Object*);
extern template Tween TweenManager::To<int>(std::type_identity_t<std::function<int()>>,
                                            std::type_identity_t<std::function<void(const int&)>>,
                                            const int&, float, const Object*);
extern template Tween TweenManager::To<glm::vec2>(
    std::type_identity_t<std::function<glm::vec2()>>,
    std::type_identity_t<std::function<void(const glm::vec2&)>>, const glm::vec2&, float,
    const Object*);
extern template Tween TweenManager::To<glm::vec3>(
    std::type_identity_t<std::function<glm::vec3()>>,
    std::type_identity_t<std::function<void(const glm::vec3&)>>, const glm::vec3&, float,
    const Object*);
extern template Tween TweenManager::To<glm::vec4>(
    std::type_identity_t<std::function<glm::vec4()>>,
    std::type_identity_t<std::function<void(const glm::vec4&)>>, const glm::vec4&, float,
    const Object*);
extern template Tween TweenManager::To<glm::quat>(
    std::type_identity_t<std::function<glm::quat()>>,
    std::type_identity_t<std::function<void(const glm::quat&)>>, const glm::quat&, float,
    const Object*);

}  // namespace Engine
