/*
 * Keeps a running byte count in size_, so Append can decide to rotate without asking the file
 * system each time. Open sets the count from the file on disk and must succeed before Append will
 * write.
 */
#include "engine/core/RotatingFile.h"

namespace engine {

bool RotatingFile::Open() {
    std::error_code error;
    const std::uintmax_t existing = std::filesystem::file_size(path_, error);
    size_ = error ? 0 : existing;
    if (size_ >= limit_) {
        MoveAside();
    }
    file_.open(path_, std::ios::app | std::ios::binary);
    return file_.is_open();
}

bool RotatingFile::Append(std::string_view text) {
    if (!file_.is_open()) {
        return false;
    }
    // With a limit of 100 and 90 bytes written, 10 more still fit but 11 rotate. An empty file is
    // never rotated, so a text longer than the limit is written whole.
    if (size_ > 0 && size_ + text.size() > limit_) {
        file_.close();
        MoveAside();
        file_.open(path_, std::ios::app | std::ios::binary);
        if (!file_.is_open()) {
            return false;
        }
    }
    file_.write(text.data(), static_cast<std::streamsize>(text.size()));
    file_.flush();
    size_ += text.size();
    return static_cast<bool>(file_);
}

std::filesystem::path RotatingFile::BackupPath() const {
    std::filesystem::path backup = path_;
    backup += ".1";
    return backup;
}

void RotatingFile::MoveAside() {
    // A file that cannot be moved is started over in place rather than left to grow.
    std::error_code error;
    std::filesystem::rename(path_, BackupPath(), error);
    if (error) {
        std::filesystem::resize_file(path_, 0, error);
    }
    size_ = 0;
}

}  // namespace engine
