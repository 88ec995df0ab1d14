#include "services/sdk/RemoteConfigFetch.h"

#include <fmt/format.h>

#include <atomic>
#include <charconv>
#include <fstream>

#ifndef __EMSCRIPTEN__
#include <httplib.h>
#endif

namespace VornikSdk {
namespace {

constexpr std::string_view kHttp = "http://";

std::string WithoutQuery(const std::string& source) {
    return source.substr(0, source.find_first_of("?#"));
}

std::string TooLong() {
    return fmt::format("the document is longer than {} bytes", RemoteConfigFetch::kMaxBytes);
}

}  // namespace

// Held by shared_ptr from both sides: the thread's lambda captures its own copy and not the fetch
// object itself.
struct RemoteConfigFetch::Worker {
#ifndef __EMSCRIPTEN__
    std::unique_ptr<httplib::Client> client;
#endif
    // Written by the worker before done is released; read by the main thread after.
    std::atomic<bool> done{false};
    bool ok = false;
    std::string body;
    std::string error;
};

// The deadline counts from construction, so it covers connecting, sending and reading together,
// while the client's own time-outs apply to each of these steps.
RemoteConfigFetch::RemoteConfigFetch(std::string source, std::chrono::milliseconds timeout)
    : description_(WithoutQuery(source)),
      timeout_(timeout),
      deadline_(std::chrono::steady_clock::now() + timeout) {
    if (source.rfind(kHttp, 0) == 0) {
        StartHttp(source);
        return;
    }
    if (source.find("://") != std::string::npos) {
        Finish(Status::Failed, {}, "only file paths and http:// addresses are supported");
        return;
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        Finish(Status::Failed, {}, "the file cannot be opened");
        return;
    }
    // One byte past the limit tells a long file from one exactly at it.
    std::string text(kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reading a file shorter than the buffer sets the end-of-file and fail flags, which is the
    // normal case. Only bad() means a real read error.
    if (in.bad()) {
        Finish(Status::Failed, {}, "the file cannot be read");
        return;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        Finish(Status::Failed, {}, TooLong());
        return;
    }
    Finish(Status::Succeeded, std::move(text), {});
}

RemoteConfigFetch::~RemoteConfigFetch() {
#ifndef __EMSCRIPTEN__
    // A thread that is still joinable when destroyed ends the program, so the destructor joins in
    // every case; the stop is only for a request still under way.
    if (worker_ && thread_.joinable() && !worker_->done.load(std::memory_order_acquire))
        worker_->client->stop();
#endif
    Join();
}

void RemoteConfigFetch::StartHttp(const std::string& url) {
#ifdef __EMSCRIPTEN__
    Finish(Status::Failed, {}, "http:// sources are not supported in the browser build yet");
#else
    // Split "http://host[:port]/path" into the part the client takes and the request path.
    const auto pathStart = url.find('/', kHttp.size());
    const std::string origin = pathStart == std::string::npos ? url : url.substr(0, pathStart);
    const std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (origin.size() == kHttp.size()) {
        Finish(Status::Failed, {}, "the address has no host");
        return;
    }
    worker_ = std::make_shared<Worker>();
    worker_->client = std::make_unique<httplib::Client>(origin);
    // The client takes whole seconds plus microseconds: 2500 ms becomes 2 and 500000.
    const auto seconds = timeout_.count() / 1000;
    const auto micros = (timeout_.count() % 1000) * 1000;
    worker_->client->set_connection_timeout(seconds, micros);
    worker_->client->set_read_timeout(seconds, micros);
    worker_->client->set_write_timeout(seconds, micros);
    thread_ = std::thread([worker = worker_, path] {
        std::string refused;
        auto response = worker->client->Get(
            path,
            [&](const httplib::Response& head) {
                if (head.status != 200) return true;  // the status is reported below
                const std::string length = head.get_header_value("Content-Length");
                std::size_t announced = 0;
                const auto [end, failure] =
                    std::from_chars(length.data(), length.data() + length.size(), announced);
                // A missing length is let through and counted below. A length that is no plain
                // number is refused like one above the limit of 262144 bytes, before any of the
                // body is read.
                if (length.empty() ||
                    (failure == std::errc() && end == length.data() + length.size() &&
                     announced <= kMaxBytes))
                    return true;
                refused = TooLong();
                return false;
            },
            [&](const char* data, std::size_t size) {
                // A chunked body says nothing of its length up front: count as it comes.
                if (worker->body.size() + size > kMaxBytes) {
                    refused = TooLong();
                    return false;
                }
                worker->body.append(data, size);
                return true;
            });
        // Checked first because a handler that returns false makes Get itself fail, and its
        // general error would hide the real reason.
        if (!refused.empty()) {
            worker->error = refused;
        } else if (!response) {
            worker->error =
                fmt::format("request failed ({})", httplib::to_string(response.error()));
        } else if (response->status != 200) {
            worker->error = fmt::format("the server answered with status {}", response->status);
        } else {
            worker->ok = true;
        }
        // Drops an error page or a half-received document.
        if (!worker->ok) worker->body.clear();
        // Has to stay the last step: after this store the main thread may move the results out.
        worker->done.store(true, std::memory_order_release);
    });
#endif
}

RemoteConfigFetch::Status RemoteConfigFetch::Poll() {
    // Once settled, the status is final, so the worker's results are moved out only once. While it
    // is Pending, worker_ is set, because each constructor path without a worker ends in Finish.
    if (status_ != Status::Pending) return status_;
#ifndef __EMSCRIPTEN__
    // Tested before the deadline, so an answer that came in before this poll still counts even
    // when the poll itself is late.
    if (worker_->done.load(std::memory_order_acquire)) {
        Join();
        if (worker_->ok)
            Finish(Status::Succeeded, std::move(worker_->body), {});
        else
            Finish(Status::Failed, {}, std::move(worker_->error));
    } else if (std::chrono::steady_clock::now() >= deadline_) {
        // Whatever the worker reports after the stop is ignored; the caller sees the time-out.
        worker_->client->stop();
        Join();
        Finish(Status::Failed, {}, fmt::format("no answer within {} ms", timeout_.count()));
    }
#endif
    return status_;
}

void RemoteConfigFetch::Finish(Status status, std::string body, std::string error) {
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
}

void RemoteConfigFetch::Join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace VornikSdk
