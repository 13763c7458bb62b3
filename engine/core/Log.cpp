#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <mutex>

#include "engine/core/RotatingFile.h"

namespace engine {
namespace {

// A few MiB of lines is days of play; past it the older half is kept as sharpshot.log.1.
constexpr std::uintmax_t kFileLimit = 4 * 1024 * 1024;

struct LogState {
    std::mutex mutex;
    RotatingFile file;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

LogState& SharedLogState() {
    static LogState state;
    return state;
}

// A message is one line whatever it quotes: a newline or another control character from a data file or the
// save is written as an escape, so no text can forge a line of its own.
void AppendEscaped(std::string& text, std::string_view line) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else if (c == '\t') {
            text += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0x0f];
        } else {
            text += c;
        }
    }
}

}  // namespace

void Log::Write(std::string_view prefix, std::string_view line) {
    LogState& state = SharedLogState();
    std::lock_guard lock(state.mutex);
    std::string text(prefix);
    AppendEscaped(text, line);
    if (state.echo) {
        std::cerr << text << '\n';
    }
    if (state.file.IsOpen()) {
        state.file.Append(text + '\n');
    }
    for (LogCapture* capture : state.captures) {
        capture->lines_.push_back(text);
    }
}

void Log::Info(std::string_view line) { Write("", line); }
void Log::Warning(std::string_view line) { Write("warning: ", line); }
void Log::Error(std::string_view line) { Write("error: ", line); }

void Log::SetFile(const std::filesystem::path& path) {
    LogState& state = SharedLogState();
    std::lock_guard lock(state.mutex);
    state.file.Close();
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    state.file = RotatingFile(path, kFileLimit);
    if (!state.file.Open()) {
        std::cerr << "warning: cannot write the log file " << path.string() << '\n';
    }
}

void Log::SetEcho(bool echoToStandardError) {
    LogState& state = SharedLogState();
    std::lock_guard lock(state.mutex);
    state.echo = echoToStandardError;
}

LogCapture::LogCapture() {
    LogState& state = SharedLogState();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& state = SharedLogState();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
