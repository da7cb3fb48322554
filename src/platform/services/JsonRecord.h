#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/core/Vector.h"

namespace platform {

// Reads the fields of one entry of a data file (a catalog record, a reminder, a section of the
// scene values, a model player) with the checks the game relies on. Every fault throws
// DataFileError worded `FILE: ENTRY: field "FIELD" WHAT`, for example
// `weights.json: weight[2] "Kettlebell": field "unlockMoney" must not be negative`. The entry's
// JSON outlives the reader.
class JsonRecord {
  public:
    // `entry` names the entry in messages ("weight[2]", "player"). Throws when `node` is not an
    // object.
    JsonRecord(std::string file, std::string entry, const nlohmann::json& node);
    // The object `name` of `parent`, named `name`; throws when it is missing or not an object.
    static JsonRecord Member(std::string file, const nlohmann::json& parent, std::string_view name);
    // An object inside one of this entry's fields ("model[0]"): its faults name this entry and
    // the field's path ("model[0].kind").
    [[nodiscard]] JsonRecord Nested(const nlohmann::json& node, std::string field) const;

    // Names the entry in later messages once its name is known: `weight[2] "Kettlebell"`.
    void Named(std::string_view name);
    // "FILE: ENTRY", for messages of the caller's own.
    [[nodiscard]] std::string where() const;

    [[noreturn]] void Fail(std::string_view field, std::string_view what) const;

    // The field's value, or none when it is absent.
    [[nodiscard]] const nlohmann::json* Find(std::string_view field) const;
    // The field's value; missing is a fault.
    [[nodiscard]] const nlohmann::json& Field(std::string_view field) const;

    [[nodiscard]] std::string Text(std::string_view field) const;
    [[nodiscard]] std::string TextOr(std::string_view field, std::string fallback) const;
    [[nodiscard]] bool Bool(std::string_view field) const;
    // A whole number in the int range.
    [[nodiscard]] int Whole(std::string_view field) const;
    [[nodiscard]] int WholeOr(std::string_view field, int fallback) const;
    // A whole number from `low` to `high`; read wide, so a number too large is refused rather
    // than wrapped.
    [[nodiscard]] int WholeBetween(std::string_view field, long long low, long long high) const;
    // A number within the float range.
    [[nodiscard]] float Number(std::string_view field) const;
    [[nodiscard]] float Positive(std::string_view field) const;
    [[nodiscard]] float NonNegative(std::string_view field) const;
    [[nodiscard]] float NonNegativeOr(std::string_view field, float fallback) const;
    // A number from `low` to `high`, or above `low` and at most `high`.
    [[nodiscard]] double NumberFrom(std::string_view field, double low, double high) const;
    [[nodiscard]] double NumberAbove(std::string_view field, double low, double high) const;
    // An array of three numbers within the float range.
    [[nodiscard]] Vec3 Vector(std::string_view field) const;

  private:
    JsonRecord(std::string file, std::string entry, std::string prefix, const nlohmann::json& node);

    [[nodiscard]] float ToFloat(std::string_view field, const nlohmann::json& value) const;

    std::string file_;
    std::string entry_;
    std::string prefix_;  // the path of a nested object's fields, "model[0]."
    const nlohmann::json* node_;
};

}  // namespace platform
