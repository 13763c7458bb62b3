#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataProblems;

// A read-only view of one node of a parsed JSON document. A view of
// something that is not there (a missing field, an index past the end) is
// "missing" rather than an error, so callers can walk a document of unknown
// shape and decide what to report.
class JsonValue {
public:
    JsonValue();
    ~JsonValue();
    JsonValue(const JsonValue&);
    JsonValue& operator=(const JsonValue&);

    // Deeper nesting than any data file needs is refused before parsing, so a hostile file cannot exhaust the
    // stack; a file past the size limit is refused before it is read to the end.
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr std::size_t kMaxFileBytes = 8 * 1024 * 1024;

    // Parses text; on failure reports "<source>: not valid JSON: ..." (or nested too deep) and
    // returns a missing value.
    static JsonValue Parse(std::string_view text, std::string_view source, DataProblems& problems);
    // Reads and parses a regular file; reports "<source>: cannot read" when it cannot be opened, and refuses
    // pipes, devices and files past kMaxFileBytes.
    static JsonValue Load(const std::filesystem::path& path, std::string_view source, DataProblems& problems);

    bool IsMissing() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsBool() const;
    // "object", "array", "text", "number", "true/false", "null" or "nothing", for problem lines.
    std::string KindName() const;

    // Elements of an array, or members of an object; 0 for anything else.
    std::size_t Size() const;
    JsonValue At(std::size_t index) const;
    JsonValue Field(std::string_view name) const;
    // Member names of an object in document order.
    std::vector<std::string> Keys() const;

    std::optional<std::string> AsString() const;
    std::optional<double> AsNumber() const;
    // Only whole numbers that fit an int.
    std::optional<int> AsInt() const;
    std::optional<bool> AsBool() const;

private:
    struct Document;
    struct Node;
    JsonValue(std::shared_ptr<const Document> document, const void* node);

    std::shared_ptr<const Document> document_;
    const void* node_ = nullptr;
};

}  // namespace engine
