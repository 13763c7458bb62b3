#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/HttpClient.h"

namespace engine {

struct HttpSettings {
    // Certificates trusted besides the system's, for a local test server; certificate and host checks stay on.
    std::filesystem::path caFile;
    double timeoutSeconds = 10.0;
    // A reply longer than this is cut off and counts as a connection error.
    std::size_t bodyLimit = 4096;
};

// HTTPS only, through libcurl, one worker thread a request. Destroying the client cancels what is in flight and
// waits for the workers, so it never outlives the loop it reports to.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(const std::string& url, std::function<void(const HttpReply&)> done) override;

private:
    HttpSettings settings_;
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

}  // namespace engine
