/*
 * Reads typed fields from a JSON object and gathers problems instead of stopping at the first.
 * Getters fetch a field through Require, which reports a missing one, and check its type through
 * Expect; range and item checks follow. Problems go through Report, which clears the shared `ok_`
 * flag and adds a line to the DataProblems list unless the entry is muted. That list is held by
 * pointer, so it must outlive the entry and its nested objects.
 */
#include "engine/data/DataEntry.h"

#include <sstream>

#include "engine/data/DataProblems.h"

namespace engine {
namespace {

template <class T>
std::string RangeText(T min, T max) {
    std::ostringstream text;
    text << min << " to " << max;
    return text.str();
}

template <class T>
std::string NumberText(T value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

// A top-level entry starts its own flag, an empty prefix and unmuted; nested objects come from the
// private constructor with these handed down.
DataEntry::DataEntry(JsonValue value, std::string where, DataProblems& problems)
    : DataEntry(std::move(value), std::move(where), "", problems, std::make_shared<bool>(true), false) {
    // One line for an entry that is not an object at all, rather than one per field it lacks.
    if (!value_.IsObject()) {
        Report("", "expected an object, found " + value_.KindName());
        // Set after the report, which would otherwise be silenced too. Later getters still run but
        // add no lines.
        muted_ = true;
    }
}

DataEntry::DataEntry(JsonValue value, std::string where, std::string prefix, DataProblems& problems,
                     std::shared_ptr<bool> ok, bool muted)
    : value_(std::move(value)),
      where_(std::move(where)),
      prefix_(std::move(prefix)),
      problems_(&problems),
      ok_(std::move(ok)),
      muted_(muted) {}

void DataEntry::Report(std::string_view field, std::string_view message) {
    *ok_ = false;
    // The flag is cleared before this test, so a muted entry still counts as bad.
    if (muted_) {
        return;
    }
    // Gives lines such as: levels.json: classic entry 3: field "outer.inner": missing. Without a
    // field name the middle part is left out.
    std::string line = where_;
    if (!field.empty()) {
        line += ": field \"" + prefix_ + std::string(field) + "\"";
    }
    line += ": ";
    line += message;
    problems_->Add(std::move(line));
}

JsonValue DataEntry::Require(std::string_view field) {
    JsonValue found = value_.Field(field);
    if (found.IsMissing()) {
        Report(field, "missing");
    }
    return found;
}

// Returns whether the getter may use the value. A missing value fails without a report because
// Require has already made one, which keeps it to one line per field.
bool DataEntry::Expect(std::string_view field, const JsonValue& value, bool matches, std::string_view expected) {
    if (value.IsMissing()) {
        return false;
    }
    if (!matches) {
        Report(field, "expected " + std::string(expected) + ", found " + value.KindName());
    }
    return matches;
}

std::string DataEntry::Text(std::string_view field) {
    const JsonValue found = Require(field);
    if (!Expect(field, found, found.IsString(), "text")) {
        return {};
    }
    return *found.AsString();
}

// The default is `min` rather than 0, so even a rejected field yields a number inside the caller's
// range.
int DataEntry::Int(std::string_view field, int min, int max) {
    const JsonValue found = Require(field);
    if (!Expect(field, found, found.IsInteger(), "a whole number")) {
        return min;
    }
    const int value = *found.AsInt();
    if (value < min || value > max) {
        Report(field, "expected " + RangeText(min, max) + ", found " + NumberText(value));
        return min;
    }
    return value;
}

float DataEntry::Float(std::string_view field, float min, float max) {
    const JsonValue found = Require(field);
    if (!Expect(field, found, found.IsNumber(), "a number")) {
        return min;
    }
    const double value = *found.AsNumber();
    // Written as a negated "inside" test so that NaN, which fails every comparison, is rejected
    // too. The check is done on the double, before narrowing to float.
    if (!(value >= min && value <= max)) {
        Report(field, "expected " + RangeText(min, max) + ", found " + NumberText(value));
        return min;
    }
    return static_cast<float>(value);
}

bool DataEntry::Bool(std::string_view field) {
    const JsonValue found = Require(field);
    if (!Expect(field, found, found.IsBool(), "true or false")) {
        return false;
    }
    return *found.AsBool();
}

int DataEntry::Choice(std::string_view field, std::span<const std::string_view> names) {
    const JsonValue found = Require(field);
    // Built before the type check because both the wrong-type and the unknown-name problem list
    // the names.
    std::string expected = "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        expected += (i == 0 ? "" : ", ") + std::string(names[i]);
    }
    if (!Expect(field, found, found.IsString(), expected)) {
        return -1;
    }
    const std::string text = *found.AsString();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            return static_cast<int>(i);
        }
    }
    Report(field, "expected " + expected + ", found \"" + text + "\"");
    return -1;
}

// All or nothing: the first bad item is reported and the whole list comes back empty, so the
// result has either `count` values or none.
std::vector<float> DataEntry::FloatList(std::string_view field, std::size_t count, float min, float max) {
    const JsonValue found = Require(field);
    const std::string expected = "a list of " + std::to_string(count) + " numbers";
    if (!Expect(field, found, found.IsArray() && found.Size() == count, expected)) {
        return {};
    }
    std::vector<float> values;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<double> value = found.At(i).AsNumber();
        if (!value || !(*value >= min && *value <= max)) {
            // Items are counted from 1 in the message, so index 0 is "item 1".
            Report(field, "item " + std::to_string(i + 1) + ": expected a number from " + RangeText(min, max));
            return {};
        }
        values.push_back(static_cast<float>(*value));
    }
    return values;
}

std::vector<int> DataEntry::IntList(std::string_view field, std::size_t count, int min, int max) {
    const JsonValue found = Require(field);
    const std::string expected = "a list of " + std::to_string(count) + " whole numbers";
    if (!Expect(field, found, found.IsArray() && found.Size() == count, expected)) {
        return {};
    }
    std::vector<int> values;
    for (std::size_t i = 0; i < count; ++i) {
        // Empty when the item cannot be read as an int, which is reported in the same way as a
        // number out of range.
        const std::optional<int> value = found.At(i).AsInt();
        if (!value || *value < min || *value > max) {
            Report(field, "item " + std::to_string(i + 1) + ": expected a whole number from " + RangeText(min, max));
            return {};
        }
        values.push_back(*value);
    }
    return values;
}

JsonValue DataEntry::List(std::string_view field) {
    const JsonValue found = Require(field);
    return Expect(field, found, found.IsArray(), "a list") ? found : JsonValue{};
}

// The nested entry shares `ok_`, so a problem inside it also marks this one bad. Its prefix grows
// by one name and a dot: "outer." here, "outer.inner." one level further down. If the field is
// unusable, the result wraps a missing value and is muted, and that muting passes on to objects
// nested deeper.
DataEntry DataEntry::Object(std::string_view field) {
    JsonValue found = Require(field);
    const bool usable = Expect(field, found, found.IsObject(), "an object");
    return DataEntry(usable ? found : JsonValue{}, where_, prefix_ + std::string(field) + ".", *problems_, ok_,
                     muted_ || !usable);
}

}  // namespace engine
