#pragma once

#include <type_traits>
#include <utility>

namespace engine {

// The game keeps process-wide state in static fields (selections, counters,
// Instance pointers, event handler lists), and that state must survive scene
// changes. Declaring such a field as ProcessStatic<T> also lets tests put
// every one of them back to its initial value with one call, as if the
// process had just started.
//
// Most of that state belongs to the run: what the player did since the game
// started. A few fields are the program's own wiring, set once from the
// command line and the data folder before the first scene (the services, the
// clock, the loaded data); a soft restart of the game keeps those.
enum class StaticScope { Run, Program };

class ProcessStatics {
public:
    // Every field back to its initial value: a fresh process, as tests want it.
    static void ResetAll();
    // Only the run's fields: the game starts over as freshly installed, on the same wiring.
    static void ResetRun();

    class Entry {
    public:
        explicit Entry(StaticScope scope);
        virtual void Reset() = 0;

    protected:
        ~Entry() = default;

    private:
        friend class ProcessStatics;
        StaticScope scope_;
    };
};

// Only for variables of static storage duration: entries register once and
// are never unregistered.
template <class T, StaticScope Scope = StaticScope::Run>
class ProcessStatic final : public ProcessStatics::Entry {
public:
    template <class... Args>
    explicit ProcessStatic(Args&&... initial)
        : Entry(Scope), initial_(Make(std::forward<Args>(initial)...)), value_(initial_) {}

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
