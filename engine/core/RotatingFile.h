#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

// A text file that lines are appended to and that never grows past a size limit: once the next write would
// take it over, the file is moved aside to "<name>.1" (replacing the backup before it) and a fresh one begun.
// So a long-lived game keeps at most twice the limit on disk, the newest lines always in the file itself.
class RotatingFile {
public:
    RotatingFile() = default;
    RotatingFile(std::filesystem::path path, std::uintmax_t limit) : path_(std::move(path)), limit_(limit) {}

    // Opens for appending, creating the file if need be; false when it cannot be written.
    bool Open();
    bool IsOpen() const { return file_.is_open(); }
    void Close() { file_.close(); }
    // Writes the text (whole lines) and flushes it; false when the write failed.
    bool Append(std::string_view text);

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;

private:
    void MoveAside();

    std::filesystem::path path_;
    std::uintmax_t limit_ = 0;
    std::ofstream file_;
    std::uintmax_t size_ = 0;
};

}  // namespace engine
