#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// One row of an enumeration's name table.
template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised next to each enumeration with `static constexpr std::array<EnumEntry<E>, N> entries`, listed in value
// order (checked where the table is first used). Names are part of the save format (preference keys) and of the
// log, so they are spelled exactly as the game has always written them.
template <typename E>
struct EnumTable;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTable<E>::entries;
};

template <NamedEnum E>
constexpr int32_t ToUnderlying(E value) {
    return static_cast<int32_t>(value);
}

// Number of named values.
template <NamedEnum E>
inline constexpr int Count = static_cast<int>(EnumTable<E>::entries.size());

template <NamedEnum E>
inline constexpr int32_t FirstValue = ToUnderlying(EnumTable<E>::entries.front().value);

template <NamedEnum E>
inline constexpr int32_t LastValue = ToUnderlying(EnumTable<E>::entries.back().value);

namespace detail {

// Every enumeration of the game is dense from its first value; lookups index the table instead of searching it.
template <NamedEnum E>
constexpr bool IsDenseAndUnique() {
    const auto& entries = EnumTable<E>::entries;
    if (entries.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (ToUnderlying(entries[i].value) != FirstValue<E> + static_cast<int32_t>(i) || entries[i].name.empty()) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (entries[j].name == entries[i].name) {
                return false;
            }
        }
    }
    return true;
}

// The value's row in its table, or -1 for a value without a name. An index rather than a pointer: GCC's
// undefined-behaviour checks turn a test of an element's address against null into code that no longer runs at
// compile time, and the key names built from these tables are compile-time constants.
template <NamedEnum E>
constexpr int64_t IndexOf(E value) {
    static_assert(IsDenseAndUnique<E>(), "names must be listed densely in value order, each once");
    const int64_t index = int64_t{ToUnderlying(value)} - FirstValue<E>;
    return index >= 0 && index < Count<E> ? index : -1;
}

}  // namespace detail

// True for the values the enumeration names. Stored numbers and editor data can hold anything, so a value read
// from outside is checked before it is used as an index.
template <NamedEnum E>
constexpr bool IsDefined(E value) {
    return detail::IndexOf(value) >= 0;
}

// The value's name, or empty text for a value without one. The view points into static storage.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    const int64_t index = detail::IndexOf(value);
    return index >= 0 ? EnumTable<E>::entries[static_cast<std::size_t>(index)].name : std::string_view{};
}

// The value's name; a value without a name gives its decimal number, as the game has always printed it (so keys
// built from an unnamed value still come out the same). Owned text, because the number has no static storage.
template <NamedEnum E>
std::string ToString(E value) {
    return IsDefined(value) ? std::string(NameOf(value)) : std::to_string(ToUnderlying(value));
}

// The value whose name is exactly `name` (case-sensitive); no value for anything else, numbers included.
template <NamedEnum E>
constexpr std::optional<E> Parse(std::string_view name) {
    static_assert(detail::IsDenseAndUnique<E>(), "names must be listed densely in value order, each once");
    for (const EnumEntry<E>& entry : EnumTable<E>::entries) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// Like Parse; leaves `out` alone when the name is unknown.
template <NamedEnum E>
constexpr bool TryParse(std::string_view name, E& out) {
    const std::optional<E> parsed = Parse<E>(name);
    if (parsed) {
        out = *parsed;
    }
    return parsed.has_value();
}

}  // namespace game
