#include "engine/services/FileAnalyticsService.h"

#include <cstdio>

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

}  // namespace

std::filesystem::path FileAnalyticsService::BesideSaveFile(const std::filesystem::path& saveFile) {
    return saveFile.parent_path() / kFileName;
}

void FileAnalyticsService::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (!file_.IsOpen()) {
        // Tried again on every event: the folder may become writable later.
        if (!file_.Open()) {
            ReportFailure();
            return;
        }
    }
    nlohmann::ordered_json line;
    line["time"] = UtcTimestamp();
    line["event"] = name;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) {
        line["params"][key] = value;
    }
    if (!file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n')) {
        file_.Close();
        ReportFailure();
    }
}

void FileAnalyticsService::ReportFailure() {
    if (!failureReported_) {
        failureReported_ = true;
        Log::Warning("analytics: cannot write " + file_.Path().string() + "; events are not kept");
    }
}

}  // namespace engine
