#pragma once

#include <functional>
#include <string>

namespace engine {

// What came back from a GET. A connection error (no route, a refused or untrusted certificate, a timeout, a body
// past the limit) is told apart from a reply the server sent, whatever its status.
struct HttpReply {
    bool connected = false;
    long status = 0;
    std::string body;
    // Why nothing usable arrived, for the log; empty when the server replied.
    std::string error;

    bool IsSuccess() const { return connected && status >= 200 && status < 300; }
};

// An HTTP client for the game's few requests. Requests run off the main loop; `done` always runs on the main
// loop, at a fixed point of a later frame, and not at all once the loop has gone.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void Get(const std::string& url, std::function<void(const HttpReply&)> done) = 0;
};

}  // namespace engine
