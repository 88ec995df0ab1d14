#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace VornikSdk {

// One read of the remote configuration document. A file is read at once; an http:// address
// (desktop only) is fetched on a worker thread so the frame loop never waits on the network.
// The main thread polls; the worker only fills its result and never touches game state.
// A document longer than kMaxBytes fails as soon as that is known: a hostile or broken server
// can neither fill the memory nor stretch a frame.
class RemoteConfigFetch {
public:
    enum class Status { Pending, Succeeded, Failed };

    static constexpr std::size_t kMaxBytes = 256 * 1024;

    RemoteConfigFetch(std::string source, std::chrono::milliseconds timeout);
    RemoteConfigFetch(const RemoteConfigFetch&) = delete;
    RemoteConfigFetch& operator=(const RemoteConfigFetch&) = delete;
    // Stops a request still running and waits for its thread.
    ~RemoteConfigFetch();

    // Collects a finished request; past the time-out it stops the request instead. Never waits
    // longer than the time it takes the worker to notice it was stopped.
    Status Poll();

    Status GetStatus() const { return status_; }
    // The document, once Succeeded.
    const std::string& Body() const { return body_; }
    // Why it Failed, for the log (holds no query string of the address).
    const std::string& Error() const { return error_; }
    // The source as it may appear in log lines.
    const std::string& Describe() const { return description_; }

private:
    struct Worker;

    void Finish(Status status, std::string body, std::string error);
    void StartHttp(const std::string& url);
    void Join();

    std::string description_;
    [[maybe_unused]] std::chrono::milliseconds timeout_;
    std::chrono::steady_clock::time_point deadline_;
    Status status_ = Status::Pending;
    std::string body_;
    std::string error_;
    std::shared_ptr<Worker> worker_;
    std::thread thread_;
};

}  // namespace VornikSdk
