/*
 * Keeps scenes in a map by build index, where registering an index again replaces its scene, and
 * answers unknown indexes with an empty name.
 */
#include "engine/core/SceneManager.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder build) {
    scenes_[buildIndex] = Scene{std::move(name), std::move(build)};
}

std::string SceneManager::ActiveSceneName() const { return SceneName(active_); }

std::string SceneManager::SceneName(int buildIndex) const {
    auto found = scenes_.find(buildIndex);
    return found != scenes_.end() ? found->second.name : std::string();
}

}  // namespace engine
