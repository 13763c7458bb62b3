#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace app {

// `sharpshot prefs list | get KEY | set KEY TYPE VALUE | delete KEY`: reads
// and edits the save store from the shell. Returns the process exit code.
int RunPrefsCommand(const std::vector<std::string>& command, engine::PreferenceStore& store, std::ostream& out,
                    std::ostream& err);

}  // namespace app
