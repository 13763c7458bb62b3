#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform log: one plain-text line per message, written to standard
// error and, once a file is set, appended to the log file. Lines are never
// decorated, because tools and tests match them exactly; control characters
// inside a message (a newline from a data file, say) are written as escapes
// such as \n or \x1b, so a message is always exactly one line.
class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    // Appends every following line to `path`; an unwritable path is reported
    // once on standard error and the log carries on without a file. Past a few
    // MiB the file is moved aside to "<path>.1" and begun again.
    static void SetFile(const std::filesystem::path& path);
    static void SetEcho(bool echoToStandardError);

private:
    static void Write(std::string_view prefix, std::string_view line);
};

// Collects every log line while it lives; tests use it to check what the
// game reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<std::string> lines_;
};

}  // namespace engine
