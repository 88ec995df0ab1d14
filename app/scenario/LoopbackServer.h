#pragma once

#include <memory>
#include <string>

namespace Scenario {

// A server on 127.0.0.1 for the connectivity probe of a ui script: one that answers every GET
// with 204, or one that takes the connection and never answers (the check stays pending until
// its time-out). Stops when destroyed.
class LoopbackServer {
public:
    enum class Kind { Answering, Stalling };

    explicit LoopbackServer(Kind kind);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:PORT/", or empty where no server could be started.
    const std::string& Url() const { return url_; }

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string url_;
};

}  // namespace Scenario
