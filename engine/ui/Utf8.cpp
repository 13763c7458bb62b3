/*
 * Decodes and trims UTF-8 by telling lead bytes from continuation bytes. Decode checks sequences
 * and substitutes a mark for broken ones, while PopBack and Prefix only look for character
 * boundaries and leave the bytes as they are.
 */
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Continuation bytes have the top bits 10.
bool Continuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }

// Length of the sequence a lead byte starts; 0 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80u) {
        return 1;
    }
    if ((lead & 0xE0u) == 0xC0u) {
        return 2;
    }
    if ((lead & 0xF0u) == 0xE0u) {
        return 3;
    }
    if ((lead & 0xF8u) == 0xF0u) {
        return 4;
    }
    return 0;
}

}  // namespace

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        // A sequence cut off by the end of the text is caught here, before the loop below reads
        // its bytes.
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shift leaves the lead byte's payload bits: for C3 A9 the mask is 0x1F, giving 3, and
        // (3 << 6) | 0x29 is U+00E9.
        char32_t codepoint = length == 1 ? lead : lead & (0x7Fu >> length);
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && Continuation(next);
            codepoint = (codepoint << 6) | (next & 0x3Fu);
        }
        out.push_back(valid ? codepoint : kReplacement);
        // After a broken sequence only the lead is skipped, so C3 41 yields the mark and then 'A'.
        i += valid ? length : 1;
    }
    return out;
}

void Utf8::PopBack(std::string& text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if (!Continuation(last)) {
            return;
        }
    }
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!Continuation(static_cast<unsigned char>(text[i]))) {
            if (seen == count) {
                // Cutting where the next character starts keeps the continuation bytes of the last
                // one counted.
                return text.substr(0, i);
            }
            ++seen;
        }
    }
    return text;
}

}  // namespace engine
