// Any bytes as the save file: it is opened, read and written as the game does
// at start-up. A file that is not a usable store must be moved aside and a
// fresh one started, with nothing lost and no crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/OpenPreferenceStore.h"
#include "engine/prefs/PreferenceEntry.h"

namespace {

namespace fs = std::filesystem;

const fs::path& ScratchFolder() {
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("sharpshot-save-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

// A damaged file is reported on every run; the lines would drown the fuzzer's own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    // Made before the clean-up is registered, so the folder's name outlives it.
    ScratchFolder();
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(ScratchFolder(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const fs::path folder = ScratchFolder();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        fs::remove(entry.path());
    }
    const fs::path file = folder / "prefs.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));

    engine::OpenedPreferenceStore opened = engine::OpenPreferenceStore(file);
    for (const engine::PreferenceEntry& entry : opened.store->Entries()) {
        opened.store->GetInt(entry.key);
        opened.store->GetFloat(entry.key);
        opened.store->GetString(entry.key);
    }
    opened.store->SetInt("GameScore", 1);
    opened.store->SetString("playerName", "Ace");
    return 0;
}
