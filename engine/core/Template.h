#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// A template of an object tree, the engine's form of a prefab: a builder
// function that fills a fresh root object with components and children. The
// tree wakes up (Awake, OnEnable) only once it is complete, so components
// can rely on their siblings and children being there.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }
    bool operator==(const Template& other) const { return build_ == other.build_; }

    // Builds a new copy under `parent` (or as a scene root).
    GameObject* Instantiate(GameObject* parent = nullptr) const;

private:
    std::string name_;
    std::shared_ptr<const Builder> build_;
};

// Templates registered by name, for data files that refer to them by name.
class TemplateLibrary {
public:
    void Register(Template entry);
    Template Find(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
