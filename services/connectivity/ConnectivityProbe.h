#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace Tolvek {

// One GET of a connectivity-check address that never blocks a frame: desktop runs it on a
// worker thread owned by the probe, the browser through its fetch API; the main thread polls.
// Any HTTP answer, whatever its status, means reachable; an error or the time-out means not.
class ConnectivityProbe {
public:
    enum class Status { Pending, Reachable, Unreachable };

    ConnectivityProbe(const std::string& url, std::chrono::milliseconds timeout);
    ConnectivityProbe(const ConnectivityProbe&) = delete;
    ConnectivityProbe& operator=(const ConnectivityProbe&) = delete;
    // Never waits: a request still running ends by its own time-out.
    ~ConnectivityProbe();

    // Collects a finished request; past the time-out it gives up on it.
    Status Poll();
    Status GetStatus() const { return status_; }

private:
    struct Worker;

    void Start(const std::string& url);
    void Join();

    std::chrono::milliseconds timeout_;
    std::chrono::steady_clock::time_point deadline_;
    Status status_ = Status::Pending;
    std::shared_ptr<Worker> worker_;
#ifndef __EMSCRIPTEN__
    std::thread thread_;
#endif
};

}  // namespace Tolvek
