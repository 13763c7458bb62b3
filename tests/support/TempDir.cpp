/*
 * Ties a uniquely named folder to the life of an object.
 */
#include "TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace testsupport {

TempDir::TempDir() {
    // mkdtemp writes the final name over the six X's in place, so it needs this writable string,
    // which then holds the path.
    std::string pattern = (std::filesystem::temp_directory_path() / "sharpshot-test-XXXXXX").string();
    // Without a folder of its own a test would write beside whoever runs it.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temp folder from " + pattern);
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Removal would fail in a folder whose write permission a test took away. Errors go into a
    // code, since a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempDir::NamesContaining(const std::string& fragment) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        std::string name = entry.path().filename().string();
        if (name.find(fragment) != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace testsupport
