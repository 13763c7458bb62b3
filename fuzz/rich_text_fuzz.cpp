// Any text as a caption: rich-text tags are parsed and the result laid out in
// a box, wrapped, as a panel shows it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    engine::RichText::Parse(text, engine::RichStyle{});
    engine::RichText::PlainText(text);
    engine::TextSettings settings;
    settings.alignment = engine::TextAnchor::MiddleCenter;
    engine::TextLayout::Build(text, settings, engine::Rect{0.0f, 0.0f, 600.0f, 200.0f}, 1.0f,
                              engine::FontAtlas::Shared());
    return 0;
}
