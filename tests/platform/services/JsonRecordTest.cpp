/*
 * Checks the exact messages JsonRecord gives for bad fields and when its fallbacks apply. One
 * entry holds a differently broken value per field. Each case is a small function that reads one
 * of them, and ErrorOf runs it and returns the DataFileError text for comparison. A message is
 * built up from the file, the entry's place, its name if one was set, and the field's path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/DataFileError.h"
#include "platform/services/JsonRecord.h"

namespace {

using nlohmann::json;
using platform::DataFileError;
using platform::JsonRecord;

// An empty result means nothing was thrown. As each expected message in the table has text, a read
// that wrongly succeeds shows up as a mismatch.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const DataFileError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonRecordTest, AFaultNamesTheFileTheEntryAndTheField) {
    // The values sit just outside what the readers accept. 4294967296 is 2 to the 32nd, which
    // would wrap to 0 in a 32-bit int and then pass as a number from 0 to 1000. 1e39 fits a double
    // but is past the largest float, about 3.4e38. A share of 0 tests that the lower bound is
    // exclusive.
    const json entry = json::parse(R"({"name": "Cap", "count": 4294967296, "rate": -1,
        "share": 0, "big": 1e39, "where": [1, 2], "parts": [{"kind": 3}, 7]})");
    // Two records over the same entry: the one given a name shows "Cap" after fashion[2] in its
    // messages, the other shows the place alone.
    JsonRecord named("hats.json", "fashion[2]", entry);
    named.Named("Cap");
    const JsonRecord record("hats.json", "fashion[2]", entry);
    struct Case {
        std::function<void()> read;
        const char* error;
    };
    // The functions capture the entry and both records by reference and run only in the loop
    // below, so those must be declared before the table and outlive it.
    const Case cases[] = {
        {[&] { return record.Text("icon"); }, R"(hats.json: fashion[2]: field "icon" is missing)"},
        {[&] { return named.Bool("name"); },
         R"(hats.json: fashion[2] "Cap": field "name" must be true or false)"},
        // Read wide: a number past the int range is refused, not wrapped.
        {[&] { return record.Whole("count"); },
         R"(hats.json: fashion[2]: field "count" must be a whole number)"},
        {[&] { return record.WholeBetween("count", 0, 1000); },
         R"(hats.json: fashion[2]: field "count" must be a whole number from 0 to 1000)"},
        {[&] { return record.NonNegative("rate"); },
         R"(hats.json: fashion[2]: field "rate" must not be negative)"},
        {[&] { return record.Positive("share"); },
         R"(hats.json: fashion[2]: field "share" must be above 0)"},
        {[&] { return record.NumberAbove("share", 0.0, 480.0); },
         R"(hats.json: fashion[2]: field "share" must be a number above 0 and at most 480)"},
        {[&] { return record.NumberFrom("rate", 0.0, 1.0); },
         R"(hats.json: fashion[2]: field "rate" must be a number from 0 to 1)"},
        {[&] { return record.Number("big"); },
         R"(hats.json: fashion[2]: field "big" must be a number within the float range)"},
        {[&] { return record.Vector("where"); },
         R"(hats.json: fashion[2]: field "where" must be an array of 3 numbers)"},
        // An object inside a field names the entry and the field's path.
        {[&] { return named.Nested(entry["parts"][0], "parts[0]").Text("kind"); },
         R"(hats.json: fashion[2] "Cap": field "parts[0].kind" must be a text)"},
        {[&] { return named.Nested(entry["parts"][1], "parts[1]"); },
         R"(hats.json: fashion[2] "Cap": field "parts[1]" must be an object)"},
        {[&] { JsonRecord("hats.json", "fashion[3]", json(7)); },
         "hats.json: fashion[3] must be an object"},
        {[&] { JsonRecord::Member("scene.json", entry, "camera"); },
         "scene.json: camera is missing or not an object"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.read), c.error);
}

TEST(JsonRecordTest, OptionalFieldsFallBackOnlyWhenAbsent) {
    const json entry = json::parse(R"({"zone": 5, "title": 3})");
    const JsonRecord record("reminders.json", "reminders[0]", entry);
    // The field is there, so its 5 wins over the fallback 7; the next line asks for an absent
    // field and gets the 7.
    EXPECT_EQ(record.WholeOr("zone", 7), 5);
    EXPECT_EQ(record.WholeOr("other", 7), 7);
    EXPECT_EQ(record.NonNegativeOr("hours", 0.0f), 0.0f);
    EXPECT_EQ(record.TextOr("icon", "none"), "none");
    // Present but of the wrong kind is a fault, not the fallback.
    EXPECT_EQ(ErrorOf([&] { return record.TextOr("title", ""); }),
              R"(reminders.json: reminders[0]: field "title" must be a text)");
}

}  // namespace
