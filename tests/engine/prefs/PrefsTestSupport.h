/*
 * Gives tests a scratch folder that lives as long as its TempDir, plus whole-file byte reads and
 * writes to set up and inspect files there.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine::testing {

// A fresh folder under the system's temp directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sharpshot-prefs-XXXXXX").string();
        // mkdtemp replaces the X's inside `pattern` itself, so it then holds the real folder name;
        // on failure path_ stays empty.
        path_ = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TempDir() {
        std::error_code ignored;
        // Entries can't be deleted from a folder without owner write and search rights, so a test
        // may leave it read-only.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the folder while the other still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of the files in the folder whose name contains `fragment`.
    std::vector<std::string> NamesContaining(const std::string& fragment) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::string name = entry.path().filename().string();
            if (name.find(fragment) != std::string::npos) names.push_back(name);
        }
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that can't be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the semicolon, flushing the bytes before returning.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace engine::testing
