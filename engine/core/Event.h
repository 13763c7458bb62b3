#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A typed multicast notification. Handlers run in the order they were added;
// a handler is removed by naming the same receiver and member function it was
// added with, the last matching one first, so adding twice needs removing
// twice. Raising with no handler does nothing. A handler whose receiver is a
// scene object that has been destroyed is skipped and dropped, so a panel
// that forgot to unsubscribe can never be called after it is gone.
template <class... Args>
class Event {
public:
    template <class Receiver>
    void Add(Receiver* receiver, void (Receiver::*method)(Args...)) {
        Handler handler;
        handler.key = Key(receiver, method);
        handler.call = [receiver, method](Args... args) { (receiver->*method)(args...); };
        if constexpr (std::is_base_of_v<Object, Receiver>) {
            handler.life = receiver->LifeToken();
            handler.tracksLife = true;
        }
        handlers_.push_back(std::move(handler));
    }

    template <class Receiver>
    void Remove(Receiver* receiver, void (Receiver::*method)(Args...)) {
        RemoveKey(Key(receiver, method));
    }

    void Add(void (*function)(Args...)) {
        Handler handler;
        handler.key = Key(function);
        handler.call = function;
        handlers_.push_back(std::move(handler));
    }
    void Remove(void (*function)(Args...)) { RemoveKey(Key(function)); }

    // Handlers added or removed while the event is being raised take effect
    // from the next raise.
    void Raise(Args... args) {
        std::erase_if(handlers_, [](const Handler& handler) { return handler.tracksLife && handler.life.expired(); });
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) {
            if (!handler.tracksLife || !handler.life.expired()) {
                handler.call(args...);
            }
        }
    }
    void operator()(Args... args) { Raise(args...); }

    // Handlers whose receiver is gone do not count: they will never run.
    bool HasHandlers() const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [](const Handler& handler) { return !handler.tracksLife || !handler.life.expired(); });
    }
    int HandlerCount() const { return static_cast<int>(handlers_.size()); }
    void Clear() { handlers_.clear(); }

private:
    // Identity of a handler: the receiver's address and the bytes of the
    // member-function pointer (member pointers have no ordering, only bytes).
    using Identity = std::array<unsigned char, sizeof(const void*) + 2 * sizeof(void*) + sizeof(void (*)())>;

    struct Handler {
        Identity key;
        std::function<void(Args...)> call;
        std::weak_ptr<const void> life;
        bool tracksLife = false;
    };

    template <class Receiver, class Method>
    static Identity Key(Receiver* receiver, Method method) {
        static_assert(sizeof(Method) <= 2 * sizeof(void*), "member function pointer larger than expected");
        Identity key{};
        const void* address = receiver;
        std::memcpy(key.data(), &address, sizeof(address));
        std::memcpy(key.data() + sizeof(address), &method, sizeof(method));
        return key;
    }

    static Identity Key(void (*function)(Args...)) {
        Identity key{};
        std::memcpy(key.data() + sizeof(const void*) + 2 * sizeof(void*), &function, sizeof(function));
        return key;
    }

    void RemoveKey(const Identity& key) {
        auto match = std::find_if(handlers_.rbegin(), handlers_.rend(), [&](const Handler& h) { return h.key == key; });
        if (match != handlers_.rend()) {
            handlers_.erase(std::next(match).base());
        }
    }

    std::vector<Handler> handlers_;
};

}  // namespace engine
