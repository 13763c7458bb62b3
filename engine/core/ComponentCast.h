#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

// dynamic_cast<T*> for a component, as the searches for components use it. The C++ library answers a
// dynamic_cast by walking the class hierarchy and comparing type names as strings, which made up most of what
// looking for components cost. Whether a dynamic type is a T never changes, so the answer is remembered per
// dynamic type, and a component found to be a T is reached by a plain downcast.
template <class T>
T* ComponentCast(Component* component) {
    if (component == nullptr) {
        return nullptr;
    }
    struct Answer {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    // Direct-mapped: a clash only costs one dynamic_cast more.
    static thread_local std::array<Answer, 64> answers;
    const std::type_info& type = typeid(*component);
    Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % answers.size()];
    if (answer.type != &type) {
        T* cast = dynamic_cast<T*>(component);
        answer = {&type, cast != nullptr};
        return cast;
    }
    if (!answer.isT) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);  // an interface beside Component: a cross-cast
    }
}

}  // namespace engine
