#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/RotatingFile.h"
#include "engine/services/AnalyticsService.h"

namespace engine {

// The desktop's analytics: every event is appended to a local file as one
// JSON object a line, {"time":"<UTC ISO 8601>","event":"<name>","params":{...}},
// the oldest events moved aside at a size limit. The line is stamped when the
// event is sent and written by a thread of its own, so a slow or full disk
// never holds up a frame; whatever is still queued is written when the
// service goes away. A file that cannot be written is reported once in the
// log; its events are dropped.
class FileAnalyticsService final : public AnalyticsService {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // The analytics file that goes with a save store: the same folder.
    static std::filesystem::path BesideSaveFile(const std::filesystem::path& saveFile);

    // Past this size the file is moved aside to "analytics.jsonl.1" and begun again.
    static constexpr std::uintmax_t kFileLimit = 4 * 1024 * 1024;
    // Lines waiting for a disk that does not keep up; past this, new events are dropped.
    static constexpr std::size_t kQueueLimit = 4096;

    explicit FileAnalyticsService(std::filesystem::path path, std::uintmax_t limit = kFileLimit);
    ~FileAnalyticsService() override;
    FileAnalyticsService(const FileAnalyticsService&) = delete;
    FileAnalyticsService& operator=(const FileAnalyticsService&) = delete;

    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
    // Returns once every event sent before it has been written or dropped.
    void Flush();

private:
    void WriteLoop();
    void Write(const std::string& line);
    void ReportFailure();

    RotatingFile file_;
    bool failureReported_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<std::string> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    bool overflowReported_ = false;
    std::thread writer_;
};

}  // namespace engine
