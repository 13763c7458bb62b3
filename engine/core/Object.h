#pragma once

#include <memory>
#include <string>

namespace engine {

// Base of everything that lives in a scene. Each object owns a life token so
// that weak references (Ref<T>) and event subscriptions can tell when it has
// gone, the way a destroyed object compares as null in a component engine.
class Object {
public:
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    std::string name_;
    std::shared_ptr<const void> life_;
};

}  // namespace engine
