/*
 * Fetches each URL on a worker thread with a blocking libcurl transfer and posts the reply to the
 * main thread's queue. The workers and the client share one cancel flag, which the progress
 * callback polls during a transfer. The destructor sets that flag first and then joins the
 * workers, and a cancelled request never calls its callback.
 */
#include "engine/services/CurlHttpClient.h"

#include <curl/curl.h>

#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool overLimit = false;
    const std::atomic<bool>* cancelled = nullptr;
};

// Called by libcurl for each piece of the body. With a limit of 4096 and 4000 bytes kept, a piece
// of 96 still fits, while one of 97 ends the transfer.
std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->limit) {
        // Returning less than was given makes libcurl stop the transfer at once.
        transfer->overLimit = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A nonzero result makes libcurl abort the transfer.
int StopWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

HttpReply Fetch(const std::string& url, const HttpSettings& settings, const std::atomic<bool>& cancelled) {
    // Global initialisation must happen once, before any handle is made, and several workers may
    // get here together.
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    HttpReply reply;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        reply.error = "the HTTP library could not start a request";
        return reply;
    }
    Transfer transfer;
    transfer.limit = settings.bodyLimit;
    transfer.cancelled = &cancelled;
    char details[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Only https, and no redirect that could lead elsewhere.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect therefore comes back as an ordinary reply with its 3xx status.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) {
        // The system's certificate folder stays trusted; the file adds to it.
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    }
    // Covers the whole request, not just connecting; 10.0 seconds becomes 10000 ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeoutSeconds * 1000.0));
    // Keeps libcurl from using signals for timeouts, which is not workable with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Refuses a body whose announced length is too long; KeepBody catches the ones that announce
    // no length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.bodyLimit));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // The progress callback is only called while this option is off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, details);
    const CURLcode code = curl_easy_perform(curl);
    // Any HTTP status counts as connected, 404 and 500 included; callers must look at the status
    // as well.
    if (code == CURLE_OK) {
        reply.connected = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
        reply.body = std::move(transfer.body);
    } else if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        reply.error = "the reply is longer than " + std::to_string(settings.bodyLimit) + " bytes";
    } else {
        reply.error = curl_easy_strerror(code);
        if (details[0] != '\0') {
            reply.error += std::string(" (") + details + ")";
        }
    }
    curl_easy_cleanup(curl);
    return reply;
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpSettings settings) : settings_(std::move(settings)) {}

CurlHttpClient::~CurlHttpClient() {
    // Must come before the joins, or each one could last until its request times out.
    cancelled_->store(true);
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        workers.swap(workers_);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}

void CurlHttpClient::Get(const std::string& url, std::function<void(const HttpReply&)> done) {
    Runtime* runtime = Runtime::Current();
    // Without a runtime there is no loop to report to, so no request starts and the callback is
    // never called.
    if (runtime == nullptr) {
        return;
    }
    // Held weakly, so a worker that finishes after the queue is gone drops its reply instead of
    // keeping the queue alive.
    std::weak_ptr<MainThreadQueue> queue = runtime->MainThreadHandle();
    std::lock_guard<std::mutex> lock(mutex_);
    // The worker gets copies of the settings and a share of the cancel flag, so it touches no
    // member of the client.
    workers_.emplace_back([url, settings = settings_, cancelled = cancelled_, queue, done = std::move(done)] {
        HttpReply reply = Fetch(url, settings, *cancelled);
        if (cancelled->load()) {
            return;
        }
        if (std::shared_ptr<MainThreadQueue> target = queue.lock()) {
            target->Post([done, reply = std::move(reply)] { done(reply); });
        }
    });
}

}  // namespace engine
