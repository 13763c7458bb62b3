#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The scenes of the build, by build index. A load asked for during a frame
// happens at the end of that frame; the runtime carries it out.
class SceneManager {
public:
    using Builder = std::function<void()>;

    void Register(int buildIndex, std::string name, Builder build);
    void LoadScene(int buildIndex) { pending_ = buildIndex; }
    bool HasPendingLoad() const { return pending_.has_value(); }

    int ActiveSceneIndex() const { return active_; }
    std::string ActiveSceneName() const;
    std::string SceneName(int buildIndex) const;

private:
    friend class Runtime;

    struct Scene {
        std::string name;
        Builder build;
    };

    std::map<int, Scene> scenes_;
    std::optional<int> pending_;
    int active_ = -1;
};

}  // namespace engine
