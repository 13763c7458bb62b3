#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/HttpClient.h"

namespace engine {

// For tests: every GET is remembered and held until the test answers it, on the main loop as the real client does.
class ScriptedHttpClient : public HttpClient {
public:
    void Get(const std::string& url, std::function<void(const HttpReply&)> done) override {
        requested.push_back(url);
        waiting.push_back(std::move(done));
    }

    // Answers the oldest request still waiting; false when none is.
    bool Answer(const HttpReply& reply) {
        if (waiting.empty()) {
            return false;
        }
        std::function<void(const HttpReply&)> done = std::move(waiting.front());
        waiting.pop_front();
        done(reply);
        return true;
    }

    std::vector<std::string> requested;
    std::deque<std::function<void(const HttpReply&)>> waiting;
};

}  // namespace engine
