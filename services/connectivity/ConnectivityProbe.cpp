#include "services/connectivity/ConnectivityProbe.h"

#include <atomic>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#else
#include <httplib.h>
#endif

namespace Tolvek {

struct ConnectivityProbe::Worker {
#ifndef __EMSCRIPTEN__
    std::unique_ptr<httplib::Client> client;
#endif
    // Written by the worker (or the fetch callback) before done is released.
    std::atomic<bool> done{false};
    bool answered = false;
};

ConnectivityProbe::ConnectivityProbe(const std::string& url, std::chrono::milliseconds timeout)
    : timeout_(timeout), deadline_(std::chrono::steady_clock::now() + timeout) {
    Start(url);
}

ConnectivityProbe::~ConnectivityProbe() {
#ifndef __EMSCRIPTEN__
    // A request still running is left to end by its own time-out: this library's stop() does
    // not cut a blocking read short, and a frame must not wait for it. The worker holds only
    // its own state, never the game's.
    if (thread_.joinable()) {
        if (worker_->done.load(std::memory_order_acquire))
            thread_.join();
        else
            thread_.detach();
    }
#endif
    // In the browser a request left behind likewise ends by its time-out and frees itself.
}

void ConnectivityProbe::Start(const std::string& url) {
    worker_ = std::make_shared<Worker>();
#ifdef __EMSCRIPTEN__
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(timeout_.count());
    // The request holds the worker until it ends, so it may outlive the probe.
    attr.userData = new std::shared_ptr<Worker>(worker_);
    auto finished = [](emscripten_fetch_t* fetch) {
        auto* holder = static_cast<std::shared_ptr<Worker>*>(fetch->userData);
        // Any HTTP status is an answer; an error or a time-out comes back as 0.
        (*holder)->answered = fetch->status != 0;
        (*holder)->done.store(true, std::memory_order_release);
        emscripten_fetch_close(fetch);
        delete holder;
    };
    attr.onsuccess = finished;
    attr.onerror = finished;
    emscripten_fetch(&attr, url.c_str());
#else
    // "scheme://host[:port]/path": the client takes the origin, the request the path.
    const auto schemeEnd = url.find("://");
    const auto pathStart =
        schemeEnd == std::string::npos ? std::string::npos : url.find('/', schemeEnd + 3);
    const std::string origin = pathStart == std::string::npos ? url : url.substr(0, pathStart);
    const std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (schemeEnd == std::string::npos) {
        status_ = Status::Unreachable;
        return;
    }
    worker_->client = std::make_unique<httplib::Client>(origin);
    if (!worker_->client->is_valid()) {
        status_ = Status::Unreachable;  // e.g. https:// in a build without TLS
        return;
    }
    const auto seconds = timeout_.count() / 1000;
    const auto micros = (timeout_.count() % 1000) * 1000;
    worker_->client->set_connection_timeout(seconds, micros);
    worker_->client->set_read_timeout(seconds, micros);
    worker_->client->set_write_timeout(seconds, micros);
    thread_ = std::thread([worker = worker_, path] {
        const auto response = worker->client->Get(path.c_str());
        worker->answered = static_cast<bool>(response);
        worker->done.store(true, std::memory_order_release);
    });
#endif
}

ConnectivityProbe::Status ConnectivityProbe::Poll() {
    if (status_ != Status::Pending) return status_;
    if (worker_->done.load(std::memory_order_acquire)) {
#ifndef __EMSCRIPTEN__
        Join();
#endif
        status_ = worker_->answered ? Status::Reachable : Status::Unreachable;
    } else if (std::chrono::steady_clock::now() >= deadline_) {
#ifndef __EMSCRIPTEN__
        // The worker ends by the client's own time-outs, which match this one; no frame waits.
        if (thread_.joinable()) thread_.detach();
#endif
        status_ = Status::Unreachable;
    }
    return status_;
}

void ConnectivityProbe::Join() {
#ifndef __EMSCRIPTEN__
    if (thread_.joinable()) thread_.join();
#endif
}

}  // namespace Tolvek
