#include "app/scenario/LoopbackServer.h"

#ifndef __EMSCRIPTEN__
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#endif

namespace Scenario {

#ifndef __EMSCRIPTEN__
struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int silentFd = -1;
};

LoopbackServer::LoopbackServer(Kind kind) : state_(std::make_unique<State>()) {
    int port = 0;
    if (kind == Kind::Answering) {
        state_->server.Get(
            ".*", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        port = state_->server.bind_to_any_port("127.0.0.1");
        if (port <= 0) return;
        // Bound means listening: a request made before the thread accepts waits in the backlog.
        state_->thread = std::thread([s = state_.get()] { s->server.listen_after_bind(); });
    } else {
        // Listening without accepting: the connection waits in the backlog, unanswered.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        // The zeroed address asks for port 0, so bind lets the system choose a free port and
        // getsockname reads that choice back into addr.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0 ||
            ::listen(fd, 4) != 0) {
            if (fd >= 0) ::close(fd);
            return;
        }
        state_->silentFd = fd;
        port = ntohs(addr.sin_port);
    }
    url_ = "http://127.0.0.1:" + std::to_string(port) + "/";
}

LoopbackServer::~LoopbackServer() {
    // The thread exists only if the answering server got its port. It uses the server inside
    // state_, so it must be joined before state_ is freed.
    if (state_->thread.joinable()) {
        state_->server.stop();
        state_->thread.join();
    }
    if (state_->silentFd >= 0) ::close(state_->silentFd);
}
#else
struct LoopbackServer::State {};

LoopbackServer::LoopbackServer(Kind) : state_(std::make_unique<State>()) {}

LoopbackServer::~LoopbackServer() = default;
#endif

}  // namespace Scenario
