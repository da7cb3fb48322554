/*
 * Turns the store's entries into a JSON document and turns such a document back into entries.
 * Incoming text goes through Parse, which catches repeated keys and deep nesting while the parser
 * runs, and then through Import, which looks each key up in the saved-key table, converts its
 * value by the table's type and checks it by the table's form. The first fault leaves as an
 * exception, while a name the catalogs lack only adds a line to the caller's warnings. No store is
 * touched here, so a refused document yields no entries at all.
 */
#include "model/SaveDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "model/SavedState.h"
#include "model/SavedStateKeys.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Timestamp.h"

namespace {

using platform::SqliteValue;

// Marked noreturn because callers rely on it: ReadValue ends with it instead of a return, and
// Import uses the looked-up entry right after its null test.
[[noreturn]] void Fault(std::string_view key, std::string_view what) {
    throw std::runtime_error(fmt::format("key '{}': {}", key, what));
}

// The numbers are positions in the SqliteValue variant, so reordering its alternatives would
// mislabel values. The default also catches a value that is no string, but Export throws for that
// one before its item joins the document.
std::string_view TypeOf(const SqliteValue& value) {
    switch (value.index()) {
        case 1:
            return "int";
        case 2:
            return "float";
        default:
            return "string";
    }
}

// Converts by the type the key table states and never coerces text. A float key takes a whole
// number such as 5, but an int key refuses 5.0, which the parser holds as a floating-point number.
SqliteValue ReadValue(std::string_view key, SavedType type, const nlohmann::json& value) {
    switch (type) {
        case SavedType::Int: {
            if (!value.is_number_integer()) Fault(key, "the value is not a whole number");
            constexpr auto kMin = std::numeric_limits<int>::min();
            constexpr auto kMax = std::numeric_limits<int>::max();
            // The parser holds non-negative whole numbers as unsigned and negative ones as signed,
            // so each is compared in its own width. 18446744073709551615 is refused as unsigned;
            // read as a signed 64-bit number it would wrap to -1 and pass.
            const bool inRange =
                value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <= std::uint64_t{kMax}
                    : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
            if (!inRange) Fault(key, "the value is out of the range of a 32-bit int");
            return static_cast<int>(value.get<std::int64_t>());
        }
        case SavedType::Float: {
            if (!value.is_number()) Fault(key, "the value is not a number");
            const double number = value.get<double>();
            // Tested while still a double, because converting a value beyond float's range is
            // undefined. 1e39 is a finite double but lies above the largest float, about 3.4e38,
            // so it is refused.
            if (!std::isfinite(number) ||
                std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
                Fault(key, "the value is not a finite single-precision number");
            }
            return static_cast<float>(number);
        }
        case SavedType::String:
            if (!value.is_string()) Fault(key, "the value is not a string");
            return value.get<std::string>();
    }
    // Reached only by a type outside the three cases, since each of them returns or throws.
    Fault(key, "unknown type");
}

// The names of a name or list key, each checked; unknown ones warned about.
void CheckNames(const SavedStateKey& entry, const std::string& text, const Catalogs& catalogs,
                std::vector<std::string>& warnings) {
    const bool weights = entry.form == SavedForm::WeightName || entry.form == SavedForm::WeightList;
    const bool list = entry.form == SavedForm::WeightList || entry.form == SavedForm::HatList;
    // A list of n names has n - 1 commas, so 10,000 names (9,999 commas) pass and 10,001 are
    // refused. Counting first means an oversized list is never split into strings.
    if (list && static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) >=
                    SaveDocument::kMaxOwnedNames) {
        Fault(entry.key, fmt::format("the list holds more than {} names, more than the game "
                                     "ever owns",
                                     SaveDocument::kMaxOwnedNames));
    }
    // A single name becomes a list of one so that the loop serves both forms. It is not split,
    // which leaves any comma in it for the test below to find.
    const std::vector<std::string> names = list ? SplitList(text) : std::vector<std::string>{text};
    for (const std::string& name : names) {
        if (name.empty())
            Fault(entry.key, list ? "the list has an empty name" : "the name is empty");
        // Owned lists are joined by commas, so such a name would come apart into two once it stood
        // in a list.
        if (!list && name.find(',') != std::string::npos) {
            Fault(entry.key, "a name cannot hold ','");
        }
        // The match is exact, capitals included. A list that repeats an unknown name gets a
        // warning for each time it appears.
        const bool known =
            weights ? std::any_of(catalogs.weights.weight.begin(), catalogs.weights.weight.end(),
                                  [&](const auto& record) { return record.name == name; })
                    : std::any_of(catalogs.hats.fashion.begin(), catalogs.hats.fashion.end(),
                                  [&](const auto& record) { return record.name == name; });
        if (!known) {
            warnings.push_back(fmt::format("key '{}': '{}' is not in the {} catalog; kept as it is",
                                           entry.key, name, weights ? "weight" : "hat"));
        }
    }
}

// What the game itself writes under a key of this form, beyond its type.
void CheckValue(const SavedStateKey& entry, const SqliteValue& value, const Catalogs& catalogs,
                std::vector<std::string>& warnings) {
    // The form decides which alternative std::get asks for, and a wrong one throws
    // std::bad_variant_access. ReadValue has already produced the entry's type, so this holds as
    // long as each table row pairs its form with a fitting type, such as Level with Int.
    switch (entry.form) {
        case SavedForm::Plain:
            return;
        case SavedForm::WeightName:
        case SavedForm::HatName:
        case SavedForm::WeightList:
        case SavedForm::HatList:
            CheckNames(entry, std::get<std::string>(value), catalogs, warnings);
            return;
        case SavedForm::Level:
            if (std::get<int>(value) < 1) Fault(entry.key, "a level is 1 or more");
            return;
        case SavedForm::Amount:
            if (std::get<float>(value) < 0.0f) Fault(entry.key, "the amount cannot be negative");
            return;
        case SavedForm::Switch:
            if (std::get<int>(value) != 0 && std::get<int>(value) != 1) {
                Fault(entry.key, "a switch is 0 or 1");
            }
            return;
        case SavedForm::Stamp:
            if (!platform::ParseTimestamp(std::get<std::string>(value))) {
                Fault(entry.key, "not a time of the form 2026-12-24 17:07:30");
            }
            return;
        case SavedForm::JsonObject: {
            bool object = false;
            // Text that does not parse and text that parses to something else, such as a list, end
            // in the same fault, which names the key.
            try {
                object = platform::ParseJsonBounded(std::get<std::string>(value)).is_object();
            } catch (const std::exception&) {
                object = false;
            }
            if (!object) Fault(entry.key, "the cached configuration is not a JSON object");
            return;
        }
    }
}

// Where in a document the parser is: "key 'money', field 'value'" inside the keys, else the
// document's fields ("field 'version'").
std::string Place(const std::vector<std::string>& path) {
    std::string place;
    std::size_t from = 0;
    // The path {"keys", "money", "value"} gives "key 'money', field 'value'". With only {"keys"}
    // there is no key to name yet, so it falls through to "field 'keys'".
    if (path.size() >= 2 && path[0] == "keys") {
        place = fmt::format("key '{}'", path[1]);
        from = 2;
    }
    for (std::size_t i = from; i < path.size(); ++i) {
        place += fmt::format("{}field '{}'", place.empty() ? "" : ", ", path[i]);
    }
    return place.empty() ? "the document" : place;
}

}  // namespace

nlohmann::json SaveDocument::Parse(std::string_view text) {
    using Event = nlohmann::json::parse_event_t;
    // The key being read in each open object, outermost first, and the keys each has had.
    std::vector<std::string> path;
    std::vector<std::unordered_set<std::string>> seen;
    // Runs during the parse because a finished JSON object no longer shows that a key came twice.
    // The two stacks grow and shrink together, one entry per open object; arrays add none, so a
    // fault inside an array is placed at the key that holds it.
    const auto watch = [&](int depth, Event event, nlohmann::json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // An opening at depth d starts level d + 1.
                if (depth >= platform::kMaxJsonDepth) {
                    // The document's own brace opens at depth 0, so exactly kMaxJsonDepth levels
                    // are accepted and the next opening throws before its content is read.
                    throw std::runtime_error(fmt::format("{}: nested deeper than {} levels",
                                                         Place(path), platform::kMaxJsonDepth));
                }
                if (event == Event::object_start) {
                    // An empty name stands in until the object's first key arrives; the key event
                    // overwrites the last element and needs one to be there.
                    path.emplace_back();
                    seen.emplace_back();
                }
                break;
            case Event::object_end:
                // Dropping the inner object makes the outer object's current key the last one
                // again, so later faults are placed correctly.
                path.pop_back();
                seen.pop_back();
                break;
            case Event::key:
                path.back() = parsed.get<std::string>();
                // Each object has its own set, so "type" may appear once under every key but not
                // twice under one. The path is updated first so that the message names the
                // repeated key.
                if (!seen.back().insert(path.back()).second) {
                    throw std::runtime_error(Place(path) + " appears twice in the document");
                }
                break;
            default:
                break;
        }
        // Returning false would make the parser drop the value from the result.
        return true;
    };
    try {
        // The callback's own faults are plain std::runtime_error, which neither catch below
        // matches, so they reach the caller with their wording intact.
        return nlohmann::json::parse(text.begin(), text.end(), watch);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error("not valid JSON: " + platform::JsonErrorText(error));
    } catch (const nlohmann::json::exception&) {
        // The parser's one other fault: "number overflow parsing '1e999'".
        throw std::runtime_error(Place(path) + ": a number too large for any value the game keeps");
    }
}

// The ordered JSON type keeps fields as inserted: the version comes first and the keys follow in
// the order of the entries.
nlohmann::ordered_json SaveDocument::Export(const platform::SqliteStore::Entries& entries) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        nlohmann::ordered_json item = {{"type", TypeOf(value)}};
        if (const int* i = std::get_if<int>(&value)) {
            item["value"] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // JSON has no notation for NaN or infinity, and the library would write null without a
            // word.
            if (!std::isfinite(*f)) Fault(key, "the value is not a finite number");
            item["value"] = static_cast<double>(*f);
        } else if (const std::string* s = std::get_if<std::string>(&value)) {
            item["value"] = *s;
            // JSON carries only UTF-8 text; the writer would refuse it later without the key.
            try {
                // Dumped only for the check, and the text is thrown away.
                static_cast<void>(item["value"].dump());
            } catch (const nlohmann::json::type_error&) {
                Fault(key, "the text is not valid UTF-8, which a JSON document cannot carry");
            }
        } else {
            Fault(key, "the stored value is of no type a reader can use");
        }
        keys[key] = std::move(item);
    }
    nlohmann::ordered_json document = {{"version", kVersion}};
    document["keys"] = std::move(keys);
    return document;
}

// Checks the frame of the document first, then key by key, and returns the entries only when all
// have passed. Warnings gathered before a fault stay in the caller's list.
platform::SqliteStore::Entries SaveDocument::Import(const nlohmann::json& document,
                                                    const Catalogs& catalogs,
                                                    std::vector<std::string>& warnings) {
    if (!document.is_object()) throw std::runtime_error("the document is not a JSON object");
    const auto version = document.find("version");
    // Read as long long so that a large version is not cut down to a matching one: 4294967297
    // would become 1 in a 32-bit int.
    if (version == document.end() || !version->is_number_integer() ||
        version->get<long long>() != kVersion) {
        throw std::runtime_error(fmt::format("the document's version is not {}", kVersion));
    }
    const auto keys = document.find("keys");
    if (keys == document.end() || !keys->is_object()) {
        throw std::runtime_error("the document has no \"keys\" object");
    }
    // Both required fields are known to be present here, so any other name is foreign. Refusing it
    // shows up a misspelled field instead of ignoring it.
    for (const auto& [name, field] : document.items()) {
        if (name != "version" && name != "keys") {
            throw std::runtime_error(fmt::format("the document has an unknown field '{}'", name));
        }
    }
    if (keys->empty()) {
        throw std::runtime_error("the document holds no keys; importing it would empty the save");
    }
    platform::SqliteStore::Entries entries;
    for (const auto& [key, item] : keys->items()) {
        const SavedStateKey* entry = FindSavedStateKey(key);
        if (entry == nullptr) Fault(key, "not a key of this game");
        // Two fields with both names present means exactly these two. The [] reads below depend on
        // it, because reading a missing key from a const JSON object is undefined.
        if (!item.is_object() || item.size() != 2 || !item.contains("type") ||
            !item.contains("value")) {
            Fault(key, "expected {\"type\": ..., \"value\": ...}");
        }
        const std::string_view expected = SavedTypeName(entry->type);
        // The stated type must agree with the table and does not choose the conversion: "money"
        // marked as "int" is refused even if its number would fit.
        if (!item["type"].is_string() || item["type"].get<std::string>() != expected) {
            Fault(key, fmt::format("the game keeps it as {}", expected));
        }
        SqliteValue value = ReadValue(key, entry->type, item["value"]);
        CheckValue(*entry, value, catalogs, warnings);
        entries.emplace(key, std::move(value));
    }
    return entries;
}
