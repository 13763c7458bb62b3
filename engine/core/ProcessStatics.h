#pragma once

#include <type_traits>
#include <utility>

namespace engine {

// The game keeps process-wide state in static fields (selections, counters,
// Instance pointers, event handler lists), and that state must survive scene
// changes. Declaring such a field as ProcessStatic<T> also lets tests put
// every one of them back to its initial value with one call, as if the
// process had just started.
class ProcessStatics {
public:
    static void ResetAll();

    class Entry {
    public:
        Entry();
        virtual void Reset() = 0;

    protected:
        ~Entry() = default;
    };
};

// Only for variables of static storage duration: entries register once and
// are never unregistered.
template <class T>
class ProcessStatic final : public ProcessStatics::Entry {
public:
    template <class... Args>
    explicit ProcessStatic(Args&&... initial) : initial_(Make(std::forward<Args>(initial)...)), value_(initial_) {}

    ProcessStatic& operator=(const T& value) {
        value_ = value;
        return *this;
    }
    operator T&() { return value_; }  // NOLINT(google-explicit-constructor): reads like the plain field it replaces
    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
    T& Get() { return value_; }
    const T& Get() const { return value_; }
    T* operator->() { return &value_; }

    void Reset() override { value_ = initial_; }

private:
    // An aggregate is built with braces: clang 14 does not yet take parentheses for one.
    template <class... Args>
    static T Make(Args&&... initial) {
        if constexpr (std::is_constructible_v<T, Args...>) {
            return T(std::forward<Args>(initial)...);
        } else {
            return T{std::forward<Args>(initial)...};
        }
    }

    const T initial_;
    T value_;
};

}  // namespace engine
