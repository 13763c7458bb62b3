#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A folder of its own under the system's temp directory, removed with everything
// in it. mkdtemp names it, so tests run at once by ctest, and the tests of
// another checkout on the same machine, never share a folder.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of the files in the folder whose name contains `fragment`.
    std::vector<std::string> NamesContaining(const std::string& fragment) const;

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
