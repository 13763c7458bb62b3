#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(std::string_view prefix, std::string_view line) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::string text(prefix);
    text.append(line);
    if (state.echo) {
        std::cerr << text << '\n';
    }
    if (state.file.is_open()) {
        state.file << text << '\n';
        state.file.flush();
    }
    for (LogCapture* capture : state.captures) {
        capture->lines_.push_back(text);
    }
}

void Log::Info(std::string_view line) { Write("", line); }
void Log::Warning(std::string_view line) { Write("warning: ", line); }
void Log::Error(std::string_view line) { Write("error: ", line); }

void Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file.is_open()) {
        state.file.close();
    }
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    state.file.open(path, std::ios::app);
    if (!state.file.is_open()) {
        std::cerr << "warning: cannot write the log file " << path.string() << '\n';
    }
}

void Log::SetEcho(bool echoToStandardError) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echoToStandardError;
}

LogCapture::LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& state = State();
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
