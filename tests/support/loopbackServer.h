// A real HTTPS server on the loopback interface, with a self-signed certificate of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace roamly::support {

enum class Delivery {
    whole,
    /// Half of the body is sent, and then nothing for as long as the client waits.
    stalled,
    /// Half of the body is sent, and the connection closed.
    cutShort,
    /// The body is repeated for as long as the client listens.
    oversized,
};

struct Answer {
    std::string body;
    int status = 200;
    Delivery delivery = Delivery::whole;
    /// Where a redirection leads.
    std::string location;
};

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "127.0.0.1:PORT".
    std::string host() const;
    std::string url(const std::string& path) const { return "https://" + host() + path; }
    /// The file that a client must trust to accept this server.
    std::string caFile() const;

    /// A path without an answer gets a 404.
    void answer(const std::string& path, Answer answer);
    /// The paths asked for so far, oldest first.
    std::vector<std::string> requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace roamly::support
