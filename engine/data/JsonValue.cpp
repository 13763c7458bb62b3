/*
 * Turns JSON text into a tree and hands out light views of its nodes. Load checks a file's kind
 * and size and passes its bytes to Parse, which checks the nesting, builds the tree and returns a
 * view of the root. Field and At step from one view to another, and each view shares ownership of
 * the whole document. Failures to read or parse add a line to DataProblems, while asking a node
 * for something it is not only yields a missing view or an empty optional.
 */
#include "engine/data/JsonValue.h"

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/data/DataProblems.h"

namespace engine {

// nlohmann keeps object members sorted by default; the ordered flavour keeps
// them as written, so problems and Keys() follow the file.
using Json = nlohmann::ordered_json;

// The tree is left unchanged once Parse has filled it, which is what keeps the raw node pointers
// held by views valid.
struct JsonValue::Document {
    Json root;
};

namespace {

// The cast holds because every non-null node pointer stored in a view is the address of a Json:
// the root, a list element or a member's value.
const Json* AsJson(const void* node) { return static_cast<const Json*>(node); }

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at ..."; the bracket part means
// nothing to whoever edits the file.
std::string PlainParseMessage(const std::string& message) {
    const std::size_t close = message.find("] ");
    // The 2 skips the bracket and the space: "[x] bad" has its match at 2, so the text from 4,
    // "bad", is kept.
    return close == std::string::npos ? message : message.substr(close + 2);
}

// Whether objects and lists nest deeper than `limit` anywhere in the text, brackets inside strings aside. Looked
// at before parsing, because a parse and the walks over a document go one call deeper per level.
bool NestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string
                // and expose the brackets after it.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Counts open levels, not brackets in total: with a limit of 2, "[[],[]]" passes and
            // "[[[" stops at the third.
            if (++depth > limit) {
                return true;
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            // An unmatched closer leaves the count at zero instead of wrapping the unsigned value;
            // the parser then reports the bad text.
            --depth;
        }
    }
    return false;
}

}  // namespace

// A copy shares the document and points at the same node. Declaring these members also suppresses
// the implicit moves, so std::move on a view copies it.
JsonValue::JsonValue() = default;
JsonValue::~JsonValue() = default;
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;

// The node must belong to the document passed with it: the shared pointer keeps the tree alive, so
// a child view outlives the view it came from.
JsonValue::JsonValue(std::shared_ptr<const Document> document, const void* node)
    : document_(std::move(document)), node_(node) {}

JsonValue JsonValue::Parse(std::string_view text, std::string_view source, DataProblems& problems) {
    if (NestsDeeperThan(text, kMaxDepth)) {
        problems.Add(std::string(source) + ": nested deeper than " + std::to_string(kMaxDepth) +
                     " levels of objects and lists; not read");
        return {};
    }
    auto document = std::make_shared<Document>();
    try {
        document->root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        problems.Add(std::string(source) + ": not valid JSON: " + PlainParseMessage(error.what()));
        return {};
    }
    // Taken before the move, which empties the local pointer. The Document itself stays where it
    // is, so the address remains good.
    const void* root = &document->root;
    return JsonValue(std::move(document), root);
}

JsonValue JsonValue::Load(const std::filesystem::path& path, std::string_view source, DataProblems& problems) {
    // A pipe would block the game and a device such as /dev/zero never ends: only regular files are read, and
    // only up to a size no data file comes near.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A path that is absent or whose status cannot be found out does not count as existing, so it
    // passes here and ends at the "cannot read" message.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        problems.Add(std::string(source) + ": not a regular file: " + path.string());
        return {};
    }
    const std::uintmax_t size = std::filesystem::is_regular_file(status) ? std::filesystem::file_size(path, error) : 0;
    // A failed file_size returns the largest possible value, so the error is tested first to avoid
    // calling the file too large. Exactly 8388608 bytes is still accepted.
    if (!error && size > kMaxFileBytes) {
        problems.Add(std::string(source) + ": larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) +
                     " MiB; not read");
        return {};
    }
    // Binary mode keeps the bytes read in step with file_size, with no line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        problems.Add(std::string(source) + ": cannot read " + path.string());
        return {};
    }
    // Never more than the size just seen, should the file grow while it is read.
    std::string text(static_cast<std::size_t>(size), '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Trims the unread tail if the file shrank, as leftover NUL characters would reach the parser.
    // An empty file becomes empty text, which Parse reports as invalid JSON.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return Parse(text, source, problems);
}

// A JSON null is a real node and so is not missing; KindName tells the two apart as "null" and
// "nothing".
bool JsonValue::IsMissing() const { return node_ == nullptr; }

bool JsonValue::IsObject() const { return node_ != nullptr && AsJson(node_)->is_object(); }

bool JsonValue::IsArray() const { return node_ != nullptr && AsJson(node_)->is_array(); }

bool JsonValue::IsString() const { return node_ != nullptr && AsJson(node_)->is_string(); }

bool JsonValue::IsNumber() const { return node_ != nullptr && AsJson(node_)->is_number(); }

// Narrower than IsNumber: 3.0 and 3000000000 are numbers, but neither comes back from AsInt.
bool JsonValue::IsInteger() const { return AsInt().has_value(); }

bool JsonValue::IsBool() const { return node_ != nullptr && AsJson(node_)->is_boolean(); }

std::string JsonValue::KindName() const {
    if (node_ == nullptr) {
        return "nothing";
    }
    switch (AsJson(node_)->type()) {
        case Json::value_t::object:
            return "object";
        case Json::value_t::array:
            return "array";
        case Json::value_t::string:
            return "text";
        case Json::value_t::boolean:
            return "true/false";
        case Json::value_t::null:
            return "null";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "number";
        default:
            return "something else";
    }
}

std::size_t JsonValue::Size() const {
    if (node_ == nullptr) {
        return 0;
    }
    const Json& json = *AsJson(node_);
    // nlohmann gives size 1 for text, numbers and booleans, hence the check of the kind first.
    return json.is_array() || json.is_object() ? json.size() : 0;
}

JsonValue JsonValue::At(std::size_t index) const {
    // The index is checked here because nlohmann's const operator[] on a list does not check it.
    if (!IsArray() || index >= AsJson(node_)->size()) {
        return {};
    }
    return JsonValue(document_, &(*AsJson(node_))[index]);
}

JsonValue JsonValue::Field(std::string_view name) const {
    if (!IsObject()) {
        return {};
    }
    const Json& json = *AsJson(node_);
    // Uses find because the const operator[] needs the member to exist.
    const auto found = json.find(name);
    return found == json.end() ? JsonValue{} : JsonValue(document_, &*found);
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    if (IsObject()) {
        for (const auto& item : AsJson(node_)->items()) {
            keys.push_back(item.key());
        }
    }
    return keys;
}

std::optional<std::string> JsonValue::AsString() const {
    if (!IsString()) {
        return std::nullopt;
    }
    return AsJson(node_)->get<std::string>();
}

// Accepts whole numbers too; those beyond 2^53 may be rounded in the conversion.
std::optional<double> JsonValue::AsNumber() const {
    if (!IsNumber()) {
        return std::nullopt;
    }
    return AsJson(node_)->get<double>();
}

std::optional<int> JsonValue::AsInt() const {
    if (node_ == nullptr) {
        return std::nullopt;
    }
    const Json& json = *AsJson(node_);
    // Must come first, since is_number_integer is also true for unsigned values. Read as int64_t,
    // 18446744073709551615 would turn into -1 and pass the range check below.
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(value);
        }
    } else if (json.is_number_integer()) {
        const auto value = json.get<int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    }
    return std::nullopt;
}

// Nothing is converted: 0 and "true" both give an empty optional.
std::optional<bool> JsonValue::AsBool() const {
    if (!IsBool()) {
        return std::nullopt;
    }
    return AsJson(node_)->get<bool>();
}

}  // namespace engine
