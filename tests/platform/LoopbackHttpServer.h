/*
 * Accepts loopback connections one at a time, reads each request up to its blank line, records the
 * path and sends a fixed reply or keeps the socket open. The constructor binds and listens before
 * it starts the thread, so Url is usable as soon as it returns. The counter is atomic and the path
 * is behind a mutex, because tests read them while the thread runs.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Orvane {

// An HTTP server on 127.0.0.1 for tests: every GET gets `status` and `body`,
// or, with silent set, is accepted and then never answered. It serves on its
// own thread until it is destroyed.
class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool silent = false;
    };

    explicit LoopbackHttpServer(Answer answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below.
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackHttpServer() {
        stopping_ = true;
        // Wakes an accept that is blocked in Serve, which then returns on the error. Without it
        // the join could wait forever.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
        // Serve appends to held_ without a lock, so the list is read only after the join.
        for (int held : held_) close(held);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Requests() const { return requests_; }
    std::string LastPath() const {
        std::lock_guard lock(mutex_);
        return lastPath_;
    }

private:
    void Serve() {
        while (!stopping_) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // For "GET /a HTTP/1.1" the path starts at 4 and ends before the space at 6, giving
            // "/a".
            const auto pathStart = request.find(' ') + 1;
            {
                std::lock_guard lock(mutex_);
                lastPath_ = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
            }
            // Counted after the path is stored and before the reply, so a client that has its
            // answer finds both up to date.
            ++requests_;
            if (answer_.silent) {
                // Closing the socket would tell the client that the exchange is over; holding it
                // open leaves the client waiting.
                held_.push_back(client);
                continue;
            }
            const std::string reply = "HTTP/1.1 " + std::to_string(answer_.status) +
                                      " X\r\nContent-Length: " + std::to_string(answer_.body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + answer_.body;
            for (std::size_t sent = 0; sent < reply.size();) {
                // One send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a
                // vanished client into an error return where SIGPIPE would end the test process.
                const ssize_t put = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (put <= 0) break;
                sent += static_cast<std::size_t>(put);
            }
            close(client);
        }
    }

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::string lastPath_;
    std::vector<int> held_;
};

}  // namespace Orvane
