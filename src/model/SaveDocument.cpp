#include "model/SaveDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "model/SavedState.h"
#include "model/SavedStateKeys.h"

namespace {

using platform::SqliteValue;

[[noreturn]] void Fault(std::string_view key, std::string_view what) {
    throw std::runtime_error(fmt::format("key '{}': {}", key, what));
}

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

SqliteValue ReadValue(std::string_view key, SavedType type, const nlohmann::json& value) {
    switch (type) {
        case SavedType::Int: {
            if (!value.is_number_integer()) Fault(key, "the value is not a whole number");
            constexpr auto kMin = std::numeric_limits<int>::min();
            constexpr auto kMax = std::numeric_limits<int>::max();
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
    Fault(key, "unknown type");
}

// The names of a name or list key, each checked; unknown ones warned about.
void CheckNames(const SavedStateKey& entry, const std::string& text, const Catalogs& catalogs,
                std::vector<std::string>& warnings) {
    const bool weights = entry.form == SavedForm::WeightName || entry.form == SavedForm::WeightList;
    const bool list = entry.form == SavedForm::WeightList || entry.form == SavedForm::HatList;
    const std::vector<std::string> names = list ? SplitList(text) : std::vector<std::string>{text};
    for (const std::string& name : names) {
        if (name.empty())
            Fault(entry.key, list ? "the list has an empty name" : "the name is empty");
        if (!list && name.find(',') != std::string::npos) {
            Fault(entry.key, "a name cannot hold ','");
        }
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

}  // namespace

nlohmann::ordered_json SaveDocument::Export(const platform::SqliteStore::Entries& entries) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        nlohmann::ordered_json item = {{"type", TypeOf(value)}};
        if (const int* i = std::get_if<int>(&value)) {
            item["value"] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            if (!std::isfinite(*f)) Fault(key, "the value is not a finite number");
            item["value"] = static_cast<double>(*f);
        } else if (const std::string* s = std::get_if<std::string>(&value)) {
            item["value"] = *s;
        } else {
            Fault(key, "the stored value is of no type a reader can use");
        }
        keys[key] = std::move(item);
    }
    nlohmann::ordered_json document = {{"version", kVersion}};
    document["keys"] = std::move(keys);
    return document;
}

platform::SqliteStore::Entries SaveDocument::Import(const nlohmann::json& document,
                                                    const Catalogs& catalogs,
                                                    std::vector<std::string>& warnings) {
    if (!document.is_object()) throw std::runtime_error("the document is not a JSON object");
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer() ||
        version->get<long long>() != kVersion) {
        throw std::runtime_error(fmt::format("the document's version is not {}", kVersion));
    }
    const auto keys = document.find("keys");
    if (keys == document.end() || !keys->is_object()) {
        throw std::runtime_error("the document has no \"keys\" object");
    }
    for (const auto& [name, field] : document.items()) {
        if (name != "version" && name != "keys") {
            throw std::runtime_error(fmt::format("the document has an unknown field '{}'", name));
        }
    }
    platform::SqliteStore::Entries entries;
    for (const auto& [key, item] : keys->items()) {
        const SavedStateKey* entry = FindSavedStateKey(key);
        if (entry == nullptr) Fault(key, "not a key of this game");
        if (!item.is_object() || item.size() != 2 || !item.contains("type") ||
            !item.contains("value")) {
            Fault(key, "expected {\"type\": ..., \"value\": ...}");
        }
        const std::string_view expected = SavedTypeName(entry->type);
        if (!item["type"].is_string() || item["type"].get<std::string>() != expected) {
            Fault(key, fmt::format("the game keeps it as {}", expected));
        }
        SqliteValue value = ReadValue(key, entry->type, item["value"]);
        if (entry->form != SavedForm::Plain) {
            CheckNames(*entry, std::get<std::string>(value), catalogs, warnings);
        }
        entries.emplace(key, std::move(value));
    }
    return entries;
}
