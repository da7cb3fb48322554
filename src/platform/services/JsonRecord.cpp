/*
 * Reads one JSON object through typed getters that either return a checked value or throw. A
 * getter usually takes the value from Field, which refuses an absent one, then checks type and
 * range before converting, and words a fault through Fail. The getters ending in Or ask Find
 * first, so the fallback stands in for an absent field only: one that is present but wrong still
 * throws. The record keeps a pointer to the node and copies of the texts that name it, and Nested
 * builds a further record whose path extends this one's.
 */
#include "platform/services/JsonRecord.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <utility>

#include "platform/services/DataFileError.h"

namespace platform {

using nlohmann::json;

JsonRecord::JsonRecord(std::string file, std::string entry, const json& node)
    : JsonRecord(std::move(file), std::move(entry), "", node) {}

JsonRecord::JsonRecord(std::string file, std::string entry, std::string prefix, const json& node)
    : file_(std::move(file)), entry_(std::move(entry)), prefix_(std::move(prefix)), node_(&node) {
    // With no prefix there is no field to blame, so the message names the entry alone. For a
    // nested node the prefix "model[0]." loses its dot and, with an empty field name, the fault
    // reads: field "model[0]" must be an object.
    if (!node.is_object()) {
        if (prefix_.empty()) throw DataFileError(where() + " must be an object");
        prefix_.pop_back();  // the trailing "."
        Fail("", "must be an object");
    }
}

// A parent that is not an object ends up in the same fault, because find then returns end().
JsonRecord JsonRecord::Member(std::string file, const json& parent, std::string_view name) {
    const auto it = parent.find(name);
    if (it == parent.end() || !it->is_object()) {
        throw DataFileError(fmt::format("{}: {} is missing or not an object", file, name));
    }
    // The file name is moved only here, after the throw above that still prints it.
    return JsonRecord(std::move(file), std::string(name), *it);
}

// Paths add up over levels: "model[0]" and then "part[1]" give the prefix "model[0].part[1].". The
// entry is copied as it is now, so call Named before Nested if the nested faults are to carry the
// name.
JsonRecord JsonRecord::Nested(const json& node, std::string field) const {
    return JsonRecord(file_, entry_, prefix_ + std::move(field) + ".", node);
}

// Appends to the entry, so a second call would add a second name.
void JsonRecord::Named(std::string_view name) {
    entry_ += fmt::format(" \"{}\"", name);
}

std::string JsonRecord::where() const {
    return file_ + ": " + entry_;
}

void JsonRecord::Fail(std::string_view field, std::string_view what) const {
    throw DataFileError(fmt::format("{}: field \"{}{}\" {}", where(), prefix_, field, what));
}

// A field holding JSON null counts as present: the pointer is not null, and the typed getters then
// refuse the value.
const json* JsonRecord::Find(std::string_view field) const {
    const auto it = node_->find(field);
    return it == node_->end() ? nullptr : &*it;
}

const json& JsonRecord::Field(std::string_view field) const {
    const json* value = Find(field);
    // Fail does not return, so the pointer is set when it is dereferenced below.
    if (!value) Fail(field, "is missing");
    return *value;
}

std::string JsonRecord::Text(std::string_view field) const {
    const json& value = Field(field);
    if (!value.is_string()) Fail(field, "must be a text");
    return value.get<std::string>();
}

std::string JsonRecord::TextOr(std::string_view field, std::string fallback) const {
    return Find(field) ? Text(field) : fallback;
}

bool JsonRecord::Bool(std::string_view field) const {
    const json& value = Field(field);
    if (!value.is_boolean()) Fail(field, "must be true or false");
    return value.get<bool>();
}

int JsonRecord::Whole(std::string_view field) const {
    const json& value = Field(field);
    // Compared as double, which holds both int limits exactly, so 2147483648 is refused before
    // get<int> could wrap it. A number written as 3.0 is a floating-point value to the library and
    // is refused too.
    if (!value.is_number_integer() || value.get<double>() < std::numeric_limits<int>::min() ||
        value.get<double>() > std::numeric_limits<int>::max()) {
        Fail(field, "must be a whole number");
    }
    return value.get<int>();
}

int JsonRecord::WholeOr(std::string_view field, int fallback) const {
    return Find(field) ? Whole(field) : fallback;
}

// The result is narrowed to int, so both bounds have to lie within the int range.
int JsonRecord::WholeBetween(std::string_view field, long long low, long long high) const {
    const json& value = Field(field);
    if (!value.is_number_integer() || value.get<long long>() < low ||
        value.get<long long>() > high) {
        Fail(field, fmt::format("must be a whole number from {} to {}", low, high));
    }
    return value.get<int>();
}

float JsonRecord::ToFloat(std::string_view field, const json& value) const {
    if (!value.is_number()) Fail(field, "must be a number");
    // Checked after narrowing: 1e39 is a finite double but becomes infinity as a float.
    const auto number = static_cast<float>(value.get<double>());
    if (!std::isfinite(number)) Fail(field, "must be a number within the float range");
    return number;
}

float JsonRecord::Number(std::string_view field) const {
    return ToFloat(field, Field(field));
}

float JsonRecord::Positive(std::string_view field) const {
    const float value = Number(field);
    // Tests the narrowed value, so a tiny number such as 1e-60, which becomes 0 as a float, is
    // refused.
    if (!(value > 0.0f)) Fail(field, "must be above 0");
    return value;
}

float JsonRecord::NonNegative(std::string_view field) const {
    const float value = Number(field);
    if (!(value >= 0.0f)) Fail(field, "must not be negative");
    return value;
}

float JsonRecord::NonNegativeOr(std::string_view field, float fallback) const {
    return Find(field) ? NonNegative(field) : fallback;
}

double JsonRecord::NumberFrom(std::string_view field, double low, double high) const {
    const json& value = Field(field);
    // Both ends are allowed. The negated comparisons also refuse a NaN, for which every ordering
    // test is false.
    if (!value.is_number() || !(value.get<double>() >= low) || !(value.get<double>() <= high)) {
        Fail(field, fmt::format("must be a number from {} to {}", low, high));
    }
    return value.get<double>();
}

double JsonRecord::NumberAbove(std::string_view field, double low, double high) const {
    const json& value = Field(field);
    // Only the lower end is excluded: with 0 and 1 as bounds, 0 is refused and 1 accepted.
    if (!value.is_number() || !(value.get<double>() > low) || !(value.get<double>() <= high)) {
        Fail(field, fmt::format("must be a number above {} and at most {}", low, high));
    }
    return value.get<double>();
}

Vec3 JsonRecord::Vector(std::string_view field) const {
    const json& value = Field(field);
    // The size is checked before indexing, since the library does not check the index on a const
    // array. A bad element is reported under the name of the whole field.
    if (!value.is_array() || value.size() != 3) Fail(field, "must be an array of 3 numbers");
    return {ToFloat(field, value[0]), ToFloat(field, value[1]), ToFloat(field, value[2])};
}

}  // namespace platform
