// The timed rewards read their moments and spans back from the save store, which a player can edit: no text
// may crash a reader, and what a reader accepts must survive being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/StoredTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto stamp = engine::ParseDateStamp(text);
        stamp && engine::ParseDateStamp(engine::FormatDateStamp(*stamp)) != stamp) {
        std::abort();
    }
    if (const auto span = engine::ParseDaySpan(text);
        span && engine::ParseDaySpan(engine::FormatDaySpan(*span)) != span) {
        std::abort();
    }
    engine::ParseSpan(text);
    if (const auto when = engine::ParseRoundTrip(text);
        when && engine::ParseRoundTrip(engine::FormatRoundTrip(*when)) != when) {
        std::abort();
    }
    return 0;
}
