/*
 * Awaits the states one by one, then scans them again: a fault is rethrown at once, a cancellation
 * only if no fault turns up.
 */
#include "engine/tasks/WhenAll.h"

namespace Engine::detail {

Task<> AwaitAll(std::vector<std::shared_ptr<TaskStateBase>> states) {
    for (const auto& state : states) co_await CompletionAwaiter(state);
    std::exception_ptr canceled;
    for (const auto& state : states) {
        std::exception_ptr error = state->Error();
        if (state->Status() == TaskStatus::Faulted) std::rethrow_exception(error);
        if (error && !canceled) canceled = error;
    }
    if (canceled) std::rethrow_exception(canceled);
}

}  // namespace Engine::detail
