#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/services/AnalyticsService.h"

namespace engine {

// The desktop's analytics: every event is appended to a local file as one
// JSON object a line, {"time":"<UTC ISO 8601>","event":"<name>","params":{...}},
// and flushed at once so a crash loses nothing already sent. A file that
// cannot be written is reported once in the log; its events are dropped.
class FileAnalyticsService final : public AnalyticsService {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // The analytics file that goes with a save store: the same folder.
    static std::filesystem::path BesideSaveFile(const std::filesystem::path& saveFile);

    explicit FileAnalyticsService(std::filesystem::path path) : path_(std::move(path)) {}

    void LogEvent(const std::string& name, const AnalyticsParams& params) override;

private:
    void ReportFailure();

    std::filesystem::path path_;
    std::ofstream file_;
    bool failureReported_ = false;
};

}  // namespace engine
