/*
 * Starts a scale tween on a popup's content and wraps its end in a task that callers can wait for.
 */
#include "ui/widgets/PopupScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace UI {

Engine::Task<> ScalePopupContent(Engine::GameObject& content, float to, float duration,
                                 bool outBack) {
    Engine::TaskCompletionSource<void> done;
    Engine::Transform& transform = content.GetTransform();
    // Stops the previous tween first, so two of them never pull at the same scale.
    content.GetWorld().Tweens().Kill(content);
    if (duration <= 0.0f) {
        transform.SetLocalScale(glm::vec3(to));
        done.TrySetResult();
        return done.GetTask();
    }
    Engine::Tween tween = Engine::DoScale(transform, to, duration).SetUpdate(true);
    if (outBack) tween.SetEase(Engine::Ease::OutBack);
    // Either callback may end the task; TrySetResult lets the second one pass without effect.
    tween.OnComplete([done]() mutable { done.TrySetResult(); });
    tween.OnKill([done]() mutable { done.TrySetResult(); });
    return done.GetTask();
}

}  // namespace UI
