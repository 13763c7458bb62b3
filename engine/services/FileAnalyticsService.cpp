/*
 * Turns events into JSON lines on the caller's thread and appends them to a file on a writer
 * thread. The two meet in a bounded queue guarded by the mutex, while the file itself is touched
 * only by the writer. Destruction sets the stop flag and waits until the writer has emptied the
 * queue.
 */
#include "engine/services/FileAnalyticsService.h"

#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string UtcTimestamp() {
    const DateTime now = Clock::Current().UtcDateTimeNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

std::string EventLine(const std::string& name, const AnalyticsParams& params) {
    nlohmann::ordered_json line;
    line["time"] = UtcTimestamp();
    line["event"] = name;
    // Set explicitly so that an event without parameters is written with {} rather than null.
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) {
        line["params"][key] = value;
    }
    // The -1 keeps the object on one line, and invalid UTF-8 is replaced instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

std::filesystem::path FileAnalyticsService::BesideSaveFile(const std::filesystem::path& saveFile) {
    return saveFile.parent_path() / kFileName;
}

// The thread starts inside the initialiser list, so writer_ must stay the last member declared:
// WriteLoop uses the mutex, conditions and flags at once.
FileAnalyticsService::FileAnalyticsService(std::filesystem::path path, std::uintmax_t limit)
    : file_(std::move(path), limit), writer_([this] { WriteLoop(); }) {}

FileAnalyticsService::~FileAnalyticsService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void FileAnalyticsService::LogEvent(const std::string& name, const AnalyticsParams& params) {
    try {
        std::string line = EventLine(name, params);
        std::unique_lock lock(mutex_);
        if (pending_.size() >= kQueueLimit) {
            const bool first = !overflowReported_;
            overflowReported_ = true;
            // Released before logging, so the writer is not held up by the log.
            lock.unlock();
            if (first) {
                Log::Warning("analytics: " + file_.Path().string() + " does not keep up; events are dropped");
            }
            return;
        }
        pending_.push_back(std::move(line));
    } catch (const std::exception&) {
        // An event that cannot even be queued is dropped; the game goes on.
        return;
    }
    wake_.notify_one();
}

void FileAnalyticsService::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since the last line may have left it and still be on its way
    // to the file.
    drained_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void FileAnalyticsService::WriteLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        // Reached with an empty queue only when stopping, so lines still queued at shutdown are
        // written first.
        if (pending_.empty()) {
            return;
        }
        const std::string line = std::move(pending_.front());
        pending_.pop_front();
        writing_ = true;
        // Disk work happens unlocked, which lets LogEvent keep queuing during a slow write.
        lock.unlock();
        Write(line);
        lock.lock();
        writing_ = false;
        if (pending_.empty()) {
            drained_.notify_all();
        }
    }
}

void FileAnalyticsService::Write(const std::string& line) {
    if (!file_.IsOpen()) {
        // Tried again on every event: the folder may become writable later.
        if (!file_.Open()) {
            ReportFailure();
            return;
        }
    }
    if (!file_.Append(line)) {
        // Closing makes the next event try to open the file afresh; this line is lost.
        file_.Close();
        ReportFailure();
    }
}

// Runs only on the writer thread, so its flag needs no lock.
void FileAnalyticsService::ReportFailure() {
    if (!failureReported_) {
        failureReported_ = true;
        Log::Warning("analytics: cannot write " + file_.Path().string() + "; events are not kept");
    }
}

}  // namespace engine
