/*
 * Turns a sweep's text into a list, a field and factors, and builds the catalogs for one factor at
 * a time. Parse checks the spelling alone; whether the list and the field exist shows when Apply
 * reads the files. Apply writes a copy of the four catalog files, scaled where the names match, to
 * a scratch folder and loads that folder with LoadCatalogs, so the files of `dir` are read and
 * never written.
 */
#include "simulator/CatalogVariation.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "simulator/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCatalogFiles[] = {"weights.json", "hats.json", "upgrades.json",
                                         "heights.json"};

double Factor(std::string_view text, std::string_view name) {
    double factor = 0.0;
    // from_chars stops at the first character it can't use and still reports success, so `end`
    // must reach the end of the text: "1.5x" is refused. It also accepts "inf" and "nan", which
    // the isfinite test turns away.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(factor) ||
        factor <= 0.0) {
        throw std::invalid_argument(
            fmt::format("--vary {}: factor \"{}\" is not a number above 0", name, text));
    }
    return factor;
}

nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return nlohmann::json::parse(in);
}

}  // namespace

CatalogVariation CatalogVariation::Parse(std::string_view text) {
    const std::size_t equals = text.find('=');
    // The dot is searched for left of the equals sign, or the decimal point of a factor would pass
    // for the separator: "weight=0.8" has no dot here and is refused.
    const std::size_t dot = text.substr(0, equals).find('.');
    if (equals == std::string_view::npos || dot == std::string_view::npos || dot == 0 ||
        dot + 1 == equals) {
        throw std::invalid_argument(
            fmt::format("--vary \"{}\": expected LIST.FIELD=FACTOR,FACTOR,… such as "
                        "weight.unlockMoney=0.8,1,1.25",
                        text));
    }
    CatalogVariation variation;
    variation.list_ = text.substr(0, dot);
    variation.field_ = text.substr(dot + 1, equals - dot - 1);
    std::string_view rest = text.substr(equals + 1);
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a further comma the substr takes all that is left. A trailing comma therefore
        // leaves an empty last factor, which Factor refuses.
        variation.factors_.push_back(Factor(rest.substr(0, comma), variation.name()));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return variation;
}

std::string CatalogVariation::Label(double factor) {
    return fmt::format("×{}", factor);
}

Catalogs CatalogVariation::Apply(const fs::path& dir, double factor) const {
    ScratchFolder scaled;
    bool listFound = false;
    bool fieldFound = false;
    for (const char* file : kCatalogFiles) {
        nlohmann::json catalog = Read(dir / file);
        if (catalog.is_object() && catalog.contains(list_) && catalog[list_].is_array()) {
            listFound = true;
            for (nlohmann::json& record : catalog[list_]) {
                // A record without the field is passed over, so a field that some records lack is
                // scaled where it stands.
                if (!record.is_object() || !record.contains(field_)) continue;
                nlohmann::json& value = record[field_];
                if (field_ == "level" || !value.is_number()) {
                    throw std::invalid_argument(fmt::format(
                        "--vary {}: {} is {}, not an amount a factor can scale", name(), field_,
                        field_ == "level" ? "a record's level" : value.type_name()));
                }
                // The product is stored as a floating-point number even when the file had an
                // integer: 100 by 1.25 becomes 125.0.
                value = value.get<double>() * factor;
                fieldFound = true;
            }
        }
        // The temporary stream closes at the end of the statement, so the file is complete before
        // LoadCatalogs reads it.
        std::ofstream(scaled.path() / file) << catalog.dump();
    }
    if (!listFound) {
        throw std::invalid_argument(
            fmt::format("--vary {}: no catalog has a list \"{}\"", name(), list_));
    }
    if (!fieldFound) {
        throw std::invalid_argument(fmt::format("--vary {}: no record of \"{}\" has a field \"{}\"",
                                                name(), list_, field_));
    }
    return LoadCatalogs(scaled.path());
}
