#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonValue.h"

namespace engine {

class DataProblems;

// One entry of a data file (an object in a list) with typed getters. A getter
// that meets a missing field, the wrong type or a value out of range records
// a problem naming the file, the entry and the field, marks the entry bad and
// returns a harmless default, so a loader reads every field and then keeps
// or skips the entry as a whole.
class DataEntry {
public:
    // `where` names the entry in problem lines, e.g. "levels.json: classic entry 3". An entry that is not an
    // object is reported once here.
    DataEntry(JsonValue value, std::string where, DataProblems& problems);

    const JsonValue& Value() const { return value_; }
    const std::string& Where() const { return where_; }
    // False once any problem was recorded through this entry or one of its nested objects.
    bool Ok() const { return *ok_; }

    std::string Text(std::string_view field);
    int Int(std::string_view field, int min, int max);
    float Float(std::string_view field, float min, float max);
    bool Bool(std::string_view field);
    // The position of the field's text in `names`; -1 (and a problem listing the names) when it is none of them.
    int Choice(std::string_view field, std::span<const std::string_view> names);
    // A list of exactly `count` values each within [min, max].
    std::vector<float> FloatList(std::string_view field, std::size_t count, float min, float max);
    std::vector<int> IntList(std::string_view field, std::size_t count, int min, int max);
    // A list of any length; a missing value (and a problem) when the field is not a list.
    JsonValue List(std::string_view field);
    // A nested object whose problems name its fields as "outer.inner" and mark this entry bad too.
    DataEntry Object(std::string_view field);

    // Records a problem of the entry's own making, e.g. a duplicate name.
    void Report(std::string_view field, std::string_view message);

private:
    DataEntry(JsonValue value, std::string where, std::string prefix, DataProblems& problems, std::shared_ptr<bool> ok,
              bool muted);
    JsonValue Require(std::string_view field);
    bool Expect(std::string_view field, const JsonValue& value, bool matches, std::string_view expected);

    JsonValue value_;
    std::string where_;
    std::string prefix_;
    DataProblems* problems_;
    std::shared_ptr<bool> ok_;
    // A nested object that was itself missing or of the wrong type has been reported once already.
    bool muted_ = false;
};

}  // namespace engine
