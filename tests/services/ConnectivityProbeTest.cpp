/*
 * Checks the connectivity probe, and the manager that uses it, against real loopback sockets.
 * Small servers answer with a chosen status, while a bare socket either refuses or accepts and
 * stays silent. The probe test polls to a final status and times the polls; the manager test runs
 * its check as a coroutine while the world is stepped. Both loops stop at a ten-second deadline,
 * so a hang shows up as a failure.
 */
#include <gtest/gtest.h>

#ifndef __EMSCRIPTEN__
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/World.h"
#include "services/connectivity/ConnectivityProbe.h"
#include "services/connectivity/InternetAccessibility.h"

namespace {

using Probe = Tolvek::ConnectivityProbe;
using namespace std::chrono_literals;

// A loopback server answering every GET with one status.
struct AnsweringServer {
    // The route is set before the thread starts, so the handler is in place when the first request
    // is served.
    explicit AnsweringServer(int status) {
        server.Get(".*", [status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
        });
        port = server.bind_to_any_port("127.0.0.1");
        // Bound means listening: a request made before the thread accepts waits in the backlog.
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    // The thread stays inside listen_after_bind until the server is stopped, so the stop has to
    // come before the join.
    ~AnsweringServer() {
        server.stop();
        thread.join();
    }
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// A loopback socket that takes connections into its backlog and never answers; or, closed, a
// port that refuses.
struct SilentSocket {
    explicit SilentSocket(bool listening) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one at bind; getsockname then reads
        // back which one it chose.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t size = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
        // Kept before the descriptor may be closed: in the refusing case the number is all that
        // remains, and connecting to it fails.
        port = ntohs(addr.sin_port);
        if (listening) {
            ::listen(fd, 4);
        } else {
            ::close(fd);
            // Tells the destructor there is nothing left to close; closing the old number again
            // could hit a descriptor opened since.
            fd = -1;
        }
    }
    ~SilentSocket() {
        if (fd >= 0) ::close(fd);
    }
    int fd = -1;
    int port = 0;
};

std::string Address(int port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/generate_204";
}

// Polls as a frame loop would, each poll returning at once; bounded by a generous deadline.
Probe::Status PollToEnd(Probe& probe, std::chrono::milliseconds& pollLongest) {
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    pollLongest = 0ms;
    while (std::chrono::steady_clock::now() < giveUp) {
        const auto before = std::chrono::steady_clock::now();
        const Probe::Status status = probe.Poll();
        // The cast drops fractions, so a poll of 249.9 ms counts as 249.
        pollLongest = std::max(pollLongest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - before));
        if (status != Probe::Status::Pending) return status;
        std::this_thread::yield();
    }
    // Reached at the deadline. No case expects Pending, so a probe that never ends fails the
    // comparison in the caller.
    return Probe::Status::Pending;
}

TEST(ConnectivityProbe, AnyAnswerIsOnlineAndErrorsOrSilenceAreNot) {
    // All three servers stay up for the whole table; their statuses differ to show that getting an
    // answer counts, not what it says.
    AnsweringServer noContent(204), notFound(404), broken(500);
    SilentSocket refusing(false), stalling(true);
    const struct {
        const char* name;
        std::string url;
        Probe::Status expected;
    } cases[] = {
        {"204", Address(noContent.port), Probe::Status::Reachable},
        {"404 still answers", Address(notFound.port), Probe::Status::Reachable},
        {"500 still answers", Address(broken.port), Probe::Status::Reachable},
        {"refused", Address(refusing.port), Probe::Status::Unreachable},
        {"stalls past the time-out", Address(stalling.port), Probe::Status::Unreachable},
        {"not an address", "nowhere", Probe::Status::Unreachable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 300 ms is the probe's time-out. The stalling socket uses all of it, and the poll
        // bound below, 250 ms, is shorter, so a poll that blocked for the whole time-out would be
        // caught.
        Probe probe(c.url, 300ms);
        std::chrono::milliseconds pollLongest{};
        EXPECT_EQ(PollToEnd(probe, pollLongest), c.expected);
        // A frame never waits on the request (the time-out's own stop takes a moment).
        EXPECT_LT(pollLongest, 250ms);
    }
}

TEST(ConnectivityProbe, TheManagerReportsWhatTheLastCheckFound) {
    AnsweringServer server(404);
    SilentSocket refusing(false);
    Engine::World world;
    for (const auto& [url, online] :
         {std::pair{Address(server.port), true}, std::pair{Address(refusing.port), false},
          std::pair{std::string(), false}}) {
        // A new manager for each address, so the checked flag starts out false every time.
        Tolvek::InternetAccessibility manager(Tolvek::ProviderKind::Mock, url);
        EXPECT_FALSE(manager.IsInternetStatusChecked());
        bool finished = false;
        // The lambda is a coroutine and its captures live in the lambda object, not in the
        // coroutine frame. It therefore has to be a named local that outlives the run, not a
        // temporary called on the spot.
        auto check = [&]() -> Engine::Flow {
            co_await manager.CheckInternetConnection();
            finished = true;
        };
        check();
        // The limit is wall-clock time, while each step moves the world by a sixtieth of a second
        // however quickly the loop spins.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!finished && std::chrono::steady_clock::now() < giveUp) world.Step(1.0 / 60.0);
        ASSERT_TRUE(finished);
        // Checked means that a check has ended, not that it found a connection: it is true for the
        // refused address as well.
        EXPECT_TRUE(manager.IsInternetStatusChecked());
        EXPECT_EQ(manager.InternetReachability() != Tolvek::NetworkReachability::NotReachable,
                  online);
    }
}

}  // namespace
#endif
