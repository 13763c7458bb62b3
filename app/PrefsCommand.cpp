/*
 * Carries out the `prefs` words of the command line on a preference store: list, get, set and
 * delete. RunPrefsCommand matches the verb together with the exact number of words, so a missing
 * or extra word ends in the usage line. Results go to out and complaints to err, and the return
 * value is 0 for success, 1 for a key that get cannot find and 2 for a wrong command.
 */
#include "app/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string_view>

#include "engine/prefs/PreferenceEntry.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {
namespace {

constexpr int kUsageError = 2;

int Usage(std::ostream& err) {
    err << "usage: sharpshot prefs list | get KEY | set KEY int|float|string VALUE | delete KEY [--prefs FILE]\n";
    return kUsageError;
}

// A list line is key, type and value split by tabs, so a tab or a line break
// inside a key or value is written as an escape; the backslash too, so that
// every line reads back to one exact text.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                // The cast matters where char is signed: bytes of UTF-8 text above 0x7f would be
                // negative, pass as below 0x20 and be escaped. The byte 0x1b comes out as \x1b,
                // high digit first.
                if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') {
                    static constexpr char kHex[] = "0123456789abcdef";
                    escaped += "\\x";
                    escaped += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
                    escaped += kHex[static_cast<unsigned char>(c) & 0xf];
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

// The store is touched only after the text has been read in full, so a refused value leaves the
// old one in place.
int Set(const std::string& key, const std::string& type, const std::string& text, engine::PreferenceStore& store,
        std::ostream& err) {
    if (type == "int") {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Also catches numbers outside the range of int, such as 2147483648 where int has 32 bits.
        if (error != std::errc() || end != text.data() + text.size()) {
            err << "prefs: " << text << " is not a whole number\n";
            return kUsageError;
        }
        store.SetInt(key, value);
    } else if (type == "float") {
        char* end = nullptr;
        const float value = std::strtof(text.c_str(), &end);
        // strtof turns 1e50 into infinity and accepts the words inf and nan; isfinite keeps all of
        // these out of the store.
        if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
            err << "prefs: " << text << " is not a number\n";
            return kUsageError;
        }
        store.SetFloat(key, value);
    } else if (type == "string") {
        store.SetString(key, text);
    } else {
        err << "prefs: the type must be int, float or string\n";
        return kUsageError;
    }
    return 0;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& command, engine::PreferenceStore& store, std::ostream& out,
                    std::ostream& err) {
    // command[0] is "prefs"
    const std::size_t count = command.size();
    const std::string verb = count > 1 ? command[1] : "";
    if (verb == "list" && count == 2) {
        for (const engine::PreferenceEntry& entry : store.Entries()) {
            out << Escaped(entry.key) << '\t' << engine::PreferenceTypeName(entry.type) << '\t' << Escaped(entry.value)
                << '\n';
        }
        return 0;
    }
    if (verb == "get" && count == 3) {
        // Searching the entries gives the value as text whatever its type. It is printed as it is,
        // without the escapes that list uses.
        for (const engine::PreferenceEntry& entry : store.Entries()) {
            if (entry.key == command[2]) {
                out << entry.value << '\n';
                return 0;
            }
        }
        err << "prefs: no key " << command[2] << '\n';
        return 1;
    }
    if (verb == "set" && count == 5) {
        return Set(command[2], command[3], command[4], store, err);
    }
    if (verb == "delete" && count == 3) {
        store.DeleteKey(command[2]);
        return 0;
    }
    return Usage(err);
}

}  // namespace app
