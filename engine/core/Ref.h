#pragma once

#include <memory>

namespace engine {

// A weak reference to a scene object: it reads as empty once the object has
// been destroyed, so code that keeps a reference across frames can check it
// instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {  // NOLINT(google-explicit-constructor): references read like pointers
        if (object != nullptr) {
            life_ = object->LifeToken();
        }
    }

    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
