#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/RotatingFile.h"
#include "engine/services/AnalyticsService.h"

namespace engine {

// The desktop's analytics: every event is appended to a local file as one
// JSON object a line, {"time":"<UTC ISO 8601>","event":"<name>","params":{...}},
// and flushed at once so a crash loses nothing already sent, the oldest
// events moved aside at a size limit. A file that
// cannot be written is reported once in the log; its events are dropped.
class FileAnalyticsService final : public AnalyticsService {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // The analytics file that goes with a save store: the same folder.
    static std::filesystem::path BesideSaveFile(const std::filesystem::path& saveFile);

    // Past this size the file is moved aside to "analytics.jsonl.1" and begun again.
    static constexpr std::uintmax_t kFileLimit = 4 * 1024 * 1024;

    explicit FileAnalyticsService(std::filesystem::path path, std::uintmax_t limit = kFileLimit)
        : file_(std::move(path), limit) {}

    void LogEvent(const std::string& name, const AnalyticsParams& params) override;

private:
    void ReportFailure();

    RotatingFile file_;
    bool failureReported_ = false;
};

}  // namespace engine
